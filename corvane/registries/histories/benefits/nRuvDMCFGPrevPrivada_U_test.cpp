#include "nRuvDMCFGPrevPrivada_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCFGPrevPrivada_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// A host's main window: its refresh runs the selection's switches on the
// context's actions, as the host's does.
class JanelaTeste : public ITnJanelaPrincipal {
 public:
  explicit JanelaTeste(TnContextoHost& contexto) : contexto_(contexto) {}
  void AtualizarMenus() override {
    ++atualizacoes;
    SelecaoAtiva(contexto_)->HabilitarDesabilitarMenus(Actions());
  }
  TnActionList& Actions() override { return MontarActionsDoContexto(contexto_); }
  int atualizacoes = 0;

 private:
  TnContextoHost& contexto_;
};

// The demo has plan 1 configured for company 1; these cases start with no
// configuration.
class RuvDMCFGPrevPrivadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CFGPREVPRIVADA"});
    janela_ = std::make_unique<JanelaTeste>(Contexto());
    DefinirJanelaPrincipal(Contexto(), janela_.get());
    SelecionarDemo();
  }
  void TearDown() override {
    if (janela_) DefinirJanelaPrincipal(Contexto(), nullptr);
    TnTesteModulo::TearDown();
  }
  const TnAction& Acao(const char* nome) {
    const TnAction* a = janela_->Actions().FindAction(nome);
    EXPECT_NE(a, nullptr) << nome;
    return *a;
  }
  // The employee plan, its variable entries and the export: on and shown.
  bool PlanoLigado() {
    bool ligado = true;
    for (const char* nome : {"actTnRuvDMFuncPrevPrivada", "actTnRuvDMFuncPrevPrivadaVar"}) {
      const TnAction& a = Acao(nome);
      ligado = ligado && a.Enabled() && a.Visible();
    }
    return ligado;
  }
  static void DigitarConfiguracao(TnDMClientDataSet& dm) {
    TnParesCampo campos{{"CODIGOPREVPRIVADA", "1"}, {"CODIGOPATROCINADORA", "7"}, {"CODIGOORGAOPAG", "3"},
                        {"CODIGOPLANO", "35"},      {"PERCPATROCINA", "30,00"}};
    int codigo = 100;
    for (const char* tipo : {"REG", "FAC", "ESP", "EXT"})
      for (const char* variante : {"", "DIF", "13", "13DIF"})
        campos.emplace_back(std::string("CODIGOCONTR") + tipo + variante, std::to_string(++codigo));
    Digitar(dm, campos);
  }
  std::unique_ptr<JanelaTeste> janela_;
};

// The first configuration of the company switches the employee side on at
// once, and deleting the last switches it off, without selecting the company
// again; a refused save asks no refresh.
TEST_P(RuvDMCFGPrevPrivadaTeste, ConfiguracaoLigaEDesligaOPlanoDoFuncionario) {
  EXPECT_FALSE(PlanoLigado());
  auto& dm = Abrir("TnRuvDMCFGPrevPrivada");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  const int antes = janela_->atualizacoes;
  EXPECT_EQ(Erro(dm, [&] {
              DigitarConfiguracao(dm);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(janela_->atualizacoes, antes + 1);
  EXPECT_TRUE(PlanoLigado());
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPREVPRIVADA, CODIGOPLANO, PERCPATROCINA, CODIGOCONTRREG, "
                   "CODIGOCONTREXT13DIF FROM CFGPREVPRIVADA"),
            "1,1,35,30.00,101,116;");

  // The same plan again: the key refuses it and nothing is refreshed.
  EXPECT_NE(Erro(dm, [&] {
              DigitarConfiguracao(dm);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(janela_->atualizacoes, antes + 1);

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOPREVPRIVADA", {TnValor(1)}));
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(janela_->atualizacoes, antes + 2);
  EXPECT_FALSE(PlanoLigado());
}

// The registry's actions, where they sit; the configuration, the employee
// plan and its variable entries have a menu entry only with the
// installation's switch, their rights and actions exist either way.
TEST_P(RuvDMCFGPrevPrivadaTeste, AcoesDoMenu) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    int menu;  // 0 never, 1 always, 2 with the switch
    bool direito;
    bool web;  // an item in the web client's menu (never without a menu item)
  };
  const std::vector<Caso> casos = {
      {"TnRuvDMPrevPrivada", "01 Cadastros\\075 Plano de Previdência", "Planos de Previdência", 10, 1, true, true},
      {"TnRuvDCPrevPrivada", "01 Cadastros\\00 Consultas", "Planos de Previdência", 10, 0, false, false},
      {"TnRuvDMCFGPrevPrivada", "01 Cadastros\\075 Plano de Previdência", "Configuração de Planos de Previdência", 20,
       2, true, true},
      {"TnRuvDCCFGPREVPRIVADA", "01 Cadastros\\00 Consultas", "Configuração de Planos de Previdência", 10, 0, false,
       false},
      {"TnRuvDMFuncPrevPrivada", "02 Funcionários\\030 Históricos", "Plano de Previdência", 150, 2, true, true},
      {"TnRuvDCFuncPrevPrivada", "01 Cadastros\\00 Consultas", "Plano de Previdência do Funcionário", 10, 0, false,
       false},
      {"TnRuvDMFuncPrevPrivadaDet", "02 Funcionários\\030 Históricos", "Planos de Previdência - Histórico", 20, 0,
       true, false},
      {"TnRuvDMFuncPrevPrivadaVar", "04 Cálculo", "Planos de Previdência Privada - Variável", 63, 2, true, true},
      {"TnRuvDMFuncPrevidCompl", "02 Funcionários\\030 Históricos", "Previdência Complementar", 100, 1, true, true},
      {"TnRuvDCFuncPrevidCompl", "02 Funcionários\\030 Históricos", "Previdência Complementar", 151, 0, false, false},
      {"TnRuvDMQuebraCaixaEmpresa", "10 Configurações", "Quebra de Caixa - Por Empresa", 65, 1, true, true},
      {"TnRuvDCQuebraCaixaEmpresa", "01 Cadastros\\00 Consultas\\10 Configurações", "Quebra de Caixa - Por Empresa",
       10, 0, false, false},
      {"TnRuvDMFuncExcecaoQuebraCaixa", "02 Funcionários\\030 Históricos", "Exceção - Quebra de Caixa", 20, 1, true,
       true},
      {"TnRuvDCFuncExcecaoQuebraCaixa", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos",
       "Exceção - Quebra de Caixa", 10, 0, false, false},
  };
  for (bool ligado : {false, true}) {
    ModosHost(Contexto()).opcoes.habilitaPrevidenciaComplementarOcultos = ligado;
    TnActionList lista;
    for (const Caso& c : casos) nFindClass(c.classe)->GerarPrincAction(lista, {}, ModulosRodando());
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.classe) + (ligado ? " ligado" : " desligado"));
      const TnAction* a = lista.FindAction(std::string("act") + c.classe);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->Categoria(), c.categoria);
      EXPECT_EQ(a->Caption(), c.caption);
      EXPECT_EQ(a->Ordem(), c.ordem);
      EXPECT_EQ(a->CriarMenu(), c.menu == 1 || (c.menu == 2 && ligado));
      EXPECT_EQ(a->ControlaDireito(), c.direito);
      EXPECT_EQ(a->CriarHTTP(), c.web);
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCFGPrevPrivadaTeste);

}  // namespace
}  // namespace nRuvDMCFGPrevPrivada_U_test
}  // namespace corvane
