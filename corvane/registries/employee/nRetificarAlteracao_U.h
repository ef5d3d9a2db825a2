#pragma once
// The one-save option of the registration screens, "Retificar Alteração
// Cadastral" of the person and "Retificar Alteração Contratual" of the
// contract: the next save sends the change as a retification
// (TIPOALTERACAOESOCIAL 3) instead of an alteration (2), then the option
// switches itself off. It switches off too when a row is cancelled or a new
// one started, except in the complete variants of the retification screen.
// The screen's tool button "RetificarFuncNormal" turns it on and off.
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"

namespace corvane {

inline constexpr const char* kAcaoRetificar = "actRetificarFuncNormal";
inline constexpr std::int16_t kTipoAlteracaoESocialRetificacao = 3;

class TnRetificarAlteracao {
 public:
  explicit TnRetificarAlteracao(std::string descricao) : descricao_(std::move(descricao)) {}

  bool Ligado() const { return ligado_; }
  void Alternar() { ligado_ = !ligado_; }
  void Desligar() { ligado_ = false; }
  // The tool button of the screen.
  void CriarBotao(fw::TnActionList& lista);
  // Its hint tells the state: "Retificar Alteração Contratual: ligado".
  void AtualizarDica(fw::TnActionList& lista) const;
  // Before the post: writes the retification when the option is on and
  // tells so; the screen then switches it off by its own rule.
  bool AoGravar(fw::TnClientDataSet& ds) const;

 private:
  std::string descricao_;
  bool ligado_ = false;
};

}  // namespace corvane
