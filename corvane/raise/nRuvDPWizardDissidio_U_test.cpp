#include "nRuvDPWizardDissidio_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMRescisaoComplDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPWizardDissidio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class WizardDissidioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The wizard run from a face, its raise given (nullptr: none).
  template <class T>
  T& Iniciar(const char* classe, const char* dissidio) {
    if (auto* aberto = FindGlobalDataModule(std::string(classe).substr(1))) InstanciasDM(Contexto()).DestruirDM(aberto);
    T& w = Abrir<T>(classe);
    if (dissidio) w.DefinirParametro(kParamCodigoDissidioWizard, dissidio);
    EXPECT_EQ(Erro([&] { w.Processar(); }), "");
    return w;
  }
  // One line per page walked: caption, then what it shows ("form CLASS",
  // "text ...", or "-"); Next until the last page, then Finish.
  static std::string Percorrer(report::TnDMPowerParamWizard& w, ITnWizard& assistente,
                               const std::function<void(int)>& naPagina = {}) {
    std::string linhas;
    for (;;) {
      const TnVistaPaginaWizard vista = assistente.VistaAtual();
      if (vista.indice < 0) break;
      linhas += vista.caption + ": ";
      if (vista.formulario)
        linhas += "form " + vista.formulario->NomeClasse();
      else if (vista.conteudo == TnConteudoPagina::Texto)
        linhas += "text " + vista.texto.texto;
      else
        linhas += "- " + w.DMPasso(vista.indice).NomeClasse();
      linhas += "\n";
      if (naPagina) naPagina(vista.indice);
      const bool ultimo = w.EhUltimoPasso();
      assistente.Pressionar(ultimo ? TnBotaoWizard::Finish : TnBotaoWizard::Next);
      if (ultimo) break;
    }
    return linhas;
  }
};

// Raise, normative rows, the readjustment (not in this installation: its
// message, and on) and the companies; the raise code travels in the shared
// values.
TEST_P(WizardDissidioTeste, CadastroPercorreAsPaginas) {
  auto& w = Iniciar<TnRuvDPWizardDissidio>("TnRuvDPWizardDissidio", nullptr);
  ITnWizard* assistente = w.WizardAtivo();
  ASSERT_NE(assistente, nullptr);
  EXPECT_EQ(assistente->CaptionsPaginas(), (std::vector<std::string>{"Dissídio", "Normativo", "Reajuste Salarial",
                                                                       "Empresas"}));
  std::string dissidioNaPagina;
  EXPECT_EQ(Percorrer(w, *assistente,
                      [&](int pagina) {
                        if (pagina == 3) dissidioNaPagina = w.GetValor("CODIGOSINDDISSIDIO");
                      }),
            "Dissídio: form TnRuvDMSindDissidio\n"
            "Normativo: form TnRuvDMSindNormativo\n"
            "Reajuste Salarial: text " + MensagemProcessoIndisponivel("Reajuste Salarial") + "\n"
            "Empresas: form TnRuvDMSindDissidioEmpresa\n");
  EXPECT_EQ(dissidioNaPagina, "1");
  EXPECT_TRUE(assistente->Terminado());
}

// The desktop's selection page is not in this installation; the provisional
// run and the effectuation of the demo raise run on their pages, which take
// the raise from the wizard, and the complementary terminations' page lists
// the raise's own.
TEST_P(WizardDissidioTeste, CalculoPercorreRascunhoEfetivacaoERescisoes) {
  auto& w = Iniciar<TnRuvDPWizardDissidioCalculo>("TnRuvDPWizardDissidioCalculo", "1");
  ITnWizard* assistente = w.WizardAtivo();
  ASSERT_NE(assistente, nullptr);
  std::vector<std::string> erros;
  const std::string paginas = Percorrer(w, *assistente, [&](int pagina) {
    if (!w.PassoDisponivel(pagina)) return;
    TnDM& dm = w.DMPasso(pagina);
    if (auto* processo = dynamic_cast<report::TnDMPowerParam*>(&dm)) {
      if (w.CaptionPasso(pagina) == "Integrar Rascunho - Pgto") processo->DefinirParametro("pTipoIntegracao", "3");
      erros.push_back(w.CaptionPasso(pagina) + ": " + Erro([&] { processo->Processar(); }) + " " +
                      processo->GetControlValues("pCodigoSindDissidio"));
    }
    if (auto* rescisoes = dynamic_cast<TnRuvDMRescisaoComplDissidio*>(&dm))
      erros.push_back(w.CaptionPasso(pagina) + ": " + std::to_string(rescisoes->CodigoSindiDissidio()) + " " +
                      rescisoes->nClientDataSet().Filter());
  });
  EXPECT_EQ(paginas, "Seleção Dissídio: text " + MensagemProcessoIndisponivel("Seleção Dissídio") + "\n" +
                         "Calcular Rascunho: - TnruvDPCalculoDissidio\n"
                         "Conferência Rascunho: text " + MensagemProcessoIndisponivel("Conferência Rascunho") + "\n" +
                         "Integrar Rascunho - Pgto: - TnRuvDPCalcDissidioEfetivacao\n"
                         "Rescisão Complementar: form TnRuvDMRescisaoComplDissidio\n"
                         "Conferência Integração: text " + MensagemProcessoIndisponivel("Conferência Integração") +
                         "\n");
  EXPECT_EQ(erros, (std::vector<std::string>{"Calcular Rascunho:  1", "Integrar Rascunho - Pgto:  1",
                                             "Rescisão Complementar: 1 CODIGOSINDDISSIDIOEMP = 1 AND COMPLEMENTAR >= 2"}));
  // The provisional run laid the raise's periods out; the effectuation its payment period.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 9"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "1;");
}

// The cloud starts with the provisional calculation.
TEST_P(WizardDissidioTeste, CalculoNaNuvemComecaPeloRascunho) {
  ModosHost(Contexto()).cloud = true;
  auto& w = Iniciar<TnRuvDPWizardDissidioCalculo>("TnRuvDPWizardDissidioCalculo", "1");
  ModosHost(Contexto()).cloud = false;
  ASSERT_NE(w.WizardAtivo(), nullptr);
  EXPECT_EQ(w.WizardAtivo()->CaptionsPaginas(),
            (std::vector<std::string>{"Calcular Rascunho", "Conferência Rascunho", "Integrar Rascunho - Pgto",
                                      "Rescisão Complementar", "Conferência Integração"}));
}

// The readjustment by percentages: none of its pages is in this
// installation, each says so and the wizard goes on to its end.
TEST_P(WizardDissidioTeste, ReajustePercentualSemPaginasInstaladas) {
  auto& w = Iniciar<TnRuvDPWizardReajustePercent>("TnRuvDPWizardReajustePercent", nullptr);
  ASSERT_NE(w.WizardAtivo(), nullptr);
  EXPECT_EQ(Percorrer(w, *w.WizardAtivo()),
            "Parâmetros: text " + MensagemProcessoIndisponivel("Parâmetros") + "\n" +
                "Faixas: text " + MensagemProcessoIndisponivel("Faixas") + "\n" +
                "Rascunho: text " + MensagemProcessoIndisponivel("Rascunho") + "\n");
  EXPECT_THROW(w.DMPasso(0), EWizard);
}

TAVIREL_NOS_DOIS_MOTORES(WizardDissidioTeste);

}  // namespace
}  // namespace nRuvDPWizardDissidio_U_test
}  // namespace corvane
