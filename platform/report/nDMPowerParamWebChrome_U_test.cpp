#include "nDMPowerParamWebChrome_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace report {
namespace nDMPowerParamWebChrome_U_test {
namespace {

using ::testing::ElementsAre;

// Records the events it is handed, and closes the browser on "fim".
class TnWalkTeste : public TnDMPowerParamWebChrome {
 public:
  std::vector<std::string> eventos;
  void DocumentComplete(const std::string& endereco) override {
    TnDMPowerParamWebChrome::DocumentComplete(endereco);
    eventos.push_back("pagina " + endereco);
    if (endereco == "http://p/a") ChamaJavaScript("go();");
  }
  void Notificar(const std::vector<std::string>& campos) override {
    eventos.push_back("notificacao " + campos.at(0) + "/" + std::to_string(campos.size()));
    if (campos.at(0) == "fim") FecharNavegador();
  }
};

TEST(DMPowerParamWebChromeTeste, SemNavegadorInstaladoNadaAbre) {
  TnWalkTeste walk;
  EXPECT_FALSE(NavegadorPortalDisponivel());
  try {
    walk.CriarNavegador();
    FAIL() << "abriu um navegador";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgNavegadorPortalIndisponivel);
  }
  EXPECT_FALSE(walk.TemNavegador());
  EXPECT_THROW(walk.Navegar("http://p/a"), std::logic_error);
}

TEST(DMPowerParamWebChromeTeste, ScriptEnvolvidoELogado) {
  EXPECT_EQ(TnDMPowerParamWebChrome::EnvolverScript("x();"),
            "try { x();} catch(e){external.Notificar(\"ERROJS|\"+e.message);}");
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnWalkTeste walk;
  walk.SetSujeitoCertificado("CN=EMPRESA");
  walk.CriarNavegador();
  EXPECT_EQ(instalacao.Sujeito(), "CN=EMPRESA");
  walk.ChamaJavaScript("busca('52998224725');");
  EXPECT_THAT(instalacao.Navegador().scripts,
              ElementsAre("try { busca('52998224725');} catch(e){external.Notificar(\"ERROJS|\"+e.message);}"));
  EXPECT_THAT(walk.LinhasLog(), ElementsAre("**JS**::  try { busca('***.***.***-25');} catch(e)"
                                            "{external.Notificar(\"ERROJS|\"+e.message);}"));
}

// The events go to the walk one at a time, until it closes the browser.
TEST(DMPowerParamWebChromeTeste, ExibirModalEntregaOsEventosAteFechar) {
  teste::TnInstalacaoNavegadorFalso instalacao([](teste::TnNavegadorFalso& n) {
    n.aoScript = [](const std::string&, teste::TnNavegadorFalso& nav) {
      nav.Notificar("dados|1|2");
      nav.Notificar("fim");
      nav.Notificar("depois");
    };
  });
  TnWalkTeste walk;
  walk.CriarNavegador();
  walk.Navegar("http://p/a");
  walk.ExibirModal();
  EXPECT_THAT(walk.eventos, ElementsAre("pagina http://p/a", "notificacao dados/3", "notificacao fim/1"));
  EXPECT_TRUE(instalacao.Navegador().fechadoPeloProcesso);
  EXPECT_FALSE(walk.TemNavegador());
}

TEST(DMPowerParamWebChromeTeste, CPFsMascaradosNoTexto) {
  const std::pair<const char*, const char*> casos[] = {
      {"CPFs: 52998224725;11144477735;", "CPFs: ***.***.***-25;***.***.***-35;"},
      {"cpf 529.982.247-25 ok", "cpf ***.***.***-25 ok"},
      {"recibo 1.2.0000000000000000123", "recibo 1.2.0000000000000000123"},
      {"cnpj 12345678000199 e data 15/03/2024", "cnpj 12345678000199 e data 15/03/2024"},
      {"1234567890", "1234567890"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(MascararCPFsDoTexto(texto), esperado) << texto;
}

// A screen that names its downloads' path and records what it was told.
class TnDownloadsTeste : public TnDMPowerParamWebChrome {
 public:
  std::vector<std::string> eventos;
  std::string DoBeforeDownload(const std::string& nome) override { return nome == "recusar" ? "" : "/tmp/x/" + nome; }
  void doDownloadUpdated(const TnItemDownload& item) override {
    eventos.push_back(item.caminho + (item.completo ? " completo" : ""));
  }
  void DoOnLoadError(const std::string& endereco, int codigo, const std::string&) override {
    eventos.push_back("erro " + endereco + " " + std::to_string(codigo));
  }
};

TEST(DMPowerParamWebChromeTeste, DownloadVaiAoCaminhoDaTelaSemDialogo) {
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnDownloadsTeste tela;
  tela.CriarNavegador();
  instalacao.Navegador().Baixar("guia.pdf");
  instalacao.Navegador().Baixar("recusar");
  TnEventoNavegador erro;
  erro.tipo = TnEventoNavegador::Tipo::ErroCarga;
  erro.endereco = "http://p/b";
  erro.codigo = -105;
  instalacao.Navegador().Enfileirar(erro);
  TnEventoNavegador progresso;
  progresso.tipo = TnEventoNavegador::Tipo::Progresso;
  progresso.progresso = 3;
  progresso.maximo = 10;
  instalacao.Navegador().Enfileirar(progresso);
  tela.AtenderEventos();
  EXPECT_TRUE(tela.TemNavegador());
  EXPECT_THAT(instalacao.Navegador().caminhosDownload, ElementsAre("/tmp/x/guia.pdf", ""));
  EXPECT_THAT(tela.eventos, ElementsAre("erro http://p/b -105", "/tmp/x/guia.pdf completo"));
  EXPECT_EQ(tela.Progresso(), std::make_pair(3, 10));
}

// The certificate handed to the page is the opened one: by serial when known,
// so that two certificates of one subject are told apart.
TEST(DMPowerParamWebChromeTeste, CertificadoEscolhidoPeloSerial) {
  struct Caso {
    const char* sujeito;
    const char* serial;
    int esperado;
  };
  const Caso casos[] = {{"CN=EMPRESA", "0B", 1}, {"cn=empresa", "", 0}, {"CN=EMPRESA", "FF", -1}, {"", "", -1}};
  for (const Caso& c : casos) {
    teste::TnInstalacaoNavegadorFalso instalacao;
    TnWalkTeste tela;
    tela.SetSujeitoCertificado(c.sujeito);
    tela.SetSerialCertificado(c.serial);
    tela.CriarNavegador();
    instalacao.Navegador().PedirCertificado({{"CN=EMPRESA", "0A"}, {"CN=EMPRESA", "0b"}});
    tela.AtenderEventos();
    EXPECT_THAT(instalacao.Navegador().certificadosEscolhidos, ElementsAre(c.esperado)) << c.serial;
  }
}

// A screen that names the hosts hands its certificate only to a page of one
// of them; the others are left to the browser's own choice.
TEST(DMPowerParamWebChromeTeste, CertificadoSoAosHostsNomeados) {
  struct Caso {
    const char* endereco;
    int esperado;
  };
  const Caso casos[] = {{"https://sso.portal.test/login?x=1", 1},
                        {"HTTPS://SSO.Portal.Test:443/", 1},
                        {"https://sso.portal.test.outro.test/", -1},
                        {"https://outro.test/sso.portal.test/", -1},
                        {"", -1}};
  for (const Caso& c : casos) {
    teste::TnInstalacaoNavegadorFalso instalacao;
    TnWalkTeste tela;
    tela.SetSerialCertificado("0B");
    tela.SetHostsCertificado({"https://sso.portal.test/login", "", "https://login.portal.test/"});
    tela.CriarNavegador();
    instalacao.Navegador().PedirCertificado({{"CN=EMPRESA", "0A"}, {"CN=EMPRESA", "0b"}}, c.endereco);
    tela.AtenderEventos();
    EXPECT_THAT(instalacao.Navegador().certificadosEscolhidos, ElementsAre(c.esperado)) << c.endereco;
    EXPECT_TRUE(tela.EnderecoPedidoCertificado().empty());
  }
  EXPECT_EQ(HostDoEndereco(" https://user@Host.Test:8443/a?b#c "), "host.test");
  EXPECT_EQ(HostDoEndereco("host.test:80"), "host.test");
}

// A pause moves the screen's clock and tells the browser; the element query
// asks the page.
TEST(DMPowerParamWebChromeTeste, PausaAntesDoScriptEElementoDaPagina) {
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnWalkTeste tela;
  EXPECT_FALSE(tela.ElementByIdExists("frmApp"));
  tela.CriarNavegador();
  instalacao.Navegador().elementos = {"frmApp"};
  EXPECT_TRUE(tela.ElementByIdExists("frmApp"));
  EXPECT_FALSE(tela.ElementByIdExists("outro"));
  tela.ChamaJavaScriptAposPausa(1000, "a();");
  tela.ChamaJavaScriptAposPausa(0, "b();");
  EXPECT_EQ(tela.RelogioMs(), 1000);
  EXPECT_THAT(instalacao.Navegador().pausas, ElementsAre(1000));
  EXPECT_EQ(instalacao.Navegador().scripts.size(), 2u);
}

// A screen whose timer makes the browser is displayed before it has one.
TEST(DMPowerParamWebChromeTeste, TemporizadorAbreONavegadorDuranteAExibicao) {
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnWalkTeste tela;
  EXPECT_THROW(tela.ExibirModal(), std::logic_error);
  tela.CriarTemporizador("inicio", 2000, true, [&] {
    tela.HabilitarTemporizador("inicio", false);
    tela.CriarNavegador();
    tela.Navegar("http://p/b");
  });
  tela.ExibirModal(2000);
  EXPECT_THAT(tela.eventos, ElementsAre("pagina http://p/b"));
  EXPECT_EQ(tela.RelogioMs(), 2000);
  EXPECT_FALSE(tela.TemNavegador());
}

// Timers fire in the screen's clock while nothing is pending, within the wait
// given; a timer stopped by its own callback fires no more, one re-armed
// counts its interval from then.
TEST(DMPowerParamWebChromeTeste, TemporizadoresDisparamNaEsperaDada) {
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnWalkTeste tela;
  std::vector<std::string> disparos;
  tela.CriarTemporizador("rapido", 500, false, [&] {
    disparos.push_back("rapido@" + std::to_string(tela.RelogioMs()));
    tela.HabilitarTemporizador("rapido", false);
  });
  tela.CriarTemporizador("lento", 1000, true, [&] { disparos.push_back("lento@" + std::to_string(tela.RelogioMs())); });
  tela.CriarNavegador();
  tela.AtenderEventos();
  EXPECT_TRUE(disparos.empty());
  tela.HabilitarTemporizador("rapido", true);
  tela.AtenderEventos(2500);
  EXPECT_THAT(disparos, ElementsAre("rapido@500", "lento@1000", "lento@2000"));
  EXPECT_FALSE(tela.TemporizadorHabilitado("rapido"));
  EXPECT_EQ(tela.IntervaloTemporizador("lento"), 1000);
  EXPECT_THROW(tela.CriarTemporizador("lento", 10, true, {}), std::logic_error);
}

// A value in a script is a JSON string: nothing typed ends the string or
// the page's script block.
TEST(DMPowerParamWebChromeTeste, LiteralDeScriptEscapaOQueEncerraAString) {
  const std::pair<std::string, std::string> casos[] = {
      {"abc", "\"abc\""},
      {"a\"b", "\"a\\\"b\""},
      {"c:\\x", "\"c:\\\\x\""},
      {"'); alert(1); //", "\"\\u0027); alert(1); //\""},
      {"</script>", "\"\\u003c/script\\u003e\""},
      {"l1\nl2", "\"l1\\u000al2\""},
      {"x\u2028y", "\"x\\u2028y\""},
      {"ção", "\"ção\""},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(LiteralScript(texto), esperado) << texto;
}

TEST(DMPowerParamWebChromeTeste, ScriptComCredencialNaoVaiAoLog) {
  teste::TnInstalacaoNavegadorFalso instalacao;
  TnWalkTeste tela;
  tela.CriarNavegador();
  tela.ChamaJavaScriptSigiloso("senha('x');");
  EXPECT_THAT(instalacao.Navegador().scripts,
              ElementsAre("try { senha('x');} catch(e){external.Notificar(\"ERROJS|\"+e.message);}"));
  EXPECT_THAT(tela.LinhasLog(), ElementsAre("**JS**::  (script com credencial, não registrado)"));
}

TEST(DMPowerParamWebChromeTeste, CamposDaNotificacao) {
  EXPECT_THAT(CamposNotificacao("A|b||c|"), ElementsAre("A", "b", "", "c", ""));
  EXPECT_THAT(CamposNotificacao("SO"), ElementsAre("SO"));
}

}  // namespace
}  // namespace nDMPowerParamWebChrome_U_test
}  // namespace report
