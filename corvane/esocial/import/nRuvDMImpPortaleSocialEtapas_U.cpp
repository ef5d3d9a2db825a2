#include "nRuvDMImpPortaleSocialEtapas_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEtapas{
    .categoria = menu::kCadastros,
    .caption = "Status das Etapas da Importação de Dados do eSocial",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPPORTALESOCIALETAPAS",
    .sql = "SELECT T.* FROM IMPPORTALESOCIALETAPAS T ORDER BY T.CODIGOEMPRESA, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaEtapas =
    ConsultaDe(kFatosEtapas, {.categoria = menu::kCadastros,
                              .caption = "Status das Etapas da Importação de Dados do eSocial",
                              .direito = TnDireitoClasse::NaoControlado});

constexpr TnFatosClasse kFatosEtapasMensa{
    .categoria = menu::kCadastros,
    .caption = "Mensagens das Etapas da Importação de Dados do eSocial",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPPORTALESOCIALETAPASMENSA",
    .sql = "SELECT T.* FROM IMPPORTALESOCIALETAPASMENSA T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.SEQMENSAGEM"};
constexpr TnFatosClasse kFatosConsultaEtapasMensa =
    ConsultaDe(kFatosEtapasMensa, {.categoria = menu::kCadastros,
                                   .caption = "Mensagens das Etapas da Importação de Dados do eSocial",
                                   .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kLigacaoEtapa = "CODIGOEMPRESA;SEQ";

// The step statuses as the badge names them, grey while queued, blue while
// importing, gold, red and green once imported (BGR).
TnColunaBadge BadgeStatusEtapa() {
  return {.campo = "STATUS",
          .cores = {{"0", 0x808080}, {"1", 0xC06000}, {"2", 250338}, {"3", 0x0000C0}, {"4", 0x008000}},
          .textos = {{"0", "Em Fila de Importação"},
                     {"1", "Importando"},
                     {"2", "Importado com Advertência"},
                     {"3", "Importado com Erro"},
                     {"4", "Importado com Sucesso"},
                     {"5", "Todos"}},
          .entrada = "STATUSIMPPORTALESOCIAL"};
}

}  // namespace

void ListaSomenteLeitura(TnDMClientDataSet& dm) {
  dm.nClientDataSet().ReadOnly = true;
  HabilitaDesabilitaActions(
      dm.ActionsDataSet(),
      {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post, TnDataSetAction::Delete}, false);
}

void TnRuvDMImpPortaleSocialEEtapas::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ListaSomenteLeitura(*this);
  AddInfoDetalhe({"TnRuvDMImpPortaleSocialEtapasMensa", kLigacaoEtapa, kLigacaoEtapa, {},
                  "Mensagens das Etapas da Importação de Dados do esocial", true});
  if (cartoes_.ColunasBadge().empty()) cartoes_.AdicionarColunaBadge(BadgeStatusEtapa());
}

void TnRuvDMImpPortaleSocialEtapasMensa::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ListaSomenteLeitura(*this);
}

}  // namespace corvane

namespace nRuvDMImpPortaleSocialEtapas_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMImpPortaleSocialEEtapas>(corvane::kFatosEtapas),
    fw::Classe<corvane::TnRuvDCImpPortaleSocialEtapas>(corvane::kFatosConsultaEtapas),
    fw::Classe<corvane::TnRuvDMImpPortaleSocialEtapasMensa>(corvane::kFatosEtapasMensa),
    fw::Classe<corvane::TnRuvDCImpPortaleSocialEtapasMensa>(corvane::kFatosConsultaEtapasMensa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpPortaleSocialEtapas_U
