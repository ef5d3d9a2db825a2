#pragma once
// The eSocial status label of a registry's edit form: beside one field, it
// tells how the row's next event goes out while the person edits it
// (inclusion, alteration or retification), and that nothing is pending
// while the form only shows rows.
//
// Created on the form when the module is configured; it follows the
// dataset's state (TnRotuloStatus: the form's previous state handler first).
// While a row is edited, a screen with a one-save retification option (the
// person's and the contract's) has it tell the alteration kind 3 when the
// option is on and 2 when it is off; any other state is told as it is.
#include <functional>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"

namespace bookkeeping {

// The texts, by the alteration kind of TIPOALTERACAOESOCIAL.
inline constexpr const char* kStatusEsocialSemAlteracao = "eSocial: Sem alteração";
inline constexpr const char* kStatusEsocialInclusao = "eSocial: Inclusão";
inline constexpr const char* kStatusEsocialAlteracao = "eSocial: Alteração";
inline constexpr const char* kStatusEsocialRetificacao = "eSocial: Retificação";

// The label's text for an alteration kind: 0 none, 1 inclusion, 2
// alteration, 3 and 4 (the registration data's) retification; empty for any
// other number.
std::string TextoStatusEsocial(int tipoAlteracao);
// The alteration kind a dataset state stands for: inserting 1, editing 2,
// browsing 0; -1 (no text) while closed or in a passing state.
int TipoAlteracaoDoEstado(fw::TnDataSetState estado);

class TneSocialLabelStatus : public fw::TnRotuloStatus {
 public:
  // `retificando`, when given, tells whether the form's retification option is on.
  TneSocialLabelStatus(fw::TnDMClientDataSet& dm, std::string campo, std::function<bool()> retificando = {});

  // Redraws the label from a dataset state, or from an alteration kind.
  void AtualizaStatusLabelEsocial(fw::TnDataSetState estado);
  void AtualizaStatusLabelEsocial(int tipoAlteracao);

 protected:
  void AoMudarEstado(fw::TnClientDataSet& ds) override;

 private:
  std::function<bool()> retificando_;
};

}  // namespace bookkeeping
