/*
 * Drives the step pages of the automatic-calculation wizard much as a user would: a configuration
 * is loaded, a page is opened and shown, fields are typed, and Hide saves. The result is then read
 * back from the table as text, with commas between values and a semicolon after each row. The
 * loaded configuration and the portal both sit in the shared payroll::ControleCalcAutoUteis(), so
 * the configuration must be loaded before Show, and a test that sets a portal puts null back at
 * its end. Other tests call the published web methods with JSON, and one checks the bank-layout
 * reduction without any page.
 */
#include "nRuvDMCfgCalcAutoEtapa_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"

namespace corvane {
namespace nRuvDMCfgCalcAutoEtapa_U_test {

using namespace fw;
namespace {

// Gives each test the demo data and a short way to the GPS page. Tests of other pages repeat the
// same order by hand: CarregarConfig, Abrir, Show.
class CfgCalcAutoEtapaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this test the
    // demo selection would still run for a skipped case.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The GPS page of a configuration, as the wizard shows it after the profile page.
  TnRuvDMCfgCalcAutoGPS& PaginaGPS(int config) {
    // Show works on whichever configuration the shared controller holds, so loading comes first.
    // With the two swapped, the page would show the previously loaded one.
    payroll::ControleCalcAutoUteis().CarregarConfig(config);
    auto& dm = Abrir<TnRuvDMCfgCalcAutoGPS>("TnRuvDMCfgCalcAutoGPS");
    dm.Show();
    return dm;
  }
};

// "Pró-Labore Diretoria" (2) runs no GPS: its page is closed and saves nothing.
TEST_P(CfgCalcAutoEtapaTeste, EtapaForaDaConfiguracaoNaoGrava) {
  auto& dm = PaginaGPS(2);
  EXPECT_FALSE(dm.AtendeEtapa());
  // Erro hands back the text of the failure, or an empty text when there was none. "Not empty"
  // therefore means that typing into the closed page was refused.
  EXPECT_NE(Erro([&] { DigitarCampo(dm, "QTDCOPIAS", "3"); }), "");
  dm.Hide();
  // COUNT gives a row even when nothing matches, hence "0;" and not an empty text.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 2"), "0;");
}

// A configuration that runs GPS without a row gets one with the defaults.
TEST_P(CfgCalcAutoEtapaTeste, NovaLinhaDaEtapaComPadroes) {
  // With the table emptied, Show finds no row for configuration 1 and has to start one, so the
  // values read at the end are defaults and not demo data.
  Esvaziar({"CFGCALCAUTOGPS"});
  auto& dm = PaginaGPS(1);
  EXPECT_TRUE(dm.AtendeEtapa());
  // The code ties the row to the loaded configuration and cannot be typed over: the row saved
  // below still carries 1, not 5.
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOCONFIG", "5"); }).empty(), false);
  for (const char* campo : {"IMPVALORTOTAL", "IMPGPSPAGA", "OMITEOBS"}) DigitarCampo(dm, campo, "0");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  // There is no WHERE here on purpose of the check: a single row in the result also shows that
  // exactly one was created. It reads as configuration 1, two copies, the next two fields at 1 and
  // automatic sending off.
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIG, QTDCOPIAS, IMPINFERIORLIM, MODELOIMP, ENVIOAUTOVANTA FROM CFGCALCAUTOGPS"),
            "1,2,1,1,0;");
}

// The bar-code model is offered only where the installation's switch is on.
class TnChaveCodigoBarras {
 public:
  // The last argument makes setenv replace a value already in the environment, so the test's
  // choice wins over the machine's setting.
  explicit TnChaveCodigoBarras(bool ligada) { ::setenv(kChaveTabelasLegaisINSS, ligada ? "1" : "0", 1); }
  // Runs on every way out of the scope, including the early return of a failed ASSERT, so the
  // switch does not reach the next test.
  ~TnChaveCodigoBarras() { ::unsetenv(kChaveTabelasLegaisINSS); }
};

TEST_P(CfgCalcAutoEtapaTeste, CodigoDeBarrasSoComAChave) {
  // Declared before the page opens and destroyed after the test's last statement, so the switch
  // holds both while the page is shown and while it is saved.
  TnChaveCodigoBarras chave(false);
  auto& dm = PaginaGPS(1);
  // Typing 4 is expected to pass; the refusal comes only when Hide tries to save.
  DigitarCampo(dm, "MODELOIMP", "4");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "MODELOIMP: Valor inválido para MODELOIMP!");
  // The refused value is still pending in the record. Cancelling drops it, and the query then
  // shows that the stored model is still 1.
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT MODELOIMP FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "1;");
}

TEST_P(CfgCalcAutoEtapaTeste, CodigoDeBarrasAvisaEGrava) {
  TnChaveCodigoBarras chave(true);
  // Taken before the page is opened, so messages shown from then on are collected here.
  auto& roteiro = Responder();
  auto& dm = PaginaGPS(1);
  DigitarCampo(dm, "MODELOIMP", "4");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  // ASSERT and not EXPECT, because the next line reads element 0, which does not exist in an empty
  // list.
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgGPSCodigoBarrasManual);
  EXPECT_EQ(Linhas("SELECT MODELOIMP FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "4;");
}

TEST_P(CfgCalcAutoEtapaTeste, LogicoSoUmOuZero) {
  auto& dm = PaginaGPS(1);
  // Written straight to the field instead of typed on the page, so the invalid "S" stays in the
  // record until the check at Hide meets it.
  dm.nClientDataSet().FieldByName("RECINDIVIDUAL").DefinirValor(std::string("S"));
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "RECINDIVIDUAL: Valor lógico inválido!");
  dm.Cancelar();
}

// A portal whose send types are given, or that cannot be reached.
class TnPortalTeste : public payroll::ITnTiposEnvioPortal {
 public:
  // An empty list stands for the portal that cannot be reached, so this class cannot play a portal
  // that answers with no types.
  explicit TnPortalTeste(std::vector<std::string> tipos) : tipos_(std::move(tipos)) {}
  std::vector<std::string> PegarTipos() override {
    if (tipos_.empty()) throw std::runtime_error("sem conexão");
    return tipos_;
  }

 private:
  std::vector<std::string> tipos_;
};

// Without the portal every send type is empty and closed, the automatic
// sending off; a portal that fails is told on the GPS page only.
TEST_P(CfgCalcAutoEtapaTeste, TiposDeEnvioDoPortal) {
  // The stored row has automatic sending on and a type filled in. The null and the "0" expected
  // below can then only come from the page, not from the data.
  ExecutarSQLDireto("UPDATE CFGCALCAUTOGPS SET ENVIOAUTOVANTA = '1', TIPOENVIOVANTA = 'X'");
  {
    auto& dm = PaginaGPS(1);
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_TRUE(ds.FieldByName("TIPOENVIOVANTA").EhNulo());
    EXPECT_EQ(ds.FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
    // With no portal set the field is closed as well as empty, so even the value that was stored
    // before is refused.
    EXPECT_NE(Erro([&] { DigitarCampo(dm, "TIPOENVIOVANTA", "X"); }), "");
    dm.Cancelar();
  }
  auto& roteiro = Responder();
  // The empty list makes PegarTipos throw, which is the failing portal. It differs from the block
  // above, where no portal was set and no message is looked for.
  payroll::ControleCalcAutoUteis().SetPortal(std::make_shared<TnPortalTeste>(std::vector<std::string>{}));
  {
    auto& dm = PaginaGPS(1);
    EXPECT_TRUE(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").EhNulo());
    dm.Cancelar();
  }
  // The GPS page must have told the failure once. The count is kept as the mark for the next page.
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgVantaSemConexao);
  auto& federais = Abrir<TnRuvDMCfgCalcAutoGuiasFederais>("TnRuvDMCfgCalcAutoGuiasFederais");
  federais.Show();
  // Still one: the federal guides page was shown with the same failing portal and added no message
  // of its own.
  EXPECT_EQ(roteiro.Mensagens().size(), 1u);
  federais.Cancelar();
  // Each entry is a name and a value joined by "=". The field takes the value, so the "2" typed
  // below picks "Guias" and is what the table keeps.
  payroll::ControleCalcAutoUteis().SetPortal(
      std::make_shared<TnPortalTeste>(std::vector<std::string>{"Holerite=1", "Guias=2"}));
  auto& dm = PaginaGPS(1);
  DigitarCampo(dm, "TIPOENVIOVANTA", "2");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOENVIOVANTA FROM CFGCALCAUTOGPS WHERE CODIGOCONFIG = 1"), "2;");
  // The controller is shared by the tests, so a portal left in it would change what the next test
  // sees.
  payroll::ControleCalcAutoUteis().SetPortal(nullptr);
}

// The union guides page goes on silently past a portal that fails: no send
// type, no automatic sending.
TEST_P(CfgCalcAutoEtapaTeste, SindicalSemPortalSegueCalado) {
  // Starts from automatic sending on and a type filled in, so the cleared values are the page's
  // doing.
  ExecutarSQLDireto("UPDATE CFGCALCAUTOSINDICAL SET ENVIOAUTOVANTA = '1', TIPOENVIOVANTA = 'X'");
  auto& roteiro = Responder();
  payroll::ControleCalcAutoUteis().SetPortal(std::make_shared<TnPortalTeste>(std::vector<std::string>{}));
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoSindical>("TnRuvDMCfgCalcAutoSindical");
  dm.Show();
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").EhNulo());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  // Reads as "0" for the sending and nothing for the type: a null is written as an empty text
  // between the comma and the semicolon.
  EXPECT_EQ(Linhas("SELECT ENVIOAUTOVANTA, TIPOENVIOVANTA FROM CFGCALCAUTOSINDICAL WHERE CODIGOCONFIG = 1"), "0,;");
  payroll::ControleCalcAutoUteis().SetPortal(nullptr);
}

// The file type overrides a typed modality for some types and leaves it alone for others.
TEST_P(CfgCalcAutoEtapaTeste, TipoDoArquivoSEFIPDecideModalidade) {
  struct Caso {
    const char* tipo;
    const char* modalidadeDigitada;
    const char* modalidade;
  };
  // Starting each time from a typed 9, type 1 turns it into 0 and type 2 into 1, while type 5
  // keeps the 9.
  const Caso casos[] = {{"1", "9", "0"}, {"2", "9", "1"}, {"5", "9", "9"}};
  // A new row is a normal file of blank modality.
  Esvaziar({"CFGCALCAUTOSEFIP"});
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoSEFIP>("TnRuvDMCfgCalcAutoSEFIP");
  dm.Show();
  DigitarCampo(dm, "CODIGORESPARQ", "1");
  DigitarCampo(dm, "CODIGOCONTATO", "1");
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOARQUIVO, MODALIDADEARQUIVO, CODIGOIMPOSTO, VARIACAOIMPOSTO FROM CFGCALCAUTOSEFIP"),
            "1,0,1000,71;");
  // Hide has saved the row, so the page is shown again to put it back into editing before the
  // cases write to it.
  dm.Show();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    // The modality goes first because setting the type is what rewrites it; in the other order the
    // 9 would stay. The first case writes type 1 over the 1 already saved, so the rule must run
    // even when the value does not change.
    ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string(c.modalidadeDigitada));
    ds.FieldByName("TIPOARQUIVO").DefinirValor(std::string(c.tipo));
    EXPECT_EQ(ds.FieldByName("MODALIDADEARQUIVO").ComoString(), c.modalidade);
  }
  dm.Cancelar();
}

// The web client's call, published on the bank-export page.
TEST_P(CfgCalcAutoEtapaTeste, EtapasNaoConfiguradasPelaWeb) {
  // Looked up by class and method name, as the web client names them, then called with its
  // arguments as JSON text.
  const auto metodo = MetodoCloud("TnRuvDMCfgCalcAutoExportSal", "GetEtapasNaoConfiguradasAjax");
  // The result is dereferenced in the loop, so a missing method has to end the test here.
  ASSERT_TRUE(metodo);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoExportSal>("TnRuvDMCfgCalcAutoExportSal");
  struct Caso {
    const char* argumentos;
    const char* resposta;
  };
  // Zero, a negative code and 99 all answer "falhas". Configuration 1 has nothing pending and
  // gives an empty text, and the code is accepted as a JSON string too, as in "2". The answers are
  // JSON, so their quotes are part of what is compared.
  const Caso casos[] = {{R"({"ACodigoConfig": 0})", R"("falhas")"},
                        {R"({"ACodigoConfig": -3})", R"("falhas")"},
                        {R"({"ACodigoConfig": 99})", R"("falhas")"},
                        {R"({"ACodigoConfig": 1})", R"("")"},
                        {R"({"ACodigoConfig": "2"})", R"("CALCULO;GERCONTABEIS;HOLERITE;EXPORTSAL")"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos);
    EXPECT_EQ((*metodo)(dm, c.argumentos), c.resposta);
  }
}

// A switch that opens a field (required while open), and closes and
// empties it when turned back.
struct TnChave {
  const char* campo;
  const char* abre;
  const char* fecha;
};
struct TnCampoDigitado {
  const char* campo;
  const char* valor;
};
// Turns the switch on, fills the field, turns the switch back and expects the field null, optional
// and closed. With {"QUALBANCO", "2", "1"} and {"IGNORABANCO", "1"}, typing 2 opens IGNORABANCO, 1
// is typed into it, and typing 1 in QUALBANCO must empty it. The page has to be shown already,
// since the helper types at once.
void AbertoEDepoisLimpo(TnRuvDMCfgCalcAutoEtapa& dm, const TnChave& chave, const TnCampoDigitado& aberto) {
  // Held as a reference, so the checks at the end read the field as it then is, not a copy from
  // before the typing.
  const TnField& campo = dm.nClientDataSet().FieldByName(aberto.campo);
  DigitarCampo(dm, chave.campo, chave.abre);
  EXPECT_TRUE(dm.EstadoCampo(aberto.campo).enabled) << aberto.campo;
  // Without a value here, the null expected later would prove nothing: the field might never have
  // been filled.
  DigitarCampo(dm, aberto.campo, aberto.valor);
  DigitarCampo(dm, chave.campo, chave.fecha);
  EXPECT_TRUE(campo.EhNulo()) << aberto.campo;
  EXPECT_FALSE(campo.Required) << aberto.campo;
  EXPECT_FALSE(dm.EstadoCampo(aberto.campo).enabled) << aberto.campo;
}

// In these cases the bank is the last three digits of the layout: 20237 gives 237, 1020999 gives
// 999 and 10033 gives 33. Codes of up to three digits, zero included, come back unchanged.
TEST(LeiauteBancario, ReduzidoAoNumeroDoBanco) {
  struct Caso {
    std::int64_t leiaute;
    int banco;
  };
  const Caso casos[] = {{409, 409},   {20237, 237}, {50237, 237}, {40756, 756}, {30237, 237}, {10033, 33},
                        {33, 33},     {10999, 999}, {1020999, 999}, {20999, 999}, {1, 1},     {0, 0}};
  for (const Caso& c : casos) EXPECT_EQ(BancoDoLeiaute(c.leiaute), c.banco) << c.leiaute;
}

// The bank-export page: the operation type only for bank 409, the
// pay-statement layouts of bank 033 without judicial pensions, the excluded
// bank only for "Todos", the pay-statement options only while exported.
TEST_P(CfgCalcAutoEtapaTeste, RegrasDaExportacaoBancaria) {
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoExportSal>("TnRuvDMCfgCalcAutoExportSal");
  dm.Show();
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    const char* banco;
    bool tipoOperacao;
  };
  // The first code opens the operation type and the next three must close it again, so the state
  // is followed on each change of bank and not just set once.
  for (const Caso& c : {Caso{"409", true}, Caso{"20237", false}, Caso{"1020999", false}, Caso{"10999", false}}) {
    DigitarCampo(dm, "BANCO", c.banco);
    EXPECT_EQ(dm.EstadoCampo("TIPOOPERACAO").enabled, c.tipoOperacao) << c.banco;
  }
  // Both fields are put at the opposite of what layout 10033 imposes, so that its effect can be
  // seen below.
  DigitarCampo(dm, "EXPORTHOLERIT", "0");
  DigitarCampo(dm, "PENSAOJUD", "1");
  EXPECT_FALSE(dm.EstadoCampo("SALARIOPROFESSOR").enabled);
  EXPECT_FALSE(ds.FieldByName("DETPLANOSAUDE").Required);
  // Typing the layout alone switches the pay statement on, sets judicial pensions to 0 and closes
  // them, and through the pay statement opens its options.
  DigitarCampo(dm, "BANCO", "10033");
  EXPECT_EQ(ds.FieldByName("EXPORTHOLERIT").ComoString(), "1");
  EXPECT_EQ(ds.FieldByName("PENSAOJUD").ComoString(), "0");
  EXPECT_FALSE(dm.EstadoCampo("PENSAOJUD").enabled);
  EXPECT_TRUE(dm.EstadoCampo("SALARIOPROFESSOR").enabled);
  EXPECT_TRUE(ds.FieldByName("DETPLANOSAUDE").Required);
  // Both 10033 and 33 reduce to bank 33, yet only the first forces the pay statement: the rule
  // looks at the whole layout code. Going back to 33 reopens judicial pensions but does not bring
  // the earlier 1 back.
  DigitarCampo(dm, "BANCO", "33");
  EXPECT_TRUE(dm.EstadoCampo("PENSAOJUD").enabled);
  EXPECT_EQ(ds.FieldByName("PENSAOJUD").ComoString(), "0");
  AbertoEDepoisLimpo(dm, {"QUALBANCO", "2", "1"}, {"IGNORABANCO", "1"});
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT BANCO, EXPORTHOLERIT, PENSAOJUD, QUALBANCO FROM CFGCALCAUTOEXPORTSAL WHERE CODIGOCONFIG = 1"),
            "33,1,0,1;");
}

// The wizard's last page tells the steps of the configuration still
// without their settings.
TEST_P(CfgCalcAutoEtapaTeste, ConclusaoVerificaConfiguracao) {
  auto& roteiro = Responder();
  payroll::ControleCalcAutoUteis().CarregarConfig(2);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoExportSal>("TnRuvDMCfgCalcAutoExportSal");
  dm.Show();
  // Called on the page itself, as the wizard would on finishing, without a Hide before it, so
  // nothing has been saved for this page.
  dm.AoConcluir();
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  // The same list the web call gives for configuration 2, in the same order, behind the fixed
  // message text.
  EXPECT_EQ(roteiro.Mensagens()[0].texto, std::string(kMsgEtapasSemConfiguracao) + "CALCULO;GERCONTABEIS;HOLERITE;EXPORTSAL");
  dm.Cancelar();
}

TEST_P(CfgCalcAutoEtapaTeste, HoleriteSemRelatorioImprimeOSegundo) {
  // Emptied so that Show starts a new row; with no report chosen, the saved one is expected to be
  // 2.
  Esvaziar({"CFGCALCAUTOHOLERITE"});
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoHolerite>("TnRuvDMCfgCalcAutoHolerite");
  dm.Show();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("PLATAFORMAVANTA").ComoString(), kPlataformaVanta);
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  EXPECT_EQ(Linhas("SELECT CFGCALCAUTOHOLERITERR, ENVIOAUTOVANTA, PLATAFORMAVANTA FROM CFGCALCAUTOHOLERITE"), "2,0,V;");
  // Set between two Shows of the same page: the second Show has to pick up the types the first one
  // lacked.
  payroll::ControleCalcAutoUteis().SetPortal(
      std::make_shared<TnPortalTeste>(std::vector<std::string>{"Holerite=1", "Guias=2"}));
  dm.Show();
  DigitarCampo(dm, "TIPOENVIOVANTA", "1");
  // A send type belongs to its platform, so changing the platform must drop the "1" just chosen.
  DigitarCampo(dm, "PLATAFORMAVANTA", kPlataformaTressa);
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").EhNulo());
  dm.Cancelar();
  payroll::ControleCalcAutoUteis().SetPortal(nullptr);
}

// The accounting page: the file layout only for an export to a file, the
// posting day only for "Personalizado", nothing of the group without
// accounting; provisions by profile.
TEST_P(CfgCalcAutoEtapaTeste, RegrasDaContabilizacao) {
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoGerContabeis>("TnRuvDMCfgCalcAutoGerContabeis");
  dm.Show();
  TnClientDataSet& ds = dm.nClientDataSet();
  // The provisions are a list joined by semicolons; configuration 1 has both 1 and 2.
  EXPECT_EQ(ds.FieldByName("CALCULOPROVISOES").ComoString(), "1;2");
  EXPECT_FALSE(dm.EstadoCampo("TIPOARQTEXTO").enabled);
  DigitarCampo(dm, "TIPOCONTABILIZACAO", "2");
  EXPECT_TRUE(dm.EstadoCampo("TIPOARQTEXTO").enabled);
  DigitarCampo(dm, "TIPOARQTEXTO", "39");
  DigitarCampo(dm, "REGRADATALANCAMENTO", "2");
  EXPECT_TRUE(ds.FieldByName("DIAMESLANCAMENTO").Required);
  // Types the 2 again and fills the day with 15, then goes to 1, which must empty, close and
  // release the day.
  AbertoEDepoisLimpo(dm, {"REGRADATALANCAMENTO", "2", "1"}, {"DIAMESLANCAMENTO", "15"});
  DigitarCampo(dm, "UTILIZACONTABILIZACAO", "0");
  for (const char* campo : {"TIPOARQTEXTO", "TIPOCONTABILIZACAO", "REGRADATALANCAMENTO", "DIAMESLANCAMENTO",
                            "CFGCALCAUTOCONTABILIZACAORR"})
    EXPECT_FALSE(dm.EstadoCampo(campo).enabled) << campo;
  EXPECT_EQ(Erro([&] { dm.Hide(); }), "");
  // Turning accounting off closes the group but does not empty it: the export type 2 and the
  // layout 39 are still saved. This differs from a field closed by its own switch, which is
  // cleared.
  EXPECT_EQ(Linhas("SELECT UTILIZACONTABILIZACAO, TIPOCONTABILIZACAO, TIPOARQTEXTO FROM CFGCALCAUTOGERCONTABEIS "
                   "WHERE CODIGOCONFIG = 1"),
            "0,2,39;");
  // Pró-Labore has no provisions and prints no accounting report.
  payroll::ControleCalcAutoUteis().CarregarConfig(2);
  // The same page is shown again for the other configuration, so ds still refers to its dataset
  // and now holds the row of configuration 2.
  dm.Show();
  EXPECT_TRUE(ds.FieldByName("CALCULOPROVISOES").EhNulo());
  EXPECT_FALSE(dm.EstadoCampo("CFGCALCAUTOCONTABILIZACAORR").enabled);
  dm.Cancelar();
}

// A Pró-Labore configuration always shows the default PIS tax and no PIS report.
TEST_P(CfgCalcAutoEtapaTeste, ProLaboreComImpostoPISPadrao) {
  // The federal guides step is put among the steps of configuration 2 before it is loaded, so the
  // page under test belongs to the configuration.
  ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = 'CALCULO;GUIASFED' WHERE CODIGOCONFIG = 2");
  payroll::ControleCalcAutoUteis().CarregarConfig(2);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoGuiasFederais>("TnRuvDMCfgCalcAutoGuiasFederais");
  dm.Show();
  TnClientDataSet& ds = dm.nClientDataSet();
  // These come from the page on Show: nothing is typed and nothing saved, and the edit is
  // cancelled at the end.
  EXPECT_EQ(ds.FieldByName("CODIGOIMPOSTOPIS").ComoString(), "8301");
  EXPECT_EQ(ds.FieldByName("VARIACAOIMPOSTOPIS").ComoString(), "2");
  EXPECT_TRUE(ds.FieldByName("CFGCALCAUTOPISRR").EhNulo());
  dm.Cancelar();
}

// The full monthly payroll sends the modality its file type gives.
TEST_P(CfgCalcAutoEtapaTeste, ModalidadeOcultaNaFolhaMensalCompleta) {
  payroll::ControleCalcAutoUteis().CarregarConfig(1);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoSEFIP>("TnRuvDMCfgCalcAutoSEFIP");
  dm.Show();
  // Hidden, not merely closed: the user neither sees nor changes the modality, which follows from
  // the file type.
  EXPECT_FALSE(dm.EstadoCampo("MODALIDADEARQUIVO").visible);
  dm.Cancelar();
}

// The pay-statement page's web calls: the portal's send types of the
// platform, and the type chosen kept.
TEST_P(CfgCalcAutoEtapaTeste, TiposDeEnvioPelaWeb) {
  // The first call answers with the bare list. The second takes its parameters as JSON inside a
  // JSON string and answers with the list and the selected value together.
  const auto tipos = MetodoCloud("TnRuvDMCfgCalcAutoHolerite", "CarregarTiposEnvio");
  const auto ajax = MetodoCloud("TnRuvDMCfgCalcAutoHolerite", "ExecutarAjaxCarregarTiposEnvio");
  ASSERT_TRUE(tipos && ajax);
  auto& dm = Abrir<TnRuvDMCfgCalcAutoHolerite>("TnRuvDMCfgCalcAutoHolerite");
  // Without a portal both calls answer an empty list instead of failing.
  EXPECT_EQ((*tipos)(dm, R"({"APlataformaVanta": "T"})"), "[]");
  EXPECT_EQ((*ajax)(dm, R"({"AParams": "{}"})"), R"({"VALORESPOSSIVEIS":[],"VALORSELECIONADO":""})");
  payroll::ControleCalcAutoUteis().SetPortal(
      std::make_shared<TnPortalTeste>(std::vector<std::string>{"Holerite=1", "Guias=2"}));
  EXPECT_EQ((*tipos)(dm, R"({"APlataformaVanta": "V"})"), R"(["Holerite=1","Guias=2"])");
  // The "1" sent in comes back as the selected value, so reloading the list does not lose the
  // choice. The test portal is not told the platform, which is why "T" and "V" get the same types.
  EXPECT_EQ((*ajax)(dm, R"({"AParams": "{\"PLATAFORMAVANTA\": \"T\", \"TIPOENVIOVANTA\": \"1\"}"})"),
            R"({"VALORESPOSSIVEIS":["Holerite=1","Guias=2"],"VALORSELECIONADO":"1"})");
  payroll::ControleCalcAutoUteis().SetPortal(nullptr);
}

// GoogleTest runs a TEST_P only for the parameters its fixture is instantiated with, so this line
// has to stay for the cases above to run.
TAVIREL_NOS_DOIS_MOTORES(CfgCalcAutoEtapaTeste);

}  // namespace
}  // namespace nRuvDMCfgCalcAutoEtapa_U_test
}  // namespace corvane
