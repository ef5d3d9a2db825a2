#include "nSelecaoProgFerias_U.h"

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kPeriodoAberto = 1;  // PERIODOAQUIS.SITPERIODO

}  // namespace

std::string CondicaoFimProgFeriasPeriodoAberto(std::string_view alias, std::string_view parametro) {
  const std::string a = alias.empty() ? std::string() : std::string(alias) + ".";
  return "(" + a + "FimProgFerias>=:" + std::string(parametro) +
         " or exists(select 1 from PERIODOAQUIS where codigoEmpresa = " + a + "codigoEmpresa and CodigoFuncContr = " +
         a + "CodigoFuncContr and DataInicial = " + a + "DataInicial and SITPERIODO = " +
         std::to_string(kPeriodoAberto) + "))";
}

std::optional<std::string> CondicaoSelecaoProgFerias(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "FimProgFerias") && nome.operador == ">=")
    return CondicaoFimProgFeriasPeriodoAberto(alias, nome.nome);
  return std::nullopt;
}

}  // namespace corvane
