#pragma once
// What the admission's driver asks of each table's writer: whether the
// staged contract already exists (the flag each writer hands to the next),
// and the write of its table.
#include <memory>

namespace corvane {

class iPersistirDadosAdmissao {
 public:
  virtual ~iPersistirDadosAdmissao() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosAdmissao& CadastroEmEdicao(bool emEdicao) = 0;
  virtual iPersistirDadosAdmissao& PersistirDados() = 0;
};

}  // namespace corvane
