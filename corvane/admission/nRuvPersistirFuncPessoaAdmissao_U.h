#pragma once
// The admission's first writer: the worker's person (FUNCPESSOA) from the
// staged row. A new person is inserted under the next free code (tried again
// while another user takes it), and the code is left in the staged row for
// the writers after it; an existing person, or the person of a contract that
// already exists, is updated through the person registry and its rules. It
// also tells every later writer whether the staged contract exists.
#include <string>
#include <vector>

#include "nRuvPersistirAdmissaoAbstract_U.h"

namespace corvane {

class TPersistirFuncPessoaAdmissao : public TPersistirAdmissao {
 public:
  using TPersistirAdmissao::TPersistirAdmissao;
  // The staged columns the insert copies, in its columns' order.
  static const std::vector<std::string>& CamposFuncPessoa();

 protected:
  void Inserir() override;
  void Alterar() override;
  bool ExisteCadastro() override;

 private:
  std::string PrepararInsertFuncPessoa();
  void GerarNovoCodigoPessoa();
  void GravarCodigoPessoaNoRascunho(int codigo);
};

}  // namespace corvane
