/*
 * Finds the cell references in a formula's text and rewrites them when rows are moved, inserted or
 * deleted. ReescreverReferencias scans the text once and hands each reference or range to a
 * callback, which changes it in place or returns false to have "#REF!" written. The three row
 * functions differ only in that callback. Rows are zero-based in TnReferencia and one-based in the
 * text.
 */
#include "nReferenciasFormula_U.h"

#include <cctype>

namespace report {

namespace {

bool EhLetra(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool EhDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
// Characters that continue a name: a reference is never part of a longer one.
bool EhDeNome(char c) { return EhLetra(c) || EhDigito(c) || c == '_' || c == '.' || c == '!'; }

// The address starting at `i`, its length in `tamanho`.
std::optional<TnReferencia> ReferenciaEm(std::string_view texto, std::size_t i, std::size_t& tamanho) {
  std::size_t j = i;
  if (j < texto.size() && texto[j] == '$') ++j;
  const std::size_t inicioLetras = j;
  while (j < texto.size() && EhLetra(texto[j])) ++j;
  const std::size_t letras = j - inicioLetras;
  if (letras == 0 || letras > 3) return std::nullopt;
  if (j < texto.size() && texto[j] == '$') ++j;
  const std::size_t inicioDigitos = j;
  while (j < texto.size() && EhDigito(texto[j])) ++j;
  if (j == inicioDigitos || j - inicioDigitos > 7) return std::nullopt;
  // A match that runs on into something longer is no reference: "LOG10(" is a function call and
  // "AB12C" a name.
  if (j < texto.size() && (EhDeNome(texto[j]) || texto[j] == '(' || texto[j] == '$')) return std::nullopt;
  auto ref = LerReferencia(texto.substr(i, j - i));
  if (ref) tamanho = j - i;
  return ref;
}

}  // namespace

int ColunaDeLetras(std::string_view letras) {
  if (letras.empty() || letras.size() > 3) return -1;
  int coluna = 0;
  for (char c : letras) {
    if (!EhLetra(c)) return -1;
    // Letters act as digits from 1 to 26 with no zero: "AB" gives 1 * 26 + 2 = 28, index 27 after
    // the final subtraction.
    coluna = coluna * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
  }
  return coluna - 1;
}

std::string LetrasDeColuna(int coluna) {
  std::string letras;
  // Taking 1 from n at each step makes up for the missing zero digit. Column 27 starts with n =
  // 28, which gives "B", then n = 1, which gives "A": "AB".
  for (int n = coluna + 1; n > 0; n = (n - 1) / 26) letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letras;
}

std::optional<TnReferencia> LerReferencia(std::string_view texto) {
  TnReferencia ref;
  std::size_t i = 0;
  if (i < texto.size() && texto[i] == '$') ref.colunaAbsoluta = true, ++i;
  const std::size_t inicioLetras = i;
  while (i < texto.size() && EhLetra(texto[i])) ++i;
  ref.coluna = ColunaDeLetras(texto.substr(inicioLetras, i - inicioLetras));
  if (ref.coluna < 0) return std::nullopt;
  if (i < texto.size() && texto[i] == '$') ref.linhaAbsoluta = true, ++i;
  // At most 7 digits keep the row number within an int.
  if (i == texto.size() || texto.size() - i > 7) return std::nullopt;
  int linha = 0;
  for (; i < texto.size(); ++i) {
    if (!EhDigito(texto[i])) return std::nullopt;
    linha = linha * 10 + (texto[i] - '0');
  }
  // Rows in the text start at 1, so "A0" is no address.
  if (linha < 1) return std::nullopt;
  ref.linha = linha - 1;
  return ref;
}

std::string EscreverReferencia(const TnReferencia& ref) {
  return (ref.colunaAbsoluta ? "$" : "") + LetrasDeColuna(ref.coluna) + (ref.linhaAbsoluta ? "$" : "") +
         std::to_string(ref.linha + 1);
}

std::string ReescreverReferencias(std::string_view formula, const TnMudancaReferencia& mudanca) {
  if (formula.empty() || formula[0] != '=') return std::string(formula);
  std::string saida;
  saida.reserve(formula.size());
  std::size_t i = 0;
  while (i < formula.size()) {
    const char c = formula[i];
    if (c == '"') {  // a text, its doubled quotes inside
      std::size_t j = i + 1;
      while (j < formula.size()) {
        if (formula[j] == '"') {
          // A doubled quote stands for a quote inside the text, so it does not end it. An unclosed
          // text runs to the end of the formula.
          if (j + 1 < formula.size() && formula[j + 1] == '"') {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
      saida.append(formula.substr(i, j - i));
      i = j;
      continue;
    }
    // A reference can start only where the character before does not belong to a name.
    const bool inicioDeNome = i == 0 || !EhDeNome(formula[i - 1]);
    std::size_t tamanho = 0;
    std::optional<TnReferencia> inicio;
    if (inicioDeNome && (c == '$' || EhLetra(c))) inicio = ReferenciaEm(formula, i, tamanho);
    if (!inicio) {
      if (EhLetra(c) || EhDigito(c) || c == '_') {  // the rest of a name or a number
        // The name is copied whole, so its inner letters and digits are not tried as references.
        std::size_t j = i;
        while (j < formula.size() && EhDeNome(formula[j])) ++j;
        saida.append(formula.substr(i, j - i));
        i = j;
      } else {
        saida += c;
        ++i;
      }
      continue;
    }
    std::size_t fimTamanho = 0;
    std::optional<TnReferencia> fim;
    // Without an address right after the colon, the first reference is handled alone and the colon
    // is copied on a later pass.
    if (i + tamanho < formula.size() && formula[i + tamanho] == ':')
      fim = ReferenciaEm(formula, i + tamanho + 1, fimTamanho);
    if (fim) {
      // A range is decided as a unit, so a lost one becomes a single "#REF!" instead of one at
      // each end.
      if (mudanca(*inicio, &*fim))
        saida += EscreverReferencia(*inicio) + ":" + EscreverReferencia(*fim);
      else
        saida += "#REF!";
      i += tamanho + 1 + fimTamanho;
    } else {
      saida += mudanca(*inicio, nullptr) ? EscreverReferencia(*inicio) : "#REF!";
      i += tamanho;
    }
  }
  return saida;
}

std::string MoverReferenciasRelativas(std::string_view formula, int deslocamento) {
  return ReescreverReferencias(formula, [deslocamento](TnReferencia& inicio, TnReferencia* fim) {
    for (TnReferencia* r : {&inicio, fim}) {
      if (!r || r->linhaAbsoluta) continue;
      r->linha += deslocamento;
      // A reference pushed above the first row is lost: "=B3" moved by -5 would need index -3.
      if (r->linha < 0) return false;
    }
    return true;
  });
}

std::string InserirLinhasNasReferencias(std::string_view formula, int linha, int quantidade) {
  return ReescreverReferencias(formula, [linha, quantidade](TnReferencia& inicio, TnReferencia* fim) {
    for (TnReferencia* r : {&inicio, fim})
      if (r && r->linha >= linha) r->linha += quantidade;
    return true;
  });
}

std::string ExcluirLinhasDasReferencias(std::string_view formula, int linha, int quantidade) {
  const int ultima = linha + quantidade - 1;
  return ReescreverReferencias(formula, [linha, ultima, quantidade](TnReferencia& inicio, TnReferencia* fim) {
    auto dentro = [&](const TnReferencia& r) { return r.linha >= linha && r.linha <= ultima; };
    auto mover = [&](TnReferencia& r) {
      if (r.linha > ultima) r.linha -= quantidade;
    };
    if (!fim) {
      if (dentro(inicio)) return false;
      mover(inicio);
      return true;
    }
    // A range may be written bottom first, as in "A10:A1"; the pointers find its upper and lower
    // ends without changing the written order.
    TnReferencia* alto = inicio.linha <= fim->linha ? &inicio : fim;
    TnReferencia* baixo = alto == &inicio ? fim : &inicio;
    // Has to come before the two adjustments below, which assume that one end survives.
    if (dentro(*alto) && dentro(*baixo)) return false;
    if (dentro(*alto)) alto->linha = ultima + 1;  // what remains starts after the deleted rows
    // The upper end then lies above `linha`, so this cannot go below zero. Deleting indexes 2 and
    // 3 turns "A1:A4" into "A1:A2".
    if (dentro(*baixo)) baixo->linha = linha - 1;
    // An upper end set to `ultima + 1` is moved here to `linha`: with indexes 2 and 3 deleted,
    // "A3:A6" becomes "A3:A4".
    mover(*alto);
    mover(*baixo);
    return true;
  });
}

}  // namespace report
