/*
 * Rebuilds the widgets from the owner's function and, once a screen is given, copies them to its
 * cards, matching by title: a new title adds a card, a known one only has its value changed.
 */
#include "nWidgetContainer_U.h"

#include <exception>

#include "platform/framework/values/nLog_U.h"

namespace fw {

bool TnWidgetContainer::TryRebuild() {
  if (!montar_) return false;
  try {
    // The assignment happens after the function returns, so a throw leaves the earlier widgets
    // untouched.
    widgets_ = montar_();
  } catch (const std::exception& e) {
    LogarExcecao("TnWidgetContainer", e);
    return false;
  }
  Publicar();
  return true;
}

void TnWidgetContainer::Publicar() {
  if (!cartoes_) return;
  for (const TnWidget& w : widgets_) {
    bool existe = false;
    for (const TnCartao& c : cartoes_->Cartoes()) existe = existe || c.nome == w.titulo;
    if (existe)
      cartoes_->DefinirValor(w.titulo, w.texto);
    else
      cartoes_->AdicionarCartao(
          {.nome = w.titulo, .texto = w.titulo, .titulo = w.titulo, .estilo = "primary", .corValor = w.cor, .valor = w.texto});
  }
}

}  // namespace fw
