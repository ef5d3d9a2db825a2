/*
 * Drives a lexical reader through a small subclass whose error hook throws a plain struct, so a
 * test can compare the exact offset and message of a failure. The single-token tests call the
 * reader's own methods and then look at where the cursor stopped. A second subclass supplies a
 * punctuation table and one symbol of its own to split a whole text into lexemes. The last tests
 * cover the helpers that turn a byte offset into a character position and quote the text in a
 * message.
 */
#include "nLeitorLexico_U.h"

#include "platform/framework/values/nTexto_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace fw {
namespace nLeitorLexico_U_test {
namespace {

// Not derived from std::exception: a handler for standard exceptions lets it pass, and a standard
// exception raised while reading is not mistaken for it in ErroAoLer.
struct EnTeste {
  std::size_t offset;
  std::string problema;
};

bool InicioSimples(char c) { return EhLetra(c) || c == '_'; }
bool ParteSimples(char c) { return InicioSimples(c) || EhDigito(c); }
bool ParteComPonto(char c) { return ParteSimples(c) || c == '.'; }

class TnLeitorTeste : public TnLeitorLexico {
 public:
  // Only the rule for the characters after the first can be replaced; a name starts with a letter
  // or '_' either way.
  explicit TnLeitorTeste(std::string_view texto, TnClasseCaractere parte = ParteSimples)
      : TnLeitorLexico(texto, {InicioSimples, parte}) {}

 protected:
  void LancarErro(std::size_t offset, const std::string& problema) const override {
    throw EnTeste{offset, problema};
  }
};

// Runs a reader from the first non-blank character; the error, if any.
template <class F>
std::optional<EnTeste> ErroAoLer(std::string_view texto, F ler) {
  TnLeitorTeste leitor(texto);
  leitor.PularBrancos();
  try {
    ler(leitor);
  } catch (const EnTeste& e) {
    return e;
  }
  return std::nullopt;
}

struct TnCasoNumero {
  std::string_view texto;
  std::string lido;      // empty: it fails
  std::size_t posicao;   // where the cursor stops, or where the error points
  std::string problema;
};

TEST(LeitorLexico, LerNumeroLeAteOSeparadorOuRecusaNoInicioDoNumero) {
  // The error points at the start of the number, not at the character that spoils it: in "  12abc"
  // the 'a' is at 4 but the offset is 2. The message quotes the number up to and including that
  // character, hence '12a' and '1.2.'.
  const TnCasoNumero casos[] = {
      {"12", "12", 2, ""},
      {"3.25 + 1", "3.25", 4, ""},
      {"7,8", "7", 1, ""},
      {"  0)", "0", 3, ""},
      {"  1.", "", 2, "número inválido: esperados dígitos depois do ponto"},
      {"  1.x", "", 2, "número inválido: esperados dígitos depois do ponto"},
      {"  12abc", "", 2, "número inválido '12a'"},
      {"  1.2.3", "", 2, "número inválido '1.2.'"},
      {"  4_", "", 2, "número inválido '4_'"},
  };
  for (const auto& caso : casos) {
    std::string lido;
    std::size_t posicao = 0;
    // When LerNumero throws, neither assignment takes place, so lido stays empty as the failing
    // rows expect and the offset is taken from the error instead.
    const auto erro = ErroAoLer(caso.texto, [&](TnLeitorTeste& l) {
      lido = l.LerNumero();
      posicao = l.Posicao();
    });
    EXPECT_EQ(erro ? erro->offset : posicao, caso.posicao) << caso.texto;
    EXPECT_EQ(erro ? erro->problema : "", caso.problema) << caso.texto;
    EXPECT_EQ(lido, caso.lido) << caso.texto;
  }
}

TEST(LeitorLexico, LerNomeSegueARegraDaLinguagem) {
  TnLeitorTeste simples("T.CAMPO1 x");
  EXPECT_EQ(simples.LerNome(), "T");
  EXPECT_EQ(simples.Atual(), '.');

  // The same text under the rule that admits a dot: the name now runs over all 8 bytes of
  // "T.CAMPO1" and stops at the blank.
  TnLeitorTeste comPonto("T.CAMPO1 x", ParteComPonto);
  EXPECT_EQ(comPonto.LerNome(), "T.CAMPO1");
  EXPECT_EQ(comPonto.Posicao(), 8U);
  EXPECT_TRUE(comPonto.IniciaNome('_'));
  EXPECT_FALSE(comPonto.IniciaNome('1'));
}

TEST(LeitorLexico, LerTextoJuntaAspasDobradasEAceitaOsDoisTiposDeAspa) {
  TnLeitorTeste simples("'it''s' resto");
  EXPECT_EQ(simples.LerTexto(), "it's");
  // Seven bytes of source give four characters of text: the two outer quotes and one of the
  // doubled pair are dropped, and the cursor stands after the closing quote.
  EXPECT_EQ(simples.Posicao(), 7U);

  TnLeitorTeste duplas("\"a 'b'\"");
  EXPECT_EQ(duplas.LerTexto(), "a 'b'");
  EXPECT_TRUE(duplas.NoFim());
}

TEST(LeitorLexico, LerTextoSemAspaDeFechoFalhaNaAspaDeAbertura) {
  // In the second text the final two quotes count as one quote inside the text, so nothing closes
  // it. Two blanks lead each text, which puts the opening quote at 2.
  for (std::string_view texto : {"  'aberto", "  'termina em aspa dobrada''", "  \""}) {
    const auto erro = ErroAoLer(texto, [](TnLeitorTeste& l) { l.LerTexto(); });
    ASSERT_TRUE(erro) << texto;
    EXPECT_EQ(erro->offset, 2U) << texto;
    EXPECT_EQ(erro->problema, "texto sem a aspa de fecho") << texto;
  }
}

TEST(LeitorLexico, PularBrancosELerEnquantoMovemOCursor) {
  TnLeitorTeste leitor(" \t\n<>= x");
  leitor.PularBrancos();
  EXPECT_EQ(leitor.Posicao(), 3U);
  EXPECT_EQ(leitor.LerEnquanto([](char c) { return c == '<' || c == '>' || c == '='; }), "<>=");
  leitor.PularBrancos();
  EXPECT_EQ(leitor.Atual(), 'x');
  leitor.Avancar();
  EXPECT_TRUE(leitor.NoFim());
  // At the end of the text the reader gives back an empty run, although the predicate would accept
  // letters.
  EXPECT_EQ(leitor.LerEnquanto(EhLetra), "");
}

enum class TnTokenTeste { Nome, Numero, Texto, Virgula, Seta, Fim };
using TnLexemaTeste = TnLexemaDe<TnTokenTeste>;
constexpr TnPontuacao<TnTokenTeste> kVirgula[] = {{',', TnTokenTeste::Virgula}};

class TnLexerTeste : public TnLeitorTeste {
 public:
  using TnLeitorTeste::TnLeitorTeste;
  // "->" is this language's own symbol.
  std::vector<TnLexemaTeste> Ler() {
    // The function is offered a character and either declines it with nullopt, leaving the cursor
    // alone, or consumes the symbol itself. The offset subtracts 2 because the cursor has already
    // moved past "->". A '-' that ends the text is declined too, since substr then yields one
    // character.
    return LerLexemas<TnTokenTeste>(kVirgula, [this](char c) -> std::optional<TnLexemaTeste> {
      if (c != '-' || Texto().substr(Posicao(), 2) != "->") return std::nullopt;
      Avancar(2);
      return TnLexemaTeste{TnTokenTeste::Seta, Posicao() - 2, "->"};
    });
  }
};

TEST(LeitorLexico, LerLexemasSeparaOTextoTodoETerminaEmFim) {
  const std::vector<TnLexemaTeste> lexemas = TnLexerTeste(" a1,2.5 ->'x''y'").Ler();
  // Offsets count bytes of the source, while the text is the value read: the quoted lexeme starts
  // at its opening quote, 10, takes six bytes and yields x'y, so Fim stands at 16.
  const std::vector<std::tuple<TnTokenTeste, std::size_t, std::string>> esperados = {
      {TnTokenTeste::Nome, 1, "a1"},  {TnTokenTeste::Virgula, 3, ","}, {TnTokenTeste::Numero, 4, "2.5"},
      {TnTokenTeste::Seta, 8, "->"}, {TnTokenTeste::Texto, 10, "x'y"}, {TnTokenTeste::Fim, 16, ""}};
  ASSERT_EQ(lexemas.size(), esperados.size());
  for (std::size_t i = 0; i < lexemas.size(); ++i)
    EXPECT_EQ(std::tie(lexemas[i].tipo, lexemas[i].offset, lexemas[i].texto), esperados[i]) << i;
  EXPECT_EQ(TnLexerTeste("   ").Ler().front().tipo, TnTokenTeste::Fim);
}

TEST(LeitorLexico, LerLexemasRecusaCaractereQueALinguagemNaoTem) {
  for (std::string_view texto : {"a - b", "a ; b"}) {
    try {
      TnLexerTeste(texto).Ler();
      // Records the failure without leaving the test, so the second text is still tried.
      ADD_FAILURE() << texto;
    } catch (const EnTeste& e) {
      EXPECT_EQ(e.offset, 2U);
      EXPECT_EQ(e.problema, "caractere inesperado '" + std::string(1, texto[2]) + "'");
    }
  }
}

TEST(LeitorLexico, ClassesDeCaractere) {
  EXPECT_TRUE(EhLetra('a') && EhLetra('Z'));
  // Bytes from 0x80 up are negative where char is signed; the classes must still refuse them.
  EXPECT_FALSE(EhLetra('1') || EhLetra('_') || EhLetra('\xC3'));
  EXPECT_TRUE(EhDigito('0') && EhDigito('9'));
  EXPECT_FALSE(EhDigito('a') || EhDigito('\xB9'));
  EXPECT_TRUE(EhBranco(' ') && EhBranco('\t') && EhBranco('\n'));
  EXPECT_FALSE(EhBranco('x') || EhBranco('\xA0'));
  EXPECT_TRUE(EhByteNaoASCII('\xC3') && EhByteNaoASCII('\xA7'));
  EXPECT_FALSE(EhByteNaoASCII('z'));
}

TEST(LeitorLexico, PosicaoContaCaracteresAPartirDeUm) {
  const std::string_view texto = "ação = x";  // ç and ã take two bytes each
  EXPECT_EQ(PosicaoEmCaracteres(texto, 0), 1U);
  // The '=' is at byte 7, because four letters take six bytes and a blank follows, yet it is the
  // sixth character. An offset past the end gives the same position as the end itself, 9.
  EXPECT_EQ(PosicaoEmCaracteres(texto, texto.find('=')), 6U);
  EXPECT_EQ(PosicaoEmCaracteres(texto, texto.size()), 9U);
  EXPECT_EQ(PosicaoEmCaracteres(texto, texto.size() + 10), 9U);
}

// LancarNaPosicao builds the exception from the text, the position already counted in characters,
// and the problem, so this constructor must accept them in that order.
struct EnComPosicao : std::runtime_error {
  EnComPosicao(std::string texto, std::size_t posicao, const std::string& problema)
      : std::runtime_error(MensagemErroPosicao("no teste", texto, posicao, problema)), posicao(posicao) {}
  std::size_t posicao;
};

TEST(LeitorLexico, LancarNaPosicaoNomeiaTextoEPosicaoEmCaracteres) {
  const std::string_view texto = "é 1.";
  try {
    LancarNaPosicao<EnComPosicao>(texto, texto.find('1'), "número inválido");
    FAIL() << "nada foi lançado";
  } catch (const EnComPosicao& e) {
    EXPECT_EQ(e.posicao, 3U);
    EXPECT_STREQ(e.what(), "Erro no teste \"é 1.\", posição 3: número inválido");
  }
}

// A long text is quoted 200 characters at most, around the fault, "..."
// where it was cut: a pasted page does not come back whole in the message.
TEST(LeitorLexico, MensagemCitaNoMaximo200CaracteresEmVoltaDaPosicao) {
  // Cuts out what stands between the first quote and the last one followed by the position, so a
  // quote inside the cited text would not end it early.
  const auto citado = [](const std::string& mensagem) {
    const std::size_t de = mensagem.find('"') + 1;
    return mensagem.substr(de, mensagem.rfind("\", posição") - de);
  };
  const std::string curto(200, 'a');
  EXPECT_EQ(citado(MensagemErroPosicao("no filtro", curto, 5, "x")), curto);
  // 1000 characters with '#' as number 501. The window of 200 takes 100 before it, the '#' and 99
  // after; near either end it slides inward, stays 200 long and has "..." on the cut side only.
  const std::string longo = std::string(500, 'a') + "#" + std::string(499, 'b');
  const std::string noMeio = citado(MensagemErroPosicao("no filtro", longo, 501, "caractere inválido"));
  EXPECT_EQ(noMeio, "..." + std::string(100, 'a') + "#" + std::string(99, 'b') + "...");
  EXPECT_EQ(citado(MensagemErroPosicao("no filtro", longo, 1, "x")), std::string(200, 'a') + "...");
  EXPECT_EQ(citado(MensagemErroPosicao("no filtro", longo, 1000, "x")), "..." + std::string(200, 'b'));
  std::string acentos;
  for (int i = 0; i < 300; ++i) acentos += "ç";
  const std::string cortado = citado(MensagemErroPosicao("no filtro", acentos, 1, "x"));
  EXPECT_EQ(ContarCaracteresUTF8(cortado), 203U);  // whole characters, and the "..."
}

}  // namespace
}  // namespace nLeitorLexico_U_test
}  // namespace fw
