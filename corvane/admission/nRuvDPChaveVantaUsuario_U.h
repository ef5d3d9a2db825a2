#pragma once
// "Chave de Acesso ao Vanta": the signed-in user's own key to the document
// portal, typed as a password (never shown, logged or described) and kept
// enciphered by the local vault (payroll::GuardarChaveVantaUsuario); an
// empty key removes it. The portal's admission import sends it as the
// user's credential.
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgChaveVantaGravada = "Chave de acesso ao Vanta gravada.";
inline constexpr const char* kMsgChaveVantaRemovida = "Chave de acesso ao Vanta removida.";
inline constexpr const char* kMsgUsuarioSemCadastroVanta =
    "O usuário não está cadastrado: a chave de acesso ao Vanta é de cada usuário (informe --user).";

class TnRuvDPChaveVantaUsuario : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPChaveVantaUsuario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPChaveVantaUsuario_U
