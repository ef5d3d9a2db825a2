#pragma once
// What the admission's driver asks of each table's writer: whether the
// staged contract already exists (the flag each writer hands to the next),
// and the write of its table; and of the factory that runs one writer per
// table, handing the flag on.
#include <cstdint>
#include <memory>

namespace fw {
class TnClientDataSet;
}

namespace corvane {

class iPersistirDadosAdmissao {
 public:
  virtual ~iPersistirDadosAdmissao() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosAdmissao& CadastroEmEdicao(bool emEdicao) = 0;
  virtual iPersistirDadosAdmissao& PersistirDados() = 0;
};

enum class TnPersistirDadosAdmissaoEn : std::uint8_t;

class iPersistirDadosFactory {
 public:
  virtual ~iPersistirDadosFactory() = default;
  virtual bool CadastroEmEdicao() const = 0;
  virtual iPersistirDadosFactory& SetarCDSAdmissao(fw::TnClientDataSet& cdsAdmissao) = 0;
  virtual iPersistirDadosFactory& Persistir(TnPersistirDadosAdmissaoEn tabela) = 0;
};

}  // namespace corvane
