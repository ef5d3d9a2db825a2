#pragma once
// The client dataset: typed fields, rows held in memory by column, a cursor,
// the browse / edit / insert / set-key states with their events, a change
// log with the old values of every changed row (the delta a provider
// applies), text filters, local indexes and searches, ranges, clones that
// share the rows and master-detail links.
//
// The life of an edit, as every module relies on it:
//   Edit:   BeforeEdit -> (row copied to the edit buffer) -> AfterEdit
//   Append/Insert: BeforeInsert -> (empty buffer, defaults) -> OnNewRecord -> AfterInsert
//   a field set: OnSetText (text only) -> OnValidate -> (value kept) -> OnChange
//   Post:   BeforePost -> required and constraint checks -> (buffer written,
//           change logged) -> AfterPost; a failure calls PostError, keeps the
//           row in edit and rethrows
//   Cancel: BeforeCancel -> (buffer dropped) -> AfterCancel
//   Delete: BeforeDelete -> (row removed, change logged) -> AfterDelete
// Any event may throw to stop the operation; Abort() stops it silently.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "nEventoDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;
class TnClientDataSet;
class TnArmazemDataSet;
class TnFiltroCompilado;
struct TnDadosDataSet;

// A dataset misuse: an unknown field, a row of the wrong width, an edit
// outside edit state, ...
class EDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TnDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields };
// "dsBrowse", "dsInsert", ... as modules and expressions test them.
std::string_view NomeEstado(TnDataSetState estado);

enum class TnFieldKind : std::uint8_t { fkData, fkCalculated, fkInternalCalc, fkLookup };
// The provider's kinds, by their stored ordinals.
enum class TnUpdateKind : std::uint8_t { ukModify = 0, ukInsert = 1, ukDelete = 2 };
enum class TnUpdateStatus : std::uint8_t { usUnmodified, usModified, usInserted, usDeleted };
// What a PostError handler decides.
enum class TnDataAction : std::uint8_t { daFail, daAbort, daRetry };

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
  // The value as typed in an edit control (no display format).
  std::string Text() const;

  // Writing, in edit or insert state (else EDatabaseError); a calculated
  // field is written only while its row is being calculated. The value is
  // converted to the field's type (EConvertError names the field), then
  // OnValidate runs (a throw keeps the old value), then OnChange.
  void DefinirValor(const TnValor& valor);
  // As typed by a person: OnSetText when attached (the handler sets the
  // value), else parsed by type ("dd/mm/aaaa", "1.234,56", "S"/"N").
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

// The earlier name of the field class, kept for the SQL routines' callers.
using TnCampo = TnField;

// The statement a dataset was opened with, kept so that RefreshSQL can run it
// again with new values.
struct TnOrigemSQL {
  TnDMConexao* conexao = nullptr;
  std::string sql;  // the text or statement name as given
  TnParametros parametros;
  bool somenteLeitura = false;
  int maxLinhas = -1;
};

// Where an opened dataset's rows come from (a data module's statement). The
// dataset asks it on Open, Refresh and RefreshRecord.
class ITnFonteDataSet {
 public:
  virtual ~ITnFonteDataSet() = default;
  // Fills the dataset's fields (when it has none) and rows.
  virtual void Carregar(TnClientDataSet& destino) = 0;
  // The current row's values as stored now, one per data field in field
  // order, or nullopt when the row is gone.
  virtual std::optional<TnValores> RecarregarRegistro(const TnClientDataSet& ds) {
    (void)ds;
    return std::nullopt;
  }
};

struct TnLocateOptions {
  bool caseInsensitive = false;
  bool partialKey = false;  // texts: the row's value starts with the one sought
};

struct TnIndexOptions {
  bool unique = false;
  bool caseInsensitive = false;
  bool descending = false;               // every field
  std::vector<std::string> descFields;   // or only these
};

// A position kept to come back to (the row's number in the store).
struct TnBookmark {
  std::int64_t linha = -1;
  bool Valido() const { return linha >= 0; }
  bool operator==(const TnBookmark&) const = default;
};

// One changed row of the change log as a provider sees it.
class TnDelta;

// Writes a dataset's change log where its rows came from (TnDataSetProvider).
class ITnProvedor {
 public:
  virtual ~ITnProvedor() = default;
  // The number of rows that failed; see TnDataSetProvider::ApplyUpdates.
  virtual int ApplyUpdates(TnClientDataSet& ds, int maxErrors) = 0;
};

class TnClientDataSet {
 public:
  TnClientDataSet();
  virtual ~TnClientDataSet();
  TnClientDataSet(const TnClientDataSet&) = delete;
  TnClientDataSet& operator=(const TnClientDataSet&) = delete;

  std::string Name;  // a name for messages and FORMSTATE

  // ---- Structure. Fields are added while the dataset is closed or empty;
  // a name given twice throws EDatabaseError.
  TnField& AdicionarCampo(std::string nome, TnDefTipo tipo, TnFieldKind kind = TnFieldKind::fkData);
  int FieldCount() const { return static_cast<int>(campos_.size()); }
  TnField& Fields(int indice);
  const TnField& Fields(int indice) const;
  // Without regard to case; FieldByName throws EDatabaseError "Campo NOME não encontrado".
  TnField& FieldByName(std::string_view nome);
  const TnField& FieldByName(std::string_view nome) const;
  TnField* FindField(std::string_view nome);
  const TnField* FindField(std::string_view nome) const;
  std::vector<TnCampoDef> DefinicoesCampos() const;

  // ---- Loading rows (the SQL routines and sources). A row holds one value
  // per data field, in field order (calculated fields are computed).
  void AdicionarLinha(const TnValores& valores);
  void AdicionarLinha(std::initializer_list<TnValor> valores) { AdicionarLinha(TnValores(valores)); }
  void ReservarLinhas(std::size_t linhas);
  // Removes the rows and the change log, keeps the fields (EmptyDataSet).
  void EsvaziarLinhas();
  void EmptyDataSet() { EsvaziarLinhas(); }
  // Takes the rows of outro (same data fields by name; extra fields of outro
  // are ignored); the cursor goes to the first row, the change log is cleared.
  void SubstituirConteudo(TnClientDataSet&& outro);
  // Appends outro's rows, matching fields by name; an empty dataset first
  // gets outro's data fields that it lacks (a source's first load, after
  // calculated fields were added in BeforeOpen).
  void CarregarLinhasDe(const TnClientDataSet& outro);

  // ---- Open and close.
  void DefinirFonte(ITnFonteDataSet* fonte) { fonte_ = fonte; }
  ITnFonteDataSet* Fonte() const { return fonte_; }
  // An in-memory dataset from the fields added: open and empty.
  void CreateDataSet();
  void Open();
  void Close();
  bool Active() const { return estado_ != TnDataSetState::dsInactive; }
  void SetActive(bool ativo) { ativo ? Open() : Close(); }
  // Reloads from the source, keeping the cursor on the same key when it is
  // still there (else the first row). Refuses with pending changes.
  void Refresh();
  // Reloads the current row from the source.
  void RefreshRecord();

  TnDataSetState State() const { return estado_; }
  std::string_view NomeState() const { return NomeEstado(estado_); }
  // A row being inserted or edited.
  bool EmEdicao() const { return estado_ == TnDataSetState::dsInsert || estado_ == TnDataSetState::dsEdit; }
  bool ReadOnly = false;
  bool AutoCalcFields = true;

  // ---- Editing.
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Posts when editing or inserting; nothing otherwise.
  void CheckBrowseMode();

  // ---- Navigation. RecNo is 1 for the first row and 0 when there is none.
  void First();
  void Next();
  void Prior();
  void Last();
  int MoveBy(int distancia);
  bool Eof() const;
  bool Bof() const;
  int RecNo() const;
  void SetRecNo(int recNo);
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  TnBookmark GetBookmark() const;
  bool BookmarkValid(const TnBookmark& b) const;
  void GotoBookmark(const TnBookmark& b);
  // Runs f on the current row and each after it, moving the cursor.
  void ForEach(const std::function<void(TnClientDataSet&)>& f);
  void DisableControls() { ++controlesDesligados_; }
  void EnableControls() { if (controlesDesligados_ > 0) --controlesDesligados_; }
  bool ControlsDisabled() const { return controlesDesligados_ > 0; }

  // The current row's value of a field (EDatabaseError at Eof or out of range).
  TnValor Valor(int campo) const;
  // A value of any shown row, counted from 0 in the current order.
  TnValor Valor(int linha, int campo) const;
  // The values of the current row, one per field.
  TnValores ValoresLinha() const;

  // ---- Change log.
  // Off: changes go straight into the rows and nothing is left to apply.
  void SetnLogChanges(bool ligado) { logChanges_ = ligado; }
  bool LogChanges() const { return logChanges_; }
  int ChangeCount() const;
  bool TemMudancaNoLog() const;
  bool HouveAlteracoes() const { return temAlteracao_ || TemMudancaNoLog(); }
  void SetTemAlteracao(bool tem) { temAlteracao_ = tem; }
  TnUpdateStatus UpdateStatus() const;
  // Undoes every change since the last merge.
  void CancelUpdates();
  // Undoes the current row's change.
  void RevertRecord();
  // Forgets the change log: the rows as they are become the stored ones.
  void MergeChangeLog();
  // The changed rows, in the order of their first change.
  TnDelta Delta();
  // Forgets the change of these rows only (those a provider wrote).
  void MergeChangeLog(const std::vector<std::size_t>& linhasArmazem);

  // ---- Applying the change log through the provider attached. Posts a row
  // in edit first. Returns the rows that failed (0: all written).
  void DefinirProvedor(ITnProvedor* provedor) { provedor_ = provedor; }
  ITnProvedor* Provedor() const { return provedor_; }
  int ApplyUpdates(int maxErrors = 0);

  // ---- Filters: a text in the filter language and/or OnFilterRecord.
  void SetFilter(std::string texto);  // EnFiltro when malformed (nothing changes)
  const std::string& Filter() const { return filtroTexto_; }
  void SetFiltered(bool ligado);
  bool Filtered() const { return filtrado_; }
  TnEvento<TnClientDataSet&, bool&> OnFilterRecord;

  // ---- Indexes and searches.
  // ";"-joined field names (blanks trimmed); empty: the order rows came in.
  void SetIndexFieldNames(std::string_view campos);
  const std::string& IndexFieldNames() const { return indiceCampos_; }
  void AddIndex(std::string nome, std::string_view campos, TnIndexOptions opcoes = {});
  void DeleteIndex(std::string_view nome);
  void SetIndexName(std::string_view nome);
  const std::string& IndexName() const { return indiceNome_; }
  std::vector<std::string> IndexNames() const;
  // Exact match on the first fields of the current index.
  bool FindKey(const TnValores& valores);
  // The first row at or after the values in the current index order.
  void FindNearest(const TnValores& valores);
  // Any fields (";"-joined); moves to the first matching row in the current order.
  bool Locate(std::string_view campos, const TnValores& valores, TnLocateOptions opcoes = {});
  // The result fields (";"-joined) of the first matching row, without moving;
  // empty when none.
  TnValores Lookup(std::string_view campos, const TnValores& valores, std::string_view camposResultado);
  // Set-key state: SetKey / EditKey, then the index fields are set, then
  // GotoKey (exact) or GotoNearest.
  void SetKey();
  void EditKey();
  bool GotoKey();
  void GotoNearest();
  // Ranges over the current index: rows whose first index fields lie between
  // the bounds (inclusive). CancelRange lifts it.
  void SetRange(const TnValores& inicio, const TnValores& fim);
  void CancelRange();
  bool TemRange() const { return range_.has_value(); }

  // ---- Clones and master-detail.
  // Shares fonte's rows (edits show in both) with a cursor, filter and
  // index of its own; fields are copied (their events are not).
  void CloneCursor(TnClientDataSet& fonte, bool manterConfiguracao = false);
  // Shows only the rows whose detail fields equal the master's current
  // master fields; new rows take the master's values; follows the master's
  // scrolling. nullptr lifts it.
  void DefinirMestre(TnClientDataSet* mestre, std::string_view camposMestre, std::string_view camposDetalhe);
  TnClientDataSet* Mestre() const { return mestre_; }

  // ---- Events (chainable: base first).
  TnEvento<TnClientDataSet&> BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeRefresh, AfterRefresh,
      BeforeScroll, AfterScroll, BeforeInsert, OnNewRecord, AfterInsert, BeforeEdit, AfterEdit, BeforePost,
      AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeApplyUpdates, AfterApplyUpdates,
      OnCalcFields;
  TnEvento<TnClientDataSet&, const std::exception&, TnDataAction&> PostError;
  // During Post, after the required and constraint checks passed: the
  // module's own checks of the whole row.
  TnEvento<TnClientDataSet&> AoValidarRegistro;
  // Told after any change of the rows (post, delete, load, revert), so that
  // cursors and views built on this dataset refresh.
  TnEvento<TnClientDataSet&> AoMudarDados;

  const TnOrigemSQL* Origem() const { return origem_.get(); }
  void DefinirOrigem(TnOrigemSQL origem);

  // Bytes held by the rows (for the memory benchmark).
  std::size_t MemoriaLinhas() const;

  // An object of type T kept with this dataset (a field map bound to its
  // fields, say): one per type, made on first use, freed with the dataset.
  template <class T>
  T& Anexo() {
    auto& slot = anexos_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class TnField;
  friend class TnDelta;
  class TImpl;

  // Cursor and view.
  void GarantirVista() const;
  void ReconstruirVista(std::int64_t manterLinha) const;
  std::int64_t LinhaAtual() const;  // store row of the cursor, -1 none
  bool LinhaVisivel(std::size_t linha) const;
  void IrParaLinha(std::int64_t linha);
  void Rolar(const std::function<void()>& mover);
  void ExigirAtivo() const;
  void ExigirNavegavel();

  // Editing.
  TnValor ValorCampo(const TnField& campo) const;
  void EscreverCampo(TnField& campo, const TnValor& valor);
  void IniciarInsercao(bool noFim);
  void ValidarRegistro();
  void GravarBuffer();
  void CalcularCampos(std::size_t linha);
  void CalcularBuffer();
  bool TemCamposCalculados() const;
  void DadosMudaram();

  // Indexes.
  struct TnIndiceDef {
    std::string nome;
    std::vector<int> campos;
    std::vector<bool> descendente;
    TnIndexOptions opcoes;
  };
  const TnIndiceDef* IndiceAtual() const;
  int CompararLinhas(const TnIndiceDef& ind, std::size_t a, std::size_t b) const;
  int CompararComChave(const TnIndiceDef& ind, std::size_t linha, const TnValores& chave, bool parcial) const;
  std::vector<int> IndicesDosCampos(std::string_view campos) const;
  std::int64_t BuscarNaVista(const TnValores& chave, bool exato) const;
  bool LinhaConfere(std::size_t linha, const std::vector<int>& campos, const TnValores& valores,
                    const TnLocateOptions& opcoes) const;

  std::shared_ptr<TnDadosDataSet> dados_;
  std::vector<std::unique_ptr<TnField>> campos_;
  TnDataSetState estado_ = TnDataSetState::dsInactive;
  ITnFonteDataSet* fonte_ = nullptr;
  ITnProvedor* provedor_ = nullptr;
  std::unique_ptr<TnOrigemSQL> origem_;

  // The view: store rows shown, in order, and the cursor into it.
  mutable std::vector<std::uint32_t> vista_;
  mutable std::uint64_t versaoVista_ = ~std::uint64_t{0};
  mutable std::int64_t cursorLinha_ = -1;  // store row under the cursor
  mutable std::size_t cursor_ = 0;         // position in vista_ (== size at Eof)
  mutable bool eof_ = true, bof_ = true;
  mutable std::int64_t linhaForcada_ = -1;  // the row a filter handler reads

  // Edit state.
  TnValores buffer_;
  std::int64_t linhaEditada_ = -1;  // store row being edited; -1 inserting
  bool inserirNoFim_ = true;
  TnValores chaveBusca_;            // set-key buffer
  TnDataSetState estadoAntesChave_ = TnDataSetState::dsBrowse;
  bool calculando_ = false;

  bool logChanges_ = true;
  bool temAlteracao_ = false;
  int controlesDesligados_ = 0;

  std::string filtroTexto_;
  std::shared_ptr<TnFiltroCompilado> filtro_;
  bool filtrado_ = false;

  std::string indiceCampos_;
  std::string indiceNome_;
  std::vector<TnIndiceDef> indices_;
  std::optional<TnIndiceDef> indiceCamposDef_;
  std::optional<std::pair<TnValores, TnValores>> range_;

  TnClientDataSet* mestre_ = nullptr;
  std::vector<int> camposMestre_, camposDetalhe_;
  TnLigacaoEvento ligacaoMestre_ = 0, ligacaoDadosMestre_ = 0;
  std::vector<TnClientDataSet*> detalhes_;
  std::map<std::type_index, std::shared_ptr<void>> anexos_;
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
  int FieldCount() const { return ds_->FieldCount(); }
  const TnField& Field(int i) const { return ds_->Fields(i); }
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
