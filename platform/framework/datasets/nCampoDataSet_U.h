#pragma once
// The fields of a client dataset (TnClientDataSet), their definitions and
// their classes by type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "nEventoDataSet_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

// The display format of a competence (a month): shown and typed as mm/aaaa.
inline constexpr std::string_view kFormatoMesAno = "mm/yyyy";

class TnClientDataSet;

enum class TnFieldKind : std::uint8_t { fkData, fkCalculated, fkInternalCalc, fkLookup };

// How the provider treats a field: written on insert and update, part of the
// WHERE of updates and deletes, part of the key.
struct TnProviderFlags {
  bool inUpdate = true;
  bool inWhere = false;
  bool inKey = false;
  bool hidden = false;
};

struct TnCampoDef {
  std::string nome;
  TnDefTipo tipo;
  TnFieldKind kind = TnFieldKind::fkData;
  bool operator==(const TnCampoDef&) const = default;
};

// A field of a dataset. It reads the dataset's current row (or the edit
// buffer while editing) and writes through the dataset's edit state.
class TnField {
 public:
  TnField(TnClientDataSet& dataset, int indice, TnCampoDef def);
  virtual ~TnField() = default;
  TnField(const TnField&) = delete;
  TnField& operator=(const TnField&) = delete;

  const std::string& Nome() const { return def_.nome; }
  const std::string& FieldName() const { return def_.nome; }
  const TnDefTipo& Tipo() const { return def_.tipo; }
  TnTipoCampo DataType() const { return def_.tipo.tipo; }
  TnFieldKind FieldKind() const { return def_.kind; }
  bool Calculado() const { return def_.kind != TnFieldKind::fkData; }
  int Indice() const { return indice_; }
  TnClientDataSet& DataSet() const { return *dataset_; }

  // Reading. Throws EDatabaseError when there is no current row.
  TnValor Valor() const;
  bool EhNulo() const { return Valor().EhNulo(); }
  bool IsNull() const { return EhNulo(); }
  std::string ComoString() const { return Valor().ComoString(); }
  std::int32_t ComoInteger() const { return Valor().ComoInteger(); }
  std::int64_t ComoInt64() const { return Valor().ComoInt64(); }
  TnDecimal ComoDecimal() const { return Valor().ComoDecimal(); }
  double ComoDouble() const { return Valor().ComoDouble(); }
  TnData ComoData() const { return Valor().ComoData(); }
  TnDataHora ComoDataHora() const { return Valor().ComoDataHora(); }
  bool ComoBoolean() const { return Valor().ComoBoolean(); }
  // The value before this row's changes (the current value of an unchanged
  // or inserted row's stored value; null on a row being inserted).
  TnValor OldValue() const;
  // The value shown: OnGetText when attached, else the display format, else
  // the value's own text.
  std::string DisplayText() const;
  // The value as typed in an edit control (no display format; a competence
  // as mm/aaaa).
  std::string Text() const;
  // A competence: a date shown and typed as its month, mm/aaaa (the display
  // format "mm/yyyy"); typed so, it holds the month's first day.
  bool EhMesAno() const;

  // Writing, in edit or insert state (else EDatabaseError); a calculated
  // field is written only while its row is being calculated, but an
  // internally calculated one is kept with the row being edited and takes a
  // value as a stored field does. The value is
  // converted to the field's type (EConvertError names the field), then
  // OnValidate runs (a throw keeps the old value), then OnChange.
  void DefinirValor(const TnValor& valor);
  // As typed by a person: OnSetText when attached (the handler sets the
  // value), else parsed by type ("dd/mm/aaaa", "1.234,56", "S"/"N"; a
  // competence also "mm/aaaa").
  void DefinirTexto(std::string_view texto);
  void Clear() { DefinirValor(TnValor()); }

  // Properties the modules and field definitions set.
  std::string DisplayLabel;  // caption; empty: the name
  std::string DisplayFormat;
  std::string EditMask;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  TnProviderFlags ProviderFlags;
  // A constraint in the filter language over the field (by its name or "x"),
  // checked on post; its message names the rule ("Valor lógico inválido!").
  std::string CustomConstraint;
  std::string ConstraintErrorMessage;
  // Default for new rows (a value; the field definition sets expressions).
  TnValor DefaultValue;
  // A lookup field: KeyFields of this dataset matched to LookupKeyFields of
  // the lookup dataset, giving its LookupResultField.
  TnClientDataSet* LookupDataSet = nullptr;
  std::string KeyFields, LookupKeyFields, LookupResultField;
  // Whatever the owner of the field attaches (the module's field definition).
  std::shared_ptr<void> Definicao;

  std::string Rotulo() const { return DisplayLabel.empty() ? def_.nome : DisplayLabel; }

  TnEvento<TnField&> OnChange;
  TnEvento<TnField&> OnValidate;
  // (field, text): the handler sets the field's value from the text.
  TnEvento<TnField&, std::string_view> OnSetText;
  // The text read as the field's type, without OnSetText (an empty text
  // clears any field that is not a text).
  void DefinirTextoPadrao(std::string_view texto);
  // (field, text, display): the handler may replace the text.
  TnEvento<const TnField&, std::string&, bool> OnGetText;

  const TnCampoDef& Def() const { return def_; }

 private:
  friend class TnClientDataSet;
  TnClientDataSet* dataset_;
  int indice_;
  TnCampoDef def_;
};

// The field classes by type; they add nothing but their kind, which modules
// and the host test.
#define FW_CLASSE_CAMPO(Nome)                    \
  class Nome : public TnField {                  \
   public:                                       \
    using TnField::TnField;                      \
  };
FW_CLASSE_CAMPO(TnSmallIntField)
FW_CLASSE_CAMPO(TnIntegerField)
FW_CLASSE_CAMPO(TnLargeIntField)
FW_CLASSE_CAMPO(TnStringField)
FW_CLASSE_CAMPO(TnFixedCharField)
FW_CLASSE_CAMPO(TnMemoField)
FW_CLASSE_CAMPO(TnBlobField)
FW_CLASSE_CAMPO(TnGraphicField)
FW_CLASSE_CAMPO(TnDateField)
FW_CLASSE_CAMPO(TnSQLTimeStampField)
FW_CLASSE_CAMPO(TnFloatField)
FW_CLASSE_CAMPO(TnFMTBCDField)
FW_CLASSE_CAMPO(TnBooleanField)
#undef FW_CLASSE_CAMPO

// The field object of the definition's type (TnIntegerField, ...).
std::unique_ptr<TnField> NovoCampo(TnClientDataSet& ds, int indice, TnCampoDef def);

// A field's value as a number or a date, null giving 0 or the empty date.
inline int InteiroOuZero(const TnField& f) { return InteiroOuZero(f.Valor()); }
inline TnData DataOuVazia(const TnField& f) { return DataOuVazia(f.Valor()); }

}  // namespace fw
