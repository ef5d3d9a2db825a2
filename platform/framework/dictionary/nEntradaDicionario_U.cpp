/*
 * Turns declaration words into control kinds and expression slots, and reads, writes and searches
 * value lists. The words stand in two constant tables, which a pair of templates searches by word
 * or by value. A list text is split by Partes, then trimmed and copied into caption and value
 * pairs by Ler. The remaining functions build the constraint text of a range and the place a
 * clause was declared.
 */
#include "nEntradaDicionario_U.h"

#include <array>
#include <utility>

namespace fw {

namespace {

// Padrao has no word here, so reading a word never yields it; it stays the mark of an entry that
// names no control.
constexpr std::array<std::pair<std::string_view, TnTipoControle>, 9> kControles{{
    {"EDIT", TnTipoControle::Edit},
    {"LINKEDIT", TnTipoControle::LinkEdit},
    {"DATE", TnTipoControle::Data},
    {"MONTHYEAR", TnTipoControle::MesAno},
    {"MEMO", TnTipoControle::Memo},
    {"IMAGE", TnTipoControle::Imagem},
    {"CHECKBOX", TnTipoControle::CheckBox},
    {"CHECKLIST", TnTipoControle::CheckList},
    {"COMBO", TnTipoControle::Combo},
}};

// The array size comes from kQuantidadeSlots. A new slot needs the enum, the constant and a row
// here together: a missing row would leave an empty name paired with the first slot.
constexpr std::array<std::pair<std::string_view, TnSlotExpressao>, kQuantidadeSlots> kSlots{{
    {"VALUE", TnSlotExpressao::Valor},
    {"ENABLED", TnSlotExpressao::Enabled},
    {"REQUIRED", TnSlotExpressao::Required},
    {"VISIBLE", TnSlotExpressao::Visible},
    {"CLEAR", TnSlotExpressao::Clear},
    {"MASK", TnSlotExpressao::Mascara},
}};

// Gives an empty text for a value without a row. The views returned point at string literals, so
// they never expire.
template <typename T, std::size_t N>
std::string_view NomeDe(const std::array<std::pair<std::string_view, T>, N>& tabela, T valor) {
  for (const auto& [nome, v] : tabela) {
    if (v == valor) return nome;
  }
  return "";
}

template <typename T, std::size_t N>
std::optional<T> ValorDe(const std::array<std::pair<std::string_view, T>, N>& tabela, std::string_view palavra) {
  for (const auto& [nome, v] : tabela) {
    if (IguaisSemCaixa(nome, palavra)) return v;
  }
  return std::nullopt;
}

// The items of a list text: lines when it has any, else " | ", else ";".
std::vector<std::string_view> Partes(std::string_view texto) {
  std::string_view separador = ";";
  // One separator is chosen for the whole text, and the others remain part of the items: "A=1 |
  // B=2;C" gives "A=1" and "B=2;C".
  if (texto.find('\n') != std::string_view::npos) separador = "\n";
  else if (texto.find(" | ") != std::string_view::npos) separador = " | ";
  std::vector<std::string_view> partes;
  std::size_t ini = 0;
  // The <= lets a final empty part through, so empty text gives one empty part and "A;" gives two.
  // The last part moves ini past the end, which stops the loop. The parts are views into texto and
  // must not outlive it.
  while (ini <= texto.size()) {
    std::size_t fim = texto.find(separador, ini);
    if (fim == std::string_view::npos) fim = texto.size();
    partes.push_back(texto.substr(ini, fim - ini));
    ini = fim + separador.size();
  }
  return partes;
}

}  // namespace

std::optional<TnTipoControle> LerTipoControle(std::string_view palavra) { return ValorDe(kControles, palavra); }

std::string_view NomeTipoGrupoCampo(TnTipoGrupoCampo tipo) {
  return tipo == TnTipoGrupoCampo::Separador ? "separator" : "box";
}
std::string_view NomeSlotExpressao(TnSlotExpressao slot) { return NomeDe(kSlots, slot); }
std::optional<TnSlotExpressao> LerSlotExpressao(std::string_view palavra) { return ValorDe(kSlots, palavra); }

TnNomesValores TnNomesValores::Ler(std::string_view texto) {
  std::vector<TnNomeValor> itens;
  for (std::string_view parte : Partes(texto)) {
    parte = ApararEspacos(parte);
    if (parte.empty()) continue;
    // Only the first '=' divides, so "A=B=C" has caption A and value "B=C".
    const auto igual = parte.find('=');
    if (igual == std::string_view::npos) {
      itens.push_back({std::string(parte), std::string(parte)});
    } else {
      itens.push_back({std::string(ApararEspacos(parte.substr(0, igual))),
                       std::string(ApararEspacos(parte.substr(igual + 1)))});
    }
  }
  return TnNomesValores(std::move(itens));
}

std::string TnNomesValores::Escrever(std::string_view separador) const {
  std::string r;
  for (const auto& i : itens_) {
    // An item written earlier always left at least its '=', so an empty r means this is the first
    // item.
    if (!r.empty()) r += separador;
    r += i.legenda + "=" + i.valor;
  }
  return r;
}

// Values are compared exactly, unlike captions, so "s" does not find "S". With duplicates the
// first item wins; ContemValor relies on this search too.
std::optional<std::string> TnNomesValores::LegendaDoValor(std::string_view valor) const {
  for (const auto& i : itens_) {
    if (i.valor == valor) return i.legenda;
  }
  return std::nullopt;
}

std::string TextoRestricaoFaixa(const TnFaixaEntrada& faixa) {
  std::string r;
  if (!faixa.minimo.empty()) r = "x >= " + faixa.minimo;
  // The inner parentheses make a std::string first, as two character literals cannot be added.
  // Without a minimum the AND is left out: a maximum of 9999 alone gives "x <= 9999".
  if (!faixa.maximo.empty()) r += (r.empty() ? "" : " AND ") + ("x <= " + faixa.maximo);
  return r;
}

std::string TnEntradaDef::OrigemClausula(std::string_view clausula) const {
  const auto it = linhas.find(clausula);
  // Without a file name the clause's line number would have nothing to stand beside, so the
  // entry's own origin is used then too.
  if (it == linhas.end() || arquivo.empty()) return origem;
  return arquivo + ":" + std::to_string(it->second);
}

std::optional<std::string> TnNomesValores::ValorDaLegenda(std::string_view legenda) const {
  for (const auto& i : itens_) {
    if (IguaisSemCaixa(i.legenda, legenda)) return i.valor;
  }
  return std::nullopt;
}

}  // namespace fw
