#pragma once
// Copy of the imported-code relations of one company into another: the
// target company's existing relation rows take the payroll code of the origin
// company's row with the same imported code, marked as replicated
// (TIPORELACIONAMENTO 3). Nothing is inserted; rows without counterpart stay
// as they are. The updates are queued on the caller's statement block, in
// the caller's transaction.
//
//   TnRuvSqlDuplicaXML::New(conexao)
//       ->SetParametrosDuplicacao({.pCodigoEmpresaOrigem = 1, .pCodigoEmpresaDestino = 2})
//       .SetBlockCommand(bloco)
//       .SetOperacaoDuplicacao(TOperacoesDuplicacao::moCargos)
//       .Executar();
#include <memory>

namespace fw {
class TBlockCommand;
class TnDMConexao;
}  // namespace fw

namespace corvane {

struct TnParametrosDuplicacao {
  int pCodigoEmpresaOrigem = 0;
  int pCodigoEmpresaDestino = 0;
  // Overwrite the target rows' payroll codes; otherwise only rows without
  // one are filled.
  bool pAlterarRegistrosExistentes = false;
};

// The relation tables that can be copied; the ordinal is the operation code
// (the choice value of the copy screen minus 1).
enum class TOperacoesDuplicacao : int {
  moCargos = 0,
  moEscalas = 1,
  moSindicatos = 2,
  moSituacao = 3,
  moRubricas = 4,
  moCausaDemissao = 5,
};

class InRuvSQLDuplicaXML {
 public:
  virtual ~InRuvSQLDuplicaXML() = default;
  virtual InRuvSQLDuplicaXML& SetParametrosDuplicacao(const TnParametrosDuplicacao& parametros) = 0;
  virtual InRuvSQLDuplicaXML& SetOperacaoDuplicacao(TOperacoesDuplicacao operacao) = 0;
  virtual InRuvSQLDuplicaXML& SetBlockCommand(fw::TBlockCommand& bloco) = 0;
  // Queues the updates of the current table. An operation outside the
  // enumeration throws "Operação duplicação inválida: <code>"; a job code that
  // is not a whole number throws the conversion error. Nothing is queued
  // without a block (std::logic_error).
  virtual InRuvSQLDuplicaXML& Executar() = 0;
};

class TnRuvSqlDuplicaXML : public InRuvSQLDuplicaXML {
 public:
  static std::unique_ptr<InRuvSQLDuplicaXML> New(fw::TnDMConexao& conexao);
  explicit TnRuvSqlDuplicaXML(fw::TnDMConexao& conexao) : conexao_(conexao) {}

  InRuvSQLDuplicaXML& SetParametrosDuplicacao(const TnParametrosDuplicacao& parametros) override;
  InRuvSQLDuplicaXML& SetOperacaoDuplicacao(TOperacoesDuplicacao operacao) override;
  InRuvSQLDuplicaXML& SetBlockCommand(fw::TBlockCommand& bloco) override;
  InRuvSQLDuplicaXML& Executar() override;

 private:
  fw::TnDMConexao& conexao_;
  TnParametrosDuplicacao parametros_;
  TOperacoesDuplicacao operacao_ = TOperacoesDuplicacao::moCargos;
  fw::TBlockCommand* bloco_ = nullptr;
};

}  // namespace corvane
