#include "nRuvDMMensagemSistemaESocial_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMensagem{
    .categoria = menu::kOutros,
    .caption = "Códigos de Ocorrência do eSocial",
    .ordem = 100,
    .tabela = "MENSAGEMSISTEMAESOCIAL",
    .sql = "SELECT T.* FROM MENSAGEMSISTEMAESOCIAL T ORDER BY T.CODIGOMSGSISTEMAESOCIAL"};
constexpr TnFatosClasse kFatosConsultaMensagem = ConsultaDe(
    kFatosMensagem,
    {.categoria = menu::kConsultas,
     .caption = "Códigos de Ocorrência",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOMSGSISTEMAESOCIAL, {SUBSTRING(T.DESCRICAO, 1, 200)} AS DESCRICAO, "
            "T.STATUSTRANSACAOESOCIAL FROM MENSAGEMSISTEMAESOCIAL T ORDER BY T.CODIGOMSGSISTEMAESOCIAL"});
}  // namespace

void TnRuvDMMensagemSistemaESocial::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(),
                            {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post,
                             TnDataSetAction::Delete},
                            false);
}

}  // namespace corvane

namespace nRuvDMMensagemSistemaESocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMMensagemSistemaESocial>(corvane::kFatosMensagem),
    fw::Classe<corvane::TnRuvDCMensagemSistemaESocial>(corvane::kFatosConsultaMensagem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMensagemSistemaESocial_U
