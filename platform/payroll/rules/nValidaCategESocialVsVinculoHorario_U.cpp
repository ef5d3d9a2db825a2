#include "nValidaCategESocialVsVinculoHorario_U.h"

#include <stdexcept>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace payroll {

using namespace fw;

namespace {
// 99,99 hours: the greatest whole number of minutes that still reads 99,99.
constexpr std::int64_t kMaximoMinutosSemana = 5999;
}  // namespace

std::string TnValidaCategESocialVsVinculoHorario::Mensagem(int categESocial, std::int64_t cargaHorSemanalMinutos) {
  const bool intermitente = categESocial == kCategESocialIntermitente;
  if (cargaHorSemanalMinutos > 0 && cargaHorSemanalMinutos <= kMaximoMinutosSemana) return {};
  if (cargaHorSemanalMinutos <= 0 && intermitente) return {};
  const std::string horas = TnDecimal(cargaHorSemanalMinutos < 0 ? 0 : cargaHorSemanalMinutos)
                                .Dividir(TnDecimal(60), 2)
                                .ParaTextoBR(2);
  return "A carga horária semanal da escala (" + horas + " horas) não é aceita pelo eSocial para a categoria " +
         std::to_string(categESocial) + ": informe uma escala de 0,01 a 99,99 horas semanais.";
}

void TnValidaCategESocialVsVinculoHorario::Validar(int codigoEmpresa, int codigoFuncContr,
                                                   std::int64_t codigoEscala) const {
  if (codigoEscala <= 0) return;
  const TnValor categoria = PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  if (categoria.EhNulo() || categoria.ComoInteger() == 0) return;
  const TnValor carga = PegarValorCampo("ESCALA", "CARGAHORSEMANAL", "CODIGOESCALA = :S", {{"S", codigoEscala}});
  if (carga.EhNulo()) return;
  const std::string erro = Mensagem(categoria.ComoInteger(), carga.ComoInt64());
  if (!erro.empty()) throw std::runtime_error(erro);
}

}  // namespace payroll
