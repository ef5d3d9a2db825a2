/*
 * Drives a parameter panel through its public calls: typed texts go in by alias, are converted to
 * the type of the item, and come back as text, as typed values or as a description for display.
 * Refusal comes at two moments. Setting a value checks its form against the type, the mask or the
 * grid columns, while Validar checks required items and value lists over the whole panel.
 * Expression slots tie items to one another, so the order in which values are set decides what
 * later steps see. Each test works on a panel of its own, so no value passes between tests.
 */
#include "npqPowerParam_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace report {
namespace npqPowerParam_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const TnDefTipo kData{TnTipoCampo::Date};
const TnDefTipo kInteiro{TnTipoCampo::Integer};
// Precision 18 and scale 2, described further down as NUMERIC(18,2). The scale is what turns a
// typed "1234,5" into "1.234,50" and makes "10,005" a refusal.
const TnDefTipo kValor{TnTipoCampo::FMTBCD, 0, 18, 2};
const TnDefTipo kTexto{TnTipoCampo::String, 60};

// Expects an EnParam naming the alias, with a message containing `trecho`.
template <class F>
void EsperarEnParam(F&& f, const std::string& alias, const std::string& trecho) {
  // Only EnParam is caught. Another exception type leaves the helper and fails the test by itself,
  // and a call that throws nothing is recorded as a failure without stopping the test.
  try {
    f();
    ADD_FAILURE() << "EnParam esperado para " << alias;
  } catch (const EnParam& e) {
    // The alias is compared exactly and the message only by fragment, so wording around the
    // fragment may change without breaking the callers.
    EXPECT_EQ(e.Alias(), alias);
    EXPECT_THAT(e.what(), HasSubstr(trecho));
  }
}

TEST(PainelParametros, ValoresDigitadosComoUmaPessoaDigita) {
  struct Caso {
    TnDefTipo tipo;
    TnControleParam controle;
    // `lista` holds name=value pairs parted by semicolons and stays empty for items without a
    // list; the loop hands it to SetNomesValores in both cases.
    std::string digitado, lista, texto;  // texto: what GetControlValues gives back
  };
  // With a list, the text read back is the value and not the name: "Mensal" gives "1" through
  // Mensal=1, and a typed "2" is taken directly as a value. A check box gives "1" for both "Sim"
  // and "true", whether its type is Boolean or a one-character text.
  const Caso casos[] = {
      {kData, TnControleParam::Data, "05/03/2026", "", "05/03/2026"},
      {kData, TnControleParam::Data, "2026-03-05", "", "05/03/2026"},
      {kData, TnControleParam::MesAno, "03/2026", "", "03/2026"},
      {kValor, TnControleParam::Edit, "1.234,56", "", "1.234,56"},
      {kValor, TnControleParam::Edit, "1234,5", "", "1.234,50"},
      {kValor, TnControleParam::Edit, "2.500", "", "2.500,00"},  // the point groups thousands
      {kInteiro, TnControleParam::Edit, "1.000", "", "1000"},
      {kInteiro, TnControleParam::Edit, " 42 ", "", "42"},
      {kInteiro, TnControleParam::Combo, "Mensal", "Mensal=1;Anual=2", "1"},
      {kInteiro, TnControleParam::Combo, "2", "Mensal=1;Anual=2", "2"},
      {{TnTipoCampo::Boolean}, TnControleParam::CheckBox, "Sim", "", "1"},
      {{TnTipoCampo::FixedChar, 1}, TnControleParam::CheckBox, "true", "", "1"},
      {kTexto, TnControleParam::CheckList, "1;3", "A=1;B=2;C=3", "1;3"},
      {kTexto, TnControleParam::MultiSelecao, "1-5;8", "", "1-5;8"},
      {kTexto, TnControleParam::Edit, "   ", "", ""},
  };
  for (const Caso& c : casos) {
    // A new panel for each row, because every row adds the same alias and a repeated alias is
    // refused.
    TnpqPowerParam painel;
    painel.AddItem("pItem", "Item", c.tipo, c.controle).SetNomesValores(c.lista);
    painel.SetControlValues("PITEM", c.digitado);  // aliases without regard to case
    EXPECT_EQ(painel.GetControlValues("pItem"), c.texto) << c.digitado;
  }
}

TEST(PainelParametros, ValorGuardadoNoTipoDoItem) {
  TnpqPowerParam painel;
  painel.AddItem("pData", "Data", kData);
  painel.AddItem("pValor", "Valor", kValor);
  painel.AddItemEntrada("pMes", "", "DICDATAMESANO");
  // One alias=value pair per line. The text mixes CRLF, LF and an empty line on purpose: both line
  // ends must part the pairs, and the empty line must be skipped although a line without '=' is an
  // error.
  painel.SetParamControlValues("pData=31/01/2026\r\npValor=10,5\n\npMes=02/2026");
  EXPECT_EQ(painel.Param("pData").AsDate(), TnData::DeAnoMesDia(2026, 1, 31));
  EXPECT_EQ(painel.Param("pValor").AsDecimal(), TnDecimal::Ler("10.50").value());  // the item's scale
  // The dictionary entry gave type, caption and control.
  const TnpqParamItem& mes = painel.Param("pMes");
  EXPECT_EQ(mes.Caption(), "Mês/Ano");
  EXPECT_EQ(mes.Controle(), TnControleParam::MesAno);
  // A month and year are kept as a full date on the first day of the month, so "02/2026" becomes 1
  // February 2026.
  EXPECT_EQ(mes.AsDate(), TnData::DeAnoMesDia(2026, 2, 1));
  painel.Param("pData").SetAsDate(TnData::DeAnoMesDia(2026, 12, 25));
  EXPECT_EQ(painel.GetControlValues("pData"), "25/12/2026");
}

TEST(PainelParametros, ValorInvalidoRecusadoSemPerderOAnterior) {
  TnpqPowerParam painel;
  painel.AddItem("pData", "Data inicial", kData).SetAsString("01/01/2026");
  // The exception carries the alias for the program, while its message names the item by caption
  // for the person.
  EsperarEnParam([&] { painel.SetControlValues("pData", "31/02/2026"); }, "pData", "Data inicial");
  EXPECT_EQ(painel.GetControlValues("pData"), "01/01/2026");
  EXPECT_THROW(painel.SetParamControlValues("pData"), std::invalid_argument);  // no '='
  // A typed value is read as on a field: never rounded nor guessed, a text
  // item without control characters unless it is a memo.
  painel.AddItem("pValor", "Valor", kValor).SetAsString("1,00");
  painel.AddItem("pObs", "Obs", kTexto);
  painel.AddItem("pMemo", "Memo", kTexto, TnControleParam::Memo);
  // "10,005" has three decimals for a scale of 2. In "1234.5" the point can only group thousands,
  // and a single digit after it forms no group, so the text is refused instead of being taken as
  // 1234,5.
  for (const auto& [alias, digitado, trecho] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"pValor", "10,005", "mais casas decimais"},
           {"pValor", "1234.5", "não é um número válido"},
           {"pObs", "a\nb", "caracteres de controle"}}) {
    EsperarEnParam([&] { painel.SetControlValues(alias, digitado); }, alias, trecho);
  }
  // Two refused texts later, the value set at the start is still there: a failed set leaves the
  // item untouched.
  EXPECT_EQ(painel.GetControlValues("pValor"), "1,00");
  painel.SetControlValues("pMemo", "linha 1\nlinha 2");
  EXPECT_EQ(painel.GetControlValues("pMemo"), "linha 1\nlinha 2");
}

TEST(PainelParametros, AliasDesconhecidoEhErroClaro) {
  TnpqPowerParam painel;
  painel.AddItem("pCodigoEmpresa", "Empresa", kInteiro);
  try {
    painel.Param("pCodigoEstab");
    ADD_FAILURE();
  } catch (const EParametroInexistente& e) {
    EXPECT_THAT(e.what(), HasSubstr("pCodigoEstab"));
  }
  EXPECT_THROW(painel.SetControlValues("pNada", "1"), EParametroInexistente);
  // Aliases are unique without regard to case, matching how they are looked up; otherwise two
  // items would answer to one name.
  EXPECT_THROW(painel.AddItem("PCODIGOEMPRESA", "Outra"), std::invalid_argument);
}

TEST(PainelParametros, ObrigatoriosEListaDeValores) {
  TnpqPowerParam painel;
  painel.AddItem("pCodigoEmpresa", "Empresa", kInteiro).SetRequired(true);
  painel.AddItem("pTipo", "Tipo", kInteiro, TnControleParam::Combo).SetNomesValores("Mensal=1;Anual=2");
  painel.AddItem("pEventos", "Eventos", kTexto, TnControleParam::CheckList).SetNomesValores("A=1;B=2");
  painel.AddItem("pOculto", "Oculto", kInteiro).SetRequired(true).SetVisible(false);

  EsperarEnParam([&] { painel.Validar(); }, "pCodigoEmpresa", "O campo Empresa é obrigatório");
  painel.SetControlValues("pCodigoEmpresa", "1");
  // The set accepts 3 because it is a valid integer; only Validar compares it with the list. A
  // caller that skips Validar can therefore hold a value outside the list.
  painel.SetControlValues("pTipo", "3");
  EsperarEnParam([&] { painel.Validar(); }, "pTipo", "O valor 3 não é válido para o campo Tipo");
  painel.SetControlValues("pTipo", "Anual");
  painel.SetControlValues("pEventos", "1;5");
  // A check list is tested value by value: in "1;5" the 1 belongs to the list, so the message
  // names only the 5.
  EsperarEnParam([&] { painel.Validar(); }, "pEventos", "O valor 5 não é válido");
  painel.SetControlValues("pEventos", "2");
  EXPECT_NO_THROW(painel.Validar());  // the hidden item is not checked

  // A disabled item is not checked; "every parameter optional" lifts them all.
  painel.SetControlValues("pCodigoEmpresa", "");
  // The company was just emptied, so this required item would fail if it were still enabled.
  painel.EdEnabledField("pCodigoEmpresa", false);
  EXPECT_NO_THROW(painel.Validar());
  // Enabled again first, so that the last Validar passes because of TornarTodosOpcionais and not
  // because the item is disabled.
  painel.EdEnabledField("pCodigoEmpresa", true);
  painel.TornarTodosOpcionais();
  EXPECT_NO_THROW(painel.Validar());
}

// GoogleTest builds a new fixture for each test, so both start from the same expressions with no
// values set.
class PainelComExpressoes : public ::testing::Test {
 protected:
  PainelComExpressoes() {
    painel_.AddItem("pTipo", "Tipo", kInteiro, TnControleParam::Combo).SetNomesValores("Empresa=1;Funcionário=2");
    // Three slots hang on pTipo: with 2 the employee is enabled and required, with a value other
    // than 2 it is cleared.
    painel_.AddItem("pCodigoFunc", "Funcionário", kInteiro)
        .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pTipo, 2)")
        .SetExpressao(TnSlotExpressao::Required, "IGUAL(pTipo, 2)")
        .SetExpressao(TnSlotExpressao::Clear, "DIFERENTE(pTipo, 2)");
    painel_.AddItem("pDataIni", "Início", kData);
    painel_.AddItem("pDataFim", "Fim", kData).SetExpressao(TnSlotExpressao::Valor, "INCDAY(pDataIni, 30)");
    painel_.AddItem("pObs", "Observação", kTexto).SetExpressao(TnSlotExpressao::Visible, "NOT(VAZIO(pDataIni))");
  }
  TnpqPowerParam painel_;
};

TEST_F(PainelComExpressoes, SlotsReagemAOutrosItens) {
  painel_.SetControlValues("pTipo", "1");
  EXPECT_FALSE(painel_.Param("pCodigoFunc").Enabled());
  EXPECT_FALSE(painel_.Param("pCodigoFunc").Required());
  // pDataIni is still empty, so NOT(VAZIO(pDataIni)) is false and the note stays hidden.
  EXPECT_FALSE(painel_.Param("pObs").Visible());

  painel_.SetControlValues("pTipo", "Funcionário");
  EXPECT_TRUE(painel_.Param("pCodigoFunc").Enabled());
  // The name "Funcionário" was stored as 2, the number the expressions compare with. The item is
  // now required and still empty, so Validar stops on it.
  EsperarEnParam([&] { painel_.Validar(); }, "pCodigoFunc", "O campo Funcionário é obrigatório");
  painel_.SetControlValues("pCodigoFunc", "7");
  EXPECT_NO_THROW(painel_.Validar());

  // Going back to "Empresa" clears the employee (clear slot).
  painel_.SetControlValues("pTipo", "1");
  // The 7 set before is gone as soon as pTipo changes, with no call on the employee item itself.
  EXPECT_TRUE(painel_.Param("pCodigoFunc").EhNulo());

  // The value slot follows the item it mentions.
  painel_.SetControlValues("pDataIni", "01/03/2026");
  // 1 March plus 30 days is 31 March; pDataFim was never set directly.
  EXPECT_EQ(painel_.GetControlValues("pDataFim"), "31/03/2026");
  EXPECT_TRUE(painel_.Param("pObs").Visible());
}

TEST_F(PainelComExpressoes, ExpressaoMalFormadaRecusadaAoDefinir) {
  // The text is parsed when the slot is set, so a broken expression fails at its definition and
  // not at a later read.
  EXPECT_THROW(painel_.Param("pObs").SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pTipo, "), EnExpressao);
}

TEST(PainelParametros, PadroesCarregadosEResultadosCriadosQuandoFaltam) {
  TnpqPowerParam painel;
  painel.AddItem("pAno", "Ano", kInteiro).SetValorPadrao("2026");
  painel.AddItem("pDobro", "Dobro", kInteiro).SetExpressao(TnSlotExpressao::Valor, "SOMAR(pAno, pAno)");
  painel.DisplayParamsLoad();
  EXPECT_EQ(painel.Param("pAno").AsInteger(), 2026);
  // The value slot works on the loaded default: 2026 + 2026 = 4052.
  EXPECT_EQ(painel.Param("pDobro").AsInteger(), 4052);

  EXPECT_FALSE(painel.TemParam("rTemCredito"));
  // Unlike SetControlValues, which throws on an unknown alias, SetResultado adds the missing item,
  // here as a hidden one holding a boolean.
  painel.SetResultado("rTemCredito", true);
  EXPECT_TRUE(painel.Param("rTemCredito").AsBoolean());
  EXPECT_EQ(painel.Param("rTemCredito").Controle(), TnControleParam::Oculto);
  EXPECT_EQ(painel.Descrever().size(), 2u);  // results are not offered to the person
}

TEST(PainelParametros, DescricaoEmOrdemComGruposESemSenha) {
  TnpqPowerParam painel;
  // Items are added in the order 30, 10, 20 so that the description must follow the position and
  // not the order of insertion.
  painel.AddItem("pSenha", "Senha do certificado", kTexto, TnControleParam::Senha).SetPosicao(30);
  painel.AddSeparador("Opções").SetPosicao(10);
  painel.AddItem("pTipo", "Tipo", kInteiro, TnControleParam::Combo)
      .SetNomesValores("Mensal=1;Anual=2")
      .SetRequired(true)
      .SetPosicao(20);
  painel.SetControlValues("pSenha", "segredo123");
  painel.SetControlValues("pTipo", "2");

  const auto itens = painel.Descrever();
  // ASSERT ends the test here on a wrong size, before the indexing below could read past the end.
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[0].controle, "separator");
  EXPECT_EQ(itens[1].alias, "pTipo");
  // The group is the caption of the separator that comes before the item by position, 10 before
  // 20.
  EXPECT_EQ(itens[1].grupo, "Opções");
  EXPECT_EQ(itens[1].opcoes, "Mensal=1;Anual=2");
  EXPECT_TRUE(itens[1].required);
  // Six asterisks stand for a password of ten characters, so the description does not give away
  // its length either.
  EXPECT_EQ(itens[2].valor, "******");

  const std::string texto = painel.DescreverEmTexto();
  EXPECT_THAT(texto, HasSubstr("pTipo  Tipo  [combo]"));
  EXPECT_THAT(texto, Not(HasSubstr("segredo123")));
  // The process itself still reads what was typed.
  EXPECT_EQ(painel.Param("pSenha").AsString(), "segredo123");
}

// A grid item takes rows of one cell per column and refuses a row of
// another width, naming the row; its description gives the columns, whose
// types the faces type the cells in.
TEST(PainelParametros, ItemEmGradeConfereCadaLinha) {
  TnpqPowerParam painel;
  painel.AddItem("pGrid", "Percentuais", {TnTipoCampo::String, 2000})
      .SetColunasGrade({{"DataInicial", "Data Inicial", kData}, {"Percentual", "Percentual", kValor}});
  // No control was passed to AddItem; setting the columns is what makes the item a grid.
  EXPECT_EQ(painel.Param("pGrid").Controle(), TnControleParam::Grade);
  // Semicolons part the rows and '=' parts the cells, so this text is two rows of two cells.
  painel.SetControlValues("pGrid", "01/01/2025=5;01/04/2025=3,5");
  EXPECT_EQ(painel.GetControlValues("pGrid"), "01/01/2025=5;01/04/2025=3,5");
  // Rows are counted from 1 in the messages. A trailing '=' does not add an empty cell:
  // "01/01/2025=" counts as one column, not two.
  const std::pair<const char*, const char*> recusados[] = {
      {"01/01/2025=5;01/04/2025", "linha 2 com 1 colunas, esperadas 2"},
      {"01/01/2025=5=1", "linha 1 com 3 colunas, esperadas 2"},
      {"01/01/2025=", "linha 1 com 1 colunas, esperadas 2"}};
  for (const auto& [texto, trecho] : recusados)
    EsperarEnParam([&] { painel.SetControlValues("pGrid", texto); }, "pGrid", trecho);
  EXPECT_EQ(painel.GetControlValues("pGrid"), "01/01/2025=5;01/04/2025=3,5");
  // An empty text makes the item null instead of being refused as a row with too few cells.
  painel.SetControlValues("pGrid", "");
  EXPECT_TRUE(painel.Param("pGrid").EhNulo());

  const auto itens = painel.Descrever();
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].controle, "grid");
  ASSERT_EQ(itens[0].colunas.size(), 2u);
  EXPECT_EQ(itens[0].colunas[0].campo, "DataInicial");
  EXPECT_EQ(itens[0].colunas[0].legenda, "Data Inicial");
  EXPECT_EQ(itens[0].colunas[0].tipo, "DATE");
  EXPECT_EQ(itens[0].colunas[1].tipo, "NUMERIC(18,2)");
}

// A masked item takes a text that fits its mask, with or without the mask's
// literals, keeps it as typed and refuses the rest; the mask slot, when set,
// gives the mask from the other items.
TEST(PainelParametros, MascaraDoItemConfereOTextoDigitado) {
  TnpqPowerParam painel;
  painel.AddItem("pTipo", "Tipo", kInteiro);
  // The size of 14 leaves room for the masked form: 11 digits plus two points and a hyphen.
  painel.AddItem("pCPF", "CPF", {TnTipoCampo::String, 14}).SetMascara("999.999.999-99");
  painel.AddItem("pCodigo", "Código", kTexto)
      .SetMascara("99")
      .SetExpressao(TnSlotExpressao::Mascara, "IF(IGUAL(pTipo, 2), '99.999', '')");
  painel.SetControlValues("pCPF", "529.982.247-25");
  EXPECT_EQ(painel.GetControlValues("pCPF"), "529.982.247-25");
  painel.SetControlValues("pCPF", "52998224725");
  EXPECT_EQ(painel.GetControlValues("pCPF"), "52998224725");
  // The length fits the mask's 11 digits, but the last place takes a digit and gets an X. The next
  // text fails the other way, with 12 digits.
  EsperarEnParam([&] { painel.SetControlValues("pCPF", "5299822472X"); }, "pCPF",
                 "O valor informado em CPF não é válido: \"5299822472X\" não segue a máscara 999.999.999-99");
  EsperarEnParam([&] { painel.SetControlValues("pCPF", "529982247251"); }, "pCPF", "não segue a máscara");
  EXPECT_EQ(painel.GetControlValues("pCPF"), "52998224725");

  EXPECT_EQ(painel.Descrever()[1].mascara, "999.999.999-99");
  EXPECT_THAT(painel.DescreverEmTexto(), HasSubstr("pCPF  CPF  [edit] <999.999.999-99>"));
  // pTipo is still empty, so the IF yields '' and the result is no mask at all; the fixed "99" is
  // not used as a fallback.
  EXPECT_EQ(painel.Param("pCodigo").Mascara(), "");  // the slot decides once set
  painel.SetControlValues("pTipo", "2");
  EXPECT_EQ(painel.Param("pCodigo").Mascara(), "99.999");
  // This text fits only because pTipo was set to 2 beforehand, which made the mask 99.999.
  painel.SetControlValues("pCodigo", "12.345");
  EsperarEnParam([&] { painel.SetControlValues("pCodigo", "ABC"); }, "pCodigo", "não segue a máscara 99.999");
}

TEST(PainelParametros, SenhaInvalidaNaoApareceNaMensagem) {
  TnpqPowerParam painel;
  // An integer type under a password control, so that "12ab34" fails to convert and an error
  // message has to be built.
  painel.AddItem("pPin", "PIN", kInteiro, TnControleParam::Senha);
  try {
    painel.SetControlValues("pPin", "12ab34");
    ADD_FAILURE();
  } catch (const EnParam& e) {
    // Other refusals quote the typed text, as the mask message does; for a password control the
    // message must leave it out.
    EXPECT_THAT(e.what(), Not(HasSubstr("12ab34")));
  }
}

}  // namespace
}  // namespace npqPowerParam_U_test
}  // namespace report
