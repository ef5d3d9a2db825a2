#include "nRuvDPChaveVantaUsuario_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosChaveVantaUsuario{.categoria = menu::kUtilitariosContratos,
                                                .caption = "Chave de Acesso ao Vanta",
                                                .ordem = 91,
                                                .direito = TnDireitoClasse::NaoControlado,
                                                .areaTrabalho = "TnRuvDPAreaTrabalhoContratos"};
}  // namespace

void TnRuvDPChaveVantaUsuario::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params()
      .AddItem("pChave", "Chave de Acesso", {TnTipoCampo::String, 500}, TnControleParam::Senha)
      .SetHint("A sua chave de acesso ao Vanta; vazia, a chave gravada é removida");
}

void TnRuvDPChaveVantaUsuario::Executar() {
  TnDMPowerParam::Executar();
  const std::string chave = GetControlValues("pChave");
  if (!payroll::GuardarChaveVantaUsuario(PegarCodigoUsuario(), chave))
    throw std::runtime_error(kMsgUsuarioSemCadastroVanta);
  MsgTree(TnTipoMensagem::Informacao, chave.empty() ? kMsgChaveVantaRemovida : kMsgChaveVantaGravada);
}

}  // namespace corvane

namespace nRuvDPChaveVantaUsuario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPChaveVantaUsuario>(corvane::kFatosChaveVantaUsuario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPChaveVantaUsuario_U
