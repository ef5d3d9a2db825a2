/*
 * Exercises the composition of a formula token such as "[F;1;10; ;1]" in two layers. The
 * TokenFormula cases call ComporTokenFormula and ValorCabeNoToken directly, while the fixture's
 * tests fill a dialog, run ShowModal against a script of typed answers and read FormulaComposta. A
 * dialog test first installs its script through Responder, then builds the dialog and configures
 * its parameters, since ShowModal draws its answers from that script. The order of the answers
 * therefore matters: a refused answer makes the dialog consume another one for the same input.
 */
#include "nruvFrmParamFormula_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace corvane {
namespace nruvFrmParamFormula_U_test {

using namespace fw;
using namespace report;

namespace {

using ::testing::HasSubstr;

// One row of the composition table: caso is printed when the row fails, argumentos are the name
// and value pairs in token order, and token is the exact text expected.
struct TnCasoToken {
  const char* caso;
  std::vector<TnArgumentoToken> argumentos;
  const char* token;
};

TEST(TokenFormula, CompostoComoOFormatoDiz) {
  // The rows fix that an empty ordinary argument keeps its separator, while pPrencher works the
  // other way round: empty is written as one space and a blank is written as nothing. The name is
  // matched without regard to case. In the last row "\t" is a tab followed by "ab", so only the
  // outer white space goes.
  const std::vector<TnCasoToken> casos = {
      {"sem argumentos", {}, "[F;1]"},
      {"opcional vazio", {{"pTamanho", "10"}, {"pMascara", ""}}, "[F;1;10;]"},
      {"preencher em branco", {{"pPrencher", " "}}, "[F;1;]"},
      {"preencher vazio", {{"pPrencher", ""}}, "[F;1; ]"},
      {"preencher sem caixa", {{"PPRENCHER", ""}}, "[F;1; ]"},
      {"exemplo", {{"pTamanho", "10"}, {"pPrencher", ""}, {"pAlinhamento", "1"}}, "[F;1;10; ;1]"},
      {"aparado", {{"pTexto", " \tab\r\n"}}, "[F;1;ab]"},
  };
  for (const TnCasoToken& c : casos) EXPECT_EQ(ComporTokenFormula("F", 1, c.argumentos), c.token) << c.caso;
}

TEST(TokenFormula, SeparadoresDentroDeUmValorRecusados) {
  // A ";" would split one argument into two and a "]" would close the token early, so composing
  // throws. An opening "[" is harmless inside a value and is accepted.
  for (const char* valor : {"a;b", "a]"}) {
    EXPECT_FALSE(ValorCabeNoToken(valor));
    EXPECT_THROW(ComporTokenFormula("F", 1, {{"pTexto", valor}}), std::invalid_argument) << valor;
  }
  EXPECT_TRUE(ValorCabeNoToken("a[b"));
}

// The dialog driven as the layout editor drives it, the person answering
// through the people interface (one typed answer per input).
class DialogoParamFormula : public ::testing::Test {
 protected:
  DialogoParamFormula() : escopo_(contexto_) {}

  TnInterlocutorRoteiroDigitado& Responder(std::vector<std::string> respostas) {
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(respostas));
    // The reference is taken before the script is moved into the scope object. Moving the
    // unique_ptr leaves the script itself where it is, so tests can still read its questions and
    // messages afterwards.
    TnInterlocutorRoteiroDigitado& r = *roteiro;
    interlocutor_ = std::make_unique<TnEscopoInterlocutor>(contexto_, std::move(roteiro));
    return r;
  }

  // Formula F of field type 1: pTamanho (required), pPrencher (required),
  // pAlinhamento (a choice list); values of a placed token when editing.
  void Preparar(TnruvFrmParamFormula& dlg, bool alterando, std::vector<std::string> valores = {}) {
    dlg.SetFormula("F");
    dlg.SetAjudaFormula("Formata o valor.");
    dlg.SetTipoCampo(1);
    dlg.SetEstaAlterandoFormula(alterando);
    // Pads the list to three entries so that the loop below can index it when a test passes fewer
    // values or none; an empty entry leaves its parameter unset.
    valores.resize(3);
    dlg.npqPowerParam.AddItem("pTamanho", "Tamanho do Campo").SetRequired(true).SetHint("Quantos caracteres.");
    dlg.npqPowerParam.AddItem("pPrencher", "Caractere de Preenchimento").SetRequired(true);
    dlg.npqPowerParam.AddItem("pAlinhamento", "Alinhamento", {}, TnControleParam::Combo)
        .SetNomesValores("Esquerda=1;Direita=2");
    const char* nomes[] = {"pTamanho", "pPrencher", "pAlinhamento"};
    for (int i = 0; i < 3; ++i)
      if (!valores[i].empty()) dlg.npqPowerParam.Param(nomes[i]).SetAsString(valores[i]);
    // Comes last because the dialog must already have its items and starting values when its
    // inputs are configured.
    dlg.ConfigurarParam();
  }

  // Declaration order matters: escopo_ is constructed from contexto_, and members are destroyed in
  // reverse, so interlocutor_ and escopo_ go before the context they refer to.
  TnContextoHost contexto_;
  TnEscopoContexto escopo_;
  std::unique_ptr<TnEscopoInterlocutor> interlocutor_;
};

TEST_F(DialogoParamFormula, OkComporOTokenDoExemplo) {
  // The empty second answer becomes the single space in the token, and the choice name "Direita"
  // is turned into its value 2, which gives "[F;1;10; ;2]".
  auto& roteiro = Responder({"10", "", "Direita"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.Caption(), kCaptionParamFormula);
  EXPECT_EQ(dlg.CaptionGrupoFormula(), "F");
  EXPECT_EQ(dlg.FormulaComposta(), "");
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;10; ;2]");
  ASSERT_EQ(roteiro.PerguntasDigitadas().size(), 3u);
  // The first question joins the caption, the formula's help, the input's own hint and its label,
  // so a change to any of these texts shows up here.
  EXPECT_EQ(roteiro.PerguntasDigitadas()[0].texto,
            "Argumentos da Função\nFormata o valor.\r\n\r\nQuantos caracteres.\nTamanho do Campo:");
  EXPECT_THAT(roteiro.PerguntasDigitadas()[2].texto, HasSubstr("Alinhamento (Esquerda=1;Direita=2):"));
}

TEST_F(DialogoParamFormula, PreencherEmBrancoEUmValor) {
  // A typed space is the way to ask for no fill character: it leaves the second argument empty.
  // The optional alignment is empty as well, hence the two separators at the end of "[F;1;10;;]".
  Responder({"10", " ", ""});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;10;;]");
}

TEST_F(DialogoParamFormula, ObrigatorioVazioRecusaOOkEPedeDeNovo) {
  // Three answers serve the three inputs and the required check runs only at OK, so "12" is the
  // fourth answer and goes to pTamanho alone. The empty pPrencher is also marked required but
  // passes, because empty means a space there.
  auto& roteiro = Responder({"", "", "", "12"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, "Valor do campo Tamanho do Campo não pode ser Nulo!");
  EXPECT_EQ(roteiro.Mensagens()[0].tipo, TnTipoDialogo::Erro);
  // The focus went back to the empty input alone.
  ASSERT_EQ(roteiro.PerguntasDigitadas().size(), 4u);
  EXPECT_THAT(roteiro.PerguntasDigitadas()[3].texto, HasSubstr("Tamanho do Campo:"));
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;12; ;]");
}

// A blank answer is no value: the token would be written without it.
TEST_F(DialogoParamFormula, ObrigatorioEmBrancoRecusado) {
  auto& roteiro = Responder({"  ", "", "", "12"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, "Valor do campo Tamanho do Campo não pode ser Nulo!");
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;12; ;]");
}

TEST_F(DialogoParamFormula, CheckValoresParaNoPrimeiroObrigatorioVazio) {
  // No answers are scripted because CheckValores works on the current values without asking
  // anything.
  Responder({});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_FALSE(dlg.CheckValores());
  EXPECT_EQ(dlg.Foco(), 0u);
  dlg.npqPowerParam.Param("pTamanho").SetAsString("10");
  EXPECT_TRUE(dlg.CheckValores());  // the empty fill character is never refused
}

TEST_F(DialogoParamFormula, SeparadorDigitadoRecusadoSemPerderNada) {
  // Unlike the required check, a separator is refused as soon as it is typed: "10" answers the
  // same input again before "-" and "1" reach the next two. The alignment is given here by its
  // value instead of its name.
  auto& roteiro = Responder({"1;0", "10", "-", "1"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, "Valor do campo Tamanho do Campo não pode conter \";\" nem \"]\"!");
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;10;-;1]");
}

TEST_F(DialogoParamFormula, PreencherAceitaUmCaractere) {
  // "ab" exceeds the one character allowed for pPrencher, so "0" replaces it and the last answer
  // still belongs to the alignment.
  auto& roteiro = Responder({"10", "ab", "0", ""});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, MsgTamanhoMaximoEntrada("Caractere de Preenchimento", 1));
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;10;0;]");
}

TEST_F(DialogoParamFormula, CancelarAoAlterarDevolveAsEntradasComoEstao) {
  // "Cancelar" is typed in place of the second answer. The 20 already entered stays, the untouched
  // inputs keep "*" and 1, and the token is composed in spite of the cancel because a placed
  // formula is being altered.
  Responder({"20", "Cancelar"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, true, {"10", "*", "1"});
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrCancel);
  EXPECT_EQ(dlg.FormulaComposta(), "[F;1;20;*;1]");
}

TEST_F(DialogoParamFormula, CancelarAoIncluirNaoCompoe) {
  // The same answers while inserting give no token at all, so a caller can tell that nothing is to
  // be placed.
  Responder({"20", "Cancelar"});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrCancel);
  EXPECT_EQ(dlg.FormulaComposta(), "");
}

TEST_F(DialogoParamFormula, FocoMostraAAjudaEADicaDaEntrada) {
  Responder({});
  TnruvFrmParamFormula dlg;
  Preparar(dlg, false);
  EXPECT_EQ(dlg.Descricao(), "Formata o valor.");
  dlg.Focar(0);
  EXPECT_EQ(dlg.Descricao(), "Formata o valor.\r\n\r\nQuantos caracteres.");
  EXPECT_EQ(dlg.Entradas()[1].tamanhoMaximo, 1u);
  // Zero stands for no limit: the other tests enter the two characters "10" in this input.
  EXPECT_EQ(dlg.Entradas()[0].tamanhoMaximo, 0u);
}

TEST_F(DialogoParamFormula, SemArgumentos) {
  // With no inputs there is nothing to ask, so ShowModal ends with OK without using an answer and
  // the token holds just the name and the field type.
  Responder({});
  TnruvFrmParamFormula dlg;
  dlg.SetFormula("DATAATUAL");
  dlg.SetTipoCampo(3);
  dlg.ConfigurarParam();
  EXPECT_EQ(dlg.ShowModal(), TnFrmDlgScrollBox::kMrOk);
  EXPECT_EQ(dlg.FormulaComposta(), "[DATAATUAL;3]");
}

}  // namespace
}  // namespace nruvFrmParamFormula_U_test
}  // namespace corvane
