/*
 * Types the demo company's two PPP/SST rows through the registry's own module, as one step of the
 * demonstration load. If the company already has a row the step ends at once, so running it again
 * adds nothing. Otherwise it selects the company, inserts the rows in date order and returns a
 * sentence saying what was written. The static object at the end enters the step in the list when
 * the program starts.
 */
#include "nDemoCfgPPPSST_U.h"

#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string GravarCfgPPPSSTDemonstracao(TnDMConexao& conexao) {
  // Any row of company 1 is enough to stop, and the empty text tells the caller that nothing was
  // written.
  if (!conexao.Abrir("SELECT 1 FROM CFGPPPSST WHERE CODIGOEMPRESA = 1", {}, 1)->IsEmpty()) return {};
  // A question the screen asks fails the step.
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  payroll::SelecionarEmpresaDemonstracao();
  // The module is found by its name as text, so the compiler will not notice if the class is
  // renamed.
  NoModuloTemporario<TnDMClientDataSet>("TnRuvDMCfgPPPSST", [](TnDMClientDataSet& dm) {
    // Starting in 1900 gives dates before the SST obligation a row in force too.
    IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"},
                         {"DATAINICIOPPPSST", "01/01/1900"},
                         {"UTILIZAPPPSST", std::to_string(bookkeeping::kPPPSSTNaoUtiliza)},
                         {"POSSUIPCMSO", "0"}});
    // The start left empty: the screen proposes the SST obligation date.
    IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"},
                         {"UTILIZAPPPSST", std::to_string(bookkeeping::kPPPSSTEnviaSST)},
                         {"POSSUIPCMSO", "0"}});
  });
  return "PPP/SST da empresa de demonstração: histórico inicial sem SST e envio dos eventos de SST pelo sistema "
         "desde a obrigatoriedade.";
}

namespace {

// After the company's eSocial configuration and phase calendar.
const TnRegistroPassoDemo kPassoCfgPPPSST({.nome = "Configuração PPP/SST de demonstração",
                                           .ordem = 62,
                                           .executar = GravarCfgPPPSSTDemonstracao});

}  // namespace

}  // namespace corvane
