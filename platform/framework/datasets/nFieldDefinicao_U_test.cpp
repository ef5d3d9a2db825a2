/*
 * Checks how a field definition is built from a table column and its dictionary entry, how it
 * survives a second application of an entry, and how values and masked texts are laid out. The
 * definition tests share a fixture that builds a small dictionary from the declarations below and
 * read columns from it through DefinicaoDaColuna. They then change a definition through its
 * setters, call AplicarEntrada and look at what stayed. The formatting and mask tests need no
 * dictionary: they run tables of inputs and expected texts through the free functions.
 */
#include "nFieldDefinicao_U.h"

#include <gtest/gtest.h>

namespace fw {
namespace nFieldDefinicao_U_test {
namespace {

// A column reaches its entry in three ways here. VALOR names DICVALOR outright, SEQ, STATUS and
// CODIGOFUNCCONTR share their entry's name, and OBS, ITEM and NOTA match an entry named after
// table and column, as in LANCAMENTO_ITEM. The expected values below depend on details of this
// text: NUMERIC(15,2) against the entry's NUMERIC(18,2), for one, is what shows whose type wins.
constexpr std::string_view kDeclaracoes = R"X(ENTRY DICVALOR NUMERIC(18,2) "Valor" FORMAT "#,##0.00" END
ENTRY SEQ INTEGER "Sequência" REQUIRED AUTOINC MIN 1 MAX 9999 END
ENTRY CODIGOFUNCCONTR INTEGER "&Contrato"
  HINT "Contrato do empregado" HIDDEN
  LOOKUP TnRuvDMFuncContr TWIN TnRuvDCFuncContr RESULT "NOMEFUNC;CPFFUNC"
  KEYS "CODIGOEMPRESA;CODIGOFUNCCONTR" MESSAGE "Contrato inválido!"
  EXPRESSION ENABLED "NOT VAZIO(CODIGOEMPRESA)"
END
ENTRY STATUS SMALLINT "Status" VALUES "Novo=0" "Enviado=1" CONTROL COMBO DEFAULT 0 END
ENTRY LANCAMENTO_ITEM "Item" CHANGEABLEKEY RANGE MIN 1 MAX 999 "Item inválido!" END
ENTRY LANCAMENTO_NOTA OPTIONAL DISABLED CONSTRAINT "x <> 'X'" GROUP SEPARATOR "Situação" END
ENTRY LANCAMENTO_OBS GROUP "Observações" END
TABLE LANCAMENTO
  CODIGOEMPRESA SMALLINT
  CODIGOFUNCCONTR INTEGER "Empregado"
  SEQ INTEGER
  VALOR NUMERIC(15,2) NOT NULL ENTRY DICVALOR
  STATUS SMALLINT
  OBS VARCHAR(40)
  ITEM SMALLINT
  NOTA VARCHAR(40) NOT NULL
  KEY CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ITEM
ENTRY DICDATA DATE "Data" CONTROL DATE FORMAT "dd/mm/yyyy" END
ENTRY DICMES DATE "Mês" CONTROL MONTHYEAR END
TABLE PERIODO
  COMPETENCIA DATE
  COMPETFINAL DATE ENTRY DICDATA
  INICIO DATE ENTRY DICMES
  DATAPGTO DATE
  COMPETNUM SMALLINT
  KEY COMPETENCIA
)X";

// GoogleTest makes a new fixture object for each test, so the dictionary is built again every time
// and no test sees another's definitions.
class TnFieldDefinicaoTest : public ::testing::Test {
 protected:
  std::shared_ptr<const TnDicionario> d_ = TnDicionario::Montar({{"teste", "teste/f.tbl", kDeclaracoes}});
  // Returns a separate definition by value, so a test can change one and still ask for an
  // unchanged one of the same column.
  TnFieldDefinicao Def(std::string_view coluna) { return DefinicaoDaColuna(*d_, "LANCAMENTO", coluna); }
};

// A cell of a rows-by-columns grid: none until the module sets it, then
// kept through a re-application of the entry.
TEST_F(TnFieldDefinicaoTest, PosicaoNaGrade) {
  TnFieldDefinicao v = Def("VALOR");
  EXPECT_TRUE(v.PosicaoGrade().Vazia());
  // The two numbers are the row's and then the column's: row 0, column 2.
  v.SetPosicaoGrade({"grid", "Saldo Anterior", "Valor Provisão", 0, 2});
  EXPECT_TRUE(v.EhFixa("PosicaoGrade"));
  AplicarEntrada(v, d_->Entrada("DICVALOR"));
  EXPECT_FALSE(v.PosicaoGrade().Vazia());
  EXPECT_EQ(v.PosicaoGrade().grade, "grid");
  EXPECT_EQ(v.PosicaoGrade().linha, "Saldo Anterior");
  EXPECT_EQ(v.PosicaoGrade().coluna, "Valor Provisão");
  EXPECT_EQ(v.PosicaoGrade().numeroColuna, 2);
  // Setting an empty position clears the cell, but it goes through Fixar like any other value, so
  // the property stays marked as fixed.
  v.SetPosicaoGrade({});
  EXPECT_TRUE(v.PosicaoGrade().Vazia());
}

// A field's group comes from its column's entry, or from the module, which
// a re-application of the entry then keeps.
TEST_F(TnFieldDefinicaoTest, GrupoDoCampo) {
  // GROUP with a caption alone gives a box (Quadro); the word SEPARATOR before the caption gives a
  // Separador.
  EXPECT_EQ(Def("OBS").Grupo(), (TnGrupoCampo{"Observações", TnTipoGrupoCampo::Quadro}));
  EXPECT_EQ(Def("NOTA").Grupo(), (TnGrupoCampo{"Situação", TnTipoGrupoCampo::Separador}));
  EXPECT_TRUE(Def("VALOR").Grupo().Vazio());
  TnFieldDefinicao obs = Def("OBS");
  obs.SetGrupo({"Outros", TnTipoGrupoCampo::Separador});
  EXPECT_TRUE(obs.EhFixa("Grupo"));
  AplicarEntrada(obs, d_->Entrada("LANCAMENTO_OBS"));
  EXPECT_EQ(obs.Grupo(), (TnGrupoCampo{"Outros", TnTipoGrupoCampo::Separador}));
  // The counterpart of the case above: nothing marked Grupo on this definition, so an entry that
  // carries a group does change it.
  TnFieldDefinicao valor = Def("VALOR");
  AplicarEntrada(valor, d_->Entrada("LANCAMENTO_OBS"));
  EXPECT_EQ(valor.Grupo().legenda, "Observações");
}

TEST_F(TnFieldDefinicaoTest, ColunaMaisEntrada) {
  // Column names are found whatever their case, and the definition keeps the declared spelling,
  // VALOR.
  const TnFieldDefinicao v = Def("valor");
  EXPECT_EQ(v.FieldName(), "VALOR");
  EXPECT_EQ(v.NomeEntrada(), "DICVALOR");
  EXPECT_EQ(v.Tipo(), (TnDefTipo{TnTipoCampo::FMTBCD, 0, 15, 2}));  // the column's, not the entry's
  EXPECT_TRUE(v.Required());
  EXPECT_EQ(v.DisplayLabel(), "Valor");
  EXPECT_EQ(v.DisplayFormat(), "#,##0.00");

  const TnFieldDefinicao c = Def("CODIGOFUNCCONTR");
  EXPECT_EQ(c.DisplayLabel(), "Empregado");  // the column's caption is more specific
  // The entry's label is kept raw, accelerator included, even though the column's caption is the
  // one displayed.
  EXPECT_EQ(c.LabelDicionario(), "&Contrato");
  EXPECT_FALSE(c.Visible());
  EXPECT_TRUE(c.EhChave());
  EXPECT_FALSE(c.PodeAlterarChave());
  EXPECT_EQ(c.LinkLookupCadastro(), "TnRuvDMFuncContr");
  EXPECT_EQ(c.LinkLookupDataSetNome(), "TnRuvDCFuncContr");
  EXPECT_EQ(c.LinkKeyFields(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(c.LinkLookupKeyFields(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(c.LinkLookupResultField(), "NOMEFUNC;CPFFUNC");
  EXPECT_EQ(c.MensagemValorInvalido(), "Contrato inválido!");
  EXPECT_EQ(c.Expressao(TnSlotExpressao::Enabled), "NOT VAZIO(CODIGOEMPRESA)");

  const TnFieldDefinicao s = Def("SEQ");
  EXPECT_TRUE(s.AutoIncrementar().ativo);
  EXPECT_EQ(s.AutoIncrementar().limiteSuperior, 9999);
  EXPECT_FALSE(s.PodeAlterarChave());  // a key column, nothing said

  const TnFieldDefinicao st = Def("STATUS");
  EXPECT_EQ(st.TipoControle(), TnTipoControle::Combo);
  // The declaration writes caption=value, so looking up the value "1" in "Enviado=1" gives the
  // caption.
  EXPECT_EQ(st.NomesValores().LegendaDoValor("1"), "Enviado");
  EXPECT_EQ(st.ValorPadrao(), "0");

  const TnFieldDefinicao o = Def("OBS");  // no entry
  // With no caption from the column or a label from an entry, the field's own name is shown.
  EXPECT_EQ(o.DisplayLabel(), "OBS");
  EXPECT_EQ(o.MaxLength(), 40);
  EXPECT_EQ(o.LinkKeyFields(), "OBS");
  EXPECT_FALSE(o.TemLookup());
  EXPECT_TRUE(o.Enabled());
  EXPECT_EQ(o.Restricao(), "");

  const TnFieldDefinicao i = Def("ITEM");
  EXPECT_TRUE(i.EhChave());
  // CHANGEABLEKEY in the entry overrides the rule seen with SEQ, that a key column's value may not
  // change once saved.
  EXPECT_TRUE(i.PodeAlterarChave());
  // RANGE MIN 1 MAX 999 is turned into a filter text over x, the same form a CONSTRAINT gives
  // directly, as NOTA shows below.
  EXPECT_EQ(i.Restricao(), "x >= 1 AND x <= 999");
  EXPECT_EQ(i.MensagemRestricao(), "Item inválido!");

  const TnFieldDefinicao n = Def("NOTA");
  EXPECT_FALSE(n.Required());  // NOT NULL, but OPTIONAL
  EXPECT_FALSE(n.Enabled());
  EXPECT_EQ(n.Restricao(), "x <> 'X'");
  EXPECT_EQ(n.MensagemRestricao(), "");
  EXPECT_THROW(DefinicaoDaColuna(*d_, "NAOEXISTE", "X"), EnDicionario);
}

// One format per kind of date: a competence (a date column named COMPET...,
// or one declared MONTHYEAR) is a month, unless its entry says otherwise.
TEST_F(TnFieldDefinicaoTest, CompetenciaEhMesEAno) {
  struct Caso {
    const char* coluna;
    TnTipoControle controle;
    const char* formato;
  };
  // COMPETENCIA becomes a month by its name alone. COMPETFINAL has the same prefix, but DICDATA
  // asks for DATE and wins. INICIO gets the month format from MONTHYEAR, though DICMES gives no
  // FORMAT. DATAPGTO has neither name nor entry to go by, and COMPETNUM is a SMALLINT, so the
  // prefix does nothing for it.
  for (const Caso& c : {Caso{"COMPETENCIA", TnTipoControle::MesAno, "mm/yyyy"},
                        Caso{"COMPETFINAL", TnTipoControle::Data, "dd/mm/yyyy"},
                        Caso{"INICIO", TnTipoControle::MesAno, "mm/yyyy"}, Caso{"DATAPGTO", TnTipoControle::Padrao, ""},
                        Caso{"COMPETNUM", TnTipoControle::Padrao, ""}}) {
    const TnFieldDefinicao d = DefinicaoDaColuna(*d_, "PERIODO", c.coluna);
    EXPECT_EQ(d.TipoControle(), c.controle) << c.coluna;
    EXPECT_EQ(d.DisplayFormat(), c.formato) << c.coluna;
  }
}

TEST_F(TnFieldDefinicaoTest, PropriedadesFixasSobrevivemAReaplicacao) {
  const TnEntradaDef& contrato = d_->Entrada("CODIGOFUNCCONTR");
  TnFieldDefinicao c = Def("CODIGOFUNCCONTR");
  c.SetHint("local");                   // not kept by default: marked when set
  c.SetLinkLookupResultField("NOMEFUNC;CPFFUNC;DATADEM");
  c.SetDisplayLabel("x");
  TnFieldDefinicao livre = Def("CODIGOFUNCCONTR");
  // Emptying the list also drops the names kept by default, Visible among them.
  livre.SetDicListaProperty({});
  livre.SetVisible(true);              // then marked again
  // The order matters: SetVisible puts the mark back, so it has to be removed afterwards for the
  // entry's HIDDEN to apply again.
  livre.RemoverDicLista("Visible");
  AplicarEntrada(c, contrato);
  AplicarEntrada(livre, contrato);
  EXPECT_EQ(c.Hint(), "local");
  EXPECT_EQ(c.LinkLookupResultField(), "NOMEFUNC;CPFFUNC;DATADEM");
  EXPECT_EQ(c.DisplayLabel(), "x");
  // No setter touched Visible on this definition, so the mark comes from the starting list. The
  // lower-case name matches because the set compares without regard to case.
  EXPECT_TRUE(c.EhFixa("visible"));
  EXPECT_FALSE(livre.Visible());       // the entry says hidden and nothing keeps it

  // "LinkLookupCadastro" alone kept: the field takes the rest from the entry but offers no registry.
  TnFieldDefinicao conta("CONTACTB");
  // The registry is empty at this point and is now fixed as such, so the entry's TnRuvDMFuncContr
  // does not fill it.
  conta.SetDicListaProperty({"LinkLookupCadastro"});
  AplicarEntrada(conta, contrato);
  EXPECT_EQ(conta.LinkLookupCadastro(), "");
  EXPECT_EQ(conta.LinkLookupResultField(), "NOMEFUNC;CPFFUNC");
  // AplicarEntrada copies the label as declared; taking out the accelerator is left to
  // CorrigirDisplayLabel.
  EXPECT_EQ(conta.DisplayLabel(), "&Contrato");

  TnFieldDefinicao item = Def("ITEM");
  // Without the mark, the second application would bring back "x >= 1 AND x <= 999" and its
  // message.
  item.SetRestricao("x >= 5", "Cinco ou mais!");
  AplicarEntrada(item, d_->Entrada("LANCAMENTO_ITEM"));
  EXPECT_EQ(item.Restricao(), "x >= 5");
  EXPECT_EQ(item.MensagemRestricao(), "Cinco ou mais!");

  TnFieldDefinicao st = Def("STATUS");
  st.TrocarNomesValores("Calculado Parcial=3 | Calculado=4 | Fechado=5");
  AplicarEntrada(st, d_->Entrada("STATUS"));
  // Written back with ";" in place of " | ", the pairs keep their order, and the blank inside
  // "Calculado Parcial" is not taken for a separator.
  EXPECT_EQ(st.NomesValores().Escrever(";"), "Calculado Parcial=3;Calculado=4;Fechado=5");
}

TEST_F(TnFieldDefinicaoTest, CorrigirDisplayLabelVoltaAoDicionario) {
  TnFieldDefinicao c = Def("CODIGOFUNCCONTR");
  // The label returns to the entry's "&Contrato", so the column's caption "Empregado" is given up.
  CorrigirDisplayLabel(c);
  EXPECT_EQ(c.DisplayLabel(), "Contrato");
  TnFieldDefinicao semEntrada("X");
  // With no entry label, the current one is cleaned instead: the outer blanks go, "&&" becomes one
  // '&' and the single '&' before Nome disappears.
  semEntrada.SetDisplayLabel("  P&&D &Nome ");
  CorrigirDisplayLabel(semEntrada);
  EXPECT_EQ(semEntrada.DisplayLabel(), "P&D Nome");
}

TEST(TnFormatacaoTest, FormatosDeExibicao) {
  struct Caso {
    TnValor valor;
    const char* formato;
    const char* texto;
  };
  // DeUnidades takes the units and the number of decimals, so (12345, 3) is 12.345, which rounds
  // to 12,35. (-1, 3) is -0.001, which rounds to zero and loses its sign. In dates, "nn" is the
  // minutes because "mm" is already the month, and "dddd" writes the weekday in Portuguese.
  const Caso casos[] = {
      {TnValor(TnDecimal::DeUnidades(123456789, 2)), "#,##0.00", "1.234.567,89"},
      {TnValor(TnDecimal::DeUnidades(-5, 1)), "#,##0.00", "-0,50"},
      {TnValor(TnDecimal::DeUnidades(0, 0)), "#,##0.00", "0,00"},
      {TnValor(TnDecimal::DeUnidades(12345, 3)), "#0.00", "12,35"},   // half up
      {TnValor(TnDecimal::DeUnidades(-1, 3)), "#0.00", "0,00"},       // no "-0,00"
      {TnValor(1234.5), "#0.00", "1234,50"},
      {TnValor(std::int32_t{7}), "00", "07"},
      {TnValor(std::int32_t{123}), "00", "123"},
      {TnValor(TnDecimal::DeUnidades(15, 1)), "#.##", "1,5"},
      {TnValor(TnDecimal::DeUnidades(25, 1)), "#,##0.00;(#,##0.00)", "2,50"},
      {TnValor(TnData::DeAnoMesDia(2024, 3, 5)), "dd/mm/yyyy", "05/03/2024"},
      {TnValor(TnData::DeAnoMesDia(2024, 3, 5)), "mm/yyyy", "03/2024"},
      {TnValor(TnData::DeAnoMesDia(2025, 2, 28)), "dd/mm/yyyy - dddd", "28/02/2025 - sexta-feira"},
      {TnValor(TnData::DeAnoMesDia(2025, 3, 2)), "dd/mm/yyyy - dddd", "02/03/2025 - domingo"},
      {TnValor(TnDataHora::DeComponentes(2024, 3, 5, 8, 7, 0, 0)), "dd/mm/yy hh:nn", "05/03/24 08:07"},
      {TnValor(TnDataHora::DeComponentes(2024, 3, 5, 8, 7, 9, 0)), "dd/mm/yyyy h:nn:ss", "05/03/2024 8:07:09"},
      {TnValor(TnDataHora::DeComponentes(2024, 3, 5, 14, 0, 0, 0)), "dd/mm/yyyy h:nn:ss", "05/03/2024 14:00:00"},
      {TnValor::Nulo(), "#,##0.00", ""},
      {TnValor(TnDecimal::DeUnidades(15, 1)), "", "1,5"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormatarExibicao(c.valor, c.formato), c.texto) << c.formato;
}

TEST(TnFormatacaoTest, MascarasDeEdicao) {
  struct Caso {
    const char *conteudo, *mascara, *texto, *gravado;
  };
  // Typed literals are removed before the layout: "01310-100" is read as 01310100 and comes out as
  // "01.310-100". In "12a34" the letter is skipped and the 3 takes the next digit position.
  const Caso casos[] = {
      {"12345678909", "999.999.999-99", "123.456.789-09", "123.456.789-09"},
      {"123.456.789-09", "999.999.999-99", "123.456.789-09", "123.456.789-09"},
      {"1234567", "999.999.999-99", "123.456.7", "123.456.7"},  // stops where the digits end
      {"11222333000181", "99.999.999/9999-99;0", "11.222.333/0001-81", "11222333000181"},
      {"01310-100", "99.999-999", "01.310-100", "01.310-100"},
      {"1234567890123", "9999999999/99", "1234567890/12", "1234567890/12"},
      {"12a34", "99-99", "12-34", "12-34"},                    // what does not fit is dropped
      {"", "99.999-999", "", ""},
  };
  for (const Caso& c : casos) {
    const std::string texto = FormatarConteudoMascara(c.conteudo, c.mascara);
    EXPECT_EQ(texto, c.texto) << c.conteudo << " " << c.mascara;
    // Takes the text already laid out, as a control would hold it; only the mask ending in ";0"
    // gives back the bare digits.
    EXPECT_EQ(ValorParaGravarMascara(texto, c.mascara), c.gravado) << c.mascara;
  }
  EXPECT_EQ(RemoveEditFormat("123.456.789-09"), "12345678909");
}

TEST(TnFormatacaoTest, TextoCabeNaMascara) {
  struct Caso {
    const char *texto, *mascara;
    bool cabe;
  };
  // Unlike FormatarConteudoMascara, which drops what does not fit, this check refuses it:
  // 123456789090 has twelve digits for eleven positions. "123" fails "00-00" because '0' must be
  // filled, while a short text passes with '9'.
  const Caso casos[] = {
      {"12345678909", "999.999.999-99", true},
      {"123.456.789-09", "999.999.999-99", true},
      {"123.456.7", "999.999.999-99", true},  // '9' positions may stay empty
      {"", "999.999.999-99", true},
      {"123456789090", "999.999.999-99", false},  // a digit left over
      {"123.456.78a-09", "999.999.999-99", false},
      {"abc", "999.999.999-99", false},
      {"1234", "00-00", true},
      {"123", "00-00", false},  // a required position empty
      {"AB.123", "LL.999", true},
      {"12.123", "LL.999", false},
      {"qualquer coisa", "", true},
  };
  for (const Caso& c : casos) EXPECT_EQ(CabeNaMascara(c.texto, c.mascara), c.cabe) << c.texto << " " << c.mascara;
  // Blanks and parentheses are removed too, not just the punctuation used in the masks above.
  EXPECT_EQ(RemoveEditFormat("(11) 9 8765-4321"), "11987654321");
}

}  // namespace
}  // namespace nFieldDefinicao_U_test
}  // namespace fw
