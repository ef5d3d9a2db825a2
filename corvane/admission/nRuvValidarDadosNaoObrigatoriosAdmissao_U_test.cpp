/*
 * Exercises the optional-data checker on a staged admission row, from typed values to the
 * resulting error text, the questions asked and the fields left in the row. Each case sets the
 * scripted answers, has Linha rebuild and edit the row, runs Checar and then cancels the edit. The
 * dates in the cases are placed around two fixed points, the admission on 01/04/2026 and the start
 * of convocation 7 on 10/04/2026. The fixture registers its module class for each test and takes
 * it out again afterwards.
 */
#include "nRuvValidarDadosNaoObrigatoriosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nAdmissaoTeste_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvValidarDadosNaoObrigatoriosAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// A plain module over the staged optional rows, standing for the step.
class TnNaoObrigatoriosChecagem : public TnDMClientDataSet {};
constexpr TnFatosClasse kFatosNaoObrigatoriosChecagem{.tabela = "DADOSNAOOBRIGATORIOSADMISSAO",
                                                      .sql = "SELECT T.* FROM DADOSNAOOBRIGATORIOSADMISSAO T"};

constexpr int kContrato = 96;

class ValidarDadosNaoObrigatoriosTeste : public teste::TnAdmissaoTeste {
 protected:
  void SetUp() override {
    TnAdmissaoTeste::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be tested here
    // before the class is registered and rows are written.
    if (IsSkipped()) return;
    nRegisterClass(meta_);
    Esvaziar({"CONVOCACAOINTERMITENTE"});
    // The one convocation the cases can choose. It starts nine days after the admission, which
    // leaves room for a date such as 05/04/2026 that is after the one and before the other.
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", 7},
                                      {"DATAINICIAL", Data("10/04/2026")}, {"DATAFINAL", Data("20/04/2026")}});
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when the class was not registered, hence the
    // lookup first.
    if (nFindClass("TnNaoObrigatoriosChecagem")) nUnRegisterClass("TnNaoObrigatoriosChecagem");
    TnAdmissaoTeste::TearDown();
  }
  // The staged row (admitted 01/04/2026) in edit with `mudancas` typed.
  TnDMClientDataSet& Linha(const TnColunas& mudancas) {
    // Linha is called several times within one test, always for the same contract, so the rows of
    // the previous case must go before the next staging.
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
    Encenar(kContrato, TnValor(0));
    return EditarLinhaEncenada("TnNaoObrigatoriosChecagem", kContrato, mudancas);
  }
  static std::string Checar(TnDMClientDataSet& dm) {
    TnRuvValidarDadosNaoObrigatoriosAdmissao checagem;
    // The module stands in for the form, which the checker asks whether DATASITUACAO is enabled.
    // The two tax controls stay null, so ChecarImpostos refuses nothing in these tests.
    checagem.FFormAdmissao = &dm;
    // The outcome becomes text: empty when the row passes, "FIELD: message" for a field error and
    // kCancelado for the silent stop.
    return Erro([&] { checagem.Validar(); });
  }

  // As a member it outlives TearDown, so the class is unregistered while its description still
  // exists.
  const TnMetaClasseDe<TnNaoObrigatoriosChecagem> meta_{"TnNaoObrigatoriosChecagem", &kFatosNaoObrigatoriosChecagem};
};

std::string No(const char* campo, const std::string& mensagem) { return std::string(campo) + ": " + mensagem; }

TEST_P(ValidarDadosNaoObrigatoriosTeste, RecusasNaOrdem) {
  struct Caso {
    const char* nome;
    TnColunas mudancas;
    std::vector<std::string> respostas;
    std::string esperado;
  };
  const TnValor cedido(410), dirigente(401), intermitente(111);
  // Right and wrong numbers differ in the last digit alone, so only the check digit can explain
  // the result. For "120.54786.58.8" the weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 give 212; 212 mod 11
  // is 3, and 11 - 3 is 8, so the ending 5 fails.
  const Caso casos[] = {
      {"vazia", {{"CATEGESOCIAL", TnValor(101)}}, {}, ""},
      {"inscrição INSS vazia", {{"CATEGESOCIAL", TnValor(101)}, {"NUMEROINSCRINSS", TnValor()}}, {}, ""},
      {"inscrição INSS errada", {{"NUMEROINSCRINSS", TnValor("120.54786.58.5")}}, {},
       No("NUMEROINSCRINSS", kMsgInscricaoINSSInvalida)},
      {"inscrição INSS certa", {{"NUMEROINSCRINSS", TnValor("120.54786.58.8")}}, {}, ""},
      {"nome social com número", {{"NOMESOCIAL", TnValor("Ana 2")}}, {}, "NOMESOCIAL: O Nome Social não pode conter números."},
      {"dirigente CPF com pontos",
       {{"CATEGESOCIAL", dirigente}, {"TPINSCR", TnValor(1)}, {"CNPJORIGEM", TnValor("111.444.777-35")}}, {}, ""},
      {"dirigente CPF errado",
       {{"CATEGESOCIAL", dirigente}, {"TPINSCR", TnValor(1)}, {"CNPJORIGEM", TnValor("111.444.777-36")}}, {},
       No("CNPJORIGEM", kMsgCPFDirigenteInvalido)},
      {"dirigente CNPJ errado",
       {{"CATEGESOCIAL", dirigente}, {"TPINSCR", TnValor(2)}, {"CNPJORIGEM", TnValor("11.222.333/0001-82")}}, {},
       No("CNPJORIGEM", kMsgCNPJDirigenteInvalido)},
      {"cedido CNPJ errado", {{"CATEGESOCIAL", cedido}, {"CNPJCEDNT", TnValor("11.222.333/0001-82")}}, {},
       No("CNPJCEDNT", kMsgCNPJInvalido)},
      {"cedido admitido em 1890",
       {{"CATEGESOCIAL", cedido}, {"CNPJCEDNT", TnValor("11.222.333/0001-81")}, {"DTADMCED", TnValor(Data("01/01/1890"))}},
       {}, ""},
      {"cedido admitido antes de 1890",
       {{"CATEGESOCIAL", cedido}, {"CNPJCEDNT", TnValor("11.222.333/0001-81")}, {"DTADMCED", TnValor(Data("31/12/1889"))}},
       {}, No("DTADMCED", kMsgAdmissaoCedenteAntes1890)},
      {"intermitente pendente sem data da situação", {{"CATEGESOCIAL", intermitente}, {"SITUACAO", TnValor(1)}}, {}, ""},
      {"intermitente aceito sem data da situação",
       {{"CATEGESOCIAL", intermitente}, {"CODIGOCONVOCACAO", TnValor(7)}, {"SITUACAO", TnValor(0)}}, {},
       No("DATASITUACAO", kMsgDataSituacaoVazia)},
      {"convocação antes da admissão", {{"CATEGESOCIAL", intermitente}, {"DATACONVOCACAO", TnValor(Data("31/03/2026"))}},
       {}, No("DATACONVOCACAO", kMsgConvocacaoAntesAdmissao)},
      {"pagamento antes do início, Não",
       {{"CATEGESOCIAL", intermitente}, {"CODIGOCONVOCACAO", TnValor(7)}, {"DATAPAGAMENTO", TnValor(Data("05/04/2026"))}},
       {"Não"}, No("DATAPAGAMENTO", kMsgPagamentoAntesInicio)},
      {"pagamento antes do início, Sim",
       {{"CATEGESOCIAL", intermitente}, {"CODIGOCONVOCACAO", TnValor(7)}, {"DATAPAGAMENTO", TnValor(Data("05/04/2026"))}},
       {"Sim"}, ""},
      {"convocação depois do início",
       {{"CATEGESOCIAL", intermitente}, {"CODIGOCONVOCACAO", TnValor(7)}, {"DATACONVOCACAO", TnValor(Data("15/04/2026"))}},
       {}, No("DATACONVOCACAO", std::string(kMsgConvocacaoDepoisInicio) + "10/04/2026")},
      {"categoria de origem 410",
       {{"CATEGESOCIAL", cedido}, {"CNPJCEDNT", TnValor("11.222.333/0001-81")}, {"CATEGORIGCEDIDO", cedido}}, {"OK"},
       kCancelado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The answers must be in place before Checar runs, because the questions are asked from inside
    // it.
    auto& roteiro = Responder(c.respostas);
    auto& dm = Linha(c.mudancas);
    EXPECT_EQ(Checar(dm), c.esperado);
    // Comparing the counts catches a question that was not expected as well as an expected one
    // that was not asked.
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    // Ends the edit so that the next case can empty and stage the tables again.
    dm.Cancelar();
  }
}

// The questions as asked: the payment date's with "Não" the default, the
// origin category's as information with "OK" alone.
TEST_P(ValidarDadosNaoObrigatoriosTeste, PerguntasComSeusBotoes) {
  auto& roteiro = Responder({"Sim"});
  auto& dm = Linha({{"CATEGESOCIAL", TnValor(111)}, {"CODIGOCONVOCACAO", TnValor(7)},
                    {"DATAPAGAMENTO", TnValor(Data("05/04/2026"))}});
  EXPECT_EQ(Checar(dm), "");
  // An ASSERT rather than an EXPECT, since the lines below read element 0 and need it to exist.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaPagamentoAntesInicio);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  // Index 1 in the button list is "Não", so going on with the early payment date takes a
  // deliberate choice.
  EXPECT_EQ(roteiro.Perguntas()[0].padrao, 1);
  dm.Cancelar();
  // A second script for the second row; its list is expected to hold only the information message.
  auto& info = Responder({"OK"});
  auto& cedido = Linha({{"CATEGESOCIAL", TnValor(410)}, {"CNPJCEDNT", TnValor("11.222.333/0001-81")},
                        {"CATEGORIGCEDIDO", TnValor(410)}});
  EXPECT_EQ(Checar(cedido), kCancelado);
  ASSERT_EQ(info.Perguntas().size(), 1u);
  EXPECT_EQ(info.Perguntas()[0].texto, kMsgCategoriaOrigemCedido410);
  EXPECT_EQ(info.Perguntas()[0].legendas, (std::vector<std::string>{"OK"}));
  cedido.Cancelar();
}

// The fields of other categories are cleared; the category's own stay.
TEST_P(ValidarDadosNaoObrigatoriosTeste, LimpaCamposDeOutrasCategorias) {
  // The same typed values are reused under different categories, so a difference in the result
  // comes from the category alone.
  const TnColunas aprendiz = {{"INDAPREND", TnValor("2")}, {"CNPJPRAT", TnValor("11.222.333/0001-81")}};
  const TnColunas estagio = {{"BOLSISTA", TnValor("1")},          {"AREAATUACAO", TnValor("Contábil")},
                             {"NATUREZAESTAGIO", TnValor("1")},   {"NIVELESTAGIO", TnValor(4)}};
  struct Caso {
    int categoria;
    const TnColunas* digitados;
    std::vector<std::pair<const char*, const char*>> esperados;
  };
  // 902 and 901 both keep AREAATUACAO because the scholarship mark is typed, but only 901 keeps
  // the nature and level. Under 101 the mark no longer helps and all of them go.
  const Caso casos[] = {
      {101, &aprendiz, {{"INDAPREND", "(nulo)"}, {"CNPJPRAT", "(nulo)"}}},
      {103, &aprendiz, {{"INDAPREND", "2"}, {"CNPJPRAT", "11.222.333/0001-81"}}},
      {902, &estagio, {{"AREAATUACAO", "Contábil"}, {"NATUREZAESTAGIO", "(nulo)"}, {"NIVELESTAGIO", "(nulo)"}}},
      {901, &estagio, {{"AREAATUACAO", "Contábil"}, {"NATUREZAESTAGIO", "1"}, {"NIVELESTAGIO", "4"}}},
      {101, &estagio, {{"AREAATUACAO", "(nulo)"}, {"NATUREZAESTAGIO", "(nulo)"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    // A copy, because the typed values are shared by several cases and the category is added to
    // them here.
    TnColunas mudancas = *c.digitados;
    mudancas["CATEGESOCIAL"] = TnValor(c.categoria);
    auto& dm = Linha(mudancas);
    // Clearing is not a refusal: the check must pass even where fields were emptied.
    EXPECT_EQ(Checar(dm), "");
    // "(nulo)" is how a null field reads here, which tells a cleared field from one holding empty
    // text.
    for (const auto& [campo, valor] : c.esperados) EXPECT_EQ(Texto(dm, campo), valor) << campo;
    dm.Cancelar();
  }
}

// TEST_P bodies run only for an instantiated suite, so this line must follow the fixture if it is
// renamed.
TAVIREL_NOS_DOIS_MOTORES(ValidarDadosNaoObrigatoriosTeste);

}  // namespace
}  // namespace nRuvValidarDadosNaoObrigatoriosAdmissao_U_test
}  // namespace corvane
