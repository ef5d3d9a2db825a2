/*
 * Collects the notifications of a calculation in the order they are raised and shows them together
 * as one warning list.
 */
#include "nRuvGerenteNotificacao_U.h"

#include "platform/framework/interface/nAviso_U.h"

namespace fw::folha {

void TnRuvGerenteNotificacao::Adicionar(int empresa, int contrato, std::string texto) {
  notificacoes_.push_back({empresa, contrato, std::move(texto)});
}

void TnRuvGerenteNotificacao::Exibir() const {
  if (notificacoes_.empty()) return;
  TnAviso aviso;
  aviso.AddTituloMensagem("Notificações do cálculo");
  // Contract 0 is passed as an empty text, so the notice carries only the company.
  for (const auto& n : notificacoes_)
    aviso.AddAviso(n.texto, std::to_string(n.empresa), n.contrato ? std::to_string(n.contrato) : std::string());
  aviso.Listar();
}

}  // namespace fw::folha
