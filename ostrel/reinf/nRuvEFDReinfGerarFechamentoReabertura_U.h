#pragma once
// The generator base of the EFD-Reinf closing and reopening events: for each
// company of the companies dataset that started EFD-Reinf (its configuration's
// GEROUINICIAISREINF) it records the event (GravarEvento of the event's
// class) and confirms it; any other company gets an error line naming the
// eSocial configuration screen's menu path. Lines go to the shared message
// controller of the running context.
#include <string>

#include "nRuvEFDReinfGerarFechamentoReaberturaInterfaces_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {

inline constexpr const char* kMsgEventoGeradoReinf = "Evento %s gerado para a empresa %s!";
inline constexpr const char* kMsgEventoNaoGeradoReinf =
    "Não foi possível gerar o evento %s para a empresa %s! Verifique as configurações: %s.";

// The menu path ("Configurações\eSocial\...\Caption") of the host's action
// "actTnRuvDMeSocialCFG"; empty while that class is not installed.
std::string CaminhoMenuConfiguracaoESocial();

class TnEFDReinfGerarFechamentoReabertura : public IEFDReinfGerarFechamentoReabertura {
 public:
  IEFDReinfGerarFechamentoReabertura& Config(const TnConfiguracao& configuracao) override;
  void ProcessarEvento() override;

 protected:
  virtual std::string PegarCodigoEvento() const = 0;
  // Records the event's transaction of the company.
  virtual void GravarEvento(int codigoEmpresa) = 0;
  // The competence as the key rows take it (null when none was given).
  fw::TnValor ValorCompetencia() const;

  TnConfiguracao FConfiguracao;
};

}  // namespace ostrel
