#include "nRuvDMReciboFeriasBase_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
// The base has a form of its own but no rows to show: the dataset alone.
constexpr TnFatosClasse kFatosReciboFeriasBase{
    .categoria = menu::kInterno,
    .caption = kCaptionReciboFeriasBase,
    .ordem = 1,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tabela = "RECIBOFERIAS",
    .sql = "SELECT T.* FROM RECIBOFERIAS T WHERE 1 = 0"};
}  // namespace

void TnRuvDMReciboFeriasBase::DataModuleCreate() { TnDMClientDataSetRescisaoeSocial::DataModuleCreate(); }

void TnRuvDMReciboFeriasBase::DataModuleDestroy() { TnDMClientDataSetRescisaoeSocial::DataModuleDestroy(); }

void TnRuvDMReciboFeriasBase::AntesConfigurar() { TnDMClientDataSetRescisaoeSocial::AntesConfigurar(); }

void TnRuvDMReciboFeriasBase::DepoisConfigurar() { TnDMClientDataSetRescisaoeSocial::DepoisConfigurar(); }

void TnRuvDMReciboFeriasBase::ValidarDado() { TnDMClientDataSetRescisaoeSocial::ValidarDado(); }

void TnRuvDMReciboFeriasBase::ExibirAviso(const std::string& texto) {
  if (FCalculandoProgramadas || Importacao() || ModoTeste() || fw::ModoTeste()) return;
  nMessageDlg(texto, TnTipoDialogo::Aviso, {kTituloAvisoOK});
}

}  // namespace corvane

namespace nRuvDMReciboFeriasBase_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMReciboFeriasBase>(corvane::kFatosReciboFeriasBase));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFeriasBase_U
