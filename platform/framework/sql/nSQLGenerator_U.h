#pragma once
// Statement generator: one insert, update or delete of a table built column by
// column, with every value bound as a named parameter (never pasted into the
// text) and typed, so that a null reaches both engines with its column's type.
//
//   auto g = TnSQLGenerator::New("VALEPARCELA", TnSQLGenerator::kUpdate);
//   g->Campo("TIPODESCONTO", 4, TnTipoCampo::SmallInt)
//       .Condicao("CODIGOEMPRESA", 1, TnTipoCampo::SmallInt)
//       .AdicionarEm(bloco);
//
// The table and column names must be plain identifiers. An update or a delete
// without a condition is refused: the generator never touches a whole table.
// Every refusal throws std::invalid_argument (a bad name, an unknown
// operation, a column given twice) or std::logic_error (a statement that
// cannot be formed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TBlockCommand;

class TnSQLGenerator {
 public:
  static constexpr int kInsert = 1;
  static constexpr int kUpdate = 2;
  static constexpr int kDelete = 3;

  static std::unique_ptr<TnSQLGenerator> New(std::string_view tabela, int operacao);
  TnSQLGenerator(std::string_view tabela, int operacao);

  // A column written by the insert or set by the update, with its value
  // (converted to the field type; a null bound typed). Refused on a delete.
  TnSQLGenerator& Campo(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo);
  // A key condition of the update or delete: coluna = valor (a null value
  // makes "coluna IS NULL"). Refused on an insert. Conditions are joined by AND.
  TnSQLGenerator& Condicao(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo);

  // The statement text with named parameters (:COLUNA for a column, :W_COLUNA
  // for a condition). std::logic_error for an insert or update without
  // columns and for an update or delete without conditions.
  std::string SQL() const;
  TnParametros Parametros() const;
  // Queues the statement and its values on the block (SQL() checks first).
  void AdicionarEm(TBlockCommand& bloco) const;

  const std::string& Tabela() const { return tabela_; }
  int Operacao() const { return operacao_; }

 private:
  struct TnItem {
    std::string coluna;  // upper case
    TnValor valor;
    TnTipoCampo tipo;
  };
  static TnItem Item(std::string_view coluna, const TnValor& valor, TnTipoCampo tipo);

  std::string tabela_;
  int operacao_;
  std::vector<TnItem> campos_;
  std::vector<TnItem> condicoes_;
};

}  // namespace fw
