#include "nRegrasJornada_U.h"

#include "platform/framework/interface/nMensagem_U.h"

namespace payroll {

using namespace fw;

namespace {
constexpr int kCategESocialDomestico = 104;
}  // namespace

void ChecarTipoJornadaLeiaute(int tipo, bool aceitaZero, bool simplificado) {
  if (tipo == 0 && !aceitaZero) throw EnField("TIPOJORNADA", kMsgTipoJornadaInvalido);
  if (tipo == 7 && !simplificado) throw EnField("TIPOJORNADA", kMsgTipoJornada7);
  if (tipo == 1 && simplificado) throw EnField("TIPOJORNADA", kMsgTipoJornada1);
}

std::string ChecarTempoParcialCategoria(int categESocial, int tempoParcial, std::string_view quebra) {
  const std::string campo = "Valor do Campo \"Tempo Parcial\" inválido, ";
  if (categESocial == kCategESocialDomestico) {
    if (tempoParcial != 2 && tempoParcial != 3) return {};
    return campo + "Para a categoria do eSocial " + std::to_string(categESocial) +
           " deverá selecionar o \"Tempo Parcial\" 1 - Limitado a 25 horas semanais";
  }
  if (tempoParcial != 1) return {};
  const std::string q(quebra);
  return campo + q + "para a categoria do eSocial " + std::to_string(categESocial) + q +
         "deverá selecionar as Opções: " + q + "0 - Não é contrato em tempo parcial " + q +
         "2 - Limitado a 30 horas semanais " + q + "3 - Limitado a 26 horas semanais";
}

}  // namespace payroll
