#pragma once
// The notifications a calculation raises for people to follow up (a pay item
// calculated with a note, a contract left out), kept per run and shown at
// the end by the caller's display operation.
#include <string>
#include <vector>

namespace fw::folha {

struct TnNotificacao {
  int empresa = 0;
  int contrato = 0;  // 0: the whole company
  std::string texto;
};

class TnRuvGerenteNotificacao {
 public:
  void Adicionar(int empresa, int contrato, std::string texto);
  const std::vector<TnNotificacao>& Notificacoes() const { return notificacoes_; }
  bool Vazio() const { return notificacoes_.empty(); }
  void Limpar() { notificacoes_.clear(); }
  // Shows them through the current interlocutor as one warning list
  // (nothing when empty).
  void Exibir() const;

 private:
  std::vector<TnNotificacao> notificacoes_;
};

}  // namespace fw::folha
