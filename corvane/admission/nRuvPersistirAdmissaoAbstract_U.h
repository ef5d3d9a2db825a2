#pragma once
// The base of the admission's table writers: each reads the staged row (the
// staged admission as CarregarCursorRascunho reads it) and writes its table
// in the driver's transaction, inserting, or updating when the staged
// contract already exists. It answers whether that contract and the staged
// person exist, and copies staged columns into its statement's parameters
// by the staged column's type (AtribuirParametro).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nRuvInterfacesAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane {

class TPersistirAdmissao : public iPersistirDadosAdmissao {
 public:
  explicit TPersistirAdmissao(fw::TnClientDataSet& cdsAdmissao) : cdsAdmissao_(cdsAdmissao) {}

  // A writer of class W over the staged row.
  template <class W>
  static std::unique_ptr<iPersistirDadosAdmissao> New(fw::TnClientDataSet& cdsAdmissao) {
    return std::make_unique<W>(cdsAdmissao);
  }

  bool CadastroEmEdicao() const override { return cadEmEdicao_; }
  iPersistirDadosAdmissao& CadastroEmEdicao(bool emEdicao) override;
  // Nothing without data; else Alterar when the rows exist, Inserir otherwise.
  iPersistirDadosAdmissao& PersistirDados() override;

  fw::TnClientDataSet& CDSAdmissao() { return cdsAdmissao_; }
  // The statement's parameters, filled by AtribuirParametro(s).
  fw::TnParametros& Parametros() { return parametros_; }
  int CodigoFuncPessoaEdicao() const { return codigoFuncPessoaEdicao_; }

  // The staged contract is in FUNCCONTRATO: sets the flag.
  void VerificarContratoEmEdicao();
  // The staged person's row exists (its code kept, else -1).
  bool ExistePessoa();
  // Each named parameter typed as text and cleared.
  void LimparParametros(const std::vector<std::string>& nomes);
  void AtribuirParametros(const std::vector<std::string>& nomes, bool prefixo);
  // The staged column `nome` into the parameter of that name ("p" + name with
  // `prefixo`): a null as a null of the column's type, an empty text as null, an integer that does not convert as
  // 0, a blob only on Firebird (elsewhere left to the writer).
  void AtribuirParametro(std::string_view nome, bool prefixo);
  // The staged column `coluna` into the parameter `parametro`, as above.
  void AtribuirParametroDe(std::string_view parametro, std::string_view coluna);
  // Every bound parameter typed as the column of `tabela` it writes (the
  // column of its own name, else of its name less the "p"; `colunaDe` renames
  // that column), its value converted:
  // the staged columns need not have the target's types, and PostgreSQL
  // refuses a value or a null of another type.
  // The registry's row put into edit, every field after the first taking the
  // staged column of its name.
  void CopiarDoRascunho(fw::TnClientDataSet& destino);
  void TiparComoTabela(std::string_view tabela, const std::function<std::string(const std::string&)>& colunaDe = {});

 protected:
  virtual void Inserir() = 0;
  virtual void Alterar() = 0;
  virtual bool ExisteCadastro() = 0;
  virtual bool TemDados() { return true; }
  void DefinirCadastroEmEdicao(bool v) { cadEmEdicao_ = v; }

 private:
  bool cadEmEdicao_ = false;
  fw::TnClientDataSet& cdsAdmissao_;
  fw::TnParametros parametros_;
  int codigoFuncPessoaEdicao_ = -1;
};

// A staged number as an integer: 0 when null or when it does not convert.
int InteiroRascunho(const fw::TnValor& v);

}  // namespace corvane
