// The demo company pays PIS on its payroll at 1% (Lei 9.715/98 art. 2º II,
// the rate of art. 8º II) and is taxed on presumed profit, its establishment
// configured in the fiscal module, so that the PIS of a calculated month and
// its figures for the fiscal module can be generated from the PIS screen.
#include "nDemoPISFiscal_U.h"

#include <string>

#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"
#include "platform/payroll/debts/nRegimeFiscal_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

std::string ConfigurarPISFiscalDemonstracao(TnDMConexao& conexao) {
  const TnParametros empresa = {{"E", payroll::kEmpresaDemonstracao}};
  std::string feito;
  conexao.StartTransaction(1);
  try {
    if (conexao.Executar("UPDATE CFGEMPRESARUV SET PERCPIS = 1 WHERE CODIGOEMPRESA = :E AND PERCPIS = 0", empresa) > 0)
      feito += "Alíquota do PIS sobre a folha da empresa de demonstração: 1%\n";
    if (!PegarTemRegistro(conexao, "CFGEMPRESAFIS", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", empresa)) {
      conexao.Executar("INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, FORMAAPUPISCOFINSCSLLRETIDO, FORMATRIBUTACAO, "
                       "OPTANTEEFDCONTRIB) VALUES (:E, 1, :F, '0')",
                       {{"E", payroll::kEmpresaDemonstracao}, {"F", kTributacaoLucroPresumido}});
      feito += "Configuração fiscal da empresa de demonstração: Lucro Presumido\n";
    }
    if (!PegarTemRegistro(conexao, "CFGESTABFIS", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND CODIGOESTAB = 1",
                          empresa)) {
      conexao.Executar("INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) VALUES (:E, 1)", empresa);
      feito += "Configuração fiscal do estabelecimento 1 da empresa de demonstração\n";
    }
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

const TnRegistroPassoDemo kPassoDemoPISFiscal({.nome = "Configuração do PIS e do fiscal de demonstração",
                                  .ordem = 98,
                                  .executar = ConfigurarPISFiscalDemonstracao});

}  // namespace

}  // namespace corvane
