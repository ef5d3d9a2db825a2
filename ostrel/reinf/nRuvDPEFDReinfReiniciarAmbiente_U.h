#pragma once
// "Reiniciar o Ambiente EFD-Reinf": asks the eSocial/EFD-Reinf layer to
// restart the EFD-Reinf test environment of each selected company
// (ReiniciarAmbienteReinf: its restricted-production transactions go),
// refusing a company that was ever configured for production (any ESOCIALCFG
// row in environment 1). Each company's outcome is one line of the message
// tree; a refusal or failure never stops the others.
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kMsgReinfEmProducao =
    "Não é permitido reiniciar o ambiente quando a empresa já está em produção.";
inline constexpr const char* kMsgReinfReiniciado = "O ambiente do EFD-Reinf foi reiniciado com sucesso para a empresa %d.";
inline constexpr const char* kMsgReinfNaoReiniciado =
    "Não foi possível reiniciar o ambiente do EFD-Reinf para a empresa %d: %s";

class TnRuvDPEFDReinfReiniciarAmbiente : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void CriarParametros() override;
  // The restarts run after the run's own transaction 1: each is the layer's
  // own, so that one company's failure leaves the next free to go.
  void DepoisExecutareFecharTransacao() override;

 private:
  void ReiniciarEmpresa(int codigoEmpresa);
};

// The work areas' entries of the same process.
class TnRuvDPEFDReinfReiniciarAmbienteAreaTrabalho : public TnRuvDPEFDReinfReiniciarAmbiente {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace ostrel

namespace nRuvDPEFDReinfReiniciarAmbiente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfReiniciarAmbiente_U
