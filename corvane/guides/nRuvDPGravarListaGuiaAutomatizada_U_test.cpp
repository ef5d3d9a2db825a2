/*
 * Runs the list building from parameters to database rows and compares the rows and the messages
 * with expected texts. SetUp empties the tables that decide the outcome, and each test seeds only
 * the debts, events, certificates or configurations it is about. Gravar runs the process for
 * configuration 1 and leaves its messages in mensagens_, while Linhas turns a query into text with
 * commas between fields and a semicolon after each row. Tests that run the process more than once
 * rely on the rows left by the earlier run, or empty the list in between.
 */
#include "nRuvDPGravarListaGuiaAutomatizada_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "nVerificacaoCertificadoGuia_U.h"
#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGravarListaGuiaAutomatizada_U_test {

using namespace fw;
using ::testing::HasSubstr;
using ::testing::Not;
namespace {

// First day of the competence. The debt helpers use it as DATALCTOCTR too, so that what they seed
// belongs to the month being run.
constexpr const char* kCompet = "01/05/2025";

// The demo's configuration 1 (company 1, both families) in May 2025, with no
// list row, debt, event or certificate of its own.
class GravarListaGuiaTeste : public fw::teste::TnTesteModulo {
 public:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip in the base SetUp does not end this one, so the return keeps the seeding from going
    // ahead.
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"LISTAGUIAAUTOMATIZADA", "DEBITOFGTS", "DEBITOFGTSFUNC", "ESOCIALTRANSACAO", "ESOCIALDADOSS1200",
              "ESOCIALDADOSS2299", "OUTORGADO", "CERTIFICADOOUTORGA", "ESOCIALCERTIFICADO",
              "ESOCIALCERTIFICADOOUTORGA", "ESOCIALCFG"});
    // The starting point for each test: one configuration, in force before the competence, that
    // uses no power of attorney.
    Cfg("2024-01-01", "0");
  }
  // The run's error ("" none); its messages in mensagens_.
  std::string Gravar(const char* apuracoes, const char* compet = kCompet) {
    auto& p = Abrir<TnRuvDPGravarListaGuiaAutomatizada>("TnRuvDPGravarListaGuiaAutomatizada");
    p.SetControlValues("pCodigoConfigGuiaAutomatizada", "1");
    p.SetControlValues("pCompet", compet);
    p.SetControlValues("pTipoApuracaoGuia", apuracoes);
    std::string erro = Erro([&] { p.Processar(); });
    // Read after a failed run as well, and replaced on each call, so mensagens_ speaks only of the
    // latest run.
    mensagens_ = p.Mensagens().EmTexto();
    return erro;
  }
  // Ordered by TIPOAPURACAO so that the expected text does not depend on the order in which the
  // rows were written.
  std::string ListaGravada() {
    return Linhas("SELECT CODIGOEMPRESA, COMPET, TIPOGUIA, TIPOAPURACAO, STATUS, OBSERVACAO, ETAPAENVIO, SEQ,"
                  " VALORGUIA, CODIGOCONFIGORIGEM, PROCESSAREINF, DIAINICIOCONSULTA, ARREDONDAMENTO, ENVIOAUTOVANTA"
                  " FROM LISTAGUIAAUTOMATIZADA ORDER BY TIPOAPURACAO");
  }
  // The start date is in ISO form and must be valid, since the parsed result is dereferenced
  // directly; outorga is "1" to use a power of attorney and "0" not to.
  void Cfg(const char* inicio, const char* outorga) {
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                          {"DATAINICIAL", TnValor(*TnData::LerISO(inicio))},
                          {"UTILIZAROUTORGA", TnValor(std::string(outorga))},
                          {"VERSAOLEIAUTEESOCIAL", TnValor(std::string("S_01_03_00"))}});
  }
  // The key is fixed at 1, so one call is meant per emptied table. An amount of "0.00" gives a row
  // that exists but owes nothing.
  void DebitoFGTS(const char* valor) {
    Semear("DEBITOFGTS", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                          {"CHAVEDEBITOFGTS", TnValor(1)},
                          {"CODIGOIMPOSTO", TnValor(1000)},
                          {"DATALCTOCTR", TnValor(fw::teste::Data(kCompet))},
                          {"VALORDEBITO", TnValor(fw::teste::Dec(valor))}});
  }
  // With SEQ fixed at 0, tipo is what tells two rows of the same contract apart.
  void DevidoFGTS(int contrato, int tipo = 1) {
    Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                              {"CODIGOFUNCCONTR", TnValor(contrato)},
                              {"DATALCTOCTR", TnValor(fw::teste::Data(kCompet))},
                              {"TIPOFGTS", TnValor(std::int16_t(tipo))},
                              {"SEQ", TnValor(std::int16_t{0})},
                              {"VALORDEVIDO", TnValor(fw::teste::Dec("80.00"))}});
  }
  // An empty contratos is stored as null, which stands for an event that names no contract and can
  // be matched only by cpf.
  void Remuneracao(std::int64_t transacao, int status, const char* cpf, const char* contratos,
                   const char* compet = kCompet) {
    // The status belongs to the transaction and the contents to the event row; the shared
    // transacao number joins them.
    bookkeeping::teste::InserirTransacao(Conexao(), 1, transacao, "S-1200", status);
    Semear("ESOCIALDADOSS1200", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                 {"COMPET", TnValor(fw::teste::Data(compet))},
                                 {"CPFFUNC", TnValor(std::string(cpf))},
                                 {"INDAPURACAO", TnValor(std::int16_t{1})},
                                 {"CONTRATOEMPREGADO", *contratos ? TnValor(std::string(contratos)) : TnValor()}});
  }
  // Takes no competence, unlike Remuneracao: this event is tied to its contract alone.
  void Desligamento(std::int64_t transacao, int status, int contrato) {
    bookkeeping::teste::InserirTransacao(Conexao(), 1, transacao, "S-2299", status);
    Semear("ESOCIALDADOSS2299", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                 {"CODIGOFUNCCONTR", TnValor(contrato)},
                                 {"COMPLEMENTAR", TnValor(std::int16_t{0})}});
  }
  // Only the expiry varies between tests; the path and the password are fixed fillers.
  void CertificadoEmpresa(const TnDataHora& vencimento) {
    Semear("ESOCIALCERTIFICADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                  {"CAMINHOCERTIFICADO", TnValor(std::string("/nao/lido.pfx"))},
                                  {"SENHACERTIFICADO", TnValor(std::string("v1:nunca-lida"))},
                                  {"VENCIMENTO", TnValor(vencimento)}});
  }
  // Shifts the time of day and keeps today's date: at 10:00:00, which is 36000000 ms, a shift of
  // 120 seconds gives 36120000 ms, or 10:02:00. This lets a test tell apart two moments of the
  // same day.
  static TnDataHora Deslocado(int segundos) {
    const TnDataHora agora = TnDataHora::Agora();
    const std::int64_t ms = agora.MilissegundosDoDia() + std::int64_t{segundos} * 1000;
    return TnDataHora(agora.Data(), static_cast<int>(ms));
  }
  std::string mensagens_;
};

TEST_P(GravarListaGuiaTeste, ProcessoSemCategoriaNemDireito) {
  const TnMetaClasse* meta = nFindClass("TnRuvDPGravarListaGuiaAutomatizada");
  // An assertion that ends the test, since opening the class by name makes sense only once it is
  // registered.
  ASSERT_NE(meta, nullptr);
  auto& p = Abrir<TnRuvDPGravarListaGuiaAutomatizada>("TnRuvDPGravarListaGuiaAutomatizada");
  EXPECT_THAT(p.DescreverParametros(), HasSubstr("pCodigoConfigGuiaAutomatizada"));
  EXPECT_THAT(p.DescreverParametros(), HasSubstr("pTipoApuracaoGuia"));
  EXPECT_THAT(p.DescreverParametros(), HasSubstr("pCompet"));
}

// Codes 40 and 42 for a company without the competence's FGTS debt: only the
// DCTFWeb row, in Verificar since no certificate is recorded; a second run
// writes nothing and warns.
TEST_P(GravarListaGuiaTeste, SemDebitoFGTSSoDCTFWebESegundaExecucaoAvisa) {
  EXPECT_EQ(Gravar("40;42"), "");
  // After the observation come stage 2, sequence 1, value 0.00 and configuration 1, then the
  // settings copied from that configuration: 1, 5, 5.00 and 0. No text follows, which shows that
  // code 42 wrote no row.
  EXPECT_EQ(ListaGravada(), std::string("1,01/05/2025,0,40,2,") + bookkeeping::kObsCertificadoNaoLocalizado +
                                ",2,1,0.00,1,1,5,5.00,0;");
  EXPECT_THAT(mensagens_, HasSubstr(kMsgDebitoFGTSNaoEncontrado));
  EXPECT_THAT(mensagens_, HasSubstr("Código Imposto: 1000 - Data Lançamento: 01/05/2025"));
  EXPECT_THAT(mensagens_, HasSubstr(kMsgListaGuiasExecutada));
  // The observation's time changes from run to run, so only its presence is checked.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA WHERE DATAHORAOBSERVACAO IS NOT NULL"), "1;");

  // Now a debt row exists, so the second run shows that the amount counts and not just the row.
  // Code 40 meets the row of the first run and is refused as a duplicate.
  DebitoFGTS("0.00");
  EXPECT_EQ(Gravar("40;42"), "");
  EXPECT_THAT(mensagens_, HasSubstr(MensagemApuracaoJaEfetuada(1)));
  EXPECT_THAT(mensagens_, HasSubstr(kMsgDebitoFGTSNaoEncontrado));  // a debt of 0 is none
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA"), "1;");
}

// An unknown code stops the run by name; the rows written before it stay.
TEST_P(GravarListaGuiaTeste, CodigoDesconhecidoParaORunEMantemOQueGravou) {
  // The unknown code stands between two valid ones: 40 shows that earlier work stays, and the
  // missing 41 shows that the run really stopped.
  EXPECT_EQ(Gravar("40;43;41"), "Tipo de Apuração não reconhecida: 43");
  EXPECT_EQ(Linhas("SELECT TIPOAPURACAO FROM LISTAGUIAAUTOMATIZADA"), "40;");
}

// The event check per contract owing FGTS, as a table: which contracts the
// processed events cover and which are listed.
TEST_P(GravarListaGuiaTeste, EventoRemuneratorioPorContrato) {
  const std::string demo = Linhas("SELECT C.CODIGOFUNCCONTR, P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P"
                                  " ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1"
                                  " ORDER BY C.CODIGOFUNCCONTR");
  // Stops here when the demo has no contract, because the number conversion below would throw on
  // an empty text.
  ASSERT_FALSE(demo.empty());
  const int contratoDemo = std::stoi(demo.substr(0, demo.find(',')));
  // Takes what lies between the first comma and the first semicolon: "7,00000000191;9,..." gives
  // contract 7 and "00000000191".
  const std::string cpfDemo = demo.substr(demo.find(',') + 1, demo.find(';') - demo.find(',') - 1);
  struct Caso {
    const char* nome;
    // A plain function pointer is enough because the lambdas capture nothing; they get the
    // fixture, the contract and the CPF as arguments.
    void (*semear)(GravarListaGuiaTeste&, int, const std::string&);
    int contrato;      // the contract owing FGTS (0: the demo's)
    bool gravaFGTS;
  };
  const Caso casos[] = {
      {"S-2299 processado de outro período", [](GravarListaGuiaTeste& t, int, const std::string&) {
         // Contract 700 is covered although no competence is given, as a processed termination
         // counts whatever its period.
         t.Desligamento(901, 8, 700);
       }, 700, true},
      {"só S-1200 não processado", [](GravarListaGuiaTeste& t, int, const std::string&) {
         t.Remuneracao(902, 1, "00000000191", "700");
       }, 700, false},
      {"S-1200 do contrato 11 não vale para o 1", [](GravarListaGuiaTeste& t, int, const std::string&) {
         // The list "11;21" contains the digit 1 but not the item 1, so a search for plain text
         // would wrongly accept it.
         t.Remuneracao(903, 8, "00000000191", "11;21");
       }, 1, false},
      {"S-1200 com advertência de uma lista que o nomeia", [](GravarListaGuiaTeste& t, int, const std::string&) {
         // Here the item 1 is present after a comma and a space, so separators and blanks must
         // both be handled. Status 15 counts as processed, like 8.
         t.Remuneracao(904, 15, "00000000191", "11, 1");
       }, 1, true},
      {"S-1200 processado de outro mês", [](GravarListaGuiaTeste& t, int, const std::string&) {
         // Same contract and a processed status, but April's competence does not cover a debt of
         // May.
         t.Remuneracao(905, 8, "00000000191", "700", "01/04/2025");
       }, 700, false},
      {"S-1200 sem lista, pelo CPF do contrato", [](GravarListaGuiaTeste& t, int, const std::string& cpf) {
         // Uses the demo's contract because the CPF has to be found through a contract that really
         // exists.
         t.Remuneracao(906, 8, cpf.c_str(), "");
       }, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case starts from empty tables; otherwise the row or the events of the previous case
    // would decide this one.
    Esvaziar({"LISTAGUIAAUTOMATIZADA", "DEBITOFGTS", "DEBITOFGTSFUNC", "ESOCIALTRANSACAO", "ESOCIALDADOSS1200",
              "ESOCIALDADOSS2299"});
    const int contrato = c.contrato ? c.contrato : contratoDemo;
    // An amount above zero is needed to get past the debt check and reach the check of the
    // contracts.
    DebitoFGTS("120.50");
    // Met twice (normal and termination FGTS), listed once.
    DevidoFGTS(contrato, 1);
    DevidoFGTS(contrato, 3);
    c.semear(*this, contrato, cpfDemo);
    // A withheld row is not an error: the run ends normally in every case, and only the list and
    // the messages differ.
    EXPECT_EQ(Gravar("42"), "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA WHERE TIPOAPURACAO = 42"), c.gravaFGTS ? "1;" : "0;");
    const std::string funcionario = "Funcionário: " + std::to_string(contrato);
    if (c.gravaFGTS) {
      EXPECT_THAT(mensagens_, Not(HasSubstr(kMsgEventoRemuneratorioNaoProcessado)));
    } else {
      EXPECT_THAT(mensagens_, HasSubstr(kMsgEventoRemuneratorioNaoProcessado));
      const auto primeiro = mensagens_.find(funcionario);
      ASSERT_NE(primeiro, std::string::npos);
      // Searching on from just after the first match proves that two debt rows of one contract
      // give a single line.
      EXPECT_EQ(mensagens_.find(funcionario, primeiro + 1), std::string::npos);
    }
  }
}

// The certificate recorded for establishment 1's inscription: expiring later
// today passes, expired earlier today is Verificar.
TEST_P(GravarListaGuiaTeste, VencimentoDoCertificadoDecideOStatus) {
  struct Caso {
    int segundos;
    const char* linha;
  };
  // Two minutes ahead gives status 0 and a null observation, which reads as "0,;". Two minutes ago
  // gives status 2 with the text, so the time is compared and not only the date.
  const Caso casos[] = {{120, "0,;"}, {-120, "2,Certificado digital não localizado. Necessário incluir na Central de Certificado.;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.segundos);
    // The list is emptied too, or the second case would be refused as a duplicate before its
    // certificate was looked at.
    Esvaziar({"LISTAGUIAAUTOMATIZADA", "ESOCIALCERTIFICADO"});
    CertificadoEmpresa(Deslocado(c.segundos));
    EXPECT_EQ(Gravar("40"), "");
    EXPECT_EQ(Linhas("SELECT STATUS, OBSERVACAO FROM LISTAGUIAAUTOMATIZADA"), c.linha);
  }
}

// The latest eSocial configuration decides the power of attorney: an older
// row using one does not; a latest one using one needs one in force, whose
// certificate then signs.
TEST_P(GravarListaGuiaTeste, OutorgaPelaConfiguracaoMaisRecente) {
  // Removes the configuration seeded by SetUp, so that the two below are the only ones.
  Esvaziar({"ESOCIALCFG"});
  Cfg("2020-01-01", "1");
  Cfg("2024-01-01", "0");
  EXPECT_EQ(Gravar("40"), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA"), "1;");
  EXPECT_THAT(mensagens_, Not(HasSubstr(MensagemOutorgaNaoVigente(1))));

  Cfg("2025-01-01", "1");
  // Asks for 41 because 40 already has its row, and the duplicate check comes before the one for
  // the power of attorney.
  EXPECT_EQ(Gravar("41"), "");
  EXPECT_THAT(mensagens_, HasSubstr(MensagemOutorgaNaoVigente(1)));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LISTAGUIAAUTOMATIZADA"), "1;");

  // Code 9 links the three tables. The inscription is punctuated here and digits only in the
  // certificate table, so the match works only if the punctuation is removed on the way.
  Semear("CERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                                {"INSCRFEDERAL", TnValor(std::string("44.555.666/0001-72"))}});
  // Starts in January 2025 and is seeded with no end, so it is in force in the May competence.
  Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                       {"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                       {"INICIOVIGENCIA", TnValor(fw::teste::Data("01/01/2025"))}});
  Semear("ESOCIALCERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(9)},
                                       {"CAMINHOCERTIFICADO", TnValor(std::string("/nao/lido.pfx"))},
                                       {"SENHACERTIFICADO", TnValor(std::string("v1:nunca-lida"))},
                                       {"INSCRFEDERAL", TnValor(std::string("44555666000172"))},
                                       {"VENCIMENTO", TnValor(TnDataHora::DeComponentes(2099, 1, 1, 0, 0))}});
  // The company's own certificate is not the one asked.
  CertificadoEmpresa(TnDataHora::DeComponentes(2000, 1, 1, 0, 0));
  EXPECT_EQ(Gravar("41"), "");
  // Row 40 keeps the status 2 it got when no certificate was recorded, since later runs do not
  // touch it; row 41 gets 0 from the certificate of the power of attorney.
  EXPECT_EQ(Linhas("SELECT TIPOAPURACAO, STATUS FROM LISTAGUIAAUTOMATIZADA ORDER BY TIPOAPURACAO"), "40,2;41,0;");
}

// A configuration code that does not exist is refused by name.
TEST_P(GravarListaGuiaTeste, ConfiguracaoInexistenteRecusada) {
  // Sets the parameters itself because Gravar always uses configuration 1. The other two values
  // are valid, so the configuration code alone causes the refusal.
  auto& p = Abrir<TnRuvDPGravarListaGuiaAutomatizada>("TnRuvDPGravarListaGuiaAutomatizada");
  p.SetControlValues("pCodigoConfigGuiaAutomatizada", "99");
  p.SetControlValues("pCompet", kCompet);
  p.SetControlValues("pTipoApuracaoGuia", "40");
  EXPECT_EQ(Erro([&] { p.Processar(); }), "Configuração da automatização das guias 99 não encontrada.");
}

// Instantiates the parameterized tests above; without an instantiation their bodies would not run.
TAVIREL_NOS_DOIS_MOTORES(GravarListaGuiaTeste);

}  // namespace
}  // namespace nRuvDPGravarListaGuiaAutomatizada_U_test
}  // namespace corvane
