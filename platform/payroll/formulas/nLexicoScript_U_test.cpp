#include "nLexicoScript_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/testsupport/nScriptTeste_U.h"

namespace payroll {
namespace nLexicoScript_U_test {

using namespace payroll::teste;

namespace {

using namespace teste;

TEST(LexicoScript, ComentariosETextosSaoLidos) {
  const TnCasoValor casos[] = {
      // comments of the three kinds
      {"// linha\n{ chaves\n} ResultadoValor := (* par *) 8 // fim", "8"},
      // texts: '' is a quote, #65 a character
      {"var s: String; begin s := 'It''s' + #65; ResultadoValor := Length(s) end", "5"},
  };
  ConferirValores(casos);
}

TEST(LexicoScript, ErrosTrazemProcedimentoLinhaEColuna) {
  const TnCasoErro casos[] = {
      {"ResultadoValor := 1 @", "caractere inesperado '@'", 1, 21},
      {"ResultadoValor := 12abc", "número inválido '12a'", 1, 19},
      {"ResultadoValor := 'abc", "texto sem a aspa de fecho", 1, 19},
      {"\n  { sem fecho", "comentário sem fecho", 2, 3},
  };
  ConferirErros(casos);
}

}  // namespace
}  // namespace nLexicoScript_U_test
}  // namespace payroll
