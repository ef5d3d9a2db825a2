#include "nRuvDMRescisao_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "registries/company/nAcoesMenuTeste_U.h"

namespace corvane {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(RescisaoMenu, AcaoComCategoriaLegendaOrdemESeparador) {
  ConferirAcoes({{"TnRuvDMRescisao", "02 Funcionários\\060 Rescisões", "Rescisão Normal/Complementar", 40, true, ""}});
}

// Daniel Rocha (demo contract 51): admitted 01/06/2021, 4.500,00, a union
// without a notice table, FGTS balance 14.000,00 through 01/2025.
// The demo saves Daniel's termination through the screen: it is there with
// the figures the screen fills.
class RescisaoDemoGravadaTeste : public TnTesteModulo {};

TEST_P(RescisaoDemoGravadaTeste, RescisaoDoDanielNaDemonstracao) {
  EXPECT_EQ(Linhas("SELECT TIPORESCISAO, CODIGOCAUSA, AVISOPREVIO, DATARESC, DIASAVINDEN, DATAPGTORESC, DIASTRAB, "
                   "SALFINAL, SALDOFGTS, DATAPAGTOREVISADO FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR = 51"),
            "1,2,2,28/02/2025,39,10/03/2025,30,4500.00,14000.00,0;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemoGravadaTeste);

// The screen typed afresh: the demo's termination of Daniel is taken away.
class RescisaoDemoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    Conexao().Executar("DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51");
  }
  TnDMClientDataSet& AbrirRescisoes() {
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir("TnRuvDMRescisao");
  }
  static void DigitarSemGravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string Valores(TnDMClientDataSet& dm) {
    std::string s;
    for (const char* c : {"DIASAVINDEN", "DATAPGTORESC", "DIASTRAB", "SALFINAL", "SALDOFGTS"})
      s += std::string(c) + "=" + dm.nClientDataSet().FieldByName(c).ComoString() + ";";
    return s;
  }
};

// A dismissal without just cause with the notice indemnified on the day:
// 3 full years give 39 days of notice (Lei 12.506/2011), the payment falls
// ten days after the end (CLT art. 477 §6), February counts 30 days.
const TnParesCampo kRescisaoDaniel = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                                      {"AVISOPREVIO", "2"},      {"DATAAVPREVIO", "28/02/2025"},
                                      {"DATARESC", "28/02/2025"}};
constexpr const char* kValoresDaniel =
    "DIASAVINDEN=39;DATAPGTORESC=10/03/2025;DIASTRAB=30;SALFINAL=4500.00;SALDOFGTS=14000.00;";

constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";

TEST_P(RescisaoDemoTeste, ContratoCausaAvisoEDatasPreenchemOsValoresEGravam) {
  auto& dm = AbrirRescisoes();
  auto& roteiro = Responder({kNaoAlterarData});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Valores(dm), kValoresDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DIASAVINDEN, DIASTRAB, SALFINAL, SALDOFGTS, REPOSICAOVAGA, FGTSRECOL, REMUNULT6MESES "
                   "FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1"),
            "39,30,4500.00,14000.00,1,0,0;");
  // The suggested payment date kept: asked once, with its two buttons.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, TextoAlterarDataPagamentoSugerida(Data("28/02/2025"), Data("10/03/2025")));
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Alterar", kNaoAlterarData}));
}

TEST_P(RescisaoDemoTeste, RecusasAntesDeGravar) {
  const std::vector<std::pair<TnParesCampo, std::string>> casos = {
      // a termination before the admission, refused as the date is left
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
        {"DATAAVPREVIO", "31/05/2021"}, {"DATARESC", "31/05/2021"}},
       std::string("DATARESC: ") + kMsgDemitirNaoAdmitido},
      // a complementary termination while there is no normal one
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}, {"TIPORESCISAO", "2"}, {"CODIGOCAUSA", "2"},
        {"AVISOPREVIO", "2"}, {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}},
       kMsgGerarNormalAntesComplementar},
  };
  auto& dm = AbrirRescisoes();
  Responder({});
  for (const auto& [campos, mensagem] : casos) {
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), mensagem);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
  }
}

// The leave test runs once per save: a leave covering the notice date
// refuses the save; a leave of one day ending on the termination date asks
// once, and "Não" stops the save.
TEST_P(RescisaoDemoTeste, AfastamentoNaDataUmaVezPorGravacao) {
  auto& dm = AbrirRescisoes();
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAAFAST", TnValor(Data("03/02/2025"))}, {"SEQ", TnValor(1)},
                         {"DATATERMINO", TnValor(Data("10/03/2025"))}, {"CODIGOSIT", TnValor(3)}});
  Responder({});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kMsgAfastNaDataAviso);
  Esvaziar({"AFASTAMENTO"});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAAFAST", TnValor(Data("28/02/2025"))}, {"SEQ", TnValor(1)},
                         {"DATATERMINO", TnValor(Data("28/02/2025"))}, {"CODIGOSIT", TnValor(3)}});
  auto& roteiro = Responder({"Não"});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgAfastNaDataResc) + "\r\n" + kMsgDesejaContinuar);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

// The checks of a save in their order, each as the person meets it: the
// error it raises (kCancelado for a declined question, "" for a save) and
// the questions asked before, in order.
TEST_P(RescisaoDemoTeste, ChecagensDaGravacaoEmOrdem) {
  struct Caso {
    const char* nota;
    std::vector<std::string> preparar, desfazer;
    TnParesCampo campos;  // typed after Daniel's termination
    std::vector<std::string> respostas;
    std::string erro;
    std::vector<std::string> perguntas;
    TnTipoColetivo coletivo = TnTipoColetivo::tnIndividual;
    std::function<void()> semear = {};
  };
  const std::string sugerida = TextoAlterarDataPagamentoSugerida(Data("28/02/2025"), Data("10/03/2025"));
  // Marta Rocha is Daniel's only parent among the dependants.
  const std::vector<std::string> semMae = {"UPDATE DEPENDENTE SET SEXO = 1 WHERE CODIGOFUNCCONTR = 51"};
  const std::vector<std::string> comMae = {"UPDATE DEPENDENTE SET SEXO = 2 WHERE CODIGOFUNCCONTR = 51"};
  const std::vector<std::string> apagar = {"DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"};
  const std::vector<Caso> casos = {
      {"suggested date changed", {}, {}, {}, {"Alterar"}, kCancelado, {sugerida}},
      // the demo has no transfer cause: cause 6 stands for it
      {"transfer cause", {"UPDATE CAUSADEMISSAO SET CODIGOCAUSA = 99 WHERE CODIGOCAUSA = 6"},
       {"UPDATE CAUSADEMISSAO SET CODIGOCAUSA = 6 WHERE CODIGOCAUSA = 99"}, {{"CODIGOCAUSA", "99"}}, {},
       std::string(kMsgCausa99) + kMsgCausa99Inserida, {}},
      {"early-end cause without experience", {}, {}, {{"CODIGOCAUSA", "3"}}, {"Não"}, kCancelado, {kMsgExpFora}},
      {"later leave", {}, {"DELETE FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51"}, {}, {}, kMsgAfastamentoPosterior,
       {}, TnTipoColetivo::tnIndividual, [this] {
         Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                                {"DATAAFAST", TnValor(Data("05/03/2025"))}, {"SEQ", TnValor(1)},
                                {"CODIGOSIT", TnValor(3)}});
       }},
      {"notice days below the suggestion", {}, {}, {{"DIASAVINDEN", "30"}}, {"Não"}, kCancelado,
       {kMsgTotalDiasAvisoDiferente}},
      {"under 16 at the termination", {"UPDATE FUNCPESSOA SET DATANASC = '2009-03-15' WHERE CODIGOFUNCPESSOA = 51"},
       {"UPDATE FUNCPESSOA SET DATANASC = '1988-10-05' WHERE CODIGOFUNCPESSOA = 51"}, {}, {"Não"}, kCancelado,
       {kMsgIdadeInferior16}},
      {"16 on the termination day", {"UPDATE FUNCPESSOA SET DATANASC = '2009-02-28' WHERE CODIGOFUNCPESSOA = 51"},
       {"UPDATE FUNCPESSOA SET DATANASC = '1988-10-05' WHERE CODIGOFUNCPESSOA = 51", apagar[0]}, {},
       {kNaoAlterarData}, "", {sugerida}},
      {"no mother among the dependants", semMae, comMae, {}, {}, kMsgSemMae, {}},
      {"cause 14 with indemnified notice", {}, {}, {{"CODIGOCAUSA", "14"}, {"AVISOPREVIO", "2"}}, {}, kMsgCausa13ou14, {}},
      {"partly worked notice without indemnified days", {}, {},
       {{"AVISOPREVIO", "4"}, {"DIASAVISOTRAB", "39"}, {"DIASAVINDEN", "0"}}, {}, std::string("DIASAVISOTRAB: ") +
       kMsgTrabalhadoParcialZerado, {}},
      {"payment on a Saturday", {}, {}, {{"DATAPGTORESC", "08/03/2025"}}, {"Não"},
       std::string("DATAPGTORESC: ") + kMsgDataPagamentoAlterar, {kMsgPagamentoSabado}},
      {"age, then the Saturday", {"UPDATE FUNCPESSOA SET DATANASC = '2009-03-15' WHERE CODIGOFUNCPESSOA = 51"},
       {"UPDATE FUNCPESSOA SET DATANASC = '1988-10-05' WHERE CODIGOFUNCPESSOA = 51", apagar[0]},
       {{"DATAPGTORESC", "08/03/2025"}}, {"Sim", "Sim"}, "", {kMsgIdadeInferior16, kMsgPagamentoSabado}},
      // The wizard's save instance skips the screen's questions and the
      // dates, but not the dependants; the collective processes the reverse.
      {"wizard instance: no screen questions", {}, apagar, {{"DIASAVINDEN", "30"}}, {}, "", {},
       TnTipoColetivo::tnColetivoIndividual},
      {"wizard instance without mother", semMae, comMae, {}, {}, kMsgSemMae, {},
       TnTipoColetivo::tnColetivoIndividual},
      {"collective process without mother", semMae, {comMae[0], apagar[0]}, {}, {kNaoAlterarData}, "", {sugerida},
       TnTipoColetivo::tnColetivo},
  };
  auto& dm = dynamic_cast<TnRuvDMRescisao&>(AbrirRescisoes());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    for (const auto& sql : c.preparar) Conexao().Executar(sql);
    if (c.semear) c.semear();
    dm.SetColetivo(c.coletivo);
    auto& roteiro = Responder(c.respostas);
    DigitarSemGravar(dm, kRescisaoDaniel);
    for (const auto& [campo, texto] : c.campos) DigitarCampo(dm, campo, texto);
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.erro);
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    EXPECT_EQ(perguntas, c.perguntas);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), c.erro.empty() ? "1;" : "0;");
    for (const auto& sql : c.desfazer) Conexao().Executar(sql);
    dm.SetColetivo(TnTipoColetivo::tnIndividual);
    dm.Refresh();
  }
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemoTeste);

}  // namespace
}  // namespace corvane
