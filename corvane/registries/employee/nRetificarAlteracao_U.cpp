/*
 * Keeps an on/off option that, while on, marks the row being saved as a retification and shows its
 * state in the button's hint.
 */
#include "nRetificarAlteracao_U.h"

namespace corvane {

using namespace fw;

void TnRetificarAlteracao::CriarBotao(TnActionList& lista) {
  CriarToolButton(lista, "RetificarFuncNormal", "Retificar Funcionário Normal",
                  {.imageIndex = 221, .shortCut = "Ctrl+R", .onExecute = [this](TnAction&) { Alternar(); }});
}

void TnRetificarAlteracao::AtualizarDica(TnActionList& lista) const {
  if (TnAction* retificar = lista.FindAction(kAcaoRetificar))
    retificar->SetHint(descricao_ + (ligado_ ? ": ligado" : ": desligado"));
}

bool TnRetificarAlteracao::AoGravar(TnClientDataSet& ds) const {
  // While off, the field keeps whatever it holds.
  if (ligado_) ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(kTipoAlteracaoESocialRetificacao);
  return ligado_;
}

}  // namespace corvane
