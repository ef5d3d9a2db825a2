#include "nRuvDMeSocialAlteracaoSistema_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

std::string TnRuvDMeSocialAlteracaoSistema::TextoSQL() const {
  return "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOESOCIALTRANSACAO, T_T.ORIGEMTRANSACAO FROM ESOCIALTRANSACAO T_T "
         "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESOCIALTRANSACAO";
}

void TnRuvDMeSocialAlteracaoSistema::ConfigurarCampo(fw::TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  struct TnLegenda {
    const char* campo;
    const char* legenda;
  };
  for (const TnLegenda& l : {TnLegenda{"CODIGOEMPRESA", "Empresa"}, TnLegenda{"CODIGOESOCIALTRANSACAO", "Transação"},
                             TnLegenda{"ORIGEMTRANSACAO", "Alterações no Sistema"}})
    if (fw::TnField* f = nClientDataSet().FindField(l.campo); f && (!campo || campo == f)) {
      f->DisplayLabel = l.legenda;
      if (TemDefinicao(l.campo)) GetDefinicao(l.campo).SetDisplayLabel(l.legenda);
    }
  if (fw::TnField* f = nClientDataSet().FindField("ORIGEMTRANSACAO"); f && (!campo || campo == f)) {
    f->ReadOnly = true;
    f->ProviderFlags.inUpdate = false;
  }
}

// Nothing is added, changed or removed here.
void TnRuvDMeSocialAlteracaoSistema::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm(
      {fw::TnActBtnForm::Gravar, fw::TnActBtnForm::Incluir, fw::TnActBtnForm::Excluir, fw::TnActBtnForm::Alterar},
      false);
  EdVisibleField("CODIGOESOCIALTRANSACAO", false);
}

namespace {
constexpr fw::TnFatosClasse kFatosAlteracaoSistema{.categoria = menu::kCadastros,
                                   .caption = "Alterações no Sistema",
                                   .ordem = 150,
                                   .direito = fw::TnDireitoClasse::NaoControlado,
                                   .modulo = fw::kModuloFolha,
                                   .tabela = "ESOCIALTRANSACAO"};
}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialAlteracaoSistema_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDMeSocialAlteracaoSistema>(ostrel::kFatosAlteracaoSistema));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialAlteracaoSistema_U
