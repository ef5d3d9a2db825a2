#pragma once
// Cell references of a formula text ("A1", "$A$1", "B$3", "A1:C3"): parsing
// an address and rewriting the references of a formula when its rows move.
// Texts between double quotes are left alone; a name followed by "(" is a
// function, never a reference.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace report {

// A cell address; rows and columns zero-based, each with its "$".
struct TnReferencia {
  int linha = 0;
  int coluna = 0;
  bool linhaAbsoluta = false;
  bool colunaAbsoluta = false;
};

// "A" -> 0, "Z" -> 25, "AA" -> 26; -1 for a text that is not column letters.
int ColunaDeLetras(std::string_view letras);
std::string LetrasDeColuna(int coluna);
// "$B$3" -> {2, 1, true, true}; nothing for a text that is not an address.
std::optional<TnReferencia> LerReferencia(std::string_view texto);
// {2, 1} -> "B3", with the "$" parts it carries.
std::string EscreverReferencia(const TnReferencia& ref);

// What becomes of a reference (or a range's ends, `fim` set): the rewriter
// writes back what the function leaves in them, or "#REF!" in place of the
// whole reference or range when it returns false.
using TnMudancaReferencia = std::function<bool(TnReferencia& inicio, TnReferencia* fim)>;
// The formula with each reference rewritten; a text not starting with "="
// is returned as it is.
std::string ReescreverReferencias(std::string_view formula, const TnMudancaReferencia& mudanca);

// The three moves of the row operations.
// A block copied `deslocamento` rows away: relative rows move, "$" rows stay.
std::string MoverReferenciasRelativas(std::string_view formula, int deslocamento);
// `quantidade` rows inserted before row `linha`: every reference at or below it moves down.
std::string InserirLinhasNasReferencias(std::string_view formula, int linha, int quantidade);
// Rows `linha` to `linha + quantidade - 1` deleted: references into them
// become "#REF!" (a range keeps what remains of it), those below move up.
std::string ExcluirLinhasDasReferencias(std::string_view formula, int linha, int quantidade);

}  // namespace report
