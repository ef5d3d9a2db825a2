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

TEST(DMPowerParamWebChromeTeste, CamposDaNotificacao) {
  EXPECT_THAT(CamposNotificacao("A|b||c|"), ElementsAre("A", "b", "", "c", ""));
  EXPECT_THAT(CamposNotificacao("SO"), ElementsAre("SO"));
}

}  // namespace
}  // namespace nDMPowerParamWebChrome_U_test
}  // namespace report
