#pragma once
// The typed cursor: a statement run once, its whole result held in a client
// dataset the cursor owns, its rows read through a field map (nMapaCampos_U.h)
// whose members always reflect the current row. Rows are never written
// through a cursor. A concrete cursor is a small class that builds its
// statement and values and hands them to a base constructor:
//
//   struct TMapFeriado {
//     fw::TnField* DATAFERIADO = nullptr;
//     static auto Campos() { return std::array{FW_CAMPO_MAPEADO(TMapFeriado, DATAFERIADO)}; }
//   };
//   fw::TnCursorMap<TMapFeriado> c("SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T", {1});
//   for (TMapFeriado& f : c) usar(f.DATAFERIADO->ComoData());
//   c.Percorrer([](TMapFeriado& f) { ... });    // false for an empty cursor
//
// The explicit enumeration is there too: GetEnumerator() gives an
// iterator whose first MoveNext goes to the first row and each later one to
// the next, answering whether a row is current; GetCurrent() is the same map
// object on every step. All iterators of a cursor move its one dataset.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "nClientDataSet_U.h"
#include "nMapaCampos_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

// What a ranged walk or a key search on a cursor without index raises (EDatabaseError).
inline constexpr const char* kMsgNecessitaCursorIndexado = "Necessita um cursor indexado";

namespace cursor_map {
// The statement's rows through ExecutarSQL, on the connection given or the
// current context's.
std::unique_ptr<TnClientDataSet> Abrir(std::string_view sql, const TnParametros& valores, TnDMConexao* conexao);
// A clone of origem keeping its filter, index and range, owned by the caller.
std::unique_ptr<TnClientDataSet> ClonarFiltrado(TnClientDataSet& origem);
// Replaces destino's rows by the rows origem shows, in its order, fields
// matched by name (an empty destino without fields takes origem's data
// fields); destino ends open on its first row, with no change logged.
void CopiarLinhas(const TnClientDataSet& origem, TnClientDataSet& destino);
// EDatabaseError kMsgNecessitaCursorIndexado when ds has no current index.
void ExigirIndice(const TnClientDataSet& ds);
}  // namespace cursor_map

// The iterator of a cursor (TConcreteIterator<T>): made before the
// first row; the dataset is neither owned nor freed.
template <TnMapaDeCampos T>
class TConcreteIterator {
 public:
  TConcreteIterator(T& mapa, TnClientDataSet& cursor) : mapa_(&mapa), cursor_(&cursor) { cursor_->First(); }

  // The first call goes to the first row, each later one to the next; true
  // while a row is current.
  bool MoveNext() {
    if (contador_ < 0) {
      cursor_->First();
      contador_ = 0;
    } else {
      cursor_->Next();
      ++contador_;
    }
    return !cursor_->Eof();
  }
  // The cursor's map object, the same on every step, bound to the current row.
  T& GetCurrent() const { return *mapa_; }

 private:
  int contador_ = -1;
  T* mapa_;
  TnClientDataSet* cursor_;
};

// The range-for of a typed walk (TnCursorMap, TnCursorIterator): begin()
// moves to the first row, ++ to the next, and the walk ends past the last.
struct TnFimCursor {};
template <TnMapaDeCampos T>
class TnIteradorForCursor {
 public:
  explicit TnIteradorForCursor(TConcreteIterator<T> it) : it_(std::move(it)) { fim_ = !it_.MoveNext(); }
  T& operator*() const { return it_.GetCurrent(); }
  TnIteradorForCursor& operator++() {
    fim_ = !it_.MoveNext();
    return *this;
  }
  bool operator!=(TnFimCursor) const { return !fim_; }
  bool operator==(TnFimCursor) const { return fim_; }

 private:
  TConcreteIterator<T> it_;
  bool fim_ = true;
};

template <TnMapaDeCampos T>
class TnCursorMap {
 public:
  using TnProc = std::function<void(T&)>;
  using TnFiltro = std::function<bool(T&)>;

  // The statement's rows on the connection (none: the current context's).
  // Values by position, one per distinct parameter in the order the
  // parameters first appear in the text, or by name; always bound.
  explicit TnCursorMap(std::string_view sql, TnDMConexao* conexao = nullptr)
      : TnCursorMap(cursor_map::Abrir(sql, {}, conexao)) {}
  TnCursorMap(std::string_view sql, std::initializer_list<TnValor> valores, TnDMConexao* conexao = nullptr)
      : TnCursorMap(cursor_map::Abrir(sql, TnParametros(TnValores(valores)), conexao)) {}
  TnCursorMap(std::string_view sql, const TnValores& valores, TnDMConexao* conexao = nullptr)
      : TnCursorMap(cursor_map::Abrir(sql, TnParametros(valores), conexao)) {}
  TnCursorMap(std::string_view sql, const TnParametros& parametros, TnDMConexao* conexao = nullptr)
      : TnCursorMap(cursor_map::Abrir(sql, parametros, conexao)) {}
  // A filtered clone of a dataset (its filter, index and range kept); the
  // rows stay the dataset's, the clone is the cursor's.
  explicit TnCursorMap(TnClientDataSet& origem) : TnCursorMap(cursor_map::ClonarFiltrado(origem)) {}

  virtual ~TnCursorMap() = default;  // frees the dataset, and the map with it
  TnCursorMap(const TnCursorMap&) = delete;
  TnCursorMap& operator=(const TnCursorMap&) = delete;

  // The index the cursor's rows are read in (";"-joined field names), empty
  // by default: what Indexar gave. A derived cursor may name its own; it is
  // applied before the first use of the cursor.
  virtual std::string GetIndexFieldNames() const { return indexFieldNames_; }

  // The dataset (the index of GetIndexFieldNames applied) and the map bound to it.
  TnClientDataSet& Cursor() { return Preparado(); }
  T& Dados() {
    Preparado();
    return *mapa_;
  }
  bool IsEmpty() { return Preparado().IsEmpty(); }
  int RecordCount() { return Preparado().RecordCount(); }
  int Count() { return RecordCount(); }

  TConcreteIterator<T> GetEnumerator() { return TConcreteIterator<T>(Dados(), *ds_); }

  // A range-for over the rows: for (T& linha : cursor).
  using TnFim = TnFimCursor;
  using TnIteradorFor = TnIteradorForCursor<T>;
  TnIteradorFor begin() { return TnIteradorFor(GetEnumerator()); }
  TnFim end() { return {}; }

  // Calls proc once with the map on the current row.
  void Executar(const TnProc& proc) { proc(Dados()); }
  // Calls proc for every row from the first; false, without a call, when the
  // cursor is empty. The dataset is left past its last row.
  bool Percorrer(const TnProc& proc) {
    TnClientDataSet& ds = Preparado();
    if (ds.IsEmpty()) return false;
    for (ds.First(); !ds.Eof(); ds.Next()) proc(*mapa_);
    return true;
  }
  // The same over the rows whose first index fields lie between the bounds
  // (inclusive); kMsgNecessitaCursorIndexado without an index. The range is
  // lifted afterwards, also when proc raises.
  bool Percorrer(const TnProc& proc, const TnValores& rangeIni, const TnValores& rangeFim) {
    TnClientDataSet& ds = Preparado();
    cursor_map::ExigirIndice(ds);
    ds.SetRange(rangeIni, rangeFim);
    ds.DisableControls();
    struct TnDesfazer {
      TnClientDataSet& ds;
      ~TnDesfazer() {
        ds.CancelRange();
        ds.EnableControls();
      }
    } desfazer{ds};
    return Percorrer(proc);
  }

  // Goes to the row of these values of the current index: whether found
  // (the row is current then). kMsgNecessitaCursorIndexado without an index.
  bool Find(const TnValores& chave) {
    TnClientDataSet& ds = Preparado();
    cursor_map::ExigirIndice(ds);
    return ds.FindKey(chave);
  }

  // Runs the statement again with these values (none: the same ones); the
  // map stays the same object, bound to the new rows. EDatabaseError for a
  // cursor made from a dataset.
  void Refresh(const TnParametros& valores = {}) {
    TnClientDataSet& ds = Preparado();
    RefreshSQL(ds, valores);
    LigarMapa(*mapa_, ds);
  }
  void Refresh(std::initializer_list<TnValor> valores) { Refresh(TnParametros(TnValores(valores))); }

  // Replaces the target's rows by the rows the cursor shows.
  void CopyDataSet(TnClientDataSet& destino) { cursor_map::CopiarLinhas(Preparado(), destino); }

  // Reads the rows in the order of these fields (";"-joined; empty: as they
  // came) and returns the cursor, for chained calls.
  TnCursorMap& Indexar(std::string_view campos) {
    indexFieldNames_ = std::string(campos);
    indicePreparado_ = true;
    ds_->SetIndexFieldNames(indexFieldNames_);
    return *this;
  }

  // Shows only the rows the function accepts, reading them through the map;
  // an empty function removes the filter. The cursor goes to its first row.
  void SetFilter(TnFiltro filtro) {
    filtro_ = std::move(filtro);
    SetFiltered(static_cast<bool>(filtro_));
  }
  const TnFiltro& Filter() const { return filtro_; }
  // On: the stored function filters (nothing does without one); off: the
  // rows are shown unfiltered again.
  void SetFiltered(bool ligado) {
    TnClientDataSet& ds = Preparado();
    RemoverFiltro();
    if (!ligado || !filtro_) return;
    filtradoAntes_ = ds.Filtered();
    ligacaoFiltro_ = ds.OnFilterRecord.Adicionar([this](TnClientDataSet&, bool& aceita) {
      if (filtro_) aceita = filtro_(*mapa_);
    });
    if (filtradoAntes_) ds.SetFiltered(false);
    ds.SetFiltered(true);
  }
  bool Filtered() const { return ligacaoFiltro_ != 0; }

 protected:
  explicit TnCursorMap(std::unique_ptr<TnClientDataSet> ds) : ds_(std::move(ds)) {
    if (!ds_) throw EDatabaseError("O cursor não recebeu um conjunto de dados");
    mapa_ = &MapaDoDataSet<T>(*ds_);
  }

 private:
  // The index of GetIndexFieldNames, once: a derived class's choice is not
  // known while the base is being constructed.
  TnClientDataSet& Preparado() {
    if (!indicePreparado_) {
      indicePreparado_ = true;
      const std::string campos = GetIndexFieldNames();
      if (!campos.empty()) ds_->SetIndexFieldNames(campos);
    }
    return *ds_;
  }
  void RemoverFiltro() {
    if (ligacaoFiltro_ == 0 || !ds_) return;
    ds_->OnFilterRecord.Remover(ligacaoFiltro_);
    ligacaoFiltro_ = 0;
    if (filtradoAntes_) {
      ds_->SetFiltered(false);  // the view is built again without the function
      ds_->SetFiltered(true);
    } else {
      ds_->SetFiltered(false);
    }
  }

  std::unique_ptr<TnClientDataSet> ds_;
  T* mapa_ = nullptr;  // kept by the dataset
  std::string indexFieldNames_;
  bool indicePreparado_ = false;
  TnFiltro filtro_;
  TnLigacaoEvento ligacaoFiltro_ = 0;
  bool filtradoAntes_ = false;
};

// The typed walk over a dataset the caller keeps (TnCursorIterator<T>): the
// map is the dataset's own (made on first use and kept by it, as
// MapaDoDataSet does) and the walk moves the dataset itself, so that its
// current row is the map's row; the dataset is neither copied nor freed.
//
//   for (TMapLinha& l : fw::TnCursorIterator<TMapLinha>(grade)) usar(l.CODIGO->ComoInteger());
template <TnMapaDeCampos T>
class TnCursorIterator {
 public:
  explicit TnCursorIterator(TnClientDataSet& dados) : ds_(&dados) {}

  T& Dados() { return MapaDoDataSet<T>(*ds_); }
  TConcreteIterator<T> GetEnumerator() { return TConcreteIterator<T>(Dados(), *ds_); }

  using TnFim = TnFimCursor;
  using TnIteradorFor = TnIteradorForCursor<T>;
  TnIteradorFor begin() { return TnIteradorFor(GetEnumerator()); }
  TnFim end() { return {}; }

  // Empties the target and copies every row the dataset shows.
  void CopyDataset(TnClientDataSet& destino) { cursor_map::CopiarLinhas(*ds_, destino); }

 private:
  TnClientDataSet* ds_;
};

}  // namespace fw
