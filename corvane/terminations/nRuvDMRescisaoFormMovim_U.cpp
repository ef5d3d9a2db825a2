// TnRuvDMRescisao: the movement form ("Movimento"). The termination's typed
// pay items open as its detail, on the termination's key and date. Shown
// modally (the desktop's presenter), what is saved there marks the movement
// changed and closing the form takes the change into the termination's
// effects and, when it was calculated, into its calculation; opened as the
// detail's page (the web client), each save is taken in as it is stored.
#include <functional>

#include "nRuvDMRescisaoMovim_U.h"
#include "nRuvDMRescisao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMRescisao::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnRuvDmRescisaoBase::DepoisCriarDetalhe(detalhe, info);
  auto* movimento = dynamic_cast<TnRuvDMRescisaoMovim*>(&detalhe);
  if (!movimento) return;
  FAlterouMovim = false;
  movimento->FAlterado = false;
  const TnField& data = nClientDataSet().FieldByName("DATARESC");
  movimento->FDataRescisao = data.EhNulo() ? TnData() : data.ComoData();
  movimento->AoGravarComoDetalhe(this, [this, movimento] {
    if (movimento->FAlterado) FAlterouMovim = true;
    movimento->FAlterado = false;
    if (!formMovimentoModal_) FinalizarFormTool();
  });
}

TnDMClientDataSet& TnRuvDMRescisao::CriarFormTool() {
  if (!nFindClass(kClasseRescisaoMovim)) throw EAction(MensagemProcessoIndisponivel(kCaptionRescisaoMovim));
  return CriarDetalhe(kClasseRescisaoMovim);
}

// Without a presenter (the web client, the command line) the detail stays
// open for its page.
void TnRuvDMRescisao::AbrirMovimentoRescisao() {
  CriarFormTool();
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  if (!instancias.TemApresentador()) return;
  struct TnModal {
    bool& aberto;
    explicit TnModal(bool& a) : aberto(a) { aberto = true; }
    ~TnModal() { aberto = false; }
  };
  try {
    TnModal modal(formMovimentoModal_);
    // The open detail itself, one use more for the form.
    TnDM& form = instancias.ShowForm(kClasseRescisaoMovim, "Modal");
    instancias.DestruirDM(&form);
  } catch (...) {
    FinalizarFormTool();
    throw;
  }
  FinalizarFormTool();
}

void TnRuvDMRescisao::FinalizarFormTool() { CalcularRescisaoAposMovimento(); }

}  // namespace corvane
