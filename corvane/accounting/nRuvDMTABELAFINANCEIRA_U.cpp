/*
 * Registers the financial tables of a company, the master of the pay-item and service registries.
 * Creating the module attaches those two details and an action that opens the process for copying
 * a table to another company. Saving and deleting both run the base step first and then refuse the
 * standard table, the one that receives the employer's contribution. Its item links are refused
 * separately, in the base class of the two details.
 */
#include "nRuvDMTABELAFINANCEIRA_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLTabelaFinanceira =
    "SELECT T.CODIGOEMPRESA, T.CODIGOTABFINANC, T.DESCTABELAFINANCEIRA FROM TABELAFINANCEIRA T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOTABFINANC";
constexpr TnFatosClasse kFatosTabelaFinanceira{.categoria = menu::kIntegracaoNegocio,
                                               .caption = "Cadastro Tabela Financeira",
                                               .ordem = 10,
                                               .tabela = "TABELAFINANCEIRA",
                                               .sql = kSQLTabelaFinanceira,
                                               .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaTabelaFinanceira = ConsultaDe(
    kFatosTabelaFinanceira, {.caption = "Consulta Tabela Financeira", .direito = TnDireitoClasse::NaoControlado});

// Semicolon-separated key, used for both sides of the detail links and as the source fields of the
// duplicate action.
constexpr const char* kChaveTabela = "CODIGOEMPRESA;CODIGOTABFINANC";

// The key fields and the process parameters are paired by position: CODIGOEMPRESA goes with
// pEmpresaOrigem and CODIGOTABFINANC with pCodTabFinancOrigem, so the two lists must keep the same
// order.
const TnDefAbrirProcesso kDuplicarParaOutraEmpresa{"DuplicarOutraEmpresa", "Duplicar para outra Empresa",
                                                   "TnruvDPDuplicarTabFinanc", kChaveTabela,
                                                   "pEmpresaOrigem;pCodTabFinancOrigem"};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMTABELAFINANCEIRA::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The details get a name and longer captions under the HTTP host, and an empty name with short
  // captions otherwise.
  const bool web = EhHttpExe();
  AddInfoDetalhe({"TnRuvDMTABELAFINANCEIRAEVENTO", kChaveTabela, kChaveTabela, web ? "TABELAFINANCEIRAEVENTO" : "",
                  web ? "Tabela Financeiro Evento" : "Eventos"});
  // The web name TABELAFINANCEIRATERCEIRO is not the database table, which is
  // TABELAFINANCEIRASERVICOTERC.
  AddInfoDetalhe({"TnRuvDMTABELAFINANCEIRASERVICOTERC", kChaveTabela, kChaveTabela,
                  web ? "TABELAFINANCEIRATERCEIRO" : "", web ? "Tabela Financeiro Terceiro" : "Terceiros"});
  CriarActAbrirProcesso(*this, kDuplicarParaOutraEmpresa)
      .SetCategoria("Processos")
      .SetHint("Copia a configuração atual para outra empresa");
}

// ---------------------------------------------------------------- checks

void TnRuvDMTABELAFINANCEIRA::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnField& tabela = nClientDataSet().FieldByName("CODIGOTABFINANC");
  // The test looks at the code in the row being saved, so a new row that uses the reserved code is
  // refused like an edit of the existing one. A null code passes this test.
  if (!tabela.EhNulo() && tabela.ComoInteger() == kTabelaFinanceiraINSSEmpresa)
    throw std::runtime_error(MensagemTabelaPadrao("não pode ser editada."));
}

void TnRuvDMTABELAFINANCEIRA::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  const TnField& tabela = nClientDataSet().FieldByName("CODIGOTABFINANC");
  // Throwing here, in the step before the delete, keeps the row from being removed.
  if (!tabela.EhNulo() && tabela.ComoInteger() == kTabelaFinanceiraINSSEmpresa)
    throw std::runtime_error(MensagemTabelaPadrao("não pode ser excluída."));
}

}  // namespace corvane

namespace nRuvDMTABELAFINANCEIRA_U {
namespace {
using namespace corvane;
// Two query classes share one block of facts, so a change to its caption, SQL or right affects
// both.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMTABELAFINANCEIRA>(kFatosTabelaFinanceira),
                                   fw::Classe<TnRuvDCTABELAFINANCEIRA>(kFatosConsultaTabelaFinanceira),
                                   fw::Classe<TnRuvDCTABELAFINANCEIRACONSULTA>(kFatosConsultaTabelaFinanceira));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTABELAFINANCEIRA_U
