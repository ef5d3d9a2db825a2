#include "nPeriodosMultiCompetencia_U.h"

#include "nCargaPeriodo_U.h"
#include "nCargaTipoCalculo_U.h"
#include "nTipoCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::map<int, std::vector<TnSalarioPeriodo>> SalariosPorDataEfeito(TnDMConexao& conexao, int empresa,
                                                                  const std::vector<int>& contratos, TnData inicio,
                                                                  TnData fim) {
  std::map<int, std::vector<TnSalarioPeriodo>> r;
  if (contratos.empty()) return r;
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  auto ds = conexao.Abrir(
      "SELECT CODIGOFUNCCONTR, VALORSAL, TIPOSALARIO, DATAEFEITO FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF AND DATAEFEITO IS NOT NULL AND DATAEFEITO <= :F "
      "ORDER BY CODIGOFUNCCONTR, DATAEFEITO DESC, DATAINICIAL DESC, SEQ DESC",
      {{"E", empresa}, {"CI", primeiro}, {"CF", ultimo}, {"F", fim}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    const TnSalarioPeriodo s{DataDoCampo(ds->FieldByName("DATAEFEITO")), DecimalDoCampo(ds->FieldByName("VALORSAL")),
                             ds->FieldByName("TIPOSALARIO").ComoInteger()};
    std::vector<TnSalarioPeriodo>& lista = r[contrato];
    // Latest first: a row is kept while the ones kept start inside the span.
    if (!lista.empty() && (lista.front().inicio <= inicio || lista.front().inicio == s.inicio)) continue;
    lista.insert(lista.begin(), s);
  }
  return r;
}

int PeriodoDissidioDoMes(TnDMConexao& conexao, int empresa, int agrupador, int complementado) {
  auto ds = conexao.Abrir(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULOAGRUPADOR = :G AND "
      "CODIGOPERCALCCOMPL = :M AND CODIGOTIPOCALC = :T ORDER BY CODIGOPERCALCULO",
      {{"E", empresa}, {"G", agrupador}, {"M", complementado},
       {"T", static_cast<int>(TnTipoCalculoFolha::tcDissidioColetivo)}});
  return ds->IsEmpty() ? 0 : ds->Fields(0).ComoInteger();
}

std::map<int, TnPagosContrato> ItensCalculadosDoPeriodo(TnDMConexao& conexao, int empresa, int periodo,
                                                        const std::vector<int>& contratos) {
  std::map<int, TnPagosContrato> r;
  if (contratos.empty()) return r;
  const auto [primeiro, ultimo] = FaixaDosContratos(contratos);
  auto ds = conexao.Abrir(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, SUM(REFEREVENTO), SUM(BASEEVENTO), SUM(VALOREVENTO) FROM CALCULOEVENTO "
      "WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR BETWEEN :CI AND :CF "
      "GROUP BY CODIGOFUNCCONTR, CODIGOEVENTO",
      {{"E", empresa}, {"P", periodo}, {"CI", primeiro}, {"CF", ultimo}});
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0).ComoInteger()][ds->Fields(1).ComoInteger()] = {
        DecimalDoCampo(ds->Fields(2)), DecimalDoCampo(ds->Fields(3)), DecimalDoCampo(ds->Fields(4))};
  return r;
}

}  // namespace payroll
