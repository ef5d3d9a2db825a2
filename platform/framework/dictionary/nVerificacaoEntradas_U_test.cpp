/*
 * Runs the entry checks on small declaration texts and compares the messages. Verificar puts the
 * entries under test in front of a fixed table, so line numbers count from the start of the entry
 * text, and the fixture registers the classes and the function that correct entries cite. One test
 * expects silence, a parameterized one expects exactly one problem per case, and the last two
 * cover unloaded libraries and an entry shared by several tables.
 */
#include "nVerificacaoEntradas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace fw {
namespace nVerificacaoEntradas_U_test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The table every case binds its entries to: A by the column's own name, X
// and N by "T_X" and "T_N".
constexpr std::string_view kTabela = R"(TABLE T
  A SMALLINT
  X CHAR(1)
  N VARCHAR(10)
  D DATE
  KEY A
)";

std::vector<TnProblemaEntrada> Verificar(std::string_view entradas, bool bibliotecas = true) {
  const std::string texto = std::string(entradas) + std::string(kTabela);
  // The source only views the local text, which outlives the call; the problems returned own their
  // strings.
  return VerificarEntradas({{"teste", "teste/v.tbl", texto}}, {.bibliotecasCarregadas = bibliotecas});
}

// Used as the failure message, so a wrong count shows which problems were found.
std::string Textos(const std::vector<TnProblemaEntrada>& problemas) {
  std::string r;
  for (const auto& p : problemas) r += p.Texto() + "\n";
  return r;
}

// The names given here are the ones the LOOKUP and TWIN clauses in the tests cite; changing one
// side alone makes correct entries fail.
const TnMetaClasse kClasse("TstCadastroVerificacao");
const TnMetaClasse kGemea("TstConsultaVerificacao");

// Registers before each test and takes the classes out afterwards, so the class registry is left
// as it was found.
class VerificacaoEntradasTest : public ::testing::Test {
 protected:
  VerificacaoEntradasTest() {
    nRegisterClasses({&kClasse, &kGemea});
    FieldExpressionFunctions().RegisterFunction("TSTFUNCAOVERIFICACAO",
                                                [](const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(1); });
  }
  ~VerificacaoEntradasTest() override { nUnRegisterClasses({&kClasse, &kGemea}); }
};

// Every clause, bound to the columns it fits: nothing to say.
TEST_F(VerificacaoEntradasTest, EntradasCorretasNaoTemProblemas) {
  // The raw string needs the X delimiter because the declarations contain a closing parenthesis
  // followed by a quote, which would end a plain one. SEMUSO reads a field no table has and still
  // passes: no column uses it, so there is no table to lack the field.
  const auto problemas = Verificar(R"X(ENTRY A SMALLINT "Código"
  VALUES "Um=1" "Dois=2" DEFAULT 1 AUTOINC MIN 1 MAX 9999 RANGE MIN 1 MAX 9999 "Código inválido!"
  FIXEDKEY LOOKUP TstCadastroVerificacao TWIN TstConsultaVerificacao KEYS "A;X" LOOKUPKEYS "CODIGO;TIPO"
  EXPRESSION ENABLED "IGUAL(X, '1')" EXPRESSION VALUE "TSTFUNCAOVERIFICACAO(A)"
END
ENTRY T_X "Sim/Não" VALUES "Sim=1" "Não=0" DEFAULT '0' CONSTRAINT "x = '1' or x = '0'" "Valor lógico inválido!" END
ENTRY T_N OPTIONAL DISABLED CHANGEABLEKEY DEFAULT EXPRESSION "COPY(X, 1, 1)" END
ENTRY NOMEADA "Nomeada" VALUES "Sim=S" "Não=N" END
TABLE OUTRA
  CODIGO SMALLINT
  SIMNAO CHAR(1) ENTRY NOMEADA
  KEY CODIGO
ENTRY D DEFAULT CURRENT_DATE END
ENTRY SEMUSO INTEGER EXPRESSION VISIBLE "IGUAL(QUALQUER, 1)" END
)X");
  EXPECT_THAT(problemas, IsEmpty()) << Textos(problemas);
}

// One declaration text and the message it must raise. Entries that span lines place the clause on
// a known line, so the expected number proves the clause is reported and not the start of the
// entry.
struct TnCasoProblema {
  const char* entradas;
  const char* problema;  // the one problem's text, or a part of it
};

// Derives from the fixture so that the cases also see the registered classes and function.
class ProblemaEntradaTest : public VerificacaoEntradasTest, public ::testing::WithParamInterface<TnCasoProblema> {};

TEST_P(ProblemaEntradaTest, UmProblemaNomeiaArquivoLinhaEEntrada) {
  const auto problemas = Verificar(GetParam().entradas);
  // The count is asserted first: a case that raises a second, unexpected problem fails even if the
  // first message matches, and the index below needs an element.
  ASSERT_EQ(problemas.size(), 1u) << Textos(problemas);
  EXPECT_THAT(problemas[0].Texto(), HasSubstr(GetParam().problema));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProblemaEntradaTest,
    ::testing::Values(
        // expressions
        TnCasoProblema{"ENTRY A\n  EXPRESSION ENABLED \"IGUAL(X, \"\nEND\n",
                       "teste/v.tbl:2: ENTRY A: EXPRESSION ENABLED: "},
        TnCasoProblema{"ENTRY A\n  EXPRESSION REQUIRED \"IGUAL(NADA, 1)\"\nEND\n",
                       "teste/v.tbl:2: ENTRY A: EXPRESSION REQUIRED: NADA não é coluna de T"},
        TnCasoProblema{"ENTRY A EXPRESSION VALUE \"FUNCAOQUENAOHA(X)\" END\n",
                       "teste/v.tbl:1: ENTRY A: EXPRESSION VALUE: "},
        TnCasoProblema{"ENTRY A\n  DEFAULT EXPRESSION \"IF(X, 1\"\nEND\n", "teste/v.tbl:2: ENTRY A: DEFAULT: "},
        TnCasoProblema{"ENTRY T_X CONSTRAINT \"x >= \" END\n", "teste/v.tbl:1: ENTRY T_X: CONSTRAINT: "},
        // classes and keys
        TnCasoProblema{"ENTRY A\n  LOOKUP TnNaoRegistrada\nEND\n",
                       "teste/v.tbl:2: ENTRY A: LOOKUP TnNaoRegistrada: classe não registrada"},
        TnCasoProblema{"ENTRY A LOOKUP TstCadastroVerificacao TWIN TnOutraNaoRegistrada END\n",
                       "teste/v.tbl:1: ENTRY A: TWIN TnOutraNaoRegistrada: classe não registrada"},
        TnCasoProblema{"ENTRY A\n  KEYS \"A;NADA\"\nEND\n", "teste/v.tbl:2: ENTRY A: KEYS: NADA não é coluna de T"},
        TnCasoProblema{"ENTRY A KEYS \"A;X\" LOOKUPKEYS \"CODIGO\" END\n",
                       "teste/v.tbl:1: ENTRY A: LOOKUPKEYS com 1 campos para 2 de KEYS"},
        // values against the entry's type and the bound columns'
        TnCasoProblema{"ENTRY SIMNAO SMALLINT\n  VALUES \"Sim=S\" \"Não=0\"\nEND\n",
                       "teste/v.tbl:2: ENTRY SIMNAO: VALUES \"Sim=S\": valor S não é um inteiro para SMALLINT"},
        TnCasoProblema{"ENTRY A VALUES \"Grande=70000\" END\n",
                       "ENTRY A: VALUES \"Grande=70000\": valor 70000 fora do limite de SMALLINT (coluna T.A, "
                       "teste/v.tbl:3)"},
        TnCasoProblema{"ENTRY A VALUES \"Um=01\" END\n",
                       "ENTRY A: VALUES \"Um=01\": valor 01 de uma coluna SMALLINT volta como 1 (coluna T.A"},
        TnCasoProblema{"ENTRY T_X\n  VALUES \"Sim=1\"\n  VALUES \"Talvez=22\"\nEND\n",
                       "teste/v.tbl:3: ENTRY T_X: VALUES \"Talvez=22\": texto '22' maior que CHAR(1) (coluna T.X, "
                       "teste/v.tbl:7)"},
        TnCasoProblema{"ENTRY D VALUES \"Natal=25/12\" END\n",
                       "ENTRY D: VALUES \"Natal=25/12\": valor '25/12' não é uma data"},
        // defaults
        TnCasoProblema{"ENTRY A\n  DEFAULT 'abc'\nEND\n",
                       "teste/v.tbl:2: ENTRY A: DEFAULT: valor abc não é um inteiro para SMALLINT (coluna T.A"},
        TnCasoProblema{"ENTRY T_N DEFAULT 'abcdefghijkl' END\n",
                       "ENTRY T_N: DEFAULT: texto 'abcdefghijkl' maior que VARCHAR(10) (coluna T.N"},
        TnCasoProblema{"ENTRY A DEFAULT CURRENT_DATE END\n", "ENTRY A: DEFAULT CURRENT_DATE numa coluna SMALLINT"},
        // numbering, range, contradictions
        TnCasoProblema{"ENTRY T_N\n  AUTOINC\nEND\n",
                       "teste/v.tbl:2: ENTRY T_N: AUTOINC numa coluna VARCHAR(10) (coluna T.N"},
        TnCasoProblema{"ENTRY A AUTOINC MIN 1 MAX 99999 END\n",
                       "ENTRY A: AUTOINC: 99999 fora do limite de SMALLINT (coluna T.A"},
        TnCasoProblema{"ENTRY T_X RANGE MIN 0 END\n", "ENTRY T_X: RANGE numa coluna CHAR(1) (coluna T.X"},
        TnCasoProblema{"ENTRY A\n  RANGE MIN 0.5 MAX 10 \"Fora!\"\nEND\n",
                       "teste/v.tbl:2: ENTRY A: RANGE: valor 0.5 não é um inteiro para SMALLINT"},
        TnCasoProblema{"ENTRY A REQUIRED\n  OPTIONAL\nEND\n",
                       "teste/v.tbl:2: ENTRY A: REQUIRED e OPTIONAL na mesma entrada"},
        // what the dictionary refuses whole
        TnCasoProblema{"ENTRY A\n  AUTOINC MIN 9 MAX 2\nEND\n", "teste/v.tbl:2: AUTOINC com MAX menor que MIN"},
        TnCasoProblema{"ENTRY A RANGE MIN 9 MAX 2 END\n", "teste/v.tbl:1: RANGE com MAX menor que MIN"},
        TnCasoProblema{"ENTRY A RANGE MIN 1 CONSTRAINT \"x < 5\" END\n",
                       "teste/v.tbl:1: RANGE e CONSTRAINT na mesma entrada"},
        TnCasoProblema{"TABLE W\n  C SMALLINT ENTRY NENHUMA\n  KEY C\n",
                       "teste/v.tbl:2: entrada NENHUMA da coluna W.C não declarada"}));

// Classes and functions belong to the plug-ins: before they are loaded an
// unknown one is not a problem, a malformed expression still is.
TEST_F(VerificacaoEntradasTest, SemBibliotecasClassesEFuncoesNaoSeDecidem) {
  // With the flag off, the two classes, the direct call and the name inside EXTERNO are all passed
  // over. Only the CLEAR expression remains, because its missing parenthesis is a syntax error and
  // not an unknown function.
  const auto problemas = Verificar(R"X(ENTRY A LOOKUP TnNaoRegistrada TWIN TnOutraNaoRegistrada
  EXPRESSION VALUE "FUNCAOQUENAOHA(X)" EXPRESSION ENABLED "EXTERNO('OUTRAQUENAOHA', [X])"
  EXPRESSION CLEAR "IGUAL(X"
END
)X",
                                   false);
  ASSERT_EQ(problemas.size(), 1u) << Textos(problemas);
  EXPECT_THAT(problemas[0].Texto(), HasSubstr("teste/v.tbl:3: ENTRY A: EXPRESSION CLEAR: "));
}

// An entry shared by two tables reads its names from both rows.
TEST_F(VerificacaoEntradasTest, EntradaDeVariasTabelasExigeAColunaEmTodas) {
  // The entry binds to CODIGO in all three tables by the column's name, while TIPO exists only in
  // U1.
  const auto problemas = VerificarEntradas({{"teste", "teste/w.tbl", R"X(ENTRY CODIGO EXPRESSION ENABLED "IGUAL(TIPO, 1)" END
TABLE U1
  CODIGO SMALLINT
  TIPO SMALLINT
  KEY CODIGO
TABLE U2
  CODIGO SMALLINT
  KEY CODIGO
TABLE U3
  CODIGO SMALLINT
  KEY CODIGO
)X"}});
  ASSERT_EQ(problemas.size(), 1u) << Textos(problemas);
  // Both lacking tables share one message, in the order they are declared, rather than giving a
  // problem each. The whole text is compared here, so its layout is fixed by this test.
  EXPECT_EQ(problemas[0].Texto(), "teste/w.tbl:1: ENTRY CODIGO: EXPRESSION ENABLED: TIPO não é coluna de U2, U3");
  EXPECT_EQ(problemas[0].entrada, "CODIGO");
  // The fields are checked apart from the text because callers can read them without parsing the
  // message.
  EXPECT_EQ(problemas[0].origem, "teste/w.tbl:1");
}

}  // namespace
}  // namespace nVerificacaoEntradas_U_test
}  // namespace fw
