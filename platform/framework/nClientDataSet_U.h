#pragma once
// The in-memory result dataset: a field list, rows of values and a cursor.
// Rows are kept in one flat vector (row * field count + field) so that large
// results stay compact.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nParametrosSQL_U.h"
#include "nTipoCampo_U.h"
#include "nValor_U.h"

namespace fw {

class TnDMConexao;
class TnClientDataSet;

// A dataset misuse: an unknown field, a row of the wrong width, ...
class EDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TnCampoDef {
  std::string nome;
  TnDefTipo tipo;
  bool operator==(const TnCampoDef&) const = default;
};

// A field reads the dataset's current row.
class TnCampo {
 public:
  TnCampo(const TnClientDataSet& dataset, int indice, TnCampoDef def)
      : dataset_(&dataset), indice_(indice), def_(std::move(def)) {}

  const std::string& Nome() const { return def_.nome; }
  const TnDefTipo& Tipo() const { return def_.tipo; }
  int Indice() const { return indice_; }

  // Throws EDatabaseError when the dataset has no current row.
  const TnValor& Valor() const;
  bool EhNulo() const { return Valor().EhNulo(); }
  std::string ComoString() const { return Valor().ComoString(); }
  std::int32_t ComoInteger() const { return Valor().ComoInteger(); }
  std::int64_t ComoInt64() const { return Valor().ComoInt64(); }
  TnDecimal ComoDecimal() const { return Valor().ComoDecimal(); }
  double ComoDouble() const { return Valor().ComoDouble(); }
  TnData ComoData() const { return Valor().ComoData(); }
  TnDataHora ComoDataHora() const { return Valor().ComoDataHora(); }
  bool ComoBoolean() const { return Valor().ComoBoolean(); }

 private:
  const TnClientDataSet* dataset_;
  int indice_;
  TnCampoDef def_;
};

// The statement a dataset was opened with, kept so that RefreshSQL can run it
// again with new values.
struct TnOrigemSQL {
  TnDMConexao* conexao = nullptr;
  std::string sql;  // the text or statement name as given
  TnParametros parametros;
  bool somenteLeitura = false;
  int maxLinhas = -1;
};

class TnClientDataSet {
 public:
  TnClientDataSet() = default;
  TnClientDataSet(const TnClientDataSet&) = delete;
  TnClientDataSet& operator=(const TnClientDataSet&) = delete;

  // Structure. Fields are added before the first row; a name given twice
  // throws EDatabaseError.
  TnCampo& AdicionarCampo(std::string nome, TnDefTipo tipo);
  // A row with one value per field (else EDatabaseError).
  void AdicionarLinha(TnValores valores);
  void AdicionarLinha(std::initializer_list<TnValor> valores) { AdicionarLinha(TnValores(valores)); }
  // Appends a row of nulls and gives its first value, to be filled in place
  // (valid until the next row is added).
  TnValor* NovaLinha();
  void ReservarLinhas(std::size_t linhas);
  // Removes the rows, keeps the fields.
  void EsvaziarLinhas();
  // Takes the fields and rows of outro (the cursor goes to the first row).
  // Field objects are kept when the field list is the same.
  void SubstituirConteudo(TnClientDataSet&& outro);

  int FieldCount() const { return static_cast<int>(campos_.size()); }
  TnCampo& Fields(int indice);
  const TnCampo& Fields(int indice) const;
  // Without regard to case; FieldByName throws EDatabaseError "Campo NOME não encontrado".
  TnCampo& FieldByName(std::string_view nome);
  const TnCampo& FieldByName(std::string_view nome) const;
  TnCampo* FindField(std::string_view nome);
  const TnCampo* FindField(std::string_view nome) const;

  // Cursor. RecNo is 1 for the first row and 0 when there is none.
  void First() { linha_ = 0; }
  void Next();
  void Prior();
  void Last();
  bool Eof() const { return linha_ >= RecordCount(); }
  bool Bof() const { return linha_ == 0; }
  int RecNo() const { return IsEmpty() ? 0 : (Eof() ? RecordCount() : linha_ + 1); }
  void SetRecNo(int recNo);
  int RecordCount() const { return static_cast<int>(linhas_); }
  bool IsEmpty() const { return linhas_ == 0; }

  // The current row's value of a field (EDatabaseError at Eof or out of range).
  const TnValor& Valor(int campo) const;
  // Any row's value, rows counted from 0.
  const TnValor& Valor(int linha, int campo) const;

  const TnOrigemSQL* Origem() const { return origem_.get(); }
  void DefinirOrigem(TnOrigemSQL origem);

 private:
  int IndiceDoCampo(std::string_view nome) const;  // -1 when absent
  std::size_t Posicao(int linha, int campo) const;

  std::vector<std::unique_ptr<TnCampo>> campos_;
  std::vector<TnValor> valores_;  // linhas_ * campos_.size()
  std::size_t linhas_ = 0;
  int linha_ = 0;
  std::unique_ptr<TnOrigemSQL> origem_;
};

}  // namespace fw
