#pragma once
// What a provider sees of a dataset's change log: the changed rows with the
// old and new value of every field (the delta), and the provider itself.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnClientDataSet;
class TnField;

// The provider's kinds, by their stored ordinals.
enum class TnUpdateKind : std::uint8_t { ukModify = 0, ukInsert = 1, ukDelete = 2 };

// Writes a dataset's change log where its rows came from (TnDataSetProvider).
class ITnProvedor {
 public:
  virtual ~ITnProvedor() = default;
  // The number of rows that failed; see TnDataSetProvider::ApplyUpdates.
  virtual int ApplyUpdates(TnClientDataSet& ds, int maxErrors) = 0;
};

// A changed row as the provider sees it: every field's old and new value
// and the kind of change. The provider walks the delta with First/Next;
// writing a new value changes what is written and the dataset's row.
class TnDelta {
 public:
  explicit TnDelta(TnClientDataSet& ds);

  int RecordCount() const { return static_cast<int>(linhas_.size()); }
  void First() { pos_ = 0; }
  void Next() { ++pos_; }
  bool Eof() const { return pos_ >= linhas_.size(); }
  void SetPosicao(std::size_t pos) { pos_ = pos; }
  std::size_t Posicao() const { return pos_; }

  TnUpdateKind UpdateKind() const;
  TnClientDataSet& DataSet() const { return *ds_; }
  int FieldCount() const;
  const TnField& Field(int i) const;
  int IndiceCampo(std::string_view nome) const;  // -1 when absent

  // Old: the stored value before the change (null on inserts).
  TnValor OldValue(int campo) const;
  // New: the value to write (null on deletes).
  TnValor NewValue(int campo) const;
  // Whether the field's value changed (inserts: not null).
  bool Alterado(int campo) const;
  // Writes the value into the row (and so into what is written).
  void SetNewValue(int campo, const TnValor& valor);
  std::size_t LinhaArmazem() const { return linhas_[pos_]; }

 private:
  TnClientDataSet* ds_;
  std::vector<std::size_t> linhas_;
  std::size_t pos_ = 0;
};

// The new value, else the old one (a delete's or an unchanged field's).
TnValor PegarValorDelta(const TnDelta& delta, std::string_view campo);
// Whether the row has something to write for the field.
bool TemValorParaGravar(const TnDelta& delta, std::string_view campo);

}  // namespace fw
