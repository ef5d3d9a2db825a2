#pragma once
// The client dataset: typed fields, rows held in memory by column, a cursor,
// the browse / edit / insert / set-key states with their events, a change
// log with the old values of every changed row (the delta a provider
// applies), text filters, local indexes and searches, ranges, clones that
// share the rows and master-detail links. The fields are in nCampoDataSet_U.h,
// indexes and searches in nIndiceDataSet_U.h, the delta in nDeltaDataSet_U.h;
// clones and master-detail links in nCloneDataSet_U.cpp.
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

#include "nCampoDataSet_U.h"
#include "nDeltaDataSet_U.h"
#include "nEventoDataSet_U.h"
#include "nIndiceDataSet_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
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

// What a write to a field that cannot be changed is refused with (read
// only, disabled, a key in edit): "O campo <label> não pode ser alterado".
std::string TextoCampoNaoAlteravel(const TnField& campo);

enum class TnDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields };
// "dsBrowse", "dsInsert", ... as modules and expressions test them.
std::string_view NomeEstado(TnDataSetState estado);

enum class TnUpdateStatus : std::uint8_t { usUnmodified, usModified, usInserted, usDeleted };
// What a PostError handler decides.
enum class TnDataAction : std::uint8_t { daFail, daAbort, daRetry };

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

// A position kept to come back to (the row's number in the store).
struct TnBookmark {
  std::int64_t linha = -1;
  bool Valido() const { return linha >= 0; }
  bool operator==(const TnBookmark&) const = default;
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
  // After a load: the spare room its growth left is given back.
  void CompactarLinhas();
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
  bool Eof() const;
  bool Bof() const;
  int RecNo() const;
  void SetRecNo(int recNo);
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  TnBookmark GetBookmark() const;
  bool BookmarkValid(const TnBookmark& b) const;
  void GotoBookmark(const TnBookmark& b);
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
  // A condition the module keeps on its rows whatever the person filters
  // (Filter and Filtered are the person's); empty: none. EnFiltro when malformed.
  void SetFiltroModulo(std::string texto);
  const std::string& FiltroModulo() const { return filtroModuloTexto_; }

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
  // During Post, when the required and constraint checks refused fields: the
  // module adds the errors of its rules that need no other field (a CPF, an
  // e-mail), so that the person sees every one at once.
  TnEvento<TnClientDataSet&, std::vector<TnErroCampo>&> AoColetarErrosCampos;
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
  // Rebuilds the view for a changed filter and moves to its first row.
  void RefiltrarParaOPrimeiro();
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
  mutable int temCalculados_ = -1;  // TemCamposCalculados, -1 until counted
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
  std::string filtroModuloTexto_;
  std::shared_ptr<TnFiltroCompilado> filtroModulo_;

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

}  // namespace fw
