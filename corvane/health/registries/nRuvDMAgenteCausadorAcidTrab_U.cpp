/*
 * Shows the eSocial causing agents through two classes over the same table: a form module that
 * renames two columns, and a lookup that keeps the table's own names. Constants hold the caption,
 * menu place and query of each, and the unit object at the end ties them to their classes. The
 * form is kept read only twice over: its actions are switched off after configuration, and the
 * events before posting and deleting throw, which also stops a save that does not come from a
 * button.
 */
#include "nRuvDMAgenteCausadorAcidTrab_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionAgenteCausador = "Agente Causador do Acidente de Trabalho";
constexpr const char* kMsgAgenteCausadorSomenteLeitura =
    "A tabela de agentes causadores do eSocial é somente para consulta";

// The aliases are part of the contract: ChavePrimaria of the form class names
// CODIGOAGENTECAUSADOR, which exists only through this query.
constexpr TnFatosClasse kFatosAgenteCausadorAcidTrab{
    .categoria = menu::kTabelasSST,
    .caption = kCaptionAgenteCausador,
    .ordem = 100,
    .tabela = "ESOCIALUNIFTAB14E15",
    .sql = "SELECT T.CODIGOSITUACAO AS CODIGOAGENTECAUSADOR, T.DESCRICAO AS DESCRICAOCAUSADORACIDTRAB, T.APLICACAO, "
           "T.DATAINICIAL, T.DATAFINAL FROM ESOCIALUNIFTAB14E15 T ORDER BY T.CODIGOSITUACAO"};
// The lookup needs its own query because its ChavePrimaria is CODIGOSITUACAO, a column name the
// aliased query above does not return.
constexpr TnFatosClasse kFatosConsultaAgenteCausadorAcidTrab = ConsultaDe(
    kFatosAgenteCausadorAcidTrab,
    {.categoria = menu::kCadastrosPPP,
     .caption = kCaptionAgenteCausador,
     .ordem = 100,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOSITUACAO, T.DESCRICAO, T.APLICACAO, T.DATAINICIAL, T.DATAFINAL FROM ESOCIALUNIFTAB14E15 T "
            "ORDER BY T.CODIGOSITUACAO"});
}  // namespace

void TnRuvDMAgenteCausadorAcidTrab::DepoisConfigurar() {
  // The base configures first, so that switching the actions off is the last word.
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(),
                            {"actDataSetInsert", "actDataSetEdit", "actDataSetPost", "actDataSetDelete", "actDataSetCancel"},
                            false);
}

// The server refuses what the form does not offer.
void TnRuvDMAgenteCausadorAcidTrab::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // The base's handling runs first, but even a row that passes it ends here: this event has no
  // normal return.
  throw std::runtime_error(kMsgAgenteCausadorSomenteLeitura);
}

// Deleting raises its own event, so the refusal before posting would not catch it.
void TnRuvDMAgenteCausadorAcidTrab::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  throw std::runtime_error(kMsgAgenteCausadorSomenteLeitura);
}

}  // namespace corvane

namespace nRuvDMAgenteCausadorAcidTrab_U {
namespace {
using namespace corvane;
// Each class must stay with its own facts; swapped, each query would lack the key column its class
// names.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMAgenteCausadorAcidTrab>(kFatosAgenteCausadorAcidTrab),
                                   fw::Classe<TnRuvDCAgenteCausadorAcidTrab>(kFatosConsultaAgenteCausadorAcidTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAgenteCausadorAcidTrab_U
