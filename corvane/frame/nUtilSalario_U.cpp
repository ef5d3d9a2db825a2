#include "nUtilSalario_U.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// (column, interval text) of one restriction.
using TnRestricao = std::pair<std::string_view, std::string_view>;

// The WHERE clause of the restrictions that are given; none gives "" (all
// rows), so that an empty first argument never leaves a dangling AND.
std::string Onde(const std::vector<TnRestricao>& restricoes) {
  std::string onde;
  for (const auto& [coluna, intervalo] : restricoes) {
    std::string condicao = FilterInterval(coluna, ApararEspacos(intervalo), false);
    if (condicao.empty()) continue;
    onde += onde.empty() ? " WHERE " : " AND ";
    onde += condicao;
  }
  return onde;
}

std::unique_ptr<TnClientDataSet> ProximaSeq(std::string_view tabela, std::string_view grupo,
                                            std::string_view colunaSeq, const std::vector<TnRestricao>& restricoes) {
  std::string sql = "SELECT " + std::string(grupo) + ", COALESCE(MAX(" + std::string(colunaSeq) +
                    "), 0) + 1 AS SEQUENCIAL FROM " + std::string(tabela) + Onde(restricoes) + " GROUP BY " +
                    std::string(grupo);
  return ExecutarSQL(sql);
}

}  // namespace

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeq(std::string_view AParamCodigoEmpresa,
                                                                std::string_view AParamCodigoFuncContr) {
  auto lista = ProximaSeq("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL", "SEQ",
                          {{"CODIGOEMPRESA", AParamCodigoEmpresa}, {"CODIGOFUNCCONTR", AParamCodigoFuncContr}});
  lista->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR; DATAINICIAL");
  return lista;
}

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeqProf(std::string_view AParamCodigoEmpresa,
                                                                    std::string_view AParamCodigoFuncContr) {
  auto lista = ProximaSeq("FUNCSALARIOPROF", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOPROFTIPOAULA",
                          "SEQFUNCSALARIO",
                          {{"CODIGOEMPRESA", AParamCodigoEmpresa}, {"CODIGOFUNCCONTR", AParamCodigoFuncContr}});
  lista->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR; DATAINICIAL; CODIGOPROFTIPOAULA");
  return lista;
}

std::unique_ptr<TnClientDataSet> TnUtilSalario::ListaProximaSeqReajusteSalConf(std::string_view ACodigoReajusteSalconf,
                                                                               std::string_view ACodigoEmpresa,
                                                                               std::string_view ACodigoFunccontr) {
  return ProximaSeq("REAJUSTESALCONF", "CODIGOREAJUSTESALCONF, CODIGOEMPRESA, CODIGOFUNCCONTR", "SEQFUNCSALARIO",
                    {{"CODIGOREAJUSTESALCONF", ACodigoReajusteSalconf},
                     {"CODIGOEMPRESA", ACodigoEmpresa},
                     {"CODIGOFUNCCONTR", ACodigoFunccontr}});
}

}  // namespace corvane
