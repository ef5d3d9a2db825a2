/*
 * Keeps a table of rows in memory and lets callers navigate, filter, edit and calculate over it.
 * The rows, their status and the change log sit in dados_, which several datasets may share; each
 * dataset has its own view (vista_), a list of store row numbers that pass its filters, in index
 * order. Any change to the store raises versao, and a view built for another version is rebuilt on
 * its next use. Edits go to buffer_ and reach the store only through Post, which also logs them
 * for ApplyUpdates, CancelUpdates and MergeChangeLog.
 */
#include "nClientDataSet_U.h"

#include <algorithm>

#include "nDadosDataSet_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// A row of the store as the filter language reads it.
class TnLinhaArmazemFiltro : public ITnLinhaFiltro {
 public:
  // Holds references only: it is built as a temporary for the test of one row and must not outlive
  // it.
  TnLinhaArmazemFiltro(const TnClientDataSet& ds, const TnArmazemDataSet& armazem, std::size_t linha)
      : ds_(ds), armazem_(armazem), linha_(linha) {}
  TnValor ValorCampo(std::string_view nome) const override {
    // The name is resolved for each row read, so an unknown field throws while the view is being
    // built.
    const TnField* f = ds_.FindField(nome);
    if (!f) throw EnFiltro::CampoDesconhecido(nome);
    // Reads the store and not ValorCampo, so the cursor and an edit in progress have no part in
    // what the filter sees.
    return armazem_.Ler(linha_, static_cast<std::size_t>(f->Indice()));
  }

 private:
  const TnClientDataSet& ds_;
  const TnArmazemDataSet& armazem_;
  std::size_t linha_;
};

}  // namespace

std::string TextoCampoNaoAlteravel(const TnField& campo) {
  return "O campo " + campo.Rotulo() + " não pode ser alterado";
}

std::string_view NomeEstado(TnDataSetState estado) {
  switch (estado) {
    case TnDataSetState::dsInactive: return "dsInactive";
    case TnDataSetState::dsBrowse: return "dsBrowse";
    case TnDataSetState::dsEdit: return "dsEdit";
    case TnDataSetState::dsInsert: return "dsInsert";
    case TnDataSetState::dsSetKey: return "dsSetKey";
    case TnDataSetState::dsCalcFields: return "dsCalcFields";
  }
  return "dsInactive";
}

// ---------------------------------------------------------------- structure

TnClientDataSet::TnClientDataSet() : dados_(std::make_shared<TnDadosDataSet>()) {}

// Master and details point at each other with raw pointers, so both directions are cut. A detail
// that outlives its master is then no longer restricted by it.
TnClientDataSet::~TnClientDataSet() {
  if (mestre_) DefinirMestre(nullptr, {}, {});
  for (TnClientDataSet* d : detalhes_) d->mestre_ = nullptr;
}

// The new field's index is also its column in the store: campos_ and the store must grow together,
// in the same order.
TnField& TnClientDataSet::AdicionarCampo(std::string nome, TnDefTipo tipo, TnFieldKind kind) {
  if (FindField(nome)) throw EDatabaseError("Campo " + nome + " já existe em " + Name);
  // Rows already stored would lack the new column, and another dataset on the same store would
  // have a column without a field.
  if (dados_->armazem.Linhas() > 0 || dados_.use_count() > 1)
    throw EDatabaseError("Campos só podem ser adicionados a um conjunto de dados vazio: " + nome);
  const int indice = FieldCount();
  campos_.push_back(NovoCampo(*this, indice, TnCampoDef{std::move(nome), tipo, kind}));
  // The answer kept by TemCamposCalculados no longer holds; -1 has it counted again.
  temCalculados_ = -1;
  dados_->armazem.AdicionarColuna(tipo);
  return *campos_.back();
}

TnField& TnClientDataSet::Fields(int indice) {
  if (indice < 0 || indice >= FieldCount()) throw EDatabaseError("Índice de campo fora do limite: " + std::to_string(indice));
  return *campos_[static_cast<std::size_t>(indice)];
}

// The const overloads hand over to the plain ones, so the bounds check and the name search exist
// once.
const TnField& TnClientDataSet::Fields(int indice) const { return const_cast<TnClientDataSet*>(this)->Fields(indice); }

TnField* TnClientDataSet::FindField(std::string_view nome) {
  // Names mostly come in the field's own case: the exact one is looked for
  // first (no two fields differ only by case).
  for (auto& c : campos_)
    if (c->Nome() == nome) return c.get();
  for (auto& c : campos_)
    if (IguaisSemCaixa(c->Nome(), nome)) return c.get();
  return nullptr;
}

const TnField* TnClientDataSet::FindField(std::string_view nome) const {
  return const_cast<TnClientDataSet*>(this)->FindField(nome);
}

TnField& TnClientDataSet::FieldByName(std::string_view nome) {
  if (TnField* f = FindField(nome)) return *f;
  throw EDatabaseError("Campo " + std::string(nome) + " não encontrado");
}

const TnField& TnClientDataSet::FieldByName(std::string_view nome) const {
  return const_cast<TnClientDataSet*>(this)->FieldByName(nome);
}

std::vector<TnCampoDef> TnClientDataSet::DefinicoesCampos() const {
  std::vector<TnCampoDef> defs;
  for (const auto& c : campos_) defs.push_back(c->Def());
  return defs;
}

// Indices come in the order the names are listed, which callers rely on to pair them with key
// values by position. An unknown name throws.
std::vector<int> TnClientDataSet::IndicesDosCampos(std::string_view campos) const {
  std::vector<int> indices;
  for (const std::string& nome : SepararLista(campos)) indices.push_back(FieldByName(nome).Indice());
  return indices;
}

// temCalculados_ has three states: -1 not counted yet, 0 none, 1 at least one. Code that changes
// campos_ must set it back to -1.
bool TnClientDataSet::TemCamposCalculados() const {
  // Asked on every field written and row loaded: counted again only after
  // the field list changed.
  if (temCalculados_ < 0)
    temCalculados_ = std::any_of(campos_.begin(), campos_.end(), [](const auto& c) { return c->Calculado(); }) ? 1 : 0;
  return temCalculados_ == 1;
}

// ---------------------------------------------------------------- loading

void TnClientDataSet::AdicionarLinha(const TnValores& valores) {
  auto& dados = *dados_;
  // A row may come with one value per field, or with values for the stored fields only; any other
  // size is refused.
  const std::size_t nDados = static_cast<std::size_t>(
      std::count_if(campos_.begin(), campos_.end(), [](const auto& c) { return !c->Calculado(); }));
  if (valores.size() != nDados && valores.size() != campos_.size())
    throw EDatabaseError("A linha tem " + std::to_string(valores.size()) + " valores para " +
                         std::to_string(nDados) + " campos");
  std::size_t linha;
  if (valores.size() == campos_.size()) {
    linha = dados.NovaLinha(valores);
  } else {
    // Spreads the short row over all columns, leaving the calculated ones null. With fields A, B
    // (calculated) and C, the values {1, 3} become {1, null, 3}.
    TnValores completos(campos_.size());
    std::size_t j = 0;
    for (std::size_t i = 0; i < campos_.size(); ++i)
      if (!campos_[i]->Calculado()) completos[i] = valores[j++];
    linha = dados.NovaLinha(completos);
  }
  // While the dataset is closed the calculation is put off: Open calculates all live rows in one
  // pass.
  if (estado_ != TnDataSetState::dsInactive && TemCamposCalculados()) CalcularCampos(linha);
  ++dados.versao;
}

// The store, status and removida run in parallel by row number, so they are reserved together.
void TnClientDataSet::ReservarLinhas(std::size_t linhas) {
  dados_->armazem.Reservar(linhas);
  dados_->status.reserve(linhas);
  dados_->removida.reserve(linhas);
}

void TnClientDataSet::CompactarLinhas() {
  dados_->armazem.Compactar();
  CompactarSeVale(dados_->status);
  CompactarSeVale(dados_->removida);
}

// Drops the rows with their log and kept originals, while the fields stay. Row numbers start again
// afterwards, so numbers held from before mean nothing.
void TnClientDataSet::EsvaziarLinhas() {
  auto& d = *dados_;
  d.armazem.Limpar();
  d.status.clear();
  d.removida.clear();
  d.originais.clear();
  d.ordemLog.clear();
  ++d.versao;
  // The row being edited is gone, so the edit ends without a post or a cancel event.
  if (EmEdicao()) estado_ = TnDataSetState::dsBrowse;
  cursorLinha_ = -1;
  DadosMudaram();
}

// Takes over the other dataset's rows, and its fields too when the stored ones differ. The rows
// are emptied first, since AdicionarCampo refuses a store that has any.
void TnClientDataSet::SubstituirConteudo(TnClientDataSet&& outro) {
  EsvaziarLinhas();
  // Another statement's columns: the fields become those (a field object
  // survives only while the field list stays the same).
  std::vector<TnCampoDef> meus, dele;
  for (const auto& c : campos_)
    if (!c->Calculado()) meus.push_back(c->Def());
  for (const auto& c : outro.campos_)
    if (!c->Calculado()) dele.push_back(c->Def());
  // A shared store keeps its columns even when the definitions differ; the rows are then matched
  // by name in CarregarLinhasDe.
  if (meus != dele && dados_.use_count() == 1) {
    // Field objects end here, calculated ones included: pointers and references to them taken
    // earlier are no longer valid.
    campos_.clear();
    temCalculados_ = -1;
    // The fresh store would start its own count. Going on from the old one keeps a view built
    // earlier from matching the new version by chance.
    const std::uint64_t versao = dados_->versao;
    *dados_ = TnDadosDataSet();
    dados_->versao = versao + 1;
    // Indexes and the range were set for the old field list, so they go with it.
    indiceCamposDef_.reset();
    indiceCampos_.clear();
    indices_.clear();
    indiceNome_.clear();
    range_.reset();
    for (const auto& d : dele) AdicionarCampo(d.nome, d.tipo, d.kind);
  }
  CarregarLinhasDe(outro);
  if (estado_ == TnDataSetState::dsInactive) estado_ = TnDataSetState::dsBrowse;
  First();
  DadosMudaram();
}

// Appends the live rows of the other dataset, matching fields by name and not by position. A field
// with no counterpart there gets null.
void TnClientDataSet::CarregarLinhasDe(const TnClientDataSet& outro) {
  // Only a store that is empty and not shared can take new columns, so only then are the missing
  // fields added.
  if (dados_->armazem.Linhas() == 0 && dados_.use_count() == 1)
    for (const auto& c : outro.campos_)
      if (!c->Calculado() && !FindField(c->Nome())) AdicionarCampo(c->Nome(), c->Tipo(), c->FieldKind());
  // For each field here, its column in the other dataset, or -1. With fields A, B, C here and C, A
  // there, the map is {1, -1, 0}.
  std::vector<int> mapa;
  for (const auto& c : campos_) {
    const TnField* f = c->Calculado() ? nullptr : outro.FindField(c->Nome());
    mapa.push_back(f ? f->Indice() : -1);
  }
  const auto& armazemOutro = outro.dados_->armazem;
  ReservarLinhas(dados_->armazem.Linhas() + armazemOutro.Linhas());
  const bool calcular = estado_ != TnDataSetState::dsInactive && TemCamposCalculados();
  TnValores linha(campos_.size());
  for (std::size_t l = 0; l < armazemOutro.Linhas(); ++l) {
    if (!outro.dados_->Viva(l)) continue;
    // The same row buffer serves all rows, so each cell is set again, nulls included; a skipped
    // one would carry over the previous row's value.
    for (std::size_t i = 0; i < campos_.size(); ++i)
      linha[i] = mapa[i] < 0 ? TnValor() : armazemOutro.Ler(l, static_cast<std::size_t>(mapa[i]));
    const std::size_t nova = dados_->NovaLinha(linha);
    if (calcular) CalcularCampos(nova);
  }
  ++dados_->versao;
}

void TnClientDataSet::DefinirOrigem(TnOrigemSQL origem) { origem_ = std::make_unique<TnOrigemSQL>(std::move(origem)); }

// Counts reserved capacity and not the part in use, so the figure includes room that
// CompactarLinhas may give back.
std::size_t TnClientDataSet::MemoriaLinhas() const {
  const auto& d = *dados_;
  return d.armazem.Memoria() + d.status.capacity() + d.removida.capacity() + d.ordemLog.capacity() * 8;
}

// ---------------------------------------------------------------- open / close

void TnClientDataSet::CreateDataSet() {
  // Leaves the dataset open with its fields and no rows, whatever it held before.
  if (Active()) Close();
  EsvaziarLinhas();
  estado_ = TnDataSetState::dsBrowse;
  First();
}

void TnClientDataSet::Open() {
  if (Active()) return;
  BeforeOpen(*this);
  // With a source the rows are loaded afresh; without one, Open shows the rows already in the
  // store.
  if (fonte_) {
    EsvaziarLinhas();
    fonte_->Carregar(*this);
  }
  estado_ = TnDataSetState::dsBrowse;
  // Rows added while the dataset was closed have no calculated values yet, so they are filled in
  // here, once the state is dsBrowse.
  if (TemCamposCalculados())
    for (std::size_t l = 0; l < dados_->armazem.Linhas(); ++l)
      if (dados_->Viva(l)) CalcularCampos(l);
  ++dados_->versao;
  // With no row to keep, the view rebuilt by First starts at its first row.
  cursorLinha_ = -1;
  First();
  AfterOpen(*this);
}

// An edit in progress is dropped with the buffer, not posted, and no cancel event fires.
void TnClientDataSet::Close() {
  if (!Active()) return;
  BeforeClose(*this);
  estado_ = TnDataSetState::dsInactive;
  buffer_.clear();
  // Rows from a source are read again by the next Open; rows without one would be lost, so they
  // stay. The state is already dsInactive here, so EsvaziarLinhas cannot set it to dsBrowse.
  if (fonte_) EsvaziarLinhas();
  cursorLinha_ = -1;
  AfterClose(*this);
}

void TnClientDataSet::Refresh() {
  ExigirAtivo();
  // An open edit is posted first, so that it counts among the pending changes tested next.
  CheckBrowseMode();
  // Loading again empties the change log, so logged changes would be lost without a word.
  if (ChangeCount() > 0)
    throw EDatabaseError("Há alterações pendentes em " + Name + ": grave ou cancele antes de atualizar");
  BeforeRefresh(*this);
  // The key of the current row, to come back to it.
  TnValores chave;
  std::vector<int> camposChave;
  for (const auto& c : campos_)
    if (c->ProviderFlags.inKey) camposChave.push_back(c->Indice());
  // With no key declared, the first field stands in for it.
  if (camposChave.empty() && !campos_.empty() && !Eof()) camposChave.push_back(0);
  // After a Next past the last row Eof is true although a row is still under the cursor; no key is
  // taken then and the refresh ends on the first row.
  if (!Eof())
    for (int i : camposChave) chave.push_back(Valor(i));
  if (fonte_) {
    EsvaziarLinhas();
    fonte_->Carregar(*this);
    if (TemCamposCalculados())
      for (std::size_t l = 0; l < dados_->armazem.Linhas(); ++l)
        if (dados_->Viva(l)) CalcularCampos(l);
    ++dados_->versao;
  }
  cursorLinha_ = -1;
  First();
  if (!chave.empty()) {
    std::string nomes;
    // Builds the field list for Locate, such as "A;B", in the same order as the values in chave.
    for (int i : camposChave) nomes += (nomes.empty() ? "" : ";") + Fields(i).Nome();
    // The row may have gone from the source or no longer pass the filters.
    if (!Locate(nomes, chave)) First();
  }
  DadosMudaram();
  AfterRefresh(*this);
}

// Reads just the current row again from the source; an edit in progress is posted first by
// ExigirNavegavel. Without a source or a current row it does nothing.
void TnClientDataSet::RefreshRecord() {
  ExigirNavegavel();
  if (Eof() && Bof()) return;
  const std::int64_t linha = LinhaAtual();
  if (linha < 0 || !fonte_) return;
  auto valores = fonte_->RecarregarRegistro(*this);
  auto& d = *dados_;
  const std::size_t l = static_cast<std::size_t>(linha);
  // No values back means the source no longer has the row, so it is removed here without being
  // logged as a deletion.
  if (!valores) {
    d.removida[l] = 1;
  } else {
    std::size_t j = 0;
    // The values hold stored fields only, in field order. A shorter list leaves the remaining
    // columns as they were.
    for (std::size_t i = 0; i < campos_.size(); ++i)
      if (!campos_[i]->Calculado() && j < valores->size()) d.armazem.Escrever(l, i, (*valores)[j++]);
    if (TemCamposCalculados()) CalcularCampos(l);
  }
  ++d.versao;
  DadosMudaram();
}

void TnClientDataSet::ExigirAtivo() const {
  if (!Active()) throw EDatabaseError("Operação não permitida em um conjunto de dados fechado" + (Name.empty() ? std::string() : ": " + Name));
}

// Called before a move: an edit is posted, and if the post is refused its exception stops the move
// with the edit still open. Key entry just goes back to the state before it.
void TnClientDataSet::ExigirNavegavel() {
  ExigirAtivo();
  if (EmEdicao()) Post();
  if (estado_ == TnDataSetState::dsSetKey) estado_ = estadoAntesChave_;
}

// ---------------------------------------------------------------- view and cursor

bool TnClientDataSet::LinhaVisivel(std::size_t linha) const {
  // A row must pass each test in turn: alive, belonging to the master's row, the module's filter,
  // then the user's filter and OnFilterRecord, then the range.
  const auto& d = *dados_;
  if (!d.Viva(linha)) return false;
  if (mestre_) {
    // A master without rows has no details to show.
    if (mestre_->Eof() && mestre_->Bof()) return false;
    for (std::size_t i = 0; i < camposMestre_.size(); ++i)
      if (CompararValoresIndice(d.armazem.Ler(linha, static_cast<std::size_t>(camposDetalhe_[i])),
                          mestre_->Valor(camposMestre_[i]), false) != 0)
        return false;
  }
  // Applies whether or not Filtered is on, unlike the filter and the event below.
  if (filtroModulo_ && !filtroModulo_->Aceita(TnLinhaArmazemFiltro(*this, d.armazem, linha))) return false;
  if (filtrado_) {
    if (filtro_ && !filtro_->AceitaTudo() && !filtro_->Aceita(TnLinhaArmazemFiltro(*this, d.armazem, linha)))
      return false;
    if (!OnFilterRecord.Vazio()) {
      // The handler reads the row through the fields: show it as current.
      auto* self = const_cast<TnClientDataSet*>(this);
      const std::int64_t antes = linhaForcada_;
      // ValorCampo reads this row in place of the cursor's, so a handler reading fields does not
      // ask for the view that is being built. The previous value is put back even after a throw,
      // so nested calls keep theirs.
      linhaForcada_ = static_cast<std::int64_t>(linha);
      bool aceita = true;
      try {
        OnFilterRecord(*self, aceita);
      } catch (...) {
        linhaForcada_ = antes;
        throw;
      }
      linhaForcada_ = antes;
      if (!aceita) return false;
    }
  }
  if (range_) {
    const TnIndiceDef* ind = IndiceAtual();
    // The range limits are keys of the current index, both ends included; without an index they
    // have no effect.
    if (ind) {
      if (CompararComChave(*ind, linha, range_->first, true) < 0) return false;
      if (CompararComChave(*ind, linha, range_->second, true) > 0) return false;
    }
  }
  return true;
}

// Goes through the whole store, then sorts by the current index. manterLinha is a store row
// number, or -1 to start at the first row. The view and cursor members change although the method
// is const, since reading methods call it.
void TnClientDataSet::ReconstruirVista(std::int64_t manterLinha) const {
  const auto& d = *dados_;
  vista_.clear();
  vista_.reserve(d.armazem.Linhas());
  for (std::size_t l = 0; l < d.armazem.Linhas(); ++l)
    if (LinhaVisivel(l)) vista_.push_back(static_cast<std::uint32_t>(l));
  // The sort is stable: rows with equal keys stay in store order, so a rebuild does not shuffle
  // them.
  if (const TnIndiceDef* ind = IndiceAtual())
    std::stable_sort(vista_.begin(), vista_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return CompararLinhas(*ind, a, b) < 0; });
  versaoVista_ = d.versao;
  // The cursor stays on its row when the row is still shown, else it goes
  // to the first row.
  cursor_ = 0;
  bool achou = false;
  if (manterLinha >= 0) {
    auto it = std::find(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(manterLinha));
    if (it != vista_.end()) {
      cursor_ = static_cast<std::size_t>(it - vista_.begin());
      achou = true;
    }
  }
  cursorLinha_ = cursor_ < vista_.size() ? static_cast<std::int64_t>(vista_[cursor_]) : std::int64_t{-1};
  // The end mark survives only if the cursor kept its row. A loop that has passed the last row
  // thus still sees Eof after a rebuild, while a cursor sent to the first row starts without it.
  eof_ = vista_.empty() || (achou && eof_);
  bof_ = cursor_ == 0;
}

// The view is rebuilt late, on the first read after a change. Datasets sharing a store each
// compare their own versaoVista_, so a change made through one shows in the others on their next
// read.
void TnClientDataSet::GarantirVista() const {
  if (versaoVista_ != dados_->versao) ReconstruirVista(cursorLinha_);
}

// Gives the row's number in the store, not its position in the view; -1 when the cursor is on no
// row.
std::int64_t TnClientDataSet::LinhaAtual() const {
  GarantirVista();
  return cursor_ < vista_.size() ? static_cast<std::int64_t>(vista_[cursor_]) : std::int64_t{-1};
}

void TnClientDataSet::DadosMudaram() {
  AoMudarDados(*this);
}

// Moves to a store row without scroll events and without posting. A row that is not in the view
// leaves the cursor past the end, with no current row.
void TnClientDataSet::IrParaLinha(std::int64_t linha) {
  GarantirVista();
  auto it = std::find(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(linha));
  cursor_ = it == vista_.end() ? vista_.size() : static_cast<std::size_t>(it - vista_.begin());
  cursorLinha_ = cursor_ < vista_.size() ? static_cast<std::int64_t>(vista_[cursor_]) : std::int64_t{-1};
  eof_ = cursor_ >= vista_.size();
  bof_ = cursor_ == 0;
}

// Moves with the scroll events; a move that lands where it was fires none.
void TnClientDataSet::Rolar(const std::function<void()>& mover) {
  // Common path of the moves. A pending edit is posted and the view refreshed before mover runs,
  // so mover works on valid positions and sets only cursor_, eof_ and bof_; cursorLinha_ is worked
  // out from them afterwards.
  ExigirNavegavel();
  GarantirVista();
  BeforeScroll(*this);
  const std::int64_t antes = cursorLinha_;
  mover();
  cursorLinha_ = cursor_ < vista_.size() ? static_cast<std::int64_t>(vista_[cursor_]) : std::int64_t{-1};
  // Compares store rows and not positions. With no row before the move the event fires in any
  // case.
  if (cursorLinha_ != antes || antes < 0) AfterScroll(*this);
}

void TnClientDataSet::First() {
  // Does nothing on a closed dataset, where the other moves throw through Rolar.
  if (!Active()) return;
  Rolar([this] {
    cursor_ = 0;
    bof_ = true;
    eof_ = vista_.empty();
  });
}

void TnClientDataSet::Last() {
  Rolar([this] {
    cursor_ = vista_.empty() ? 0 : vista_.size() - 1;
    eof_ = vista_.empty();
    bof_ = vista_.empty();
  });
}

void TnClientDataSet::Next() {
  Rolar([this] {
    bof_ = false;
    if (cursor_ + 1 < vista_.size()) {
      ++cursor_;
    } else {
      // The cursor stays on the last row and only the flag tells that the move went past it. A
      // loop until Eof therefore ends with the last row still current.
      eof_ = true;
    }
  });
}

void TnClientDataSet::Prior() {
  Rolar([this] {
    eof_ = vista_.empty();
    if (cursor_ > 0 && cursor_ <= vista_.size()) {
      if (cursor_ == vista_.size()) cursor_ = vista_.size() - 1;
      --cursor_;
    } else {
      bof_ = true;
    }
    if (cursor_ == 0 && bof_) bof_ = true;
  });
}

bool TnClientDataSet::Eof() const {
  if (!Active()) return true;
  // The row being inserted is current although it is not in the view yet, even when the view is
  // empty.
  if (estado_ == TnDataSetState::dsInsert) return false;
  GarantirVista();
  return eof_ || vista_.empty();
}

bool TnClientDataSet::Bof() const {
  if (!Active()) return true;
  GarantirVista();
  return bof_ || vista_.empty();
}

int TnClientDataSet::RecordCount() const {
  if (!Active()) return 0;
  GarantirVista();
  return static_cast<int>(vista_.size());
}

int TnClientDataSet::RecNo() const {
  if (!Active()) return 0;
  GarantirVista();
  if (vista_.empty()) return 0;
  // Counted from 1; a cursor past the end gives the last row's number.
  return static_cast<int>(std::min(cursor_, vista_.size() - 1)) + 1;
}

void TnClientDataSet::SetRecNo(int recNo) {
  Rolar([this, recNo] {
    // Checked before the cursor is touched, so a refused number leaves it in place. Valid numbers
    // run from 1 to the size of the view.
    if (recNo < 1 || static_cast<std::size_t>(recNo) > vista_.size())
      throw EDatabaseError("Registro " + std::to_string(recNo) + " fora do conjunto de dados");
    cursor_ = static_cast<std::size_t>(recNo - 1);
    eof_ = false;
    bof_ = cursor_ == 0;
  });
}

// Marks the store row, so the bookmark still holds after sorting or filtering as long as the row
// is shown. After the rows are loaded again the same number may stand for another record.
TnBookmark TnClientDataSet::GetBookmark() const { return TnBookmark{LinhaAtual()}; }

bool TnClientDataSet::BookmarkValid(const TnBookmark& b) const {
  if (!b.Valido()) return false;
  GarantirVista();
  return std::find(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(b.linha)) != vista_.end();
}

void TnClientDataSet::GotoBookmark(const TnBookmark& b) {
  if (!BookmarkValid(b)) throw EDatabaseError("Registro não encontrado (marcador inválido)");
  Rolar([this, &b] {
    auto it = std::find(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(b.linha));
    cursor_ = static_cast<std::size_t>(it - vista_.begin());
    eof_ = false;
    bof_ = cursor_ == 0;
  });
}

TnValor TnClientDataSet::Valor(int campo) const { return ValorCampo(Fields(campo)); }

// Here linha is a position in the view, counted from 0. The value comes from the store, so changes
// not posted yet do not show.
TnValor TnClientDataSet::Valor(int linha, int campo) const {
  GarantirVista();
  if (linha < 0 || static_cast<std::size_t>(linha) >= vista_.size())
    throw EDatabaseError("Linha fora do conjunto de dados: " + std::to_string(linha));
  // Called only for its check of the field index.
  Fields(campo);
  return dados_->armazem.Ler(vista_[static_cast<std::size_t>(linha)], static_cast<std::size_t>(campo));
}

TnValores TnClientDataSet::ValoresLinha() const {
  TnValores v;
  for (int i = 0; i < FieldCount(); ++i) v.push_back(Valor(i));
  return v;
}

// Picks the source by state: the buffer while editing, inserting or calculating, the search key in
// dsSetKey, else the store. Outside those states a row forced by the filter goes before the
// cursor's row.
TnValor TnClientDataSet::ValorCampo(const TnField& campo) const {
  const std::size_t i = static_cast<std::size_t>(campo.Indice());
  switch (estado_) {
    case TnDataSetState::dsEdit:
    case TnDataSetState::dsInsert:
      return buffer_[i];
    case TnDataSetState::dsCalcFields:
      if (!buffer_.empty()) return buffer_[i];
      break;
    case TnDataSetState::dsSetKey:
      // The search key is sized on its first write, so a field not written yet reads as null.
      return i < chaveBusca_.size() ? chaveBusca_[i] : TnValor();
    default:
      break;
  }
  if (!Active()) throw EDatabaseError("Conjunto de dados fechado: " + campo.Nome());
  if (linhaForcada_ >= 0) return dados_->armazem.Ler(static_cast<std::size_t>(linhaForcada_), i);
  const std::int64_t linha = LinhaAtual();
  if (linha < 0) throw EDatabaseError("Sem registro atual para o campo " + campo.Nome());
  return dados_->armazem.Ler(static_cast<std::size_t>(linha), i);
}

// ---------------------------------------------------------------- editing

void TnClientDataSet::EscreverCampo(TnField& campo, const TnValor& valor) {
  // The state decides where the value goes: the search key, a calculated field of the buffer, or a
  // field of the row being edited. Only the last path runs the field's events.
  const std::size_t i = static_cast<std::size_t>(campo.Indice());
  if (estado_ == TnDataSetState::dsSetKey) {
    if (chaveBusca_.size() < campos_.size()) chaveBusca_.resize(campos_.size());
    chaveBusca_[i] = valor.EhNulo() ? valor : valor.Converter(campo.Tipo());
    return;
  }
  if (estado_ == TnDataSetState::dsCalcFields) {
    // A handler changing stored fields during a calculation would alter the row without an edit or
    // a log entry.
    if (!campo.Calculado()) throw EDatabaseError("Só campos calculados podem ser escritos no cálculo: " + campo.Nome());
    buffer_[i] = valor.EhNulo() ? valor : valor.Converter(campo.Tipo());
    return;
  }
  if (!EmEdicao())
    throw EDatabaseError("O conjunto de dados " + Name + " não está em edição ou inserção (campo " + campo.Nome() + ")");
  // An internally calculated field is kept in the row's buffer, so the row
  // being edited takes a value for it as it takes one for a stored field.
  if (campo.Calculado() && campo.FieldKind() != TnFieldKind::fkInternalCalc)
    throw EDatabaseError("O campo calculado " + campo.Nome() + " só é escrito no cálculo do registro");
  if (campo.ReadOnly && !calculando_) throw EnField(campo.Nome(), TextoCampoNaoAlteravel(campo));
  TnValor novo;
  // The conversion comes before the buffer is touched, so a value that does not convert changes
  // nothing.
  try {
    novo = valor.EhNulo() ? valor : valor.Converter(campo.Tipo());
  } catch (const EConvertError& e) {
    throw EnField(campo.Nome(), "Valor inválido para o campo " + campo.Rotulo() + ": " + e.what());
  }
  // OnValidate reads the field itself, so the new value must be in the buffer before it runs. If a
  // handler refuses -1 over 1518.00, the catch puts 1518.00 back.
  TnValor antigo = std::move(buffer_[i]);
  buffer_[i] = std::move(novo);
  try {
    campo.OnValidate(campo);
  } catch (...) {
    buffer_[i] = std::move(antigo);
    throw;
  }
  temAlteracao_ = true;
  // Runs once the value is accepted: an exception from here does not bring the old value back.
  campo.OnChange(campo);
  // A change to a stored field recalculates at once, so lookups and totals follow the typing; a
  // write to an internally calculated field does not start a calculation.
  if (AutoCalcFields && !campo.Calculado() && TemCamposCalculados()) CalcularBuffer();
}

// Fills the new row in a fixed order, later steps overriding earlier ones: field defaults, the
// master's key, then OnNewRecord. The row exists only in buffer_ until Post.
void TnClientDataSet::IniciarInsercao(bool noFim) {
  ExigirNavegavel();
  if (ReadOnly) throw EDatabaseError("O conjunto de dados " + Name + " é somente leitura");
  BeforeInsert(*this);
  // Kept for GravarBuffer, which places the row in the view.
  inserirNoFim_ = noFim;
  linhaEditada_ = -1;
  // Defaults are put straight into the buffer, so OnValidate and OnChange do not run for them.
  buffer_.assign(campos_.size(), TnValor());
  for (const auto& c : campos_)
    if (!c->DefaultValue.EhNulo()) buffer_[static_cast<std::size_t>(c->Indice())] = c->DefaultValue.Converter(c->Tipo());
  // A detail's new row belongs to the master's current row.
  if (mestre_ && !(mestre_->Eof() && mestre_->Bof()))
    for (std::size_t k = 0; k < camposMestre_.size(); ++k)
      buffer_[static_cast<std::size_t>(camposDetalhe_[k])] = mestre_->Valor(camposMestre_[k]);
  // Must come before OnNewRecord: the handler writes fields, and EscreverCampo refuses that
  // outside an edit.
  estado_ = TnDataSetState::dsInsert;
  const bool tinhaAlteracao = temAlteracao_;
  try {
    OnNewRecord(*this);
    temAlteracao_ = tinhaAlteracao;  // the new row's automatic values are no change of the person's
    if (AutoCalcFields && TemCamposCalculados()) CalcularBuffer();
    AfterInsert(*this);
  } catch (...) {
    // The store was not touched, so dropping the buffer undoes the insertion.
    estado_ = TnDataSetState::dsBrowse;
    buffer_.clear();
    throw;
  }
}

void TnClientDataSet::Append() { IniciarInsercao(true); }
void TnClientDataSet::Insert() { IniciarInsercao(false); }

void TnClientDataSet::Edit() {
  ExigirAtivo();
  if (EmEdicao()) return;
  if (ReadOnly) throw EDatabaseError("O conjunto de dados " + Name + " é somente leitura");
  // With no row to edit, the edit becomes an insertion.
  if (IsEmpty()) {
    Append();
    return;
  }
  const std::int64_t linha = LinhaAtual();
  if (linha < 0) throw EDatabaseError("Sem registro atual para editar em " + Name);
  BeforeEdit(*this);
  // The edit works on a copy of the whole row; the store keeps the old values until the post.
  buffer_ = dados_->armazem.LerLinha(static_cast<std::size_t>(linha));
  // The store row is remembered, not the cursor position, so the post writes to the right row even
  // if the view is rebuilt meanwhile.
  linhaEditada_ = linha;
  estado_ = TnDataSetState::dsEdit;
  try {
    AfterEdit(*this);
  } catch (...) {
    estado_ = TnDataSetState::dsBrowse;
    buffer_.clear();
    throw;
  }
}

// Every field's error at once, in the fields' order, then those the module
// adds.
void TnClientDataSet::ValidarRegistro() {
  std::vector<TnErroCampo> erros;
  for (const auto& c : campos_) {
    if (c->Calculado()) continue;
    const TnValor& v = buffer_[static_cast<std::size_t>(c->Indice())];
    // An empty text counts as missing, like null. A required field that is missing gets this error
    // alone; its constraint is not tested.
    if (c->Required && (v.EhNulo() || (v.Tipo() == TnTipoCampo::String && std::get<std::string>(v.Bruto()).empty()))) {
      erros.push_back({c->Nome(), "O campo " + c->Rotulo() + " é obrigatório"});
    } else if (!c->CustomConstraint.empty()) {
      const TnRestricaoCompilada restricao = CompilarRestricao(c->CustomConstraint, c->Nome());
      if (!restricao.Aceita(v))
        erros.push_back({c->Nome(), c->ConstraintErrorMessage.empty() ? "Valor inválido para o campo " + c->Rotulo()
                                                                      : c->ConstraintErrorMessage});
    }
  }
  // Called only when an error was found, so it can add to a refusal but not cause one.
  if (!erros.empty()) AoColetarErrosCampos(*this, erros);
  // Runs with an empty list too; Post goes on to write the row once it returns.
  LancarErrosCampos(std::move(erros));
}

void TnClientDataSet::GravarBuffer() {
  auto& d = *dados_;
  if (estado_ == TnDataSetState::dsInsert) {
    // The view is brought up to date before the row joins the store: a view
    // rebuilt after it would hold the new row already, and get it twice.
    GarantirVista();
    const std::size_t linha = d.NovaLinha(buffer_);
    if (logChanges_) d.Registrar(linha, TnUpdateStatus::usInserted);
    // The new row goes in place: at the end, or before the row it was
    // inserted at, or where the index puts it.
    const TnIndiceDef* ind = IndiceAtual();
    std::size_t pos = vista_.size();
    // The row goes after those with an equal key, where the stable sort of a rebuild also leaves a
    // row added last.
    if (ind) {
      pos = static_cast<std::size_t>(
          std::upper_bound(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(linha),
                           [&](std::uint32_t a, std::uint32_t b) { return CompararLinhas(*ind, a, b) < 0; }) -
          vista_.begin());
    } else if (!inserirNoFim_) {
      // The cursor may be past the end, so the position is held to the size of the view.
      pos = std::min(cursor_, vista_.size());
    }
    ++d.versao;
    if (LinhaVisivel(linha)) {
      vista_.insert(vista_.begin() + static_cast<std::ptrdiff_t>(pos), static_cast<std::uint32_t>(linha));
      // The view was corrected by hand, so it is marked current to spare a rebuild.
      versaoVista_ = d.versao;
      cursor_ = pos;
    } else {
      ReconstruirVista(-1);
    }
    cursorLinha_ = static_cast<std::int64_t>(linha);
    eof_ = false;
    bof_ = cursor_ == 0;
  } else {
    // The row's values are copied to originais before the write below replaces them, and only on
    // its first change. Posting 10, then 20, over a loaded 5 keeps 5, the value a revert must
    // bring back.
    const std::size_t linha = static_cast<std::size_t>(linhaEditada_);
    if (logChanges_ && d.status[linha] == TnUpdateStatus::usUnmodified && !d.originais.count(linha))
      d.originais.emplace(linha, d.armazem.LerLinha(linha));
    for (std::size_t i = 0; i < campos_.size(); ++i) d.armazem.Escrever(linha, i, buffer_[i]);
    // An inserted row stays usInserted when edited again: for the provider it is still a single
    // insertion.
    if (logChanges_ && d.status[linha] == TnUpdateStatus::usUnmodified) d.Registrar(linha, TnUpdateStatus::usModified);
    ++d.versao;
    // The new values may move the row in the index order or hide it; with none of these in force
    // its place cannot have changed.
    if (IndiceAtual() || filtrado_ || filtroModulo_ || range_) ReconstruirVista(static_cast<std::int64_t>(linha));
    else versaoVista_ = d.versao;
    cursorLinha_ = static_cast<std::int64_t>(linha);
  }
}

void TnClientDataSet::Post() {
  // In key entry there is no row to write; Post only leaves that state.
  if (estado_ == TnDataSetState::dsSetKey) {
    estado_ = estadoAntesChave_;
    return;
  }
  if (!EmEdicao()) return;
  for (;;) {
    try {
      // BeforePost comes first so that it can still fill in values the validation needs. If a step
      // before GravarBuffer throws, the store is untouched and the row stays in edit with its
      // buffer.
      BeforePost(*this);
      ValidarRegistro();
      AoValidarRegistro(*this);
      GravarBuffer();
      estado_ = TnDataSetState::dsBrowse;
      buffer_.clear();
      break;
    } catch (const EAbort&) {
      // An abort goes straight to the caller, without PostError.
      throw;
    } catch (const std::exception& e) {
      TnDataAction acao = TnDataAction::daFail;
      PostError(*this, e, acao);
      // Starts again from BeforePost, so its handler may run more than once for the same row.
      if (acao == TnDataAction::daRetry) continue;
      if (acao == TnDataAction::daAbort) Abort();
      throw;
    }
  }
  // Outside the loop: the row is already written, so an exception from these events does not reach
  // PostError or start a retry.
  DadosMudaram();
  AfterPost(*this);
}

void TnClientDataSet::Cancel() {
  if (estado_ == TnDataSetState::dsSetKey) {
    estado_ = estadoAntesChave_;
    return;
  }
  if (!EmEdicao()) return;
  BeforeCancel(*this);
  estado_ = TnDataSetState::dsBrowse;
  // The store holds none of the edit, so dropping the buffer is enough. After an insertion the
  // cursor is again on the row it had before.
  buffer_.clear();
  GarantirVista();
  AfterCancel(*this);
}

// Leaves the edit by posting it, not by checking or cancelling; a refused post throws and stops
// the caller.
void TnClientDataSet::CheckBrowseMode() {
  if (EmEdicao()) Post();
}

void TnClientDataSet::Delete() {
  ExigirAtivo();
  // The new row is not in the store yet, so deleting it means cancelling, and the delete events do
  // not fire.
  if (estado_ == TnDataSetState::dsInsert) {
    Cancel();
    return;
  }
  if (ReadOnly) throw EDatabaseError("O conjunto de dados " + Name + " é somente leitura");
  if (estado_ == TnDataSetState::dsEdit) Cancel();
  const std::int64_t linha = LinhaAtual();
  if (linha < 0) throw EDatabaseError("Sem registro atual para excluir em " + Name);
  BeforeDelete(*this);
  auto& d = *dados_;
  const std::size_t l = static_cast<std::size_t>(linha);
  // An inserted row that is deleted leaves nothing to send, so it is just marked removed; the same
  // holds when changes are not logged.
  if (!logChanges_ || d.status[l] == TnUpdateStatus::usInserted) {
    d.removida[l] = 1;
  } else {
    // A row modified earlier already has its loaded values kept, and those must not be replaced by
    // the modified ones.
    if (!d.originais.count(l)) d.originais.emplace(l, d.armazem.LerLinha(l));
    d.Registrar(l, TnUpdateStatus::usDeleted);
    d.status[l] = TnUpdateStatus::usDeleted;
  }
  ++d.versao;
  // The cursor stays at the same position: the next row, or the last.
  const std::size_t pos = cursor_;
  // Taking the row out of the view spares a rebuild; the version is then marked as seen.
  vista_.erase(std::remove(vista_.begin(), vista_.end(), static_cast<std::uint32_t>(l)), vista_.end());
  versaoVista_ = d.versao;
  // Deleting position 1 of three rows leaves the cursor at 1, now the next row; deleting position
  // 2 gives min(2, 1) = 1, the new last row.
  cursor_ = vista_.empty() ? 0 : std::min(pos, vista_.size() - 1);
  cursorLinha_ = cursor_ < vista_.size() ? static_cast<std::int64_t>(vista_[cursor_]) : std::int64_t{-1};
  eof_ = vista_.empty();
  bof_ = cursor_ == 0;
  DadosMudaram();
  AfterDelete(*this);
  // The deletion does not go through Rolar, so the scroll event is fired here.
  AfterScroll(*this);
}

// ---------------------------------------------------------------- calculated fields

void TnClientDataSet::CalcularCampos(std::size_t linha) {
  // Calculates one store row by using buffer_ as a work area, with the state, any edit in progress
  // and the cursor's row saved around it. It does not raise versao; the callers do so after their
  // rows are done.
  auto& d = *dados_;
  const TnDataSetState antes = estado_;
  TnValores bufferAntes = std::move(buffer_);
  const std::int64_t cursorAntes = cursorLinha_;
  buffer_ = d.armazem.LerLinha(linha);
  // Cleared first, so a field the handler leaves alone ends up null and not with its earlier
  // result.
  for (const auto& c : campos_)
    if (c->Calculado()) buffer_[static_cast<std::size_t>(c->Indice())] = TnValor();
  estado_ = TnDataSetState::dsCalcFields;
  calculando_ = true;
  try {
    CalcularBuffer();
  } catch (...) {
    // The results are written only after a complete calculation, so a throw leaves the store as it
    // was.
    estado_ = antes;
    buffer_ = std::move(bufferAntes);
    calculando_ = false;
    throw;
  }
  for (const auto& c : campos_)
    if (c->Calculado()) d.armazem.Escrever(linha, static_cast<std::size_t>(c->Indice()), buffer_[static_cast<std::size_t>(c->Indice())]);
  estado_ = antes;
  buffer_ = std::move(bufferAntes);
  cursorLinha_ = cursorAntes;
  calculando_ = false;
}

// Lookup fields first, then the handlers, over the buffer.
void TnClientDataSet::CalcularBuffer() {
  // Serves both a row being edited and one loaded by CalcularCampos. In dsCalcFields the fields
  // read from the buffer, and EscreverCampo accepts calculated fields only.
  const TnDataSetState antes = estado_;
  estado_ = TnDataSetState::dsCalcFields;
  // The destructor puts the state back even when a lookup or a handler throws.
  struct TnRestaura {
    TnClientDataSet& ds;
    TnDataSetState estado;
    ~TnRestaura() { ds.estado_ = estado; }
  } restaura{*this, antes};
  for (const auto& c : campos_) {
    if (c->FieldKind() != TnFieldKind::fkLookup || !c->LookupDataSet) continue;
    TnValores chave;
    // The key comes from the buffer, so a code just typed finds its lookup value before the post.
    for (int i : IndicesDosCampos(c->KeyFields)) chave.push_back(buffer_[static_cast<std::size_t>(i)]);
    TnValores r = c->LookupDataSet->Lookup(c->LookupKeyFields, chave, c->LookupResultField);
    // A key that is not found gives null.
    buffer_[static_cast<std::size_t>(c->Indice())] = r.empty() ? TnValor() : r.front();
  }
  // Runs after the lookups, so a handler can use their results.
  OnCalcFields(*this);
}

// ---------------------------------------------------------------- change log

int TnClientDataSet::ChangeCount() const {
  // Counts rows, not edits. A row inserted and then deleted stays in ordemLog but is marked
  // removed, so it is left out.
  const auto& d = *dados_;
  int n = 0;
  for (std::size_t l : d.ordemLog)
    if (!d.removida[l] && d.status[l] != TnUpdateStatus::usUnmodified) ++n;
  return n;
}

// Same test as ChangeCount, but it stops at the first row found.
bool TnClientDataSet::TemMudancaNoLog() const {
  const auto& d = *dados_;
  for (std::size_t l : d.ordemLog)
    if (!d.removida[l] && d.status[l] != TnUpdateStatus::usUnmodified) return true;
  return false;
}

TnUpdateStatus TnClientDataSet::UpdateStatus() const {
  const std::int64_t linha = LinhaAtual();
  return linha < 0 ? TnUpdateStatus::usUnmodified : dados_->status[static_cast<std::size_t>(linha)];
}

namespace {
// Undoes one row: an insertion is removed, a modification or deletion gets its kept values back. A
// deleted row returns by losing its status, since Delete did not set removida for it. The caller
// updates ordemLog and raises versao.
void ReverterLinha(TnDadosDataSet& d, std::size_t l) {
  switch (d.status[l]) {
    case TnUpdateStatus::usInserted:
      d.removida[l] = 1;
      break;
    case TnUpdateStatus::usModified:
    case TnUpdateStatus::usDeleted:
      if (auto it = d.originais.find(l); it != d.originais.end()) {
        for (std::size_t i = 0; i < it->second.size(); ++i) d.armazem.Escrever(l, i, it->second[i]);
        d.originais.erase(it);
      }
      break;
    case TnUpdateStatus::usUnmodified:
      break;
  }
  d.status[l] = TnUpdateStatus::usUnmodified;
}
}  // namespace

void TnClientDataSet::CancelUpdates() {
  // The open edit goes first, since it is not in the log yet.
  Cancel();
  auto& d = *dados_;
  for (std::size_t l : d.ordemLog) ReverterLinha(d, l);
  d.ordemLog.clear();
  d.originais.clear();
  temAlteracao_ = false;
  ++d.versao;
  DadosMudaram();
  if (Active()) First();
}

// Works on the current row only; a deleted row cannot be current, so CancelUpdates is the way to
// bring one back.
void TnClientDataSet::RevertRecord() {
  Cancel();
  const std::int64_t linha = LinhaAtual();
  if (linha < 0) return;
  auto& d = *dados_;
  const std::size_t l = static_cast<std::size_t>(linha);
  ReverterLinha(d, l);
  // Back to unmodified, the row must leave the log as well, or a later change would have it listed
  // from before.
  d.ordemLog.erase(std::remove(d.ordemLog.begin(), d.ordemLog.end(), l), d.ordemLog.end());
  ++d.versao;
  DadosMudaram();
}

// Accepts the changes as the new starting point: rows keep their present values, logged deletions
// become final, and the originals go, so nothing is left to revert.
void TnClientDataSet::MergeChangeLog() {
  auto& d = *dados_;
  for (std::size_t l : d.ordemLog) {
    if (d.status[l] == TnUpdateStatus::usDeleted) d.removida[l] = 1;
    d.status[l] = TnUpdateStatus::usUnmodified;
  }
  d.ordemLog.clear();
  d.originais.clear();
  temAlteracao_ = false;
  ++d.versao;
}

TnDelta TnClientDataSet::Delta() { return TnDelta(*this); }

void TnClientDataSet::MergeChangeLog(const std::vector<std::size_t>& linhasArmazem) {
  auto& d = *dados_;
  for (std::size_t l : linhasArmazem) {
    // Numbers beyond the store are skipped, not refused.
    if (l >= d.status.size()) continue;
    if (d.status[l] == TnUpdateStatus::usDeleted) d.removida[l] = 1;
    d.status[l] = TnUpdateStatus::usUnmodified;
    d.originais.erase(l);
  }
  // The rows just accepted leave the log; the others stay in their order, to be sent later.
  std::erase_if(d.ordemLog, [&d](std::size_t l) { return d.status[l] == TnUpdateStatus::usUnmodified; });
  // The dataset counts as changed as long as a row outside the list is still pending.
  if (ChangeCount() == 0) temAlteracao_ = false;
  ++d.versao;
}

int TnClientDataSet::ApplyUpdates(int maxErrors) {
  if (!provedor_) throw EDatabaseError("O conjunto de dados " + Name + " não tem provedor para gravar");
  // An open edit is posted first, so that it is in the log when the provider reads it.
  CheckBrowseMode();
  BeforeApplyUpdates(*this);
  // The provider does the writing and gives the number of errors; this method does not merge the
  // change log itself.
  const int erros = provedor_->ApplyUpdates(*this, maxErrors);
  DadosMudaram();
  AfterApplyUpdates(*this);
  return erros;
}

// ---------------------------------------------------------------- filters

// A new filter shows its first row: a scroll when that is another record
// than the cursor was on (the row's status texts and lists follow it).
void TnClientDataSet::RefiltrarParaOPrimeiro() {
  const std::int64_t antes = cursorLinha_;
  ReconstruirVista(-1);
  // The rebuild already moved cursorLinha_ to the first row. Putting the old row back lets Rolar
  // see the difference and fire AfterScroll; without it the move would look like none.
  cursorLinha_ = antes;
  First();
}

void TnClientDataSet::SetFilter(std::string texto) {
  // Compiled before anything is stored, so a text with an error throws and the filter in force
  // stays.
  auto compilado = std::make_shared<TnFiltroCompilado>(CompilarFiltro(texto));
  filtroTexto_ = std::move(texto);
  filtro_ = std::move(compilado);
  // While Filtered is off the filter is only kept, and takes effect when SetFiltered turns it on.
  if (filtrado_ && Active()) {
    CheckBrowseMode();
    RefiltrarParaOPrimeiro();
  }
}

void TnClientDataSet::SetFiltroModulo(std::string texto) {
  std::shared_ptr<TnFiltroCompilado> compilado;
  // A blank text gives no filter at all, and LinhaVisivel then skips the test.
  if (!ApararEspacos(texto).empty()) compilado = std::make_shared<TnFiltroCompilado>(CompilarFiltro(texto));
  // The pending edit is posted while the old filter still holds; if the post is refused, the
  // filter does not change.
  if (Active()) CheckBrowseMode();
  filtroModuloTexto_ = std::move(texto);
  filtroModulo_ = std::move(compilado);
  if (Active()) {
    RefiltrarParaOPrimeiro();
  }
}

void TnClientDataSet::SetFiltered(bool ligado) {
  if (ligado == filtrado_) return;
  // Posted before the switch, so a refused post leaves the filtering as it was.
  if (Active()) CheckBrowseMode();
  filtrado_ = ligado;
  if (Active()) {
    RefiltrarParaOPrimeiro();
  }
}

}  // namespace fw
