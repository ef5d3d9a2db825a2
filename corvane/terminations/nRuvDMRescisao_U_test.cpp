#include "nRuvDMRescisao_U.h"

#include "nMensagensRescisao_U.h"
#include "nRescisaoDemoTeste_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMRescisao_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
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
    if (IsSkipped()) return;  // a PostgreSQL case without a server: no connection
    teste::ApagarRescisoesDaniel(Conexao());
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

// The indemnified notice writes the termination date: the date's own values
// follow as if it had been typed, without the clerk passing through it, and
// a date so written before the admission is refused as well.
TEST_P(RescisaoDemoTeste, DataEscritaPeloAvisoIndenizadoTemOsValoresDaDataDigitada) {
  auto& dm = AbrirRescisoes();
  Responder({});
  TnParesCampo semData(kRescisaoDaniel.begin(), kRescisaoDaniel.end() - 1);
  DigitarSemGravar(dm, semData);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATARESC").ComoString(), "28/02/2025");
  EXPECT_EQ(Valores(dm), kValoresDaniel);
  dm.nClientDataSet().Cancel();
  semData.back().second = "31/05/2021";
  EXPECT_EQ(Erro(dm, [&] { DigitarSemGravar(dm, semData); }), std::string("DATARESC: ") + kMsgDemitirNaoAdmitido);
}

TEST_P(RescisaoDemoTeste, RecusasAntesDeGravar) {
  const std::vector<std::pair<TnParesCampo, std::string>> casos = {
      // a termination before the admission, refused as the date is left
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}, {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
        {"DATAAVPREVIO", "31/05/2021"}, {"DATARESC", "31/05/2021"}},
       std::string("DATARESC: ") + kMsgDemitirNaoAdmitido},
      // a complementary termination while there is no normal one (its
      // cause, notice and date are typed before its kind, which fixes them)
      {{{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}, {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
        {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}, {"TIPORESCISAO", "2"}},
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
      // the union counts other worked days: asked first
      {"partly worked notice without indemnified days", {}, {},
       {{"AVISOPREVIO", "4"}, {"DIASAVISOTRAB", "39"}, {"DIASAVINDEN", "0"}}, {"Sim"}, std::string("DIASAVISOTRAB: ") +
       kMsgTrabalhadoParcialZerado, {kPerguntaDiasAvisoTrabSindicato}},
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

// ---------------------------------------------------------------- complementary terminations

class RescisaoComplementarTeste : public RescisaoDemoTeste {
 protected:
  // Daniel's normal termination saved, then changed as the calculation or
  // another screen would leave it.
  TnDMClientDataSet& ComNormalGravada(const std::string& ajuste = {}) {
    auto& dm = AbrirRescisoes();
    Responder({kNaoAlterarData});
    DigitarSemGravar(dm, kRescisaoDaniel);
    dm.Gravar();
    if (!ajuste.empty())
      Conexao().Executar("UPDATE RESCISAO SET " + ajuste +
                         " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
    return dm;
  }
  static std::string Campos(TnDMClientDataSet& dm, std::initializer_list<const char*> campos) {
    std::string s;
    for (const char* c : campos) s += std::string(c) + "=" + dm.nClientDataSet().FieldByName(c).ComoString() + ";";
    return s;
  }
};

// The normal termination's values go only into what the new row left empty
// (a counter also when zero); the kind becomes 2 and the notice answers are
// the contract's whatever the row held.
TEST_P(RescisaoComplementarTeste, CopiaDaNormalSoOsVaziosETipo2) {
  auto& dm = ComNormalGravada("LOCALHOMOLOGRESC = 'Sede', DIASGRATIF = 3, NOVOEMPREGOAVPREVIO = '1'");
  DigitarSemGravar(dm, {{"CODIGOCAUSA", "7"}, {"CODIGOFUNCCONTR", "51"}});
  EXPECT_EQ(Campos(dm, {"TIPORESCISAO", "CODIGOCAUSA", "AVISOPREVIO", "DATARESC", "LOCALHOMOLOGRESC", "DIASGRATIF",
                        "DIASAVINDEN", "DIASTRAB", "NOVOEMPREGOAVPREVIO", "CONSIDERARHISTSAL"}),
            "TIPORESCISAO=2;CODIGOCAUSA=7;AVISOPREVIO=2;DATARESC=28/02/2025;LOCALHOMOLOGRESC=Sede;DIASGRATIF=3;"
            "DIASAVINDEN=39;DIASTRAB=30;NOVOEMPREGOAVPREVIO=1;CONSIDERARHISTSAL=1;");
  // the normal termination's cause, notice and date are fixed here
  EXPECT_FALSE(dm.EstadoCampo("CODIGOCAUSA").enabled);
  EXPECT_FALSE(dm.EstadoCampo("DATARESC").enabled);
  EXPECT_TRUE(dm.EstadoCampo("DATAPGTORESC").enabled);
  dm.Cancelar();
}

// A normal termination with notice days but no indemnified twelfths: the
// warning, and the new row is abandoned.
TEST_P(RescisaoComplementarTeste, AvosFeriasIndenizadosVaziosAbortamAInclusao) {
  auto& dm = ComNormalGravada("AVOSFERIASIND = NULL");
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(Erro(dm, [&] { DigitarSemGravar(dm, {{"CODIGOFUNCCONTR", "51"}}); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgAjustarAvosFeriasInd);
  EXPECT_EQ(roteiro.Perguntas()[0].tipo, TnTipoDialogo::Aviso);
  EXPECT_NE(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "1;");
}

// The sequence typed for a complementary termination: none, or one past the
// next free one, becomes the next free one; one already free stays.
TEST_P(RescisaoComplementarTeste, SequenciaDigitadaVaiParaAProximaLivre) {
  auto& dm = ComNormalGravada();
  const std::vector<std::pair<const char*, const char*>> casos = {{"5", "2"}, {"0", "2"}, {"2", "2"}};
  for (const auto& [digitada, fica] : casos) {
    DigitarSemGravar(dm, {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", digitada}});
    EXPECT_EQ(dm.nClientDataSet().FieldByName("COMPLEMENTAR").ComoString(), fica) << digitada;
    dm.Cancelar();
  }
}

// ---------------------------------------------------------------- field handlers

// A notice on record is offered as the sequence of a new normal termination
// is left; "Não" keeps the row as typed.
TEST_P(RescisaoDemoTeste, ImportarAvisoPrevioNaoMantemALinha) {
  auto& dm = AbrirRescisoes();
  Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                             {"COMPLEMENTAR", TnValor(1)}, {"SEQ", TnValor(1)}, {"CODIGOCAUSA", TnValor(7)},
                             {"AVISOPREVIO", TnValor(1)}, {"DATAAVPREVIO", TnValor(Data("03/02/2025"))},
                             {"DATARESC", TnValor(Data("04/03/2025"))}});
  auto& roteiro = Responder({"Não"});
  DigitarSemGravar(dm, {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}});
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaImportarAviso);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  const TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_TRUE(ds.FieldByName("CODIGOCAUSA").EhNulo());
  EXPECT_TRUE(ds.FieldByName("DATARESC").EhNulo());
  EXPECT_EQ(ds.FieldByName("FGTSMESANT").ComoString(), "1");
  dm.Cancelar();
}

// The end of the indemnified notice is shown beside its days, as a date
// with its weekday, and never saved; no "reavido" days, no end date.
TEST_P(RescisaoDemoTeste, DataFinalDoAvisoIndenizadoCalculada) {
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData});
  DigitarSemGravar(dm, kRescisaoDaniel);
  const TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName(kCampoDataAvisoInden).ComoString(), "08/04/2025 - terça-feira");
  EXPECT_TRUE(ds.FieldByName(kCampoDataAvisoReav).EhNulo());
  EXPECT_FALSE(ds.FieldByName(kCampoDataAvisoInden).Visible);
  EXPECT_EQ(ds.FieldByName(kCampoDataAvisoInden).DisplayLabel, "Data Final Aviso Indenizado");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(ds.FieldByName(kCampoDataAvisoInden).ComoString(), "08/04/2025 - terça-feira");
  // an absence notice has no indemnified days: the end date goes with them
  Responder({"Sim"});
  ASSERT_EQ(Erro([&] { DigitarCampo(dm, "AVISOPREVIO", "3"); }), "");
  EXPECT_EQ(ds.FieldByName("DIASAVINDEN").ComoString(), "0");
  EXPECT_TRUE(ds.FieldByName(kCampoDataAvisoInden).EhNulo());
  dm.Cancelar();
}

// The payment date is marked revised while it differs from the suggested one.
TEST_P(RescisaoDemoTeste, DataPagamentoRevisadaPelaSugerida) {
  auto& dm = AbrirRescisoes();
  Responder({});
  DigitarSemGravar(dm, kRescisaoDaniel);
  const std::vector<std::pair<const char*, const char*>> casos = {{"12/03/2025", "1"}, {"10/03/2025", "0"}};
  for (const auto& [data, revisado] : casos) {
    DigitarCampo(dm, "DATAPGTORESC", data);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAPAGTOREVISADO").ComoString(), revisado) << data;
  }
  dm.Cancelar();
}

// The death certificate only for a death, the director's reason only for a
// non-employee director with FGTS, the salary history only for an
// agreement's payment.
TEST_P(RescisaoDemoTeste, CamposHabilitadosPelaCausaCategoriaETipo) {
  auto& dm = AbrirRescisoes();
  Responder({});
  struct Caso {
    TnParesCampo campos;
    const char* campo;
    bool habilitado;
  };
  const std::vector<Caso> casos = {
      {{{"CODIGOCAUSA", "10"}}, "NUMCERTOBITO", true},
      {{{"CODIGOCAUSA", "2"}}, "NUMCERTOBITO", false},
      {{{"TIPORESCISAO", "5"}}, "CONSIDERARHISTSAL", true},
      {{{"TIPORESCISAO", "1"}}, "CONSIDERARHISTSAL", false},
      {{}, "MOTIVODESLIGAMENTODIRETOR", false},
  };
  for (const Caso& c : casos) {
    TnParesCampo campos = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    DigitarSemGravar(dm, campos);
    EXPECT_EQ(dm.EstadoCampo(c.campo).enabled, c.habilitado)
        << c.campo << (c.campos.empty() ? std::string() : " " + c.campos[0].second);
    if (IguaisSemCaixa(c.campo, "CONSIDERARHISTSAL")) {
      EXPECT_EQ(dm.nClientDataSet().FieldByName(c.campo).Required, c.habilitado);
    }
    dm.Cancelar();
  }
  Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  DigitarSemGravar(dm, {{"CODIGOFUNCCONTR", "51"}});
  EXPECT_TRUE(dm.EstadoCampo("MOTIVODESLIGAMENTODIRETOR").enabled);
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("MOTIVODESLIGAMENTODIRETOR").Required);
  dm.Cancelar();
}

// The calculation period of a termination of 15 March: the complementary
// periods (type 7) of March only.
TEST_P(RescisaoDemoTeste, PeriodoDeCalculoSoComplementaresDoMes) {
  for (const auto& [codigo, tipo, compet] : std::vector<std::tuple<int, int, const char*>>{
           {90, 7, "01/03/2025"}, {91, 1, "01/03/2025"}, {92, 7, "01/02/2025"}, {93, 7, "01/04/2025"}})
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(codigo)},
                              {"CODIGOTIPOCALC", TnValor(tipo)}, {"COMPET", TnValor(Data(compet))}});
  auto& dm = AbrirRescisoes();
  Responder({});
  DigitarSemGravar(dm, {{"DATARESC", "15/03/2025"}});
  const std::string filtro = dm.FiltroLookup("CODIGOPERCALCULO");
  dm.Cancelar();
  auto& periodos = Abrir("TnRuvDCPeriodoCalculo");
  TnClientDataSet& ds = periodos.nClientDataSet();
  ds.SetFilter(filtro);
  ds.SetFiltered(true);
  std::string oferecidos;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOPERCALCULO").ComoInteger() >= 90)
      oferecidos += ds.FieldByName("CODIGOPERCALCULO").ComoString() + ";";
  EXPECT_EQ(oferecidos, "90;");
}

// Changing the notice kind of a saved termination asks first; "Não" ends
// the edit with the row as saved, "Sim" goes on.
TEST_P(RescisaoDemoTeste, MudarTipoAvisoPrevioPergunta) {
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData});
  DigitarSemGravar(dm, kRescisaoDaniel);
  dm.Gravar();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "AVISOPREVIO", "1"); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaAlterarTipoAvisoPrevio);
  EXPECT_EQ(roteiro.Perguntas()[0].tipo, TnTipoDialogo::Aviso);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("AVISOPREVIO").ComoString(), "2");
  Responder({"Sim"});
  DigitarCampo(dm, "AVISOPREVIO", "1");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("AVISOPREVIO").ComoString(), "1");
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT AVISOPREVIO FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "2;");
}

// Saved, then deleted on the same screen: the row in memory is the row
// stored, defaults included, so the deletion finds it.
TEST_P(RescisaoDemoTeste, GravadaEExcluidaNaMesmaTela) {
  auto& dm = AbrirRescisoes();
  Responder({kNaoAlterarData});
  DigitarSemGravar(dm, kRescisaoDaniel);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionRescisao); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemoTeste);
TAVIREL_NOS_DOIS_MOTORES(RescisaoComplementarTeste);

// Deleting a termination: Daniel's normal termination of 28/02/2025 saved
// through the screen, then the rows around it seeded.
class RescisaoExclusaoTeste : public RescisaoDemoTeste {
 protected:
  TnDMClientDataSet& GravarDaniel() {
    auto& dm = AbrirRescisoes();
    Responder({kNaoAlterarData});
    DigitarSemGravar(dm, kRescisaoDaniel);
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    dm.Refresh();  // the rows as saved, the database's defaults included
    return dm;
  }
  // The leave of the termination date, the FGTS withdrawal of the day
  // before, and a leave and a withdrawal of other dates that are never touched.
  void SemearAfastamentoESaque() {
    for (const char* data : {"28/02/2025", "10/01/2025"})
      Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                             {"DATAAFAST", TnValor(Data(data))}, {"SEQ", TnValor(1)},
                             {"DATATERMINO", TnValor(Data(data))}, {"CODIGOSIT", TnValor(3)}});
    for (const char* data : {"27/02/2025", "28/02/2025"})
      Semear("FGTSFUNCSAQUE", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                               {"DATASAQUE", TnValor(Data(data))}});
  }
  // Leaves and withdrawals of Daniel left (the termination's own leave of
  // 28/02/2025 among them while the termination stands), and his terminations.
  std::string Restantes() {
    return Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51 AND DATAAFAST = '2025-02-28'") +
           Linhas("SELECT COUNT(*) FROM FGTSFUNCSAQUE WHERE CODIGOFUNCCONTR = 51 AND DATASAQUE = '2025-02-27'") +
           Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51") +
           Linhas("SELECT COUNT(*) FROM FGTSFUNCSAQUE WHERE CODIGOFUNCCONTR = 51") +
           Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51");
  }
  void CopiarLinha(const char* tabela, const std::string& onde, const std::map<std::string, TnValor>& trocas) {
    teste::CopiarLinha(Conexao(), tabela, onde, trocas);
  }
  void MotivoDaCausa2(int motivo) {
    Conexao().Executar("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = :M WHERE CODIGOCAUSA = 2",
                       TnParametros{{"M", motivo}});
  }
  static TnParesCampo Chave(int seq) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", std::to_string(seq)}};
  }
};

// Sequence 1 goes only after its complementary sequence 2; the refusal
// leaves the leave and the withdrawal of the termination in place.
TEST_P(RescisaoExclusaoTeste, SequenciaSuperiorAntesDaInferior) {
  auto& dm = GravarDaniel();
  SemearAfastamentoESaque();
  MotivoDaCausa2(11);
  CopiarLinha("RESCISAO", "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1",
              {{"COMPLEMENTAR", TnValor(2)}, {"TIPORESCISAO", TnValor(2)}});
  dm.Refresh();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), kMsgExcluirSequenciaSuperior);
  EXPECT_EQ(Restantes(), "2;1;3;2;2;");
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(2)); }), "");
  EXPECT_EQ(Linhas("SELECT COMPLEMENTAR FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "1;");
  Esvaziar({"AFASTAMENTO", "FGTSFUNCSAQUE"});
  SemearAfastamentoESaque();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), "");
  EXPECT_EQ(Restantes(), "0;0;1;1;0;");
}

// A cause whose dismissal motive is 11 or 99 takes the leave of the
// termination date and the withdrawal of the day before with it; any other
// leaves them. Nothing else of the worker goes.
TEST_P(RescisaoExclusaoTeste, MotivoOnzeOuNoventaENoveLevaAfastamentoESaque) {
  const std::pair<int, const char*> casos[] = {{2, "1;1;2;2;0;"}, {11, "0;0;1;1;0;"}, {99, "0;0;1;1;0;"}};
  for (const auto& [motivo, restantes] : casos) {
    SCOPED_TRACE(motivo);
    Esvaziar({"RESCISAO", "RESCISAOEVENTO", "AFASTAMENTO", "FGTSFUNCSAQUE"});
    auto& dm = GravarDaniel();
    SemearAfastamentoESaque();
    MotivoDaCausa2(motivo);
    EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), "");
    EXPECT_EQ(Restantes(), restantes);
  }
}

// Cause 99 (a transfer to another company) tells the person that the
// worker in the other company stays, and the deletion goes on.
TEST_P(RescisaoExclusaoTeste, CausaNoventaENoveInformaATransferencia) {
  auto& dm = GravarDaniel();
  CopiarLinha("CAUSADEMISSAO", "CODIGOCAUSA = 2",
              {{"CODIGOCAUSA", TnValor(99)}, {"CODIGOMOTIVODESLIG", TnValor(99)},
               {"DESCRCAUSA", TnValor(std::string("Transferência"))}});
  Conexao().Executar("UPDATE RESCISAO SET CODIGOCAUSA = 99 WHERE CODIGOFUNCCONTR = 51");
  dm.Refresh();
  auto& roteiro = Responder({"Ok"});
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgRescisaoTransferencia);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Ok"}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "0;");
}

// A refused or failed deletion leaves every row where it was: the batch of
// a collective termination, a month closed for the calculation (when the
// module is asked to check it), a leave or a withdrawal that cannot be deleted.
TEST_P(RescisaoExclusaoTeste, RecusaOuFalhaNaoExcluiNada) {
  auto& dm = GravarDaniel();
  SemearAfastamentoESaque();
  MotivoDaCausa2(11);
  auto& rescisao = dynamic_cast<TnRuvDMRescisao&>(dm);

  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                {"DATACADASTRO", TnValor(Data("20/02/2025"))}, {"ORIGEM", TnValor(1)},
                                {"ESTADO", TnValor(1)}, {"DATARESC", TnValor(Data("28/02/2025"))},
                                {"DATAPGTORESC", TnValor(Data("10/03/2025"))}});
  Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                    {"CODIGOFUNCCONTR", TnValor(51)}});
  dm.Refresh();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), std::string(kMsgFuncionarioNoLote) + "7");
  EXPECT_EQ(TextoStatus(dm, kStatusLoteColetivo).texto, "Lote: 7 ");
  EXPECT_EQ(Restantes(), "2;1;3;2;1;");
  Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});

  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(90)},
                            {"CODIGOTIPOCALC", TnValor(1)}, {"COMPET", TnValor(Data("01/02/2025"))},
                            {"DATAINICIALFOLHA", TnValor(Data("01/02/2025"))},
                            {"DATAFINALFOLHA", TnValor(Data("28/02/2025"))},
                            {"DATAPGTO", TnValor(Data("05/03/2025"))}, {"DATAPGTODIRET", TnValor(Data("05/03/2025"))},
                            {"FECHADO", TnValor(std::string("1"))}});
  EXPECT_FALSE(rescisao.ValidarExclusao());
  rescisao.SetValidarExclusao(true);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }),
            "A competência 02/2025 da empresa 1 está fechada no período de cálculo 90.");
  EXPECT_EQ(Restantes(), "2;1;3;2;1;");
  rescisao.SetValidarExclusao(false);

  Conexao().Executar("DROP TABLE FGTSFUNCSAQUE");
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), kMsgExcluirSaqueFGTSRescisao);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51") +
                Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"),
            "3;1;");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
}

// The reports get the row's company and contract, and what each report
// asks besides; a report of no other module gets nothing.
TEST_P(RescisaoExclusaoTeste, ParametrosDosRelatorios) {
  auto& dm = GravarDaniel();
  auto texto = [](const TnParametros& p) {
    std::string s;
    for (const auto& n : p.Nomeados()) s += n.nome + "=" + n.valor.ComoString() + ";";
    return s;
  };
  const std::pair<const char*, const char*> casos[] = {
      {"TnruvRRAvisoPrevioCadastro",
       "pCodigoEmpresa=1;pCodigoFuncContr=51;pDataInicial=28/02/2025;pDataFinal=28/02/2025;"},
      {"NRUVRRRECIBORESCISAOGRAFICO", "pCodigoEmpresa=1;pCodigoFuncContr=51;"},
      {"nruvRRTermoRescisaoCtroTrab",
       "pCodigoEmpresa=1;pCodigoFuncContr=51;pCodigoGrupoProc='';pDataInicial='';pDataFinal='';pCopias=2;"
       "pComplementarCheck=1;pRelatorios=1;"},
      {"nruvRRReciboFerias", ""},
  };
  for (const auto& [relatorio, parametros] : casos) {
    EXPECT_EQ(texto(dm.PegarParamRelatorios(relatorio)), parametros) << relatorio;
    EXPECT_EQ(dm.PegarParamRelatoriosLimpar(relatorio), (std::vector<std::string>{"pLote"}));
  }
}

// The apportionment follows the company's switches; the movement and the
// calculation are on for a saved row and off while one is typed; the FGTS
// reprocessing is always on.
TEST_P(RescisaoExclusaoTeste, AcoesSeguemALinhaEORateio) {
  for (const char* rateio : {"0", "1"}) {
    SCOPED_TRACE(rateio);
    Esvaziar({"RESCISAO", "RESCISAOEVENTO"});
    DestruirDMDefinitivo("TnRuvDMRescisao");
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");  // publishes the company's switches
    Contexto().SetarValorExternalVar("gUtilRateio", rateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", "0");
    auto& dm = Abrir("TnRuvDMRescisao");
    Responder({kNaoAlterarData});
    DigitarSemGravar(dm, kRescisaoDaniel);
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    auto habilitada = [&](const char* acao) { return dm.ActionsDataSet().FindAction(std::string("act") + acao)->Enabled(); };
    EXPECT_EQ(habilitada(kActRateioRescisao), std::string(rateio) == "1");
    EXPECT_TRUE(habilitada(kActMovimentoRescisao));
    EXPECT_TRUE(habilitada(kActCalcularRescisao));
    EXPECT_TRUE(habilitada(kActReprocessarDebitoFGTS));
    IniciarAlteracao(dm);
    EXPECT_FALSE(habilitada(kActRateioRescisao));
    EXPECT_FALSE(habilitada(kActMovimentoRescisao));
    EXPECT_FALSE(habilitada(kActCalcularRescisao));
    EXPECT_TRUE(habilitada(kActReprocessarDebitoFGTS));
    dm.Cancelar();
  }
}

// Each dataset event writes its name to the termination step log; the
// host's selection, when it names a contract, follows the row.
TEST_P(RescisaoExclusaoTeste, PassosNoLogESelecaoPublicada) {
  SelecaoAtiva(Contexto())->Params().Adicionar("CODIGOFUNCCONTR", TnTipoCampo::Integer);
  SelecaoAtiva(Contexto())->Params().Adicionar("COMPLEMENTAR", TnTipoCampo::Integer);
  LimparLogProcessosRescisao();
  auto& dm = GravarDaniel();
  dm.Refresh();
  TnValor contrato, seq;
  ASSERT_TRUE(SelecaoAtiva(Contexto())->PegarValor("CODIGOFUNCCONTR", contrato));
  ASSERT_TRUE(SelecaoAtiva(Contexto())->PegarValor("COMPLEMENTAR", seq));
  EXPECT_EQ(contrato.ComoString() + "/" + seq.ComoString(), "51/1");
  ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave(1)); }), "");
  const std::string log = TextoLogProcessosRescisao();
  for (const char* passo : {"TnRuvDMRescisao.nClientDataSetBeforePost", "TnRuvDMRescisao.nClientDataSetAfterPost",
                            "TnRuvDMRescisao.nClientDataSetAfterScroll", "TnRuvDMRescisao.nClientDataSetBeforeDelete",
                            "TnRuvDMRescisao.nClientDataSetAfterDelete",
                            "TnRuvDMRescisao.nClientDataSetAfterApplyUpdates"})
    EXPECT_NE(log.find(passo), std::string::npos) << passo;
  // A post refused (a leave covering the notice date) is written with its message.
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAAFAST", TnValor(Data("03/02/2025"))}, {"SEQ", TnValor(1)},
                         {"DATATERMINO", TnValor(Data("10/03/2025"))}, {"CODIGOSIT", TnValor(3)}});
  DigitarSemGravar(dm, kRescisaoDaniel);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), kMsgAfastNaDataAviso);
  EXPECT_NE(TextoLogProcessosRescisao().find(std::string("TnRuvDMRescisao.nClientDataSetPostError.Exception: ") +
                                             kMsgAfastNaDataAviso),
            std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoExclusaoTeste);

}  // namespace
}  // namespace nRuvDMRescisao_U_test
}  // namespace corvane
