#include "nRuvDMCREDITOTRABALHADORAPI_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
#define CREDITO_TRABALHADOR_API_SELECT                                                                        \
  "Select t_t.CODIGOEMPRESA,t_t.COMPET,t_t.IDFILAAPI,t_t.REQUISICAOIDAPI,t_t.STATUSSISTEMA,t_t.STATUSAPI,"    \
  "t_t.MENSAGENS,t_t.AUXILIAR1,t_t.AUXILIAR2,t_t.AUXILIAR3 from CREDITOTRABALHADORAPI t_t ORDER BY "          \
  "T_T.CODIGOEMPRESA,T_T.COMPET"

// The actions exist for rights and by name (the import screen opens them):
// no menu item shows them.
constexpr TnFatosClasse kFatosCreditoTrabalhadorAPI{.categoria = menu::kVales,
                                                    .caption = "API Crédito Trabalhador",
                                                    .direito = TnDireitoClasse::NaoControlado,
                                                    .web = false,
                                                    .tabela = "CREDITOTRABALHADORAPI",
                                                    .sql = CREDITO_TRABALHADOR_API_SELECT,
                                                    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaCreditoTrabalhadorAPI =
    ConsultaDe(kFatosCreditoTrabalhadorAPI, {.categoria = menu::kVales,
                                             .caption = "Consulta API Crédito Trabalhador",
                                             .direito = TnDireitoClasse::NaoControlado,
                                             .web = false,
                                             .criarMenu = false});
#undef CREDITO_TRABALHADOR_API_SELECT

// The action of either module: the log's caption, no menu item, no right.
template <class T>
void AdicionarActionLogsAPIeConsignado(TnActionList& lista, const TnFatosClasse& fatos,
                                       const TnExecutarAction& executar, const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionDe<T>(lista, fatos, executar, rodando)) {
    a->SetCaption(kCaptionLogsAPIeConsignado);
    a->SetCriarMenu(false);
    a->SetControlaDireito(false);
  }
}
}  // namespace

void TnRuvDMCREDITOTRABALHADORAPI::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                    const TnModulos& rodando) {
  AdicionarActionLogsAPIeConsignado<TnRuvDMCREDITOTRABALHADORAPI>(lista, kFatosCreditoTrabalhadorAPI, executar,
                                                                  rodando);
}

void TnRuvDCCREDITOTRABALHADORAPI::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                    const TnModulos& rodando) {
  AdicionarActionLogsAPIeConsignado<TnRuvDCCREDITOTRABALHADORAPI>(lista, kFatosConsultaCreditoTrabalhadorAPI,
                                                                  executar, rodando);
}

}  // namespace corvane

namespace nRuvDMCREDITOTRABALHADORAPI_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMCREDITOTRABALHADORAPI>(
                                       corvane::kFatosCreditoTrabalhadorAPI),
                                   fw::Classe<corvane::TnRuvDCCREDITOTRABALHADORAPI>(
                                       corvane::kFatosConsultaCreditoTrabalhadorAPI));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCREDITOTRABALHADORAPI_U
