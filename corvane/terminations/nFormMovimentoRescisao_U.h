#pragma once
// TnRuvDMRescisao: the movement form ("Movimento"). The termination's typed
// pay items open as its detail, on the termination's key and date. Shown
// modally (the desktop's presenter), what is saved there marks the movement
// changed and closing the form takes the change into the termination's
// effects and, when it was calculated, into its calculation; opened as the
// detail's page (the web client), each save is taken in as it is stored.
//
// Reads the termination module's row; opens the movement module as its
// detail and, when the form closes after a change, hands the change back to
// the module's effects and calculation.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnFormMovimentoRescisao {
 public:
  explicit TnFormMovimentoRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  void AbrirMovimentoRescisao();
  void FinalizarFormTool();
  // The movement form is shown modally (its close finishes it).
  bool Modal() const { return modal_; }

 private:
  fw::TnDMClientDataSet& CriarFormTool();
  TnRuvDMRescisao& modulo_;
  bool modal_ = false;  // the movement form is shown modally
};

}  // namespace corvane
