#pragma once
// The lexer of procedure scripts: names, numbers, texts and symbols, each at
// its line and column; blanks and the three kinds of comment are skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nErroScript_U.h"

namespace payroll::script {

enum class TnToken : std::uint8_t {
  Nome, Numero, Texto, Fim, Atribuir, Mais, Menos, Vezes, Barra, AbreP, FechaP, Virgula, PontoVirgula,
  DoisPontos, Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual, Ponto, PontoPonto
};

struct TnLexema {
  TnToken tipo;
  TnPos pos;
  std::string texto;  // the name, the number's digits, the text's content or the symbol
};

// The whole text as lexemes, the last of kind Fim. Throws ErroScript for a
// character, number, text or comment that does not lex.
std::vector<TnLexema> LerLexemasScript(std::string_view texto);

}  // namespace payroll::script
