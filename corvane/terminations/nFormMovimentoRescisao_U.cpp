#include "nFormMovimentoRescisao_U.h"

#include <functional>

#include "nCalculoRescisao_U.h"
#include "nRuvDMRescisaoMovim_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {

using namespace fw;

TnDMClientDataSet& TnFormMovimentoRescisao::CriarFormTool() {
  if (!nFindClass(kClasseRescisaoMovim)) throw EAction(MensagemProcessoIndisponivel(kCaptionRescisaoMovim));
  return modulo_.CriarDetalhe(kClasseRescisaoMovim);
}

// Without a presenter (the web client, the command line) the detail stays
// open for its page.
void TnFormMovimentoRescisao::AbrirMovimentoRescisao() {
  CriarFormTool();
  TnInstanciasDM& instancias = InstanciasDM(modulo_.Contexto());
  if (!instancias.TemApresentador()) return;
  struct TnModal {
    bool& aberto;
    explicit TnModal(bool& a) : aberto(a) { aberto = true; }
    ~TnModal() { aberto = false; }
  };
  try {
    TnModal modal(modal_);
    // The open detail itself, one use more for the form.
    TnDM& form = instancias.ShowForm(kClasseRescisaoMovim, "Modal");
    instancias.DestruirDM(&form);
  } catch (...) {
    FinalizarFormTool();
    throw;
  }
  FinalizarFormTool();
}

void TnFormMovimentoRescisao::FinalizarFormTool() { modulo_.Calculo().CalcularRescisaoAposMovimento(); }

}  // namespace corvane
