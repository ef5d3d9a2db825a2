#include "nFormParametrosRelatorio_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nDMPowerParam_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {
namespace nFormParametrosRelatorio_U_test {

using namespace fw;

namespace {

// An installed report: its own panel, typed.
class TnruvRRFormTeste : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    TnDMPowerParam::CriarParametros();
    Params().AddItem("pCopias", "Cópias", {TnTipoCampo::Integer});
    Params().AddItem("pTitulo", "Título", {TnTipoCampo::String, 40});
  }
};

class FormParametrosTeste : public ::testing::Test {
 protected:
  FormParametrosTeste() { nRegisterClass(meta_); }
  ~FormParametrosTeste() override {
    instalado_.reset();
    escopo_.reset();
    contexto_.reset();
    nUnRegisterClass(meta_);
  }
  TnInterlocutorRoteiroDigitado& Pessoa(std::vector<std::string> valores, std::vector<std::string> botoes) {
    instalado_.reset();  // the scope before gives its interlocutor back first
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(valores));
    TnInterlocutorRoteiroDigitado& r = *roteiro;
    for (std::string& b : botoes) r.Responder(std::move(b));
    instalado_ = std::make_unique<TnEscopoInterlocutor>(*contexto_, std::move(roteiro));
    return r;
  }
  TnMetaClasseDe<TnruvRRFormTeste> meta_{"TnruvRRFormTeste"};
  std::unique_ptr<TnContextoHost> contexto_ = std::make_unique<TnContextoHost>();
  std::unique_ptr<TnEscopoContexto> escopo_ = std::make_unique<TnEscopoContexto>(*contexto_);
  std::unique_ptr<TnEscopoInterlocutor> instalado_;
};

// A report not installed gets one text item per stored parameter, in order,
// each value kept as it is (one holding "=" or ";" too).
TEST_F(FormParametrosTeste, PainelSimplesDoTextoGuardado) {
  TnFormParametrosRelatorio form("NRUVRRNAOINSTALADO", {"pA", "1", "pFormula", "a=b", "pLista", "0;1", "pVazio", ""},
                                 {"pFiltro"});
  EXPECT_FALSE(form.PainelDoRelatorio());
  EXPECT_EQ(form.NomesValores(),
            (std::vector<std::string>{"pA", "1", "pFormula", "a=b", "pLista", "0;1", "pVazio", ""}));
  EXPECT_EQ(form.NomesFiltro(), std::vector<std::string>{"pFiltro"});
  form.SetControlValues("pA", "2");
  form.SetControlValues("pNaoHa", "x");  // passed over
  EXPECT_EQ(form.NomesValores()[1], "2");
}

// An installed report lends its panel; names it lacks are passed over.
TEST_F(FormParametrosTeste, PainelDoRelatorioInstalado) {
  TnFormParametrosRelatorio form("nruvRRFormTeste", {"pCopias", "3", "pOutro", "x"}, {});
  ASSERT_TRUE(form.PainelDoRelatorio());
  EXPECT_EQ(form.NomesValores(), (std::vector<std::string>{"pCopias", "3", "pTitulo", ""}));
}

// Shown: the visible items are asked, then the visible buttons; a button
// that does not close the form shows it again; "Cancelar" closes it.
TEST_F(FormParametrosTeste, ModalAteUmBotaoFecharOuCancelar) {
  TnFormParametrosRelatorio form("NRUVRRNAOINSTALADO", {"pA", "1", "pOculto", "9", "pB", "2"}, {});
  form.OcultarAba(kAbaOpcoes);
  form.OcultarBotoesBarra();
  form.OcultarEDesabilitarAcoes();
  form.OcultarParametro("pOculto");
  int restauracoes = 0;
  form.AdicionarBotao("Gravar", "Gravar Teste", "F4", "Gravar Teste", [&](TnAction&) { form.Fechar(); });
  form.AdicionarBotao("Restaurar", "Restaurar Teste", "Shift+Esc", "Restaurar Teste", [&](TnAction&) {
    ++restauracoes;
    form.SetControlValues("pA", "1");
  });
  auto& pessoa = Pessoa({"5", "6", "7", "8"}, {"Restaurar Teste", "Gravar Teste"});
  form.ShowModal();
  EXPECT_FALSE(form.Aberto());
  EXPECT_EQ(restauracoes, 1);
  ASSERT_EQ(pessoa.PerguntasDigitadas().size(), 4u);
  EXPECT_NE(pessoa.PerguntasDigitadas()[2].texto.find("pA [1]"), std::string::npos);
  ASSERT_EQ(pessoa.Perguntas().size(), 2u);
  EXPECT_EQ(pessoa.Perguntas()[0].legendas, (std::vector<std::string>{"Gravar Teste", "Restaurar Teste", "Cancelar"}));
  EXPECT_EQ(form.NomesValores(), (std::vector<std::string>{"pA", "7", "pOculto", "9", "pB", "8"}));
  EXPECT_FALSE(form.AbaVisivel(kAbaOpcoes));
  EXPECT_TRUE(form.AbaVisivel(kAbaParametros));

  Pessoa({"1", "2"}, {"Cancelar"});
  form.ShowModal();
  EXPECT_FALSE(form.Aberto());
}

}  // namespace
}  // namespace nFormParametrosRelatorio_U_test
}  // namespace report
