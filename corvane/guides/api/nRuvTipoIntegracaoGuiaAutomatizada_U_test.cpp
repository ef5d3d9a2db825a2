/*
 * Tests the common base of the guide strategies through a small recording strategy, without any
 * service. The chained public operations are checked by the names the recorder collects, and the
 * row error is checked both gathered in a list and raised. The remaining tests call the shared
 * helpers directly, and the last one switches the same context from a watched run to an unattended
 * one to compare the dialog with the message tree.
 */
#include "nRuvTipoIntegracaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvTipoIntegracaoGuiaAutomatizada_U_test {

using namespace fw;
namespace {

// A strategy that records which protocol each operation reached.
class TnIntegracaoRegistrada : public TnRuvTipoIntegracaoGuiaAutomatizada {
 public:
  TnIntegracaoRegistrada() : TnRuvTipoIntegracaoGuiaAutomatizada(TnTipoGuiaAutomatizada::cFGTSDigital) {}
  std::vector<std::string> chamadas;

 protected:
  // The JSON builders are pure virtual and need a body, but the operations recorded here do not
  // call them.
  std::string MontarJsonEnvio() override { return {}; }
  std::string MontarJsonStatus() override { return {}; }
  std::string MontarJsonDownload() override { return {}; }
  std::string MontarJsonAtualizacaoKiv() override { return {}; }
  void DoEnviarRegistro() override { chamadas.push_back("enviar"); }
  void DoAtualizarDadosKiv() override { chamadas.push_back("kiv"); }
  void DoBaixarGuia(std::string_view raiz) override {
    chamadas.push_back("baixar " + std::string(raiz));
    // The row error goes through the base class, so one recorder can show both outcomes, depending
    // on whether a list is set.
    TratarErroLinha("7<|>Tipo Apuração: FGTS Digital - Mensal | Competência: 03/2025 | Mensagem: x");
  }
  void DoAtualizarStatus() override { chamadas.push_back("status"); }
};

TEST(IntegracaoGuiaAutomatizada, RotasNaOrdemDoisUmTres) {
  // The order matters as well as the contents: route 2 is taken before 1.
  EXPECT_EQ(std::vector<int>(std::begin(kOrdemRotasGuias), std::end(kOrdemRotasGuias)), (std::vector<int>{2, 1, 3}));
  // The numeric values are fixed here, so inserting a kind before cFGTSDigital would break this
  // test.
  EXPECT_EQ(static_cast<int>(TnTipoGuiaAutomatizada::cNone), 0);
  EXPECT_EQ(static_cast<int>(TnTipoGuiaAutomatizada::cFGTSDigital), 2);
}

TEST(IntegracaoGuiaAutomatizada, OperacoesEncadeadasChamamOProtocoloDaClasse) {
  TnIntegracaoGuia s = TnRuvTipoIntegracaoGuiaAutomatizada::New<TnIntegracaoRegistrada>();
  std::vector<std::string> erros;
  // The list is set on the same object that later downloads, which works because each call returns
  // the strategy itself and not a copy.
  s->SetarListaErros(&erros).EnviarRegistro().AtualizarStatus().AtualizarDadosKiv().BaixarGuia("/raiz");
  // The interface does not expose the recorded calls, so the concrete class is needed to read
  // them.
  auto& r = dynamic_cast<TnIntegracaoRegistrada&>(*s);
  EXPECT_EQ(r.chamadas, (std::vector<std::string>{"enviar", "status", "kiv", "baixar /raiz"}));
  EXPECT_EQ(r.Resource(), TnTipoGuiaAutomatizada::cFGTSDigital);
  ASSERT_EQ(erros.size(), 1u);
  // In the list the error keeps "7<|>", so the caller can still tell which company it belongs to.
  EXPECT_EQ(erros[0].substr(0, 4), "7<|>");
  // Without a list the row's error is raised without its company.
  s->SetarListaErros(nullptr);
  try {
    s->BaixarGuia("/raiz");
    // Reached only when nothing was raised; without it a silent download would pass the test.
    ADD_FAILURE() << "sem exceção";
  } catch (const EnApiGuiaAutomatizada& e) {
    EXPECT_STREQ(e.what(), "Tipo Apuração: FGTS Digital - Mensal | Competência: 03/2025 | Mensagem: x");
  }
}

TEST(IntegracaoGuiaAutomatizada, ErroDeLinhaSemMarcadorSobeInteiro) {
  struct Caso {
    const char* mensagem;
    const char* levantado;
  };
  // The cases are a text without a marker, one with two markers where only the first is cut, and a
  // marker alone, which raises an empty message.
  for (const Caso& c : {Caso{"Guia não encontrada!", "Guia não encontrada!"}, Caso{"1<|>a<|>b", "a<|>b"},
                        Caso{"<|>", ""}}) {
    try {
      TratarErroLinhaGuia(c.mensagem, nullptr);
      ADD_FAILURE() << c.mensagem;
    } catch (const EnApiGuiaAutomatizada& e) {
      EXPECT_STREQ(e.what(), c.levantado);
    }
  }
}

TEST(IntegracaoGuiaAutomatizada, RespostaSemSucessoLevantaComOTextoCru) {
  // The word is found in any letter case and its value is not judged, so a false "Sucesso" comes
  // back unchanged.
  EXPECT_EQ(ValidarRespostaApiGuia(R"({"Sucesso":false})"), R"({"Sucesso":false})");
  EXPECT_EQ(ValidarRespostaApiGuia("sucesso"), "sucesso");
  // An empty reply also fails, and the message is then the prefix alone.
  for (const char* resposta : {"", "<html>502 Bad Gateway</html>"}) {
    try {
      ValidarRespostaApiGuia(resposta);
      ADD_FAILURE() << resposta;
    } catch (const EnApiGuiaAutomatizada& e) {
      EXPECT_EQ(e.what(), std::string("Erro da API: ") + resposta);
    }
  }
  try {
    // A caller's own prefix replaces the default one entirely.
    ValidarRespostaApiGuia("timeout", "Erro da Api: ");
    ADD_FAILURE();
  } catch (const EnApiGuiaAutomatizada& e) {
    EXPECT_STREQ(e.what(), "Erro da Api: timeout");
  }
}

// A false "sucesso": a dialog with the one button "Ok" for a person; in the
// HTTP executable the text goes into the run's tree and nothing waits.
class AvisoFalhaApiGuiaTeste : public fw::teste::TnTesteModulo {};

TEST_P(AvisoFalhaApiGuiaTeste, DialogoOuArvoreConformeAExecucao) {
  // The answer is scripted beforehand, so the dialog returns without a person and its text and
  // buttons can be read afterwards.
  auto& roteiro = Responder({"Ok"});
  AvisarFalhaChamadaApiGuia("um\r\ndois");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Erro na chamada da api: um\r\ndois");
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Ok"}));

  // From here on the run counts as unattended, so this has to come after the dialog checks.
  ModosHost(Contexto()).httpExe = true;
  TnControleMensagem arvore;
  AvisarFalhaChamadaApiGuia("três", &arvore);
  // The count is still one, the dialog from the first call, so the second call opened none.
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_TRUE(arvore.TemErro());
  EXPECT_NE(arvore.EmTexto().find("Erro na chamada da api: três"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(AvisoFalhaApiGuiaTeste);

}  // namespace
}  // namespace nRuvTipoIntegracaoGuiaAutomatizada_U_test
}  // namespace corvane
