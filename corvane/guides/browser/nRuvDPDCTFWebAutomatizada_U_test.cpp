/*
 * Runs the opening screen and its browser walk against a database and a fake browser.
 * TnPortalDCTFWeb plays the portal: it recognises the script of each step by a fragment and loads
 * the page that would come next, so a whole walk unfolds inside one Processar call. The fixture
 * sets the portal's addresses in the environment and seeds the company, its certificate and the
 * closed periods, which each test completes with Fechar before calling Tela. The assertions then
 * read what the fake browser recorded: scripts, pauses, chosen certificates and downloads.
 */
#include "nRuvDPDCTFWebAutomatizada_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "nRuvDPDCTFWebAutomatizadaExecute_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace corvane {
namespace nRuvDPDCTFWebAutomatizada_U_test {

using namespace fw;
using ::testing::HasSubstr;
using ::testing::Not;
namespace {

constexpr const char* kLogin = "https://ecac.teste/autenticacao/login";
constexpr const char* kSSO = "https://sso.teste/";
constexpr const char* kHome = "https://ecac.teste/ecac/";
// Begins with the home address on purpose: home is matched whole, so this longer address must
// still be recognised as the application page.
constexpr const char* kAplicacao = "https://ecac.teste/ecac/Aplicacao.aspx";
constexpr const char* kDCTFWeb = "https://dctfweb.teste/DCTFWeb/";
// Upper case here, while the portal offers the same serial in lower case.
constexpr const char* kSerial = "0B1C";
constexpr const char* kInscricao = "12345678000195";
const TnData kMarco = TnData::DeAnoMesDia(2025, 3, 1);

// The e-CAC pages as the scripted browser plays them: each step's script
// leads to the page the portal shows next.
struct TnPortalDCTFWeb {
  bool jaTransmitida = false;      // the transmit link is gone: the guide is emitted and downloaded
  bool recarregarDCTFWeb = false;  // the filter loads the DCTFWeb application again
  bool paginaDesconhecida = false;  // the declarations menu loads a page of no step
  // Ends with a slash, because the path of the certificate request is appended directly to it.
  std::string hostCertificado = kSSO;
  const char* notificacao = nullptr;  // sent on the second step's script
  void operator()(report::teste::TnNavegadorFalso& n) {
    // The handler keeps a pointer to this portal, so the portal must outlive the browser; the
    // tests declare it before the installation for that reason.
    n.aoScript = [this](const std::string& s, report::teste::TnNavegadorFalso& nav) {
      // The branches are tried in order and the first fragment found decides, so each fragment has
      // to belong to the script of a single step.
      const auto tem = [&](const char* parte) { return s.find(parte) != std::string::npos; };
      if (tem("#login-dados-certificado")) {
        // Carries a query, so the sign-on page has to be recognised by containing its setting
        // rather than by equality.
        nav.Carregar(std::string(kSSO) + "login?site=ecac");
      } else if (tem("closeModal('modal-tips')")) {
        if (notificacao) nav.Notificar(notificacao);
      } else if (tem("#cert-digital")) {
        // The first serial merely begins with the recorded "0B1C" and the second equals it except
        // for case. Choosing index 1 therefore shows that the whole serial is compared and that
        // case is ignored.
        nav.PedirCertificado({{"CN=EMPRESA DEMO:1", "0B1C00"}, {"CN=EMPRESA DEMO:2", "0b1c"}},
                             hostCertificado + "login/certificado");
        // Loaded whatever the answer was, so the case with another host can still follow the
        // remaining steps.
        nav.Carregar(kHome);
      } else if (tem("#btnPerfil")) {
        // Home again, which is the second load that FSelecionouOutorga lets through to steps 5 and
        // 6.
        nav.Carregar(kHome);
      } else if (tem("#btn214")) {
        // Normally loads nothing, since step 6 is started by the same home load and is the one
        // that moves on.
        if (paginaDesconhecida) nav.Carregar("https://ecac.teste/ecac/Novidades.aspx");
      } else if (tem("#containerServicos214")) {
        // The element is added before the load: step 7 looks for it when the page completes and
        // would otherwise do nothing.
        nav.elementos.insert(kElementoFrmAppDCTFWeb);
        nav.Carregar(std::string(kAplicacao) + "?id=dctfweb");
      } else if (tem("getElementById('frmApp').src")) {
        nav.Carregar(std::string(kDCTFWeb) + "ListaDctfs.aspx");
      } else if (tem("btnFiltar")) {
        if (recarregarDCTFWeb) nav.Carregar(std::string(kDCTFWeb) + "ListaDctfs.aspx");
      } else if (tem("lkbTransmitir")) {
        if (jaTransmitida) nav.Baixar("guia.zip");
      }
    };
  }
};

std::size_t Contar(const std::vector<std::string>& scripts, const char* parte) {
  std::size_t n = 0;
  // Counts scripts, not occurrences: a script holding the fragment twice adds one.
  for (const std::string& s : scripts) n += s.find(parte) != std::string::npos;
  return n;
}

// The walks still open: none once the screen's run ended, well or not.
std::size_t WalksAbertos() {
  std::size_t n = 0;
  // The cast yields null for open modules of other classes, such as the screen itself, so only
  // walks are counted.
  for (TnDM* dm : InstanciasAbertas()) n += dynamic_cast<TnRuvDPDCTFWebAutomatizadaExecute*>(dm) != nullptr;
  return n;
}

class DCTFWebAutomatizadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns here like any other call; without this line the
    // seeding would go on in a skipped test.
    if (IsSkipped()) return;
    ::setenv(kConfigECACLogin, kLogin, 1);
    ::setenv(kConfigECACSSO, kSSO, 1);
    ::setenv(kConfigECACHome, kHome, 1);
    ::setenv(kConfigECACAplicacao, kAplicacao, 1);
    ::setenv(kConfigDCTFWebAplicacao, kDCTFWeb, 1);
    // The process id keeps test processes running at the same time out of each other's folder;
    // remnants under a reused id are removed next.
    pasta_ = std::filesystem::temp_directory_path() / ("dctfweb_teste_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    // The accents and the final period give the file name something to clean.
    Conexao().Executar("UPDATE EMPRESA SET NOMEEMPRESA = 'Empresa Demonstração Ltda.' WHERE CODIGOEMPRESA = 1");
    Conexao().Executar("DELETE FROM ESOCIALCERTIFICADO WHERE CODIGOEMPRESA = 1");
    Semear("ESOCIALCERTIFICADO", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                  {"CAMINHOCERTIFICADO", TnValor(std::string("/nenhum/certificado.pfx"))},
                                  {"SENHACERTIFICADO", TnValor(std::string("-"))},
                                  {"SERIALCERTIFICADO", TnValor(std::string(kSerial))}});
    Configuracao(false);
    // Closings and reopenings both go, so that a period counts as closed only through the Fechar
    // calls of the test itself.
    Esvaziar({"ESOCIALDADOSS1299", "ESOCIALDADOSS1298", "ESOCIALDADOSR2099", "ESOCIALDADOSR2098"});
  }
  void TearDown() override {
    // The environment belongs to the process, so addresses left set would reach tests that run
    // later.
    for (const char* v : {kConfigECACLogin, kConfigECACSSO, kConfigECACHome, kConfigECACAplicacao, kConfigDCTFWebAplicacao})
      ::unsetenv(v);
    std::filesystem::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }
  // The company acting or not through a power of attorney.
  void Configuracao(bool outorga) {
    // Stored as text, "1" or "0"; the inscription is the one expected in the profile script and in
    // the name of the guide.
    Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = :O, INSCRFEDERAL = :I WHERE CODIGOEMPRESA = 1",
                       {{"O", std::string(outorga ? "1" : "0")}, {"I", std::string(kInscricao)}});
    bookkeeping::eSocialRuv().PegarCFGEmpresa(1, {}, true);
  }
  // A processed closing of March 2025: the eSocial period under the
  // indicator, or the EFD-Reinf one.
  void Fechar(bool reinf, int indApuracao = 1) {
    // The counter gives each closing its own transaction code, 9206001, 9206002 and so on, and
    // also serves as the minute of its timestamp, so a test can make at most 59 of them.
    const std::int64_t transacao = 9206000 + (++transacoes_);
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                {"DATA", TnValor(kMarco)},
                                {"DATAHORALCTO", TnValor(TnDataHora::DeComponentes(2025, 4, 5, 10, transacoes_))},
                                {"EVENTO", TnValor(std::string(reinf ? "R-2099" : "S-1299"))},
                                {"STATUS", TnValor(static_cast<std::int16_t>(8))}});
    // The two closings differ in table and in the name of the competence column. The EFD-Reinf one
    // has no indicator, so indApuracao is ignored for it.
    if (reinf)
      Semear("ESOCIALDADOSR2099", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                   {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                   {"COMPETENCIA", TnValor(kMarco)}});
    else
      Semear("ESOCIALDADOSS1299", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                   {"CODIGOESOCIALTRANSACAO", TnValor(transacao)},
                                   {"COMPET", TnValor(kMarco)},
                                   {"INDAPURACAO", TnValor(static_cast<std::int16_t>(indApuracao))}});
  }
  // The screen with its four parameters typed.
  TnRuvDPDCTFWebAutomatizada& Tela(int indicativo = 1, std::string pasta = {}) {
    auto& t = Abrir<TnRuvDPDCTFWebAutomatizada>("TnRuvDPDCTFWebAutomatizada");
    t.SetMsgTreeExibir(false);
    t.DefinirParametro("pCompet", "01/03/2025");
    t.DefinirParametro("pIndicativoApuracao", std::to_string(indicativo));
    t.DefinirParametro("pCodigoEmpresa", "1");
    // An empty argument stands for the test's own folder, which SetUp has created.
    t.DefinirParametro("pCaminhoDownload", pasta.empty() ? pasta_.string() : pasta);
    return t;
  }
  std::filesystem::path pasta_;
  int transacoes_ = 0;
};

// The walk through the portal's pages, a case per edge of the steps.
TEST_P(DCTFWebAutomatizadaTeste, OPassoAPassoNoPortal) {
  struct Caso {
    const char* nome;
    int indicativo;
    bool outorga;
    TnPortalDCTFWeb portal;
    const char* indice;         // the category the filter selects
    std::size_t perfis;         // profile switches
    int certificado;            // the offered certificate handed over
    bool baixou;
  };
  TnPortalDCTFWeb transmitida;
  transmitida.jaTransmitida = true;
  TnPortalDCTFWeb recarrega;
  recarrega.recarregarDCTFWeb = true;
  TnPortalDCTFWeb outroHost;
  // Begins with the same text as the sign-on host but is a different host, so a comparison by
  // prefix would wrongly hand over the certificate.
  outroHost.hostCertificado = "https://sso.teste.outro.teste/";
  const Caso casos[] = {
      {"mensal", 1, false, {}, "selectedIndex = 5;", 0, 1, false},
      {"anual", 2, false, {}, "selectedIndex = 1;", 0, 1, false},
      {"procuração", 1, true, {}, "selectedIndex = 5;", 1, 1, false},
      {"segunda carga da DCTFWeb", 1, false, recarrega, "selectedIndex = 5;", 0, 1, false},
      {"já transmitida", 1, false, transmitida, "selectedIndex = 5;", 0, 1, true},
      {"certificado pedido por outro host", 1, false, outroHost, "selectedIndex = 5;", 0, -1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Closed under the case's own indicator: the annual case would not reach the browser with a
    // monthly closing.
    Fechar(false, c.indicativo);
    Fechar(true);
    Configuracao(c.outorga);
    // A copy per case, because the cases are const and the handler needs a portal that lasts as
    // long as the browser.
    TnPortalDCTFWeb portal = c.portal;
    report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
    auto& tela = Tela(c.indicativo);
    // The empty text means that nothing was thrown.
    EXPECT_EQ(Erro([&] { tela.Processar(); }), "");
    auto& nav = instalacao.Navegador();
    // The walk itself navigates once; the other pages are loaded by the portal in answer to the
    // scripts.
    EXPECT_EQ(nav.visitados, std::vector<std::string>{kLogin});
    EXPECT_EQ(instalacao.Serial(), kSerial);
    EXPECT_EQ(Contar(nav.scripts, "#btnPerfil"), c.perfis);
    if (c.perfis) {
      EXPECT_EQ(Contar(nav.scripts, "$('#txtNIPapel2').val(\"12345678000195\")"), 1u);
    }
    EXPECT_EQ(Contar(nav.scripts, "#btn214"), 1u);
    // Once even when the application loads a second time, which is what FExecutouFiltro
    // guarantees.
    EXPECT_EQ(Contar(nav.scripts, "btnFiltar"), 1u);
    EXPECT_EQ(Contar(nav.scripts, "lkbTransmitir"), 1u);
    EXPECT_EQ(Contar(nav.scripts, c.indice), 1u);
    EXPECT_EQ(Contar(nav.scripts, "$('#txtDataInicio').val(\"01/03/2025\")"), 1u);
    // Expected 1, the second certificate offered, or -1 when the request comes from another host.
    EXPECT_EQ(nav.certificadosEscolhidos, std::vector<int>{c.certificado});
    // The pauses before the steps: 2, 3, (4 | 5, 6), 8 and 9.
    std::vector<int> pausas = {1000, 1000};
    // Steps 1 and 7 run with no pause and do not appear. Without the profile switch the list is
    // five times 1000 and then 2000; with it, step 4 adds a sixth 1000.
    for (std::size_t i = 0; i < (c.perfis ? 3u : 2u); ++i) pausas.push_back(1000);
    pausas.insert(pausas.end(), {1000, 2000});
    EXPECT_EQ(nav.pausas, pausas);
    const std::string mensagens = tela.Mensagens().EmTexto();
    std::size_t ultimo = 0;
    for (const char* m : {kMsgPasso1DCTFWeb, kMsgPasso2DCTFWeb, kMsgPasso3DCTFWeb, kMsgPasso5DCTFWeb, kMsgPasso6DCTFWeb,
                          kMsgPasso7DCTFWeb, kMsgPasso8DCTFWeb, kMsgPasso9DCTFWeb}) {
      // Each message must stand no earlier than the one before it. A message not found fails once
      // and leaves the last position as it was, so the later ones are still compared properly.
      const std::size_t onde = mensagens.find(m);
      EXPECT_NE(onde, std::string::npos) << m;
      EXPECT_GE(onde, ultimo) << m;
      ultimo = onde == std::string::npos ? ultimo : onde;
    }
    EXPECT_EQ(mensagens.find(kMsgPasso4DCTFWeb) != std::string::npos, c.perfis > 0);
    EXPECT_THAT(mensagens, Not(HasSubstr(kMsgNenhumaOpcaoDCTFWeb)));
    EXPECT_THAT(mensagens, Not(HasSubstr("Será processada a DCTFWeb")));
    // Only a completed download makes the walk close the browser, so the other cases must leave
    // this false.
    EXPECT_EQ(nav.fechadoPeloProcesso, c.baixou);
    if (c.baixou) {
      ASSERT_EQ(nav.caminhosDownload.size(), 1u);
      const std::filesystem::path caminho(nav.caminhosDownload[0]);
      EXPECT_EQ(caminho.parent_path(), pasta_);
      // The moment comes from the clock, so the pattern fixes just its twelve digits; the exact
      // text is checked in NomeDoArquivoDaGuia.
      EXPECT_THAT(caminho.filename().string(),
                  ::testing::MatchesRegex("Empresa Demonstracao Ltda_12345678000195_032025_[0-9]{12}\\.Zip"));
    } else {
      EXPECT_TRUE(nav.caminhosDownload.empty());
    }
    EXPECT_EQ(WalksAbertos(), 0u);
    // Removes this case's closings, so that the next one depends on its own Fechar calls and not
    // on those of its predecessors.
    Esvaziar({"ESOCIALDADOSS1299", "ESOCIALDADOSR2099"});
  }
}

// A notification of the page's scripts ends the run with its text.
TEST_P(DCTFWebAutomatizadaTeste, NotificacaoDoScriptEncerraAExecucao) {
  const std::pair<const char*, const char*> casos[] = {
      {"ERROJS|closeModal is not defined", "Erro na execução do JavaScript: closeModal is not defined"},
      {"TEMPOESTOURADO|login", "Tempo Estourado: login"},
  };
  Fechar(false);
  Fechar(true);
  for (const auto& [notificacao, mensagem] : casos) {
    TnPortalDCTFWeb portal;
    // Sent in answer to step 2, so the walk is already under way on the sign-on page when it
    // arrives.
    portal.notificacao = notificacao;
    report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
    auto& tela = Tela();
    // The exception thrown in Notificar passes through the walk and the screen unchanged, so its
    // exact text is what the caller sees.
    EXPECT_EQ(Erro([&] { tela.Processar(); }), mensagem);
    // The pages after it are never reached, and the walk is freed.
    EXPECT_EQ(Contar(instalacao.Navegador().scripts, "#btn214"), 0u);
    EXPECT_EQ(WalksAbertos(), 0u);
  }
}

// Before the browser: the folder, then the periods; a browser the
// installation lacks stops the walk at its first page.
TEST_P(DCTFWebAutomatizadaTeste, PastaEPeriodosAntesDoNavegador) {
  // One installation serves the three blocks, so Criados accumulates: it must stay at 0 through
  // the first two and reach 1 in the third.
  TnPortalDCTFWeb portal;
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  {
    // A path below the test's folder that nobody creates; the screen refuses it, while the walk
    // alone would make it.
    auto& tela = Tela(1, (pasta_ / "nao_existe").string());
    EXPECT_EQ(Erro([&] { tela.Processar(); }), kMsgDiretorioDownloadDCTFWeb);
    EXPECT_EQ(instalacao.Criados(), 0);
  }
  {
    // The eSocial period open: the error, and no browser.
    Fechar(true);
    auto& tela = Tela();
    // An open period is not an exception: the refusal shows in the list of companies and in the
    // messages.
    EXPECT_EQ(Erro([&] { tela.Processar(); }), "");
    EXPECT_EQ(instalacao.Criados(), 0);
    EXPECT_EQ(tela.ListaEmpresaErro(), std::vector<std::string>{"1"});
    const std::string mensagens = tela.Mensagens().EmTexto();
    EXPECT_THAT(mensagens, HasSubstr(kTituloAvisosDCTFWeb));
    EXPECT_THAT(mensagens,
                HasSubstr("Empresa 1: Não será processada a DCTFWeb pois o período de cálculo não está fechado."));
    // Takes the EFD-Reinf closing away, since the next block needs that period open.
    Esvaziar({"ESOCIALDADOSR2099"});
  }
  {
    // The eSocial period closed, the EFD-Reinf one open: warned, and the walk runs.
    Fechar(false);
    auto& tela = Tela();
    EXPECT_EQ(Erro([&] { tela.Processar(); }), "");
    EXPECT_EQ(instalacao.Criados(), 1);
    EXPECT_TRUE(tela.ListaEmpresaErro().empty());
    EXPECT_THAT(tela.Mensagens().EmTexto(),
                HasSubstr("Empresa 1: Será processada a DCTFWeb, mas não está com o período do Reinf fechado."));
  }
}

TEST_P(DCTFWebAutomatizadaTeste, SemNavegadorNadaEEnviado) {
  Fechar(false);
  Fechar(true);
  auto& tela = Tela();
  // No fake browser is installed in this test, so the walk stops when it tries to create one; the
  // message passes through the screen.
  EXPECT_EQ(Erro([&] { tela.Processar(); }), report::kMsgNavegadorPortalIndisponivel);
  EXPECT_EQ(WalksAbertos(), 0u);
}

TEST_P(DCTFWebAutomatizadaTeste, SemEnderecoDeLoginNadaEAberto) {
  Fechar(false);
  Fechar(true);
  ::unsetenv(kConfigECACLogin);
  // The address is removed before the screen opens the walk, because the walk reads its addresses
  // when it is constructed.
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  auto& tela = Tela();
  EXPECT_EQ(Erro([&] { tela.Processar(); }), kMsgEnderecoLoginDCTFWeb);
  // The browser exists even here, as AbrirLogin creates it before it looks at the address; what
  // must be empty is the list of pages visited.
  EXPECT_TRUE(instalacao.Navegador().visitados.empty());
}

// The walk on its own: the guide's folder is made when it is missing, and a
// page of no step only says so.
TEST_P(DCTFWebAutomatizadaTeste, PastaDaGuiaCriadaEPaginaSemPasso) {
  TnPortalDCTFWeb portal;
  portal.jaTransmitida = true;
  portal.paginaDesconhecida = true;
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& walk = Abrir<TnRuvDPDCTFWebAutomatizadaExecute>(kClasseDCTFWebAutomatizadaExecute);
  EXPECT_EQ(WalksAbertos(), 1u);
  walk.SetMsgTreeExibir(false);
  // Not created here, so DoBeforeDownload has to make it. No period is closed either: that check
  // belongs to the opening screen, which this test leaves out.
  const std::filesystem::path pasta = pasta_ / "guias";
  walk.DefinirParametro(kParamCompetDCTFWeb, "01/03/2025");
  walk.DefinirParametro(kParamIndicativoApuracaoDCTFWeb, "1");
  walk.DefinirParametro(kParamCodigoEmpresaDCTFWeb, "1");
  walk.DefinirParametro(kParamCaminhoDownloadDCTFWeb, pasta.string());
  ASSERT_TRUE(walk.Processar());
  // Processar has only armed the timer; the browser appears once ExibirModal lets the time pass.
  EXPECT_FALSE(walk.TemNavegador());
  walk.ExibirModal(kIntervaloInicioDCTFWeb);
  // The walk's clock must have reached the 2000 ms of the timer, or Iniciar would not have run.
  EXPECT_GE(walk.RelogioMs(), kIntervaloInicioDCTFWeb);
  EXPECT_TRUE(walk.DownloadConcluido());
  EXPECT_TRUE(std::filesystem::is_directory(pasta));
  EXPECT_EQ(std::filesystem::path(walk.CaminhoArquivo()).parent_path(), pasta);
  // Set when the certificate was requested and cleared when the download completed.
  EXPECT_EQ(walk.TextoProgresso(), "");
  // The unknown page comes from step 5. Step 6, started by the same home load, still leads to the
  // application, which is why the walk could finish its download.
  EXPECT_THAT(walk.MensagensPasso(),
              ::testing::Contains(std::string(kMsgNenhumaOpcaoDCTFWeb) + "https://ecac.teste/ecac/Novidades.aspx"));
}

TEST(DCTFWebAutomatizadaNomeTeste, NomeDoArquivoDaGuia) {
  // Single digits keep their zero: 09:05 on 29/12/2026 becomes "291220260905", and March 2025
  // becomes "032025".
  EXPECT_EQ(NomeArquivoGuiaDCTFWeb("Empresa Demonstração Ltda.", kInscricao, TnData::DeAnoMesDia(2025, 3, 1),
                                   TnDataHora::DeComponentes(2026, 12, 29, 9, 5)),
            "Empresa Demonstracao Ltda_12345678000195_032025_291220260905.Zip");
}

// The TEST_P cases above run only through an instantiation such as this one; the plain TEST for
// the file name does not depend on it.
TAVIREL_NOS_DOIS_MOTORES(DCTFWebAutomatizadaTeste);

}  // namespace
}  // namespace nRuvDPDCTFWebAutomatizada_U_test
}  // namespace corvane
