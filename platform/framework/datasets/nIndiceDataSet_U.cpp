/*
 * Orders and finds the rows a client dataset holds in memory. The active index, either an unnamed
 * field list or a named definition, supplies one comparison for row against row and row against
 * key, and the binary search works only while vista_ stands in that same order. vista_ holds
 * storage row numbers while cursor_ is a position in vista_, so searches call GarantirVista first
 * and then move the cursor inside Rolar. Locate and Lookup need no index and scan the view
 * instead. SetKey or EditKey must come before GotoKey or GotoNearest, which turn the filled buffer
 * into a key.
 */
#include "nIndiceDataSet_U.h"

#include <algorithm>

#include "nClientDataSet_U.h"
#include "nDadosDataSet_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

int CompararValoresIndice(const TnValor& a, const TnValor& b, bool semCaixa) {
  // Two nulls are equal and a null sorts below any value, so the code below never converts a null.
  if (a.EhNulo() || b.EhNulo()) return a.EhNulo() == b.EhNulo() ? 0 : (a.EhNulo() ? -1 : 1);
  const TnTipoCampo ta = a.Tipo(), tb = b.Tipo();
  auto numerico = [](TnTipoCampo t) {
    return t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt ||
           t == TnTipoCampo::FMTBCD || t == TnTipoCampo::Float || t == TnTipoCampo::Boolean;
  };
  try {
    if (ta == TnTipoCampo::String && tb == TnTipoCampo::String) {
      const std::string& x = std::get<std::string>(a.Bruto());
      const std::string& y = std::get<std::string>(b.Bruto());
      if (semCaixa) {
        const std::string ux = EmMaiusculas(x), uy = EmMaiusculas(y);
        return ux < uy ? -1 : (uy < ux ? 1 : 0);
      }
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Float is tested before the other numeric kinds because one Float side makes both sides
    // doubles: Integer 2 against Float 2.5 compares 2.0 with 2.5 and gives -1.
    if (ta == TnTipoCampo::Float || tb == TnTipoCampo::Float) {
      const double x = a.ComoDouble(), y = b.ComoDouble();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    // One numeric side is enough to come here. If the other side's conversion throws
    // EConvertError, the pair is ordered by its texts below.
    if (numerico(ta) || numerico(tb)) {
      const TnDecimal x = a.ComoDecimal(), y = b.ComoDecimal();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (ta == TnTipoCampo::Date || ta == TnTipoCampo::TimeStamp || tb == TnTipoCampo::Date ||
        tb == TnTipoCampo::TimeStamp) {
      // Milliseconds put a Date and a TimeStamp on one scale, so the two kinds can be mixed.
      const auto x = a.ComoDataHora().Milissegundos(), y = b.ComoDataHora().Milissegundos();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
  } catch (const EConvertError&) {
    // Values of kinds that do not compare fall back to their texts.
  }
  // This fallback goes by bytes whatever semCaixa says, so digits compare as characters: "10"
  // comes before "9".
  const std::string x = a.ComoString(), y = b.ComoString();
  return x < y ? -1 : (y < x ? 1 : 0);
}

namespace {

// Two texts in the order a person reads them (case and accents folded); 0
// for equal folded texts and for values that are not both texts.
int CompararComoPessoa(const TnValor& a, const TnValor& b) {
  if (a.Tipo() != TnTipoCampo::String || b.Tipo() != TnTipoCampo::String) return 0;
  const std::string x = TextoParaBusca(std::get<std::string>(a.Bruto()));
  const std::string y = TextoParaBusca(std::get<std::string>(b.Bruto()));
  return x < y ? -1 : (y < x ? 1 : 0);
}

// The folded order decides first and CompararValoresIndice breaks its ties. "Álvaro" and "álvaro"
// fold alike, so their bytes put the capital first, and a search for "álvaro" does not stop at
// "Álvaro". Sorting and searching must both go through here, or the binary search would miss rows.
int CompararNoIndice(const TnValor& a, const TnValor& b, const TnIndexOptions& opcoes) {
  if (opcoes.textoComoPessoa)
    if (const int r = CompararComoPessoa(a, b); r != 0) return r;
  return CompararValoresIndice(a, b, opcoes.caseInsensitive);
}

}  // namespace

// ---------------------------------------------------------------- indexes and searches

const TnClientDataSet::TnIndiceDef* TnClientDataSet::IndiceAtual() const {
  // The field list wins over a name; the setters keep only one of them filled. The pointer leads
  // into indiceCamposDef_ or indices_, so it must not be kept across a change to either. Null
  // means that no index is active.
  if (indiceCamposDef_) return &*indiceCamposDef_;
  if (indiceNome_.empty()) return nullptr;
  for (const auto& i : indices_)
    if (IguaisSemCaixa(i.nome, indiceNome_)) return &i;
  return nullptr;
}

// Takes storage row numbers, not view positions. The first field that differs decides, and 0 means
// the rows tie on every index field.
int TnClientDataSet::CompararLinhas(const TnIndiceDef& ind, std::size_t a, std::size_t b) const {
  const auto& arm = dados_->armazem;
  for (std::size_t k = 0; k < ind.campos.size(); ++k) {
    const std::size_t c = static_cast<std::size_t>(ind.campos[k]);
    int r = CompararNoIndice(arm.Ler(a, c), arm.Ler(b, c), ind.opcoes);
    // The sign is turned per field, so one index can mix directions: 300 against 200 gives 1,
    // which becomes -1 in a descending field and puts 300 first.
    if (ind.descendente[k]) r = -r;
    if (r != 0) return r;
  }
  return 0;
}

// Compares a row with a key of as many leading index fields as the key has;
// parcial: a text key matches rows that begin with it.
int TnClientDataSet::CompararComChave(const TnIndiceDef& ind, std::size_t linha, const TnValores& chave,
                                      bool parcial) const {
  const auto& arm = dados_->armazem;
  // Only the leading fields the key covers are compared, so {"Salário"} equals every row of that
  // name in an index on NOME;CODIGO. An empty key equals every row.
  const std::size_t n = std::min(chave.size(), ind.campos.size());
  for (std::size_t k = 0; k < n; ++k) {
    TnValor v = arm.Ler(linha, static_cast<std::size_t>(ind.campos[k]));
    // Only the key's last part may match as a prefix. A text that does not begin with it goes on
    // to the ordinary comparison, so the result still says on which side of the key the row lies.
    if (parcial && k + 1 == n && v.Tipo() == TnTipoCampo::String && chave[k].Tipo() == TnTipoCampo::String) {
      const std::string& s = std::get<std::string>(v.Bruto());
      const std::string& p = std::get<std::string>(chave[k].Bruto());
      if (ind.opcoes.caseInsensitive ? ComecaSemCaixa(s, p) : s.compare(0, p.size(), p) == 0) continue;
    }
    int r = CompararNoIndice(v, chave[k], ind.opcoes);
    if (ind.descendente[k]) r = -r;
    if (r != 0) return r;
  }
  return 0;
}

// Rebuilds the list in a clean form, " NOME ; CODIGO " becoming "NOME;CODIGO", and drops any named
// index. An empty list leaves the dataset without an index.
void TnClientDataSet::SetIndexFieldNames(std::string_view campos) {
  if (Active()) CheckBrowseMode();
  const auto nomes = SepararLista(campos);
  indiceCampos_.clear();
  for (const auto& n : nomes) indiceCampos_ += (indiceCampos_.empty() ? "" : ";") + n;
  indiceNome_.clear();
  if (nomes.empty()) {
    indiceCamposDef_.reset();
  } else {
    TnIndiceDef def;
    def.campos = IndicesDosCampos(indiceCampos_);
    // A field list always sorts ascending with the default options; descending or folded orders
    // need AddIndex.
    def.descendente.assign(def.campos.size(), false);
    indiceCamposDef_ = std::move(def);
  }
  // The range's bounds are keys of the previous index and mean nothing under the new one.
  range_.reset();
  if (Active()) ReconstruirVista(cursorLinha_);
}

// Only registers the definition; the view keeps its order until SetIndexName picks the index.
// Names are unique without regard to case.
void TnClientDataSet::AddIndex(std::string nome, std::string_view campos, TnIndexOptions opcoes) {
  for (const auto& i : indices_)
    if (IguaisSemCaixa(i.nome, nome)) throw EDatabaseError("Índice " + nome + " já existe");
  TnIndiceDef def;
  def.nome = std::move(nome);
  def.campos = IndicesDosCampos(campos);
  if (def.campos.empty()) throw EDatabaseError("Índice " + def.nome + " sem campos");
  for (int c : def.campos) {
    // descending covers all fields and descFields adds single ones: for "CODIGO;NOME" with
    // descFields {"NOME"} the flags become false, true. descendente must stay as long as campos,
    // since the comparisons read both by the same position.
    bool desc = opcoes.descending;
    for (const auto& d : opcoes.descFields)
      if (IguaisSemCaixa(d, Fields(c).Nome())) desc = true;
    def.descendente.push_back(desc);
  }
  def.opcoes = std::move(opcoes);
  indices_.push_back(std::move(def));
}

void TnClientDataSet::DeleteIndex(std::string_view nome) {
  auto it = std::find_if(indices_.begin(), indices_.end(), [&](const auto& i) { return IguaisSemCaixa(i.nome, nome); });
  if (it == indices_.end()) throw EDatabaseError("Índice " + std::string(nome) + " não encontrado");
  // An active index is deselected first, which also drops the range and rebuilds the view without
  // it. SetIndexName does not touch indices_, so the iterator still holds for the erase.
  if (IguaisSemCaixa(indiceNome_, nome)) SetIndexName({});
  indices_.erase(it);
}

// An empty name turns indexing off. An unknown one throws before anything changes, so the current
// index and range stay in force.
void TnClientDataSet::SetIndexName(std::string_view nome) {
  if (!nome.empty() &&
      std::none_of(indices_.begin(), indices_.end(), [&](const auto& i) { return IguaisSemCaixa(i.nome, nome); }))
    throw EDatabaseError("Índice " + std::string(nome) + " não encontrado");
  if (Active()) CheckBrowseMode();
  indiceNome_ = std::string(nome);
  indiceCampos_.clear();
  indiceCamposDef_.reset();
  range_.reset();
  if (Active()) ReconstruirVista(cursorLinha_);
}

std::vector<std::string> TnClientDataSet::IndexNames() const {
  std::vector<std::string> nomes;
  for (const auto& i : indices_) nomes.push_back(i.nome);
  return nomes;
}

// Position in the view of the first row not below the key; with exato,
// -1 unless that row equals the key.
std::int64_t TnClientDataSet::BuscarNaVista(const TnValores& chave, bool exato) const {
  const TnIndiceDef* ind = IndiceAtual();
  if (!ind) throw EDatabaseError("Não há índice ativo para a busca em " + Name);
  GarantirVista();
  // "Below" is meant in index order, descending fields included. With the names null, "Horas
  // extras" and "Salário" in the view, the key "I" gives position 2, and so does "Sal", but with
  // exato "Sal" gives -1 because "Salário" is not equal to it.
  auto it = std::lower_bound(vista_.begin(), vista_.end(), chave, [&](std::uint32_t linha, const TnValores& k) {
    return CompararComChave(*ind, linha, k, false) < 0;
  });
  const std::int64_t pos = it - vista_.begin();
  if (exato && (it == vista_.end() || CompararComChave(*ind, *it, chave, false) != 0)) return -1;
  return pos;
}

bool TnClientDataSet::FindKey(const TnValores& valores) {
  ExigirNavegavel();
  const std::int64_t pos = BuscarNaVista(valores, true);
  if (pos < 0) return false;
  // Reached only on a match, so a failed search leaves without a scroll. eof_ and bof_ are set
  // along with cursor_ to keep the three in agreement.
  Rolar([this, pos] {
    cursor_ = static_cast<std::size_t>(pos);
    eof_ = false;
    bof_ = cursor_ == 0;
  });
  return true;
}

void TnClientDataSet::FindNearest(const TnValores& valores) {
  ExigirNavegavel();
  std::int64_t pos = BuscarNaVista(valores, false);
  Rolar([this, pos]() mutable {
    if (vista_.empty()) return;
    // A key beyond the last row gives a position equal to the view's size, which is pulled back to
    // the last row.
    if (static_cast<std::size_t>(pos) >= vista_.size()) pos = static_cast<std::int64_t>(vista_.size()) - 1;
    cursor_ = static_cast<std::size_t>(pos);
    eof_ = false;
    bof_ = cursor_ == 0;
  });
}

bool TnClientDataSet::LinhaConfere(std::size_t linha, const std::vector<int>& campos, const TnValores& valores,
                                   const TnLocateOptions& opcoes) const {
  const auto& arm = dados_->armazem;
  for (std::size_t k = 0; k < campos.size(); ++k) {
    TnValor v = arm.Ler(linha, static_cast<std::size_t>(campos[k]));
    // A field with no value given is matched against null. Locate refuses unequal counts, but
    // Lookup does not check them.
    const TnValor& alvo = k < valores.size() ? valores[k] : TnValor();
    if (v.Tipo() == TnTipoCampo::String && alvo.Tipo() == TnTipoCampo::String) {
      const std::string& s = std::get<std::string>(v.Bruto());
      const std::string& p = std::get<std::string>(alvo.Bruto());
      bool igual;
      // Here the prefix rule holds for every text field, not just the last. An empty text sought
      // matches any text, and a row's text shorter than the one sought never matches.
      if (opcoes.partialKey)
        igual = opcoes.caseInsensitive ? ComecaSemCaixa(s, p) : s.compare(0, p.size(), p) == 0;
      else
        igual = opcoes.caseInsensitive ? IguaisSemCaixa(s, p) : s == p;
      if (!igual) return false;
      continue;
    }
    // Null equals null in this comparison, so seeking {2, null} in CODIGO;NOME finds row 2 when
    // its name is null.
    if (CompararValoresIndice(v, alvo, opcoes.caseInsensitive) != 0) return false;
  }
  return true;
}

bool TnClientDataSet::Locate(std::string_view campos, const TnValores& valores, TnLocateOptions opcoes) {
  ExigirNavegavel();
  const std::vector<int> indices = IndicesDosCampos(campos);
  if (indices.size() != valores.size())
    throw EDatabaseError("Locate: " + std::to_string(indices.size()) + " campos para " +
                         std::to_string(valores.size()) + " valores");
  GarantirVista();
  // Goes through the view from its start, not from the cursor, so repeating the same call finds
  // the same row, and the first match in index order wins.
  for (std::size_t p = 0; p < vista_.size(); ++p)
    if (LinhaConfere(vista_[p], indices, valores, opcoes)) {
      Rolar([this, p] {
        cursor_ = p;
        eof_ = false;
        bof_ = p == 0;
      });
      return true;
    }
  return false;
}

TnValores TnClientDataSet::Lookup(std::string_view campos, const TnValores& valores, std::string_view camposResultado) {
  const std::vector<int> indices = IndicesDosCampos(campos);
  const std::vector<int> resultado = IndicesDosCampos(camposResultado);
  // The field names are resolved before this test, so an unknown name is reported even on a closed
  // dataset.
  if (!Active()) return {};
  GarantirVista();
  for (std::uint32_t linha : vista_)
    if (LinhaConfere(linha, indices, valores, {})) {
      TnValores r;
      for (int c : resultado) r.push_back(dados_->armazem.Ler(linha, static_cast<std::size_t>(c)));
      return r;
    }
  return {};
}

// Starts an empty key with one slot per dataset field and keeps the previous state for GotoKey or
// GotoNearest to restore.
void TnClientDataSet::SetKey() {
  ExigirNavegavel();
  estadoAntesChave_ = estado_;
  chaveBusca_.assign(campos_.size(), TnValor());
  estado_ = TnDataSetState::dsSetKey;
}

void TnClientDataSet::EditKey() {
  ExigirNavegavel();
  estadoAntesChave_ = estado_;
  // Values from the last key are kept for editing; the buffer is made anew only when its size no
  // longer fits the fields.
  if (chaveBusca_.size() != campos_.size()) chaveBusca_.assign(campos_.size(), TnValor());
  estado_ = TnDataSetState::dsSetKey;
}

namespace {
// The set-key buffer's values for the index's leading fields that were set.
TnValores ChaveDoBuffer(const TnValores& buffer, const std::vector<int>& campos) {
  TnValores chave;
  for (int c : campos) {
    const TnValor& v = buffer[static_cast<std::size_t>(c)];
    // A gap ends the key, because the search compares leading fields only. On NOME;CODIGO, setting
    // just NOME gives a key of one value, while setting just CODIGO gives an empty key.
    if (v.EhNulo()) break;
    chave.push_back(v);
  }
  return chave;
}
}  // namespace

bool TnClientDataSet::GotoKey() {
  // The state goes back before any check can throw, so a missing index does not leave the dataset
  // in dsSetKey.
  if (estado_ == TnDataSetState::dsSetKey) estado_ = estadoAntesChave_;
  const TnIndiceDef* ind = IndiceAtual();
  if (!ind) throw EDatabaseError("Não há índice ativo para a busca em " + Name);
  return FindKey(ChaveDoBuffer(chaveBusca_, ind->campos));
}

void TnClientDataSet::GotoNearest() {
  if (estado_ == TnDataSetState::dsSetKey) estado_ = estadoAntesChave_;
  const TnIndiceDef* ind = IndiceAtual();
  if (!ind) throw EDatabaseError("Não há índice ativo para a busca em " + Name);
  FindNearest(ChaveDoBuffer(chaveBusca_, ind->campos));
}

// The bounds follow the index's direction: on a descending VALOR the range runs from 2000 to 100.
// They are stored even while the dataset is closed.
void TnClientDataSet::SetRange(const TnValores& inicio, const TnValores& fim) {
  if (!IndiceAtual()) throw EDatabaseError("Não há índice ativo para o intervalo em " + Name);
  if (Active()) CheckBrowseMode();
  range_ = std::make_pair(inicio, fim);
  if (Active()) {
    // No row is passed on to keep as current, unlike in CancelRange; First then places the cursor
    // at the start of the range.
    ReconstruirVista(-1);
    First();
  }
}

void TnClientDataSet::CancelRange() {
  if (!range_) return;
  range_.reset();
  if (Active()) {
    ReconstruirVista(cursorLinha_);
  }
}

}  // namespace fw
