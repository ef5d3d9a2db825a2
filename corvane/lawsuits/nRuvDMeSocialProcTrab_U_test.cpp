/*
 * Drives the lawsuit header's data module the way a user would: fields are typed, the row is
 * saved, and the tests compare the resulting error text, field states, notices or database rows.
 * The fixture selects the demo company, supplies a row that passes every check, and lets a case
 * change a few fields of it. Leiaute switches company 1 to another eSocial layout and environment,
 * which several checks depend on. Rows that the module itself would refuse are seeded straight
 * into the database before it opens.
 */
#include "nRuvDMeSocialProcTrab_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialProcTrab_U_test {

using namespace fw;
namespace {

// The masked form is the one the rows hold. Cases that type 12345678909 instead check that the
// bare digits reach the same person.
constexpr const char* kCPFAna = "123.456.789-09";
// This lawsuit is in the database before a test starts. Salvar spares it when it cleans up, so the
// number typed by Processo must differ from it, or a saved case would stay behind.
constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMeSocialProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base set-up returns from that function alone, so it has to be tested
    // here before the demo company is selected.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMeSocialProcTrab& ProcTrab() { return Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab); }

  // A judicial lawsuit of Ana's whose fields pass every check, with the
  // changes of the case typed after them.
  static TnParesCampo Processo(const TnParesCampo& mudancas) {
    TnParesCampo campos = {{"NRPROCTRAB", "00099999920245020001"}, {"CPFTRAB", kCPFAna},
                           {"IDESEQTRAB", "1"},        {"ORIGEMPROCTRAB", "1"},
                           {"DTSENT", "10/03/2025"},   {"UFVARA", "SP"},
                           {"CODMUNIC", "1"},          {"IDVARA", "1"}};
    // The changes go after the defaults, so a field named in both is typed twice and the later
    // text stands: IDESEQTRAB is typed as 1 and then as 2 for the case of sequence 2.
    campos.insert(campos.end(), mudancas.begin(), mudancas.end());
    return campos;
  }
  // "" saved, else "FIELD: message"; the row is never kept.
  std::string Salvar(const TnParesCampo& mudancas) {
    auto& dm = ProcTrab();
    // Typing happens inside the guarded call too, so a refusal raised while a field is being typed
    // is returned like one raised by Gravar.
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, Processo(mudancas));
      dm.Gravar();
    });
    // The cases share one process number and CPF. Were the row of sequence 1 left in the table,
    // the next case, sequence 2 without the 1, would find it and be accepted.
    ExecutarSQLDireto("DELETE FROM ESOCIALPROCTRAB WHERE NRPROCTRAB <> :N", {{"N", TnValor(kProcessoDemo)}});
    return erro;
  }
  void Leiaute(const char* versao, int ambiente = 2) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V, TIPOAMBIENTE = :A WHERE CODIGOEMPRESA = 1",
                      {{"V", TnValor(versao)}, {"A", TnValor(ambiente)}});
    // The update goes round the module, so the settings already read must be loaded again, or the
    // checks could still judge by the earlier layout.
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
};

// The module and its query class have the same four-column key, so a row picked in the query
// identifies one header row.
TEST_P(RuvDMeSocialProcTrabTeste, FatosDaClasseEDoGemeo) {
  ConferirFatos({kClasseProcTrab, "01 Cadastros", "Cadastro de Processo Trabalhista", 0, TnDireitoClasse::Proprio, 1,
                 kChaveProcTrab});
  ConferirFatos({"TnRuvDCeSocialProcTrab", "00 Consultas", "Eventos de Processo Trabalhista", 0,
                 TnDireitoClasse::NaoControlado, 2, kChaveProcTrab});
}

// Each check of a saved row, in the order they run, with its message.
TEST_P(RuvDMeSocialProcTrabTeste, ChecagensDoCabecalho) {
  // The limits are worked out from the current day so that the cases hold whenever they run: a
  // birth today is accepted, one tomorrow is refused.
  const std::string amanha = TnData::Hoje().SomarDias(1).ParaTextoBR();
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  struct Caso {
    const char* descricao;
    TnParesCampo mudancas;
    std::string erro;
  };
  // Each refused case breaks one rule of a row that otherwise passes, so the expected text points
  // to that check. The punctuated number has exactly 20 characters but 16 digits, which shows that
  // length alone is not enough. The two union CNPJs differ in their check digits: 00 is refused
  // and 81 accepted. With TPINSC 2 the responsible is a CNPJ and is not compared with the worker's
  // CPF.
  const std::vector<Caso> casos = {
      {"sequência 1", {}, ""},
      {"sequência 2 sem a 1", {{"IDESEQTRAB", "2"}}, std::string("IDESEQTRAB: ") + kMsgSequenciaUmAntes},
      {"19 algarismos", {{"NRPROCTRAB", "0009999992024502000"}}, std::string("NRPROCTRAB: ") + kMsgProcessoOrigem1},
      {"20 com pontuação", {{"NRPROCTRAB", "0009999-92.2024.5.02"}}, std::string("NRPROCTRAB: ") + kMsgProcessoOrigem1},
      {"origem 2, 15", {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "123456789012345"}, {"TPCCP", "1"}, {"DTCCP", "01/03/2025"}}, ""},
      {"origem 2, 14",
       {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "12345678901234"}, {"TPCCP", "1"}, {"DTCCP", "01/03/2025"}},
       std::string("NRPROCTRAB: ") + kMsgProcessoOrigem2},
      {"origem 2, 16",
       {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "1234567890123456"}, {"TPCCP", "1"}, {"DTCCP", "01/03/2025"}},
       std::string("NRPROCTRAB: ") + kMsgProcessoOrigem2},
      {"nascimento hoje", {{"DTNASCTO", hoje}}, ""},
      {"nascimento amanhã", {{"DTNASCTO", amanha}}, "DTNASCTO: Data de nascimento deve ser igual ou anterior à data atual."},
      {"conciliação amanhã",
       {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "123456789012345"}, {"TPCCP", "1"}, {"DTCCP", amanha}},
       "DTCCP: Data da conciliação deve ser igual ou anterior à data atual."},
      {"CNPJ do sindicato",
       {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "123456789012345"}, {"TPCCP", "2"}, {"DTCCP", "01/03/2025"},
        {"CNPJCCP", "11.222.333/0001-00"}},
       "CNPJCCP: CNPJ do Sindicato Representativo do Trabalhador inválido!"},
      {"CNPJ do sindicato válido",
       {{"ORIGEMPROCTRAB", "2"}, {"NRPROCTRAB", "123456789012345"}, {"TPCCP", "2"}, {"DTCCP", "01/03/2025"},
        {"CNPJCCP", "11.222.333/0001-81"}},
       ""},
      {"responsável pelo CPF do trabalhador", {{"RESPINDIRETA", "1"}, {"TPINSC", "1"}, {"NRINSC", kCPFAna}},
       std::string("NRINSC: ") + kMsgCPFResponsavel},
      {"responsável por outro CPF", {{"RESPINDIRETA", "1"}, {"TPINSC", "1"}, {"NRINSC", "987.654.321-00"}}, ""},
      {"responsável por CNPJ", {{"RESPINDIRETA", "1"}, {"TPINSC", "2"}, {"NRINSC", "11.222.333/0001-81"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    // A mismatch does not end the loop, and Salvar has deleted its row by then, so the following
    // case starts from the same state.
    EXPECT_EQ(Salvar(c.mudancas), c.erro);
  }
}

// The worker's name and birth date follow the CPF; the direct responsible's
// fields follow RESPINDIRETA, its admission and registration the layout.
TEST_P(RuvDMeSocialProcTrabTeste, CamposPeloCPFEPeloResponsavel) {
  auto& dm = ProcTrab();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CPFTRAB", "12345678909");
  EXPECT_EQ(ds.FieldByName("NOMETRAB").ComoString(), "Ana Souza");
  EXPECT_EQ(ds.FieldByName("DTNASCTO").ComoData().ParaTextoBR(), "14/05/1990");
  // Clearing the CPF must empty both fields, or the row would keep the name and birth date of a
  // worker it no longer names.
  DigitarCampo(dm, "CPFTRAB", "");
  EXPECT_TRUE(ds.FieldByName("NOMETRAB").EhNulo());
  EXPECT_TRUE(ds.FieldByName("DTNASCTO").EhNulo());
  EXPECT_FALSE(dm.EstadoCampo("NRINSC").enabled);
  DigitarCampo(dm, "RESPINDIRETA", "1");
  EXPECT_TRUE(dm.EstadoCampo("NRINSC").enabled);
  EXPECT_TRUE(dm.EstadoCampo("DTADMRESPDIR").visible);  // the demo is on S-1.3
  // The field states react to typing without a save: once the admission date is filled in,
  // MATRESPDIR closes.
  DigitarCampo(dm, "DTADMRESPDIR", "01/06/2022");
  EXPECT_FALSE(dm.EstadoCampo("MATRESPDIR").enabled);
  // The half-typed row is dropped before the layout changes, so the next Append shows the states
  // of a fresh row under S-1.2, where both fields are hidden.
  dm.Cancelar();
  Leiaute("S_01_02_00");
  ds.Append();
  EXPECT_FALSE(dm.EstadoCampo("DTADMRESPDIR").visible);
  EXPECT_FALSE(dm.EstadoCampo("MATRESPDIR").visible);
  dm.Cancelar();
}

// Before S-1.2 the sentence must come before 2024 (2023 in restricted
// production, environment 2); from S-1.2 any date in the calendar goes.
TEST_P(RuvDMeSocialProcTrabTeste, SentencaPeloLeiaute) {
  const std::string refusada = std::string("DTSENT: ") + kMsgSentencaLeiaute12;
  struct Caso {
    const char* versao;
    int ambiente;
    const char* sentenca;
    std::string erro;
  };
  // Each limit is tested on its last accepted and first refused day. An empty text here means that
  // the layout check passes, not that the row is saved: 31/12/2022 gets past it but lies before
  // 01/10/2023, so it is told and then refused by the calendar check.
  const Caso casos[] = {{"S_01_01_00", 1, "31/12/2023", ""},       {"S_01_01_00", 1, "01/01/2024", refusada},
                        {"S_01_01_00", 2, "31/12/2022", ""},       {"S_01_01_00", 2, "01/01/2023", refusada},
                        {"S_01_02_00", 2, "01/01/2024", ""},       {"S_01_03_00", 1, "10/03/2025", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + std::to_string(c.ambiente) + " " + c.sentenca);
    Leiaute(c.versao, c.ambiente);
    // A sentence before the lawsuits' calendar is told, then refused.
    const bool antes = c.erro.empty() && *TnData::LerBR(c.sentenca) < TnData::DeAnoMesDia(2023, 10, 1);
    // The answer has to be in place before Salvar, because the notice appears during the save.
    auto& roteiro = Responder(antes ? std::vector<std::string>{"Ok"} : std::vector<std::string>{});
    const std::string erro = Salvar({{"DTSENT", c.sentenca}});
    if (antes) {
      // This one must stop the test when it fails, since the next check reads the first question.
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto,
                "Processos trabalhistas cadastrados com data de sentença anterior a 01/10/2023 não serão gerados "
                "para o eSocial.");
      EXPECT_EQ(erro, std::string("DTSENT: ") + kMsgSentencaInvalida);
    } else {
      EXPECT_EQ(erro, c.erro);
    }
  }
}

// The eSocial action follows the current row's sentence: off before the
// lawsuits' calendar (01/10/2023), on from it.
TEST_P(RuvDMeSocialProcTrabTeste, AcaoGerarTransacaoPeloFaseamento) {
  // The row is seeded because a sentence of 30/06/2023 would be refused on saving. This comes
  // before the module opens, so that the row is among those it reads.
  Semear("ESOCIALPROCTRAB", {{"CODIGOEMPRESA", TnValor(1)},
                             {"NRPROCTRAB", TnValor("00000019520235020001")},
                             {"CPFTRAB", TnValor(kCPFAna)},
                             {"IDESEQTRAB", TnValor(1)},
                             {"ORIGEMPROCTRAB", TnValor(1)},
                             {"DTSENT", TnValor(TnData::DeAnoMesDia(2023, 6, 30))},
                             {"UFVARA", TnValor("SP")},
                             {"CODMUNIC", TnValor(1)},
                             {"IDVARA", TnValor("1")}});
  auto& dm = ProcTrab();
  auto& ds = dm.nClientDataSet();
  // Moving off, on and off again shows that the action is worked out at each scroll in both
  // directions, not just once when the module opens.
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor("00000019520235020001")}));
  EXPECT_FALSE(dm.AcaoGerarTransacaoHabilitada());
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
  EXPECT_TRUE(dm.AcaoGerarTransacaoHabilitada());
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor("00000019520235020001")}));
  EXPECT_FALSE(dm.AcaoGerarTransacaoHabilitada());
}

// Saving the demo lawsuit records its S-2500, keyed by process, CPF and
// sequence.
TEST_P(RuvDMeSocialProcTrabTeste, GravarRegistraTransacaoS2500) {
  bookkeeping::InstalarCamadaESocialReal(Contexto());
  // Both tables are emptied so that the final query sees nothing but what this save records.
  Esvaziar({"ESOCIALDADOSS2500", "ESOCIALTRANSACAO"});
  auto& dm = ProcTrab();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
  ds.Edit();
  DigitarCampo(dm, "OBSPROCTRAB", "Acordo homologado.");
  ds.Post();
  dm.Gravar();
  // Each row is written as its columns separated by commas and closed by a semicolon, so a second
  // transaction would lengthen the text and fail the comparison.
  EXPECT_EQ(Linhas("SELECT T.EVENTO, D.NRPROCTRAB, D.CPFTRAB, D.IDESEQTRAB FROM ESOCIALTRANSACAO T JOIN "
                   "ESOCIALDADOSS2500 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                   "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"),
            std::string("S-2500,") + kProcessoDemo + "," + kCPFAna + ",1;");
}

// Dependants of kind "01" of the company's contracts of the CPF, typed with
// or without its mask; the JSON call's company defaults to 0.
TEST_P(RuvDMeSocialProcTrabTeste, OperacoesPublicadas) {
  // The dependant starts as kind 03, so the first answer is false although a dependant exists;
  // changing the kind alone turns it to true.
  Semear("DEPENDENTE", {{"CODIGOEMPRESA", TnValor(1)},
                        {"CODIGOFUNCCONTR", TnValor(1)},
                        {"CODIGODEPEND", TnValor(90)},
                        {"NOMEDEPEND", TnValor("Lia Souza")},
                        {"DATANASC", TnValor(TnData::DeAnoMesDia(2015, 1, 1))},
                        {"PARENTESCO", TnValor("03")}});
  auto& dm = ProcTrab();
  EXPECT_FALSE(dm.ExisteDependentes(1, "12345678909"));  // only kind "01" counts
  ExecutarSQLDireto("UPDATE DEPENDENTE SET PARENTESCO = '01' WHERE CODIGOFUNCCONTR = 1 AND CODIGODEPEND = 90");
  EXPECT_TRUE(dm.ExisteDependentes(1, "12345678909"));
  EXPECT_TRUE(dm.ExisteDependentes(1, kCPFAna));
  EXPECT_FALSE(dm.ExisteDependentes(2, kCPFAna));
  EXPECT_FALSE(dm.ExisteDependentes(1, "987.654.321-00"));
  // By now the CPF does have a dependant of kind 01, so this false does not come from a lack of
  // dependants.
  EXPECT_FALSE(dm.ImportarDependentes(1, kProcessoDemo, kCPFAna, 1));

  // Published methods are found by name and take a JSON text. This one receives the whole object
  // and reads CODIGOEMPRESA from it, whereas ExisteDependentes below has its arguments filled from
  // members named ACodEmpresa and ACPFTrab.
  const auto metodo = MetodoCloud(kClasseProcTrab, "ValidarDataConvivenciaProcTrabCloud");
  ASSERT_TRUE(metodo.has_value());
  EXPECT_EQ((*metodo)(dm, R"({"CODIGOEMPRESA": 1})"), "false");  // the demo is on S-1.3
  EXPECT_EQ((*metodo)(dm, "{}"), "true");                        // company 0: on no layout
  Leiaute("S_01_01_00");
  EXPECT_EQ((*metodo)(dm, R"({"CODIGOEMPRESA": 1})"), "true");
  const auto existe = MetodoCloud(kClasseProcTrab, "ExisteDependentes");
  ASSERT_TRUE(existe.has_value());
  EXPECT_EQ((*existe)(dm, R"({"ACodEmpresa": 1, "ACPFTrab": "12345678909"})"), "true");
}

// The cases are parameterised, so their bodies run only through an instantiation such as this one.
TAVIREL_NOS_DOIS_MOTORES(RuvDMeSocialProcTrabTeste);

}  // namespace
}  // namespace nRuvDMeSocialProcTrab_U_test
}  // namespace corvane
