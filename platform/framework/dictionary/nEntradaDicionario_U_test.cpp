/*
 * Tests how dictionary text becomes entries, how a table column finds its entry, and how caption
 * and value lists are read and written. The tests parse small texts through Ler and check the
 * fields of the resulting TnEntradaDef, while the table of faulty texts goes through ErroDe, which
 * gives back the error message. Both helpers use one file name, which therefore shows up in the
 * origins and messages expected here. The last test loads the embedded dictionary through
 * TnDicionario::Instancia instead of a text.
 */
#include "nEntradaDicionario_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nDicionario_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/testsupport/nDicionarioTeste_U.h"

namespace fw {
namespace nEntradaDicionario_U_test {
namespace {

using ::testing::HasSubstr;

// The name given here is what origins are built from: an ENTRY on the text's first line has the
// origin "teste/e.tbl:1".
std::shared_ptr<const TnDicionario> Ler(std::string_view texto) { return teste::DicionarioDoTexto(texto, "teste/e.tbl"); }
std::string ErroDe(std::string_view texto) { return teste::ErroDoDicionario(texto, "teste/e.tbl"); }

// One entry per group of clauses, so that a clause read into the wrong field shows up as a failed
// expectation on that entry.
TEST(TnEntradaDicionarioTest, CadaClausulaDaEntrada) {
  auto d = Ler(R"X(ENTRY dicsimnao CHAR(1) "Sim/Não"
  VALUES "Sim=1" "Não=0"
  CONTROL CHECKBOX  DEFAULT '0'
END
ENTRY CODIGOFUNCCONTR INTEGER "&Contrato"
  HINT "Informe o contrato" REQUIRED UPPER READONLY HIDDEN
  LOOKUP TnRuvDMFuncContr TWIN TnRuvDCFuncContr KEYS "CODIGOEMPRESA;CODIGOFUNCCONTR"
  LOOKUPKEYS "CODIGOEMPRESA;CODIGOFUNCCONTR" RESULT "NOMEFUNC;CPFFUNC" MESSAGE "Contrato inválido!"
  FORMAT "000000" MASK "999999;0" MAXLENGTH 6
  EXPRESSION ENABLED "NOT VAZIO(CODIGOEMPRESA)" EXPRESSION value "1"
  DEFAULT EXPRESSION "PEGARMAXFUNCCONTR()"
END
ENTRY SEQ INTEGER AUTOINC MIN 10 MAX 99 HOUR 4 END
ENTRY PROCESSO VARCHAR(11) GROUP "Dados do Processo" END
ENTRY FILTRO SMALLINT group separator "Filtros" END
)X");
  // Declared as dicsimnao and found as DICSIMNAO; the next entry is looked up the other way round,
  // so names match whatever their case.
  const TnEntradaDef& s = d->Entrada("DICSIMNAO");
  EXPECT_EQ(s.tipo, (TnDefTipo{TnTipoCampo::FixedChar, 1}));
  EXPECT_EQ(s.label, "Sim/Não");
  EXPECT_EQ(s.nomesValores.Escrever(";"), "Sim=1;Não=0");
  EXPECT_EQ(s.controle, TnTipoControle::CheckBox);
  // The quotes of DEFAULT '0' are not part of the value. The flag below tells this literal from
  // the DEFAULT EXPRESSION form, which keeps its text in the same padrao field.
  EXPECT_EQ(s.padrao, "0");
  EXPECT_FALSE(s.padraoEhExpressao);
  EXPECT_EQ(s.origem, "teste/e.tbl:1");

  const TnEntradaDef& c = d->Entrada("codigofunccontr");
  EXPECT_EQ(c.hint, "Informe o contrato");
  // HIDDEN has no flag of its own: it turns visible off.
  EXPECT_TRUE(c.required && c.upperCase && c.readOnly && !c.visible);
  // LOOKUP fills cadastro and TWIN fills dataSetNome. KEYS and LOOKUPKEYS hold the same text in
  // this entry, so these checks would not notice the two being swapped.
  EXPECT_EQ(c.lookup.cadastro, "TnRuvDMFuncContr");
  EXPECT_EQ(c.lookup.dataSetNome, "TnRuvDCFuncContr");
  EXPECT_EQ(c.lookup.keyFields, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(c.lookup.lookupKeyFields, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(c.lookup.resultField, "NOMEFUNC;CPFFUNC");
  EXPECT_EQ(c.lookup.mensagemInvalido, "Contrato inválido!");
  EXPECT_EQ(c.displayFormat, "000000");
  EXPECT_EQ(c.editMask, "999999;0");
  EXPECT_EQ(c.maxLength, 6);
  EXPECT_EQ(c.Expressao(TnSlotExpressao::Enabled), "NOT VAZIO(CODIGOEMPRESA)");
  // The slot was written as "value" in lower case, so slot words, like names, are read in either
  // case.
  EXPECT_EQ(c.Expressao(TnSlotExpressao::Valor), "1");
  EXPECT_EQ(c.padrao, "PEGARMAXFUNCCONTR()");
  EXPECT_TRUE(c.padraoEhExpressao);

  // GROUP followed by a text gives a Quadro; the extra word SEPARATOR, here in lower case, gives a
  // Separador. An entry without the clause has an empty group.
  EXPECT_EQ(d->Entrada("PROCESSO").grupo, (TnGrupoCampo{"Dados do Processo", TnTipoGrupoCampo::Quadro}));
  EXPECT_EQ(d->Entrada("FILTRO").grupo, (TnGrupoCampo{"Filtros", TnTipoGrupoCampo::Separador}));
  EXPECT_TRUE(s.grupo.Vazio());

  const TnEntradaDef& q = d->Entrada("SEQ");
  EXPECT_TRUE(q.autoIncremento.ativo);
  EXPECT_EQ(q.autoIncremento.limiteInferior, 10);
  EXPECT_EQ(q.autoIncremento.limiteSuperior, 99);
  EXPECT_EQ(q.tipoHora, 4);
  // The two lookups differ on an unknown name: EncontrarEntrada returns null for callers that can
  // go on without the entry, and Entrada throws EnDicionario.
  EXPECT_EQ(d->EncontrarEntrada("NADA"), nullptr);
  EXPECT_THROW(d->Entrada("NADA"), EnDicionario);
  // The key setting has three states: no value when neither FIXEDKEY nor CHANGEABLEKEY is given,
  // otherwise false or true.
  EXPECT_FALSE(s.podeAlterarChave.has_value());
  EXPECT_TRUE(s.enabled && !s.opcional && s.restricao.empty());
}

// What modules used to set in code: key changes, enabling, optionality and
// the value's limits, each with the line it was given on.
TEST(TnEntradaDicionarioTest, ClausulasDeChaveHabilitacaoEFaixa) {
  auto d = Ler(R"X(ENTRY CODIGOTABINSS SMALLINT "Código"
  AUTOINC MIN 1 MAX 9999 FIXEDKEY
  RANGE MIN 1 MAX 9999 "Código da tabela inválido!"
END
ENTRY NUMEROLEI VARCHAR(12) CHANGEABLEKEY DISABLED OPTIONAL END
ENTRY FATOR NUMERIC(18,8) RANGE MIN -1.5 END
ENTRY SIMNAO CHAR(1) CONSTRAINT "x = '1' or x = '0'" "Valor lógico inválido!" END
)X");
  const TnEntradaDef& c = d->Entrada("CODIGOTABINSS");
  // An optional without a value is not equal to false, so this proves that FIXEDKEY was read and
  // not just that nothing was set.
  EXPECT_EQ(c.podeAlterarChave, false);
  EXPECT_EQ(c.faixa.minimo, "1");
  EXPECT_EQ(c.faixa.maximo, "9999");
  // The range is turned into constraint text over x: MIN 1 MAX 9999 becomes "x >= 1 AND x <=
  // 9999". RANGE and CONSTRAINT thus end up in the same restricao field.
  EXPECT_EQ(c.restricao, "x >= 1 AND x <= 9999");
  EXPECT_EQ(c.mensagemRestricao, "Código da tabela inválido!");
  EXPECT_EQ(c.OrigemClausula("RANGE"), "teste/e.tbl:3");
  EXPECT_EQ(c.OrigemClausula("AUTOINC"), "teste/e.tbl:2");
  EXPECT_EQ(c.OrigemClausula("VALUES"), "teste/e.tbl:1");  // not given: the ENTRY line

  const TnEntradaDef& n = d->Entrada("NUMEROLEI");
  EXPECT_EQ(n.podeAlterarChave, true);
  EXPECT_FALSE(n.enabled);
  EXPECT_TRUE(n.opcional);
  // With MIN alone there is a single comparison and no AND; without a message text the message
  // stays empty.
  EXPECT_EQ(d->Entrada("FATOR").restricao, "x >= -1.5");
  EXPECT_EQ(d->Entrada("FATOR").mensagemRestricao, "");
  EXPECT_EQ(d->Entrada("SIMNAO").restricao, "x = '1' or x = '0'");
  EXPECT_EQ(d->Entrada("SIMNAO").mensagemRestricao, "Valor lógico inválido!");
  // The range's text is a field constraint as datasets check it.
  const TnRestricaoCompilada faixa = CompilarRestricao(c.restricao, "CODIGOTABINSS");
  // Both limits belong to the range: 9999 passes, and so does -1.5 for FATOR below, while 0 and
  // -1.6 fall just outside.
  EXPECT_TRUE(faixa.Aceita(TnValor(std::int16_t{9999})));
  EXPECT_FALSE(faixa.Aceita(TnValor(std::int16_t{0})));
  EXPECT_TRUE(CompilarRestricao(d->Entrada("FATOR").restricao, "FATOR").Aceita(TnValor(TnDecimal::DeTexto("-1.5"))));
  EXPECT_FALSE(CompilarRestricao(d->Entrada("FATOR").restricao, "FATOR").Aceita(TnValor(TnDecimal::DeTexto("-1.6"))));
  EXPECT_TRUE(faixa.Aceita(TnValor::Nulo()));  // REQUIRED's business
  // A null is refused only when the text itself asks for it, as IS NOT NULL does here.
  EXPECT_FALSE(CompilarRestricao("x IS NOT NULL AND x >= 1", "C").Aceita(TnValor::Nulo()));
  // The first member is the minimum and the second the maximum; an empty string means no limit on
  // that side, and no limits at all give no constraint.
  EXPECT_EQ(TextoRestricaoFaixa({"", "10"}), "x <= 10");
  EXPECT_EQ(TextoRestricaoFaixa({}), "");
}

// A faulty dictionary text and a part of the message it must produce.
struct TnCasoErro {
  const char* texto;
  const char* mensagem;
};

class TnEntradaErroTest : public ::testing::TestWithParam<TnCasoErro> {};

// Compared as a substring, so the message may carry more text around the expected part.
TEST_P(TnEntradaErroTest, ErroNomeiaArquivoELinha) { EXPECT_THAT(ErroDe(GetParam().texto), HasSubstr(GetParam().mensagem)); }

INSTANTIATE_TEST_SUITE_P(
    Casos, TnEntradaErroTest,
    ::testing::Values(
        TnCasoErro{"ENTRY A SMALLINT\n  COLOR 1\nEND\n", "teste/e.tbl:2: cláusula desconhecida 'COLOR' na entrada A"},
        TnCasoErro{"ENTRY A SMALLINT\n  CONTROL RADIO\nEND\n", "teste/e.tbl:2: controle desconhecido 'RADIO'"},
        TnCasoErro{"ENTRY A SMALLINT\n  HOUR 5\nEND\n", "teste/e.tbl:2: HOUR deve ser 0, 4 ou 6"},
        TnCasoErro{"ENTRY A SMALLINT\n  DEFAULT 'x'\nEND\n", "teste/e.tbl:2: valor x não serve para uma coluna SMALLINT"},
        TnCasoErro{"ENTRY A SMALLINT\n  AUTOINC MIN 5 MAX 2\nEND\n", "teste/e.tbl:2: AUTOINC com MAX menor que MIN"},
        TnCasoErro{"ENTRY A SMALLINT\n  RANGE \"Fora!\"\nEND\n", "teste/e.tbl:2: esperado MIN ou MAX após RANGE"},
        TnCasoErro{"ENTRY A SMALLINT\n  RANGE MIN 'a'\nEND\n", "teste/e.tbl:2: esperado um número após RANGE MIN"},
        TnCasoErro{"ENTRY A SMALLINT\n  RANGE MIN 5 MAX 2\nEND\n", "teste/e.tbl:2: RANGE com MAX menor que MIN"},
        TnCasoErro{"ENTRY A SMALLINT\n  CONSTRAINT x\nEND\n",
                   "teste/e.tbl:2: esperado um texto entre aspas duplas após CONSTRAINT"},
        TnCasoErro{"ENTRY A SMALLINT\n  CONSTRAINT \"x > 0\"\n  RANGE MAX 9\nEND\n",
                   "teste/e.tbl:3: RANGE e CONSTRAINT na mesma entrada"},
        TnCasoErro{"ENTRY A SMALLINT\n  HINT semaspas\nEND\n", "teste/e.tbl:2: esperado um texto entre aspas duplas após HINT"},
        TnCasoErro{"ENTRY A SMALLINT\n  VALUES\nEND\n", "teste/e.tbl:2: esperado \"legenda=valor\" após VALUES"},
        TnCasoErro{"ENTRY A SMALLINT\n  MAXLENGTH 0\nEND\n", "teste/e.tbl:2: MAXLENGTH fora de 1..32765"},
        TnCasoErro{"ENTRY A SMALLINT\n  GROUP Processo\nEND\n", "teste/e.tbl:2: esperado um texto entre aspas duplas após GROUP"},
        TnCasoErro{"ENTRY A SMALLINT\n  GROUP SEPARATOR\nEND\n",
                   "teste/e.tbl:2: esperado um texto entre aspas duplas após GROUP SEPARATOR"},
        TnCasoErro{"ENTRY A SMALLINT\n  GROUP \" \"\nEND\n", "teste/e.tbl:2: GROUP sem legenda"},
        TnCasoErro{"ENTRY A VARCHR(3)\nEND\n", "teste/e.tbl:1: tipo desconhecido 'VARCHR(3)'"},
        TnCasoErro{"ENTRY 9A\nEND\n", "teste/e.tbl:1: esperado o nome da entrada"},
        TnCasoErro{"ENTRY A\n  LABEL \"x\"\n", "teste/e.tbl:1: ENTRY A sem END"},
        TnCasoErro{"ENTRY A\nTABLE T\n  X SMALLINT\n  KEY X\n", "teste/e.tbl:2: ENTRY A sem END"},
        TnCasoErro{"ENTRY A END\nENTRY a END\n", "Entrada A declarada duas vezes: teste/e.tbl:1 e teste/e.tbl:2"},
        TnCasoErro{"TABLE T\n  X SMALLINT ENTRY NENHUMA\n  KEY X\n",
                   "teste/e.tbl:2: entrada NENHUMA da coluna T.X não declarada"}));

// The order of choice is: the entry named on the column's line, then TABLE_COLUMN, then the bare
// column name.
TEST(TnEntradaDicionarioTest, ColunaLigadaAEntradaPorPrecedencia) {
  auto d = Ler(R"(ENTRY DATAINICIAL DATE "Data Inicial" END
ENTRY PERIODOAQUIS_DATAINICIAL DATE "Início Período Aquisitivo" END
ENTRY DICDATA DATE "Data" END
ENTRY CODIGOEMPRESA SMALLINT "Empresa" END
TABLE PERIODOAQUIS
  CODIGOEMPRESA SMALLINT
  DATAINICIAL DATE
  DATAFINAL DATE ENTRY DICDATA
  KEY CODIGOEMPRESA, DATAINICIAL
TABLE FERIAS
  CODIGOEMPRESA SMALLINT
  DATAINICIAL DATE
  PERIODOAQUIS_DATAINICIAL DATE ENTRY dicdata
  KEY CODIGOEMPRESA
)");
  struct Caso {
    const char *tabela, *coluna, *entrada;
  };
  // FERIAS.DATAINICIAL falls back to the bare name because no FERIAS_DATAINICIAL is declared.
  // SEMTABELA is no declared table, yet its column still finds an entry by its own name.
  for (const Caso& c : {Caso{"PERIODOAQUIS", "CODIGOEMPRESA", "CODIGOEMPRESA"},      // own name
                        Caso{"PERIODOAQUIS", "DATAINICIAL", "PERIODOAQUIS_DATAINICIAL"},  // qualified wins
                        Caso{"periodoaquis", "DATAFINAL", "DICDATA"},                // named on the line
                        Caso{"FERIAS", "DATAINICIAL", "DATAINICIAL"},
                        Caso{"FERIAS", "PERIODOAQUIS_DATAINICIAL", "DICDATA"},       // named beats own name
                        Caso{"SEMTABELA", "CODIGOEMPRESA", "CODIGOEMPRESA"}}) {
    const TnEntradaDef* e = d->EntradaDaColuna(c.tabela, c.coluna);
    // Must be an ASSERT: the next line dereferences the pointer.
    ASSERT_NE(e, nullptr) << c.tabela << "." << c.coluna;
    EXPECT_EQ(e->nome, c.entrada) << c.tabela << "." << c.coluna;
  }
  EXPECT_EQ(d->EntradaDaColuna("PERIODOAQUIS", "OUTRA"), nullptr);
}

TEST(TnNomesValoresTest, TresFormasNosDoisSentidos) {
  // The same three pairs are written with line breaks, bars and semicolons. Spaces around
  // separators and the equals sign, a carriage return and a trailing separator must leave no trace
  // in the result.
  const TnNomesValores esperado({{"Novo", "0"}, {"Enviado", "1"}, {"Calculado Parcial", "3"}});
  for (const char* texto : {"Novo=0\nEnviado=1\r\nCalculado Parcial=3\n", "Novo=0 | Enviado=1 | Calculado Parcial=3",
                            "Novo=0;Enviado=1; Calculado Parcial = 3;"}) {
    const TnNomesValores l = TnNomesValores::Ler(texto);
    EXPECT_EQ(l, esperado) << texto;
    EXPECT_EQ(TnNomesValores::Ler(l.Escrever()), esperado);
  }
  EXPECT_EQ(esperado.Escrever(" | "), "Novo=0 | Enviado=1 | Calculado Parcial=3");
  EXPECT_EQ(esperado.LegendaDoValor("1"), "Enviado");
  // Captions are found in any case; a caption or value that is not in the list gives nullopt, not
  // an empty string.
  EXPECT_EQ(esperado.ValorDaLegenda("calculado parcial"), "3");
  EXPECT_EQ(esperado.LegendaDoValor("9"), std::nullopt);
  EXPECT_EQ(esperado.ValorDaLegenda("Fechado"), std::nullopt);
  // An item without an equals sign is its own value, and only the first equals sign splits:
  // "B=x=y" gives B with the value "x=y".
  EXPECT_EQ(TnNomesValores::Ler("A;B=x=y").Itens(), (std::vector<TnNomeValor>{{"A", "A"}, {"B", "x=y"}}));
  EXPECT_TRUE(TnNomesValores::Ler("").Vazia());
}

// Every embedded file, the entries included, loads; the system's names are there.
TEST(TnEntradaDicionarioTest, EntradasEmbutidas) {
  auto d = TnDicionario::Instancia();
  const TnEntradaDef& s = d->Entrada("DICSIMNAO");
  EXPECT_EQ(s.nomesValores.LegendaDoValor("1"), "Sim");
  EXPECT_EQ(d->Entrada("TIPOALTERACAOESOCIAL").nomesValores.LegendaDoValor("4"), "Retificação Cadastral");
  EXPECT_TRUE(d->Entrada("SEQ").autoIncremento.ativo);
  EXPECT_EQ(d->Entrada("CODIGOCARGO").lookup.cadastro, "TnRuvDMCargo");
  // Uses the lookup that returns null, so a missing name is reported by itself and the loop goes
  // on to the others.
  for (const char* nome : {"DICVALOR", "DICDATAMESANO", "CODIGOAUTOCEP", "CODIGOEMPRESA", "CBO_CBO", "CFGCALCAUTOSEFIPRR"})
    EXPECT_NE(d->EncontrarEntrada(nome), nullptr) << nome;
}

}  // namespace
}  // namespace nEntradaDicionario_U_test
}  // namespace fw
