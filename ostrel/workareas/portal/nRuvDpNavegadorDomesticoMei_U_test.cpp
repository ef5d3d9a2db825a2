/*
 * These tests drive the portal session against a fake browser that records the scripts it is given
 * and answers some of them with page loads. The fixture seeds a company, its portal access and its
 * eSocial configuration, then hands out a session with fixed test addresses. A test that needs a
 * browser creates the fake before calling Processar, and later pumps AtenderEventos so that page
 * loads, notices and timers reach the session. Results are read from the fake's scripts and
 * visited addresses, from the session's getters, and from a recording step that stands in for a
 * real portal step.
 */
#include "nRuvDpNavegadorDomesticoMei_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/bookkeeping/nAcessoPortalDomestico_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace ostrel {
namespace nRuvDpNavegadorDomesticoMei_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

constexpr const char* kLogin = "https://login.teste/login.aspx";
// No trailing slash, because the tests append paths that begin with one.
constexpr const char* kPortal = "https://portal.teste";
// SetUp repeats this number as a literal in the EMPRESA row and in gCodigoEmpresa, so the three
// change together.
constexpr int kEmpresaDomestica = 2;

// A portal step that records what the session told it.
class TnEtapaGravada : public IObserverNavegadorChrome {
 public:
  // The name prefixes every recorded event, so the tests with two steps can tell which one was
  // served.
  explicit TnEtapaGravada(std::string nome) : nome_(std::move(nome)) {}
  std::vector<std::string> eventos;
  void NotifyDocumentComplete(const std::string& e) override { eventos.push_back(nome_ + " pagina " + e); }
  // Only the first field is kept, so "QUALQUER|x" is recorded as "a aviso QUALQUER". An empty list
  // would throw here.
  void Notificar(const std::vector<std::string>& c) override { eventos.push_back(nome_ + " aviso " + c.at(0)); }
  void NotificarDownloadFinalizado(const std::string& c) override { eventos.push_back(nome_ + " download " + c); }
  void IniciarProcessamento(INavegadorChrome&) override { eventos.push_back(nome_ + " iniciar"); }

 private:
  std::string nome_;
};

// The portal as the fake answers it: each login leads to the start page.
void PortalFalso(report::teste::TnNavegadorFalso& n) {
  // No JavaScript runs in the fake: a script is recognised by the selector it contains, and the
  // page its click would lead to is loaded directly. Tests that need a portal that never answers
  // the login leave this handler out.
  n.aoScript = [](const std::string& script, report::teste::TnNavegadorFalso& nav) {
    if (script.find("#caixa-login-certificado") != std::string::npos ||
        script.find("#ContentPlaceHolder1_btnLogin") != std::string::npos || script.find("#btnProcuracao") != std::string::npos)
      nav.Carregar(std::string(kPortal) + "/portal/Home/Inicial");
    if (script.find(".alterar-perfil") != std::string::npos)
      nav.Carregar(std::string(kPortal) + "/portal/Home/Index?trocarPerfil=true");
  };
}

class NavegadorDomesticoMeiTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    // The process id and the connection type keep parallel runs, and the variants of one run, from
    // sharing a key file.
    chave_ = (std::filesystem::temp_directory_path() /
              ("tavirel_portaldom_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon())))
                 .string();
    // Clears a leftover from an earlier process with the same id; a missing file is not an error.
    // The variable is set before the base SetUp so that everything started there already sees it.
    std::filesystem::remove(chave_);
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
    teste::TnTesteModulo::SetUp();
    // Tests that do not call Acesso therefore start with no portal access row.
    Esvaziar({"ESOCIALCFGSITE"});
    Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Empregador Doméstico"}});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "2");
  }
  // Environment variables outlive a test, so both are cleared here, even when an assertion ended
  // the test early. The base TearDown runs first, while the key path is still in place.
  void TearDown() override {
    teste::TnTesteModulo::TearDown();
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    ::unsetenv("TAVIREL_PORTAL_DOMESTICO_AMBIENTE4_SEM_CERTIFICADO");
    std::filesystem::remove(chave_);
  }
  // The company's portal access: by access code ("0") or by certificate ("1").
  void Acesso(const char* usaCertificado, const std::string& codigo = {}, const std::string& senha = {}) {
    // The same three values go into the row's columns and, with the column name, into the
    // encryption of each credential, so they must stay in step.
    const bookkeeping::TnChaveCfgSite chave{kEmpresaDomestica, "111.444.777-35", usaCertificado};
    Semear("ESOCIALCFGSITE", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(kEmpresaDomestica))},
                              {"CPFEMPREGADOR", TnValor(chave.cpfEmpregador)},
                              {"USACERTIFICADO", TnValor(std::string(usaCertificado))},
                              {"CODIGOACESSO", TnValor(bookkeeping::CifrarCredencialSite(chave, "CODIGOACESSO", codigo))},
                              {"SENHA", TnValor(bookkeeping::CifrarCredencialSite(chave, "SENHA", senha))}});
  }
  // Only the environment and the power of attorney vary. INSCRFEDERAL is the CNPJ that the
  // attorney test expects to see typed into the profile form.
  void Configuracao(int ambiente, bool outorga) {
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", kEmpresaDomestica},
                          {"DATAINICIAL", TnData::DeAnoMesDia(2020, 1, 1)},
                          {"TIPOAMBIENTE", ambiente},
                          {"FASEAMENTO", 3},
                          {"BLOQUEIOESOCIAL", 1},
                          {"INSCRFEDERAL", "12.345.678/0001-95"},
                          {"UTILIZAROUTORGA", outorga ? "1" : "0"},
                          {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
  }
  // Call it after seeding and before Processar. The addresses are set explicitly because the
  // installation's own are empty by default.
  TnRuvDpNavegadorDomesticoMei& Sessao() {
    auto& s = Abrir<TnRuvDpNavegadorDomesticoMei>(kClasseNavegadorDomesticoMei);
    s.SetEnderecos({kLogin, kPortal});
    s.DefinirParametro("pCodigoEmpresa", std::to_string(kEmpresaDomestica));
    s.SetMsgTreeExibir(false);
    return s;
  }
  std::string chave_;
};

// Without a browser in the installation nothing opens and nothing is sent.
TEST_P(NavegadorDomesticoMeiTeste, SemNavegadorInstaladoDizQueNadaFoiEnviado) {
  auto& sessao = Sessao();
  EXPECT_EQ(Erro([&] { sessao.Processar(); }), report::kMsgNavegadorPortalIndisponivel);
  EXPECT_FALSE(sessao.TemNavegador());
}

// The certificate is required while the access is in use and no certificate
// was found; environment 4 goes without it only under the installation's switch.
TEST_P(NavegadorDomesticoMeiTeste, CertificadoExigidoSalvoAmbiente4ComAChave) {
  Acesso("1");
  Configuracao(4, false);
  struct Caso {
    bool chave;
    std::string erro;
  };
  // With no fake browser created, the missing-browser message in the second case shows that the
  // certificate check was passed.
  const Caso casos[] = {{false, std::string(kMsgCertificadoDomesticoNaoEncontrado) + "\r"},
                        {true, report::kMsgNavegadorPortalIndisponivel}};
  for (const Caso& c : casos) {
    // The switch stays set once turned on, so the case without it has to come first.
    if (c.chave) ::setenv("TAVIREL_PORTAL_DOMESTICO_AMBIENTE4_SEM_CERTIFICADO", "1", 1);
    auto& sessao = Sessao();
    EXPECT_EQ(Erro([&] { sessao.Processar(); }), c.erro);
    // Drops the instance so that the second case does not inherit the first one's state.
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseNavegadorDomesticoMei);
  }
}

// The access code and password are typed as JSON strings, never logged; the
// fifth login page of a session types nothing.
TEST_P(NavegadorDomesticoMeiTeste, LoginPorCodigoDeAcessoNoMaximoQuatroVezes) {
  // The password carries a double quote, an apostrophe and a final backslash, the characters that
  // could end a script string early.
  Acesso("0", "12345678", "s3nha\"');x()//\\");
  // Created without PortalFalso, so the login click loads nothing and each further login page
  // comes from the loop below.
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  auto& sessao = Sessao();
  ASSERT_TRUE(sessao.Processar());
  auto& nav = instalacao.Navegador();
  // One login page takes four scripts: CPF, access code, password and the button click.
  ASSERT_EQ(nav.scripts.size(), 4u);
  EXPECT_THAT(nav.scripts[0], HasSubstr("el.value = \"111.444.777-35\";"));
  EXPECT_THAT(nav.scripts[1], HasSubstr("el.value = \"12345678\";"));
  EXPECT_THAT(nav.scripts[2], HasSubstr("el.value = \"s3nha\\\"\\u0027);x()//\\\\\";"));
  EXPECT_THAT(nav.scripts[3], HasSubstr("#ContentPlaceHolder1_btnLogin"));
  // Searching for the plain start of the password catches it in the log whether it was escaped or
  // not.
  for (const std::string& linha : sessao.LinhasLog()) {
    EXPECT_EQ(linha.find("s3nha"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("12345678"), std::string::npos) << linha;
  }
  // Processar already used the first attempt, so the loop begins at 2. Pages 2 to 4 give four
  // scripts each, and page 5 gives none.
  for (int i = 2; i <= 5; ++i) {
    nav.scripts.clear();
    nav.Carregar(kLogin);
    sessao.AtenderEventos();
    EXPECT_EQ(nav.scripts.size(), i <= 4 ? 4u : 0u) << i;
  }
  // The refused page is counted too, so the counter ends one above kMaximoTentativasLogin.
  EXPECT_EQ(sessao.TentativasLogin(), 5);
}

// The start page with no step registered and no attorney: the flag is set and it waits.
TEST_P(NavegadorDomesticoMeiTeste, PaginaInicialSemEtapaEspera) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao(PortalFalso);
  auto& sessao = Sessao();
  EXPECT_FALSE(sessao.GetAbriuPaginaInicial());
  ASSERT_TRUE(sessao.Processar());
  EXPECT_TRUE(sessao.GetAbriuPaginaInicial());
  // True even without a power of attorney: the flag says the profile question is settled, not that
  // a profile was chosen.
  EXPECT_TRUE(sessao.SelecionouOutorga());
  // The start page is missing from this list because the fake loaded it itself; only addresses the
  // session opened are recorded.
  EXPECT_EQ(instalacao.Navegador().visitados, std::vector<std::string>{kLogin});
  EXPECT_EQ(sessao.UltimoEndereco(), std::string(kPortal) + "/portal/Home/Inicial");
}

// An employer through a power of attorney: the profile is chosen with the
// company's CNPJ before any step runs.
TEST_P(NavegadorDomesticoMeiTeste, PerfilDeProcuradorAntesDaEtapa) {
  Configuracao(1, true);
  report::teste::TnInstalacaoNavegadorFalso instalacao(PortalFalso);
  auto& sessao = Sessao();
  TnEtapaGravada etapa("a");
  // Registered before Processar, so the step is already waiting when the start page first loads.
  sessao.RegisterObserver(&etapa);
  ASSERT_TRUE(sessao.Processar());
  const auto& scripts = instalacao.Navegador().scripts;
  ASSERT_GE(scripts.size(), 3u);
  EXPECT_THAT(scripts[1], HasSubstr("document.querySelector('.alterar-perfil').click();"));
  EXPECT_THAT(scripts[2], HasSubstr("cnpj.value = \"12.345.678/0001-95\""));
  EXPECT_THAT(scripts[2], HasSubstr("perfil.selectedIndex = 2"));
  // The login and profile pages loaded on the way are not passed to the step; its first event is
  // the start.
  EXPECT_EQ(etapa.eventos, std::vector<std::string>{"a iniciar"});
}

// Two steps: only the first is served until it leaves; then the start page
// serves the second, and the domestic lists are refreshed.
TEST_P(NavegadorDomesticoMeiTeste, SoAPrimeiraEtapaEServida) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao(PortalFalso);
  auto& sessao = Sessao();
  ASSERT_TRUE(sessao.Processar());
  // Registered after the start page has loaded, so "a" receives no "iniciar" below.
  TnEtapaGravada a("a"), b("b");
  sessao.RegisterObserver(&a);
  sessao.RegisterObserver(&b);
  // Registering the same step again adds no second entry.
  sessao.RegisterObserver(&a);
  EXPECT_EQ(sessao.Observadores().size(), 2u);
  auto& nav = instalacao.Navegador();
  nav.Carregar(std::string(kPortal) + "/portal/Outra");
  nav.Notificar("QUALQUER|x");
  sessao.AtenderEventos();
  EXPECT_EQ(a.eventos, (std::vector<std::string>{"a pagina https://portal.teste/portal/Outra", "a aviso QUALQUER"}));
  EXPECT_TRUE(b.eventos.empty());
  // When the first step leaves, the session returns to the start page, and that load starts "b".
  sessao.UnregisterObserver(&a);
  sessao.AtenderEventos();
  EXPECT_EQ(nav.visitados.back(), std::string(kPortal) + "/portal/Home/Inicial");
  EXPECT_EQ(b.eventos, std::vector<std::string>{"b iniciar"});
}

// A download goes under the user's own temporary folder, "eSocial", by the
// last component of the suggested name only.
TEST_P(NavegadorDomesticoMeiTeste, DownloadNaPastaDaSessao) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao(PortalFalso);
  auto& sessao = Sessao();
  ASSERT_TRUE(sessao.Processar());
  TnEtapaGravada a("a");
  sessao.RegisterObserver(&a);
  const std::filesystem::path pasta = PastaTemporariaAtual() / "eSocial";
  // Removed first, so that finding the folder afterwards proves the session created it.
  std::filesystem::remove_all(pasta);
  instalacao.Navegador().Baixar("../../etc/DAE 05-2024.pdf");
  sessao.AtenderEventos();
  EXPECT_TRUE(std::filesystem::is_directory(pasta));
  const std::string esperado = (pasta / "DAE 05-2024.pdf").string();
  EXPECT_EQ(instalacao.Navegador().caminhosDownload, std::vector<std::string>{esperado});
  EXPECT_EQ(a.eventos, std::vector<std::string>{"a download " + esperado});
  // Nothing follows the last backslash, so the fallback name is used. In the next case the leading
  // dots and the "?" are dropped, while the dot before the extension stays.
  EXPECT_EQ(TnRuvDpNavegadorDomesticoMei::NomeArquivoDownload("..\\x\\..\\"), "download");
  EXPECT_EQ(TnRuvDpNavegadorDomesticoMei::NomeArquivoDownload("a/b/..guia?.pdf"), "guia.pdf");
}

// The error watch probes every 10 s while a step runs; after five ticks with
// no page load it adds the time-out notice, which reaches the step.
TEST_P(NavegadorDomesticoMeiTeste, AvisoDeTimeoutAposCincoTicksSemPagina) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao([](report::teste::TnNavegadorFalso& n) {
    PortalFalso(n);
    // PortalFalso's handler is copied before being replaced, so the new one can still call it for
    // the login. It then echoes the time-out script as the notice a real page would send.
    const auto portal = n.aoScript;
    n.aoScript = [portal](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      portal(script, nav);
      if (script.find("external.Notificar('ERRO_TIMEOUT_PORTAL|") != std::string::npos)
        nav.Notificar("ERRO_TIMEOUT_PORTAL| O portal eSocial não está respondendo, tente novamente mais tarde! ");
    };
  });
  auto& sessao = Sessao();
  ASSERT_TRUE(sessao.Processar());
  TnEtapaGravada a("a");
  sessao.RegisterObserver(&a);
  auto& nav = instalacao.Navegador();
  nav.scripts.clear();
  // Four ticks give four probes. The whole wait of 50 s stays under the 90 s renewal interval, so
  // no renewal click enters the count.
  sessao.AtenderEventos(40000);
  EXPECT_EQ(nav.scripts.size(), 4u);
  EXPECT_TRUE(a.eventos.empty());
  sessao.AtenderEventos(10000);
  // The fifth tick sends its usual probe, index 4, and then the time-out notice, index 5. One
  // probe script covers both validation messages and missing fields.
  ASSERT_EQ(nav.scripts.size(), 6u);
  EXPECT_THAT(nav.scripts[4], HasSubstr("ERRO_VALIDACAO_PORTAL|"));
  EXPECT_THAT(nav.scripts[4], HasSubstr("ERRO_CAMPO_OBRIGATORIO_NAO_INFORMADO|"));
  EXPECT_THAT(nav.scripts[5], HasSubstr("ERRO_TIMEOUT_PORTAL| O portal eSocial não está respondendo"));
  EXPECT_EQ(a.eventos, std::vector<std::string>{"a aviso ERRO_TIMEOUT_PORTAL"});
  // A page load starts the count again.
  nav.Carregar(std::string(kPortal) + "/portal/Outra");
  sessao.AtenderEventos();
  EXPECT_EQ(sessao.TentativasAguardandoPortalResponder(), 0);
}

// A queued method runs once, 500 ms later; a second one while it waits is refused.
TEST_P(NavegadorDomesticoMeiTeste, MetodoEnfileiradoUmDeCadaVez) {
  Configuracao(1, false);
  report::teste::TnInstalacaoNavegadorFalso instalacao(PortalFalso);
  auto& sessao = Sessao();
  ASSERT_TRUE(sessao.Processar());
  int rodou = 0;
  sessao.EnfileirarMetodo([&] { ++rodou; });
  // The refused method would add 10, so the final count of 1 also proves that the first one was
  // kept.
  EXPECT_EQ(Erro([&] { sessao.EnfileirarMetodo([&] { rodou += 10; }); }), kMsgFuncaoJaEmpilhada);
  // 400 ms is still too early; the next 100 ms complete the 500 ms wait. The later 2000 ms show
  // that the method does not repeat.
  sessao.AtenderEventos(400);
  EXPECT_EQ(rodou, 0);
  sessao.AtenderEventos(100);
  EXPECT_EQ(rodou, 1);
  sessao.AtenderEventos(2000);
  EXPECT_EQ(rodou, 1);
  EXPECT_EQ(sessao.IntervaloTemporizador(kTimerSessao), 90000);
  EXPECT_TRUE(sessao.TemporizadorHabilitado(kTimerSessao));
}

// TEST_P bodies need an instantiation to run; this supplies it for the fixture.
TAVIREL_NOS_DOIS_MOTORES(NavegadorDomesticoMeiTeste);

}  // namespace
}  // namespace nRuvDpNavegadorDomesticoMei_U_test
}  // namespace ostrel
