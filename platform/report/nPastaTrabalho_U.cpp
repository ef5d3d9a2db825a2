/*
 * Holds each page as a sparse map from (row, column) to a cell, carries out the row operations on
 * it and converts the workbook to and from its JSON file. Text enters through DefinirTexto, which
 * gives plain text its value at once and leaves a formula's value Vazio until a recalculation
 * fills it. Inserting and deleting rows move cells and heights together and rewrite the page's own
 * formulas through nReferenciasFormula_U. Rows and columns are zero-based in memory; the file uses
 * one-based rows and column letters. TirarFormulas works from computed values, so a recalculation
 * has to come before it.
 */
#include "nPastaTrabalho_U.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

namespace report {

using json = nlohmann::json;

// Whole numbers below 1e15 in magnitude fit a long long and print without decimals, so 14.0 gives
// "14". The rest get up to 15 significant digits, which hides binary rounding: 0.1 + 0.2 gives
// "0.3".
std::string NumeroComoTexto(double n) {
  if (std::isnan(n) || std::isinf(n)) return "#NUM!";
  if (n == std::trunc(n) && std::fabs(n) < 1e15) return std::to_string(static_cast<long long>(n));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", n);
  return buf;
}

std::string TnValorCelula::Exibir() const {
  switch (tipo) {
    case TnTipoValorCelula::Vazio: return {};
    case TnTipoValorCelula::Numero: return NumeroComoTexto(numero);
    case TnTipoValorCelula::Logico: return logico ? "TRUE" : "FALSE";
    case TnTipoValorCelula::Texto:
    case TnTipoValorCelula::Erro: return texto;
  }
  // Reached only when tipo holds a value outside the enumeration; every listed case returns above.
  return {};
}

TnValorCelula ValorDeTexto(const std::string& texto) {
  // The apostrophe is dropped from the value only; DefinirTexto keeps it in the cell's text. "'14"
  // therefore has the text "14" as its value, not the number.
  if (!texto.empty() && texto[0] == '\'') return TnValorCelula::Texto(texto.substr(1));
  const char c = texto.empty() ? ' ' : texto[0];
  // The first character decides whether a number is tried at all, so "+5", " 5" and "nan" stay
  // texts.
  if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
    char* fim = nullptr;
    const double n = std::strtod(texto.c_str(), &fim);
    // strtod has to consume the whole text: "1;2" stops at ";" and stays a text, while "1e3"
    // becomes 1000. isfinite refuses "-inf" and an overflow such as "1e999", and the search for x
    // and p refuses hexadecimal forms such as "0x10".
    if (fim && *fim == '\0' && std::isfinite(n) && texto.find_first_of("xXpP") == std::string::npos)
      return TnValorCelula::Numero(n);
  }
  return TnValorCelula::Texto(texto);
}

// ---------------------------------------------------------------- page

TnCelula* TnPagina::Celula(int linha, int coluna) {
  // find leaves the map as it is, so asking for an empty place creates no cell. The pointer refers
  // into the map and is lost when the cell is erased or a row operation rebuilds the map.
  auto it = celulas_.find({linha, coluna});
  return it == celulas_.end() ? nullptr : &it->second;
}

const TnCelula* TnPagina::Celula(int linha, int coluna) const {
  auto it = celulas_.find({linha, coluna});
  return it == celulas_.end() ? nullptr : &it->second;
}

void TnPagina::DefinirTexto(int linha, int coluna, std::string texto) {
  if (texto.empty()) {
    // Keeping empty texts out of the map lets UltimaLinha and UltimaColuna rely on the stored keys
    // alone.
    celulas_.erase({linha, coluna});
    return;
  }
  TnCelula& c = celulas_[{linha, coluna}];
  c.texto = std::move(texto);
  // A formula's former value is dropped, so the cell does not go on showing the result of its old
  // text.
  c.valor = c.EhFormula() ? TnValorCelula{} : ValorDeTexto(c.texto);
}

std::string TnPagina::Texto(int linha, int coluna) const {
  const TnCelula* c = Celula(linha, coluna);
  return c ? c->texto : std::string();
}

// Keys are ordered by row first, so the last key holds the highest row.
int TnPagina::UltimaLinha() const { return celulas_.empty() ? -1 : celulas_.rbegin()->first.first; }

int TnPagina::UltimaColuna() const {
  int ultima = -1;
  // The last key need not hold the highest column, so each cell is looked at: with D2 and A5
  // filled, A5 comes last but the answer is 3.
  for (const auto& [pos, c] : celulas_) ultima = std::max(ultima, pos.second);
  return ultima;
}

std::optional<double> TnPagina::Altura(int linha) const {
  auto it = alturas_.find(linha);
  if (it == alturas_.end()) return std::nullopt;
  return it->second;
}

namespace {

// Changes the text directly instead of through DefinirTexto, so a formula keeps its last computed
// value until the next recalculation.
template <typename F>
void ReescreverFormulas(std::map<TnPosicaoCelula, TnCelula>& celulas, F&& reescrever) {
  for (auto& [pos, c] : celulas)
    if (c.EhFormula()) c.texto = reescrever(c.texto);
}

// Rows at or below `linha` moved by `deslocamento` (those a deletion drops
// are gone first).
template <typename T>
std::map<int, T> MoverChaves(const std::map<int, T>& m, int linha, int deslocamento) {
  std::map<int, T> novo;
  // Keys come in ascending order, so a shifted entry overwrites one left in its way: with `linha`
  // 4 and `deslocamento` -2, key 4 lands on key 2.
  for (const auto& [k, v] : m) novo[k >= linha ? k + deslocamento : k] = v;
  return novo;
}

}  // namespace

// Inserting 2 rows at index 2 turns "=B3" into "=B5" and moves the cell at (3, 1) to (5, 1). A
// quantity of zero or less changes nothing.
void TnPagina::InserirLinhas(int linha, int quantidade, std::optional<double> altura) {
  if (quantidade <= 0) return;
  ReescreverFormulas(celulas_, [&](const std::string& f) { return InserirLinhasNasReferencias(f, linha, quantidade); });
  std::map<TnPosicaoCelula, TnCelula> novas;
  // The map is rebuilt because its keys cannot change in place; the cells are moved out, so
  // celulas_ holds only emptied ones until it is replaced.
  for (auto& [pos, c] : celulas_)
    novas.emplace(TnPosicaoCelula{pos.first >= linha ? pos.first + quantidade : pos.first, pos.second}, std::move(c));
  celulas_ = std::move(novas);
  // The old heights shift before the new ones are written; the other way round, the new rows'
  // heights would be pushed down too.
  alturas_ = MoverChaves(alturas_, linha, quantidade);
  for (int l = linha; l < linha + quantidade; ++l) {
    if (altura)
      alturas_[l] = *altura;
    else
      alturas_.erase(l);
  }
}

void TnPagina::ExcluirLinhas(int linha, int quantidade) {
  if (quantidade <= 0) return;
  const int ultima = linha + quantidade - 1;
  std::map<TnPosicaoCelula, TnCelula> novas;
  for (auto& [pos, c] : celulas_) {
    // Cells in the deleted rows are left out of the new map. With `linha` 2 and `quantidade` 2,
    // rows 2 and 3 go and row 4 becomes row 2.
    if (pos.first >= linha && pos.first <= ultima) continue;
    novas.emplace(TnPosicaoCelula{pos.first > ultima ? pos.first - quantidade : pos.first, pos.second}, std::move(c));
  }
  celulas_ = std::move(novas);
  // Done after the drop, so no work goes into formulas that are being deleted.
  ReescreverFormulas(celulas_, [&](const std::string& f) { return ExcluirLinhasDasReferencias(f, linha, quantidade); });
  // These heights must go before the shift, which would otherwise mix them with those of the rows
  // moving up.
  for (int l = linha; l <= ultima; ++l) alturas_.erase(l);
  alturas_ = MoverChaves(alturas_, ultima + 1, -quantidade);
}

void TnPagina::CopiarLinhas(int primeira, int ultima, std::ostream& destino) const {
  // Rows are stored relative to `primeira`, and "origem" keeps the absolute first row so that
  // ColarLinhas can work out how far references move. Texts and heights travel, computed values do
  // not.
  json bloco = {{"origem", primeira}, {"linhas", ultima - primeira + 1}, {"celulas", json::array()}};
  // Column -1 sorts before every real column, so lower_bound lands on the first cell of row
  // `primeira`.
  for (auto it = celulas_.lower_bound({primeira, -1}); it != celulas_.end() && it->first.first <= ultima; ++it)
    bloco["celulas"].push_back({it->first.first - primeira, it->first.second, it->second.texto});
  for (int l = primeira; l <= ultima; ++l)
    if (auto a = Altura(l)) bloco["alturas"][std::to_string(l - primeira)] = *a;
  destino << bloco.dump();
}

void TnPagina::ColarLinhas(std::istream& origem, int linha) {
  // Text that is not JSON throws here, before any cell has been touched.
  const json bloco = json::parse(std::string(std::istreambuf_iterator<char>(origem), std::istreambuf_iterator<char>()));
  // A block copied from row 2 and pasted at row 9 gives 7, which turns "=B3+C$3" into "=B10+C$3".
  const int deslocamento = linha - bloco.at("origem").get<int>();
  const int linhas = bloco.at("linhas").get<int>();
  // The block lists only filled cells, so the covered rows are cleared first; otherwise old cells
  // would show through its gaps.
  for (auto it = celulas_.lower_bound({linha, -1}); it != celulas_.end() && it->first.first < linha + linhas;)
    it = celulas_.erase(it);
  for (const json& c : bloco.at("celulas")) {
    std::string texto = c.at(2).get<std::string>();
    if (!texto.empty() && texto[0] == '=') texto = MoverReferenciasRelativas(texto, deslocamento);
    DefinirTexto(linha + c.at(0).get<int>(), c.at(1).get<int>(), std::move(texto));
  }
  // CopiarLinhas writes this item only when some copied row has its own height. A row without one
  // keeps the height already set at the destination.
  if (bloco.contains("alturas"))
    for (const auto& [k, v] : bloco["alturas"].items()) alturas_[linha + std::stoi(k)] = v.get<double>();
}

void TnPagina::TirarFormulas() {
  for (auto it = celulas_.begin(); it != celulas_.end();) {
    TnCelula& c = it->second;
    if (c.EhFormula()) {
      c.texto = c.valor.Exibir();
      // A formula not yet computed, or one whose result is an empty text, leaves nothing to store,
      // so its cell goes. erase returns the next cell, hence the jump past the increment.
      if (c.texto.empty()) {
        it = celulas_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

// ---------------------------------------------------------------- workbook

namespace {

bool MesmoNome(std::string_view a, std::string_view b) {
  // std::equal is given no end for `b`, so the sizes have to match before it runs.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

int TnPastaTrabalho::IndicePagina(std::string_view nome) const {
  for (std::size_t i = 0; i < paginas_.size(); ++i)
    if (MesmoNome(paginas_[i].Nome(), nome)) return static_cast<int>(i);
  return -1;
}

TnPagina* TnPastaTrabalho::AcharPagina(std::string_view nome) {
  const int i = IndicePagina(nome);
  return i < 0 ? nullptr : &paginas_[static_cast<std::size_t>(i)];
}

TnPagina& TnPastaTrabalho::AdicionarPagina(std::string nome) {
  // Names that differ only in case count as the same page, in line with how IndicePagina looks
  // them up.
  if (IndicePagina(nome) >= 0) throw std::invalid_argument("Página " + nome + " já existe");
  // The reference points into the page vector, so adding or deleting a page can invalidate it.
  return paginas_.emplace_back(std::move(nome));
}

void TnPastaTrabalho::ExcluirPagina(int indice) {
  if (indice < 0 || indice >= static_cast<int>(paginas_.size())) return;
  paginas_.erase(paginas_.begin() + indice);
  // Keeps the active index inside the list: with three pages and ativa_ 2, a deletion leaves two
  // pages and ativa_ becomes 1. With no page left it is 0.
  if (ativa_ >= static_cast<int>(paginas_.size())) ativa_ = std::max(0, static_cast<int>(paginas_.size()) - 1);
}

void TnPastaTrabalho::DefinirNome(std::string nome, std::string local) {
  for (auto& [n, l] : nomes_)
    if (MesmoNome(n, nome)) {
      // A redefined name keeps its position and its first spelling; only its place changes. The
      // place is stored unchecked and resolved by AcharNome at each call.
      l = std::move(local);
      return;
    }
  nomes_.emplace_back(std::move(nome), std::move(local));
}

std::optional<TnLocalNome> TnPastaTrabalho::AcharNome(std::string_view nome) const {
  for (const auto& [n, local] : nomes_) {
    if (!MesmoNome(n, nome)) continue;
    // The last "!" separates page from address, so a page name may contain one itself.
    const std::size_t exclamacao = local.rfind('!');
    if (exclamacao == std::string::npos) return std::nullopt;
    TnLocalNome achado;
    achado.pagina = IndicePagina(local.substr(0, exclamacao));
    if (achado.pagina < 0) return std::nullopt;
    const std::string_view endereco = std::string_view(local).substr(exclamacao + 1);
    const std::size_t doisPontos = endereco.find(':');
    auto inicio = LerReferencia(endereco.substr(0, doisPontos));
    // Without a colon both ends are the same cell. "Modelo!A1:C3" gives rows 0 to 2 and columns 0
    // to 2.
    auto fim = doisPontos == std::string_view::npos ? inicio : LerReferencia(endereco.substr(doisPontos + 1));
    if (!inicio || !fim) return std::nullopt;
    achado.inicio = *inicio;
    achado.fim = *fim;
    return achado;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- file

namespace {

[[noreturn]] void Recusar(const std::string& onde, const std::string& problema) {
  throw std::invalid_argument("Arquivo de planilha inválido: " + onde + ": " + problema);
}

// Refusing unknown items makes a misspelt key an error instead of a setting silently ignored.
// Missing items are left to the caller to check.
void SoChaves(const json& objeto, const std::string& onde, std::initializer_list<std::string_view> permitidas) {
  if (!objeto.is_object()) Recusar(onde, "objeto esperado");
  for (const auto& [chave, valor] : objeto.items())
    if (std::find(permitidas.begin(), permitidas.end(), chave) == permitidas.end()) Recusar(onde, "item desconhecido \"" + chave + "\"");
}

// Zero is accepted; negative numbers and anything that is not a number are refused.
double NumeroPositivo(const json& v, const std::string& onde) {
  if (!v.is_number() || v.get<double>() < 0) Recusar(onde, "número não negativo esperado");
  return v.get<double>();
}

}  // namespace

// Pages are read first because the names and the active index are checked against them. Any
// refusal throws, so a partly filled workbook does not reach the caller.
TnPastaTrabalho LerPastaJSON(std::string_view texto) {
  json raiz;
  try {
    raiz = json::parse(texto);
  } catch (const json::parse_error& e) {
    throw std::invalid_argument("Arquivo de planilha inválido: posição " + std::to_string(e.byte));
  }
  SoChaves(raiz, "raiz", {"paginas", "nomes", "ativa"});
  TnPastaTrabalho pasta;
  if (!raiz.contains("paginas") || !raiz["paginas"].is_array()) Recusar("paginas", "lista esperada");
  for (std::size_t i = 0; i < raiz["paginas"].size(); ++i) {
    const json& p = raiz["paginas"][i];
    const std::string onde = "paginas[" + std::to_string(i) + "]";
    SoChaves(p, onde, {"nome", "celulas", "alturas", "larguras"});
    if (!p.contains("nome") || !p["nome"].is_string() || p["nome"].get<std::string>().empty())
      Recusar(onde + ".nome", "texto esperado");
    // AdicionarPagina would refuse the repeated name as well, but checking here lets the message
    // name the item.
    if (pasta.IndicePagina(p["nome"].get<std::string>()) >= 0) Recusar(onde + ".nome", "página repetida");
    TnPagina& pagina = pasta.AdicionarPagina(p["nome"].get<std::string>());
    if (p.contains("celulas")) {
      if (!p["celulas"].is_object()) Recusar(onde + ".celulas", "objeto esperado");
      for (const auto& [endereco, valor] : p["celulas"].items()) {
        auto ref = LerReferencia(endereco);
        // LerReferencia also reads "$A$1"; a cell's key has to be a plain address, so the "$"
        // forms are refused.
        if (!ref || ref->linhaAbsoluta || ref->colunaAbsoluta) Recusar(onde + ".celulas." + endereco, "endereço inválido");
        if (!valor.is_string()) Recusar(onde + ".celulas." + endereco, "texto esperado");
        pagina.DefinirTexto(ref->linha, ref->coluna, valor.get<std::string>());
      }
    }
    if (p.contains("alturas")) {
      if (!p["alturas"].is_object()) Recusar(onde + ".alturas", "objeto esperado");
      for (const auto& [linha, valor] : p["alturas"].items()) {
        // At most 7 digits keep std::stoi within range. Key "3" is stored as index 2, and "0" is
        // refused because the file counts rows from 1.
        const bool digitos = !linha.empty() && linha.size() < 8 &&
                             std::all_of(linha.begin(), linha.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (!digitos || std::stoi(linha) < 1) Recusar(onde + ".alturas." + linha, "linha inválida");
        pagina.Alturas()[std::stoi(linha) - 1] = NumeroPositivo(valor, onde + ".alturas." + linha);
      }
    }
    if (p.contains("larguras")) {
      if (!p["larguras"].is_object()) Recusar(onde + ".larguras", "objeto esperado");
      for (const auto& [coluna, valor] : p["larguras"].items()) {
        const int c = ColunaDeLetras(coluna);
        if (c < 0) Recusar(onde + ".larguras." + coluna, "coluna inválida");
        pagina.Larguras()[c] = NumeroPositivo(valor, onde + ".larguras." + coluna);
      }
    }
  }
  if (raiz.contains("nomes")) {
    if (!raiz["nomes"].is_object()) Recusar("nomes", "objeto esperado");
    // The JSON library keeps object keys sorted, so the names are defined in that order, whatever
    // their order in the file.
    for (const auto& [nome, local] : raiz["nomes"].items()) {
      if (!local.is_string()) Recusar("nomes." + nome, "texto esperado");
      pasta.DefinirNome(nome, local.get<std::string>());
      // The name is defined first and then looked up, which leaves checking its page and address
      // to AcharNome.
      if (!pasta.AcharNome(nome)) Recusar("nomes." + nome, "local inválido \"" + local.get<std::string>() + "\"");
    }
  }
  if (raiz.contains("ativa")) {
    if (!raiz["ativa"].is_number_integer()) Recusar("ativa", "número inteiro esperado");
    const int ativa = raiz["ativa"].get<int>();
    if (ativa < 0 || ativa >= static_cast<int>(pasta.Paginas().size())) Recusar("ativa", "página inexistente");
    pasta.SetAtiva(ativa);
  }
  return pasta;
}

std::string GravarPastaJSON(const TnPastaTrabalho& pasta) {
  json paginas = json::array();
  for (const TnPagina& p : pasta.Paginas()) {
    json celulas = json::object();
    // Only the text is written, so formulas read back have no value until a recalculation.
    // Position (2, 2) becomes "C3".
    for (const auto& [pos, c] : p.Celulas()) celulas[LetrasDeColuna(pos.second) + std::to_string(pos.first + 1)] = c.texto;
    json pagina = {{"nome", p.Nome()}, {"celulas", celulas}};
    // The item comes into being with its first entry, so a page without heights has no "alturas";
    // widths work the same way.
    for (const auto& [l, a] : p.Alturas()) pagina["alturas"][std::to_string(l + 1)] = a;
    for (const auto& [c, l] : p.Larguras()) pagina["larguras"][LetrasDeColuna(c)] = l;
    paginas.push_back(std::move(pagina));
  }
  json nomes = json::object();
  for (const auto& [n, l] : pasta.Nomes()) nomes[n] = l;
  // Indented by one space per level. dump throws when a text is not valid UTF-8.
  return json{{"paginas", paginas}, {"nomes", nomes}, {"ativa", pasta.Ativa()}}.dump(1);
}

}  // namespace report
