#include "nRuvDPAreaTrabalhoeSocialEFDReinf_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ostrel/workareas/portal/nRuvDPControleDCTFWeb_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U_test {

using namespace fw;
namespace {

// The page control builds a registered tab once, then calls the handler it had.
TEST(AreaTrabalhoControlaTab, ConstroiUmaVezEChamaOAnterior) {
  EXPECT_THROW(
      {
        try {
          TnRuvOAreaTrabalhoControlaTab nulo(nullptr);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), kMsgControladorNulo);
          throw;
        }
      },
      std::invalid_argument);
  TnPageControl paginas;
  TnTabSheet& a = paginas.AdicionarAba("a", "&A  ", 1);
  TnTabSheet& b = paginas.AdicionarAba("b", "B", 2);
  std::vector<std::string> chamadas;
  paginas.OnPageChanging = [&](TnPageControl&, TnTabSheet* nova, bool&) { chamadas.push_back("antigo " + nova->nome); };
  {
    TnRuvOAreaTrabalhoControlaTab controla(&paginas);
    controla.AdicionarControlado(a, [&](TnTabSheet& t) { chamadas.push_back("constroi " + t.nome); });
    paginas.SetAbaAtiva(&a);
    paginas.SetAbaAtiva(&b);
    paginas.SetAbaAtiva(paginas.Aba("a"));
    EXPECT_EQ(chamadas, (std::vector<std::string>{"constroi a", "antigo a", "antigo b", "antigo a"}));
    EXPECT_TRUE(controla.Criado(a));
    EXPECT_FALSE(controla.Criado(b));
  }
  EXPECT_EQ(paginas.Aba("c"), nullptr);
  EXPECT_EQ(paginas.Aba(" a"), &a);
  EXPECT_EQ(paginas.Aba("A"), &a);
  chamadas.clear();
  paginas.SetAbaAtiva(&b);
  EXPECT_EQ(chamadas, std::vector<std::string>{"antigo b"});
}

// Two entries: the payroll's under "110 Arquivos", the fiscal module's among
// its federal taxes; a fiscal host alone keeps only the fiscal one, by the main name.
TEST(AreaTrabalhoeSocialEFDReinfAcao, DuasEntradasPorModulo) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass(kClasseAreaTrabalhoeSocialEFDReinf);
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->PegarVerificaSelecao(), "CodigoEmpresa");
  const std::string principal = std::string("act") + kClasseAreaTrabalhoeSocialEFDReinf;
  struct Entrada {
    std::string nome, categoria, caption;
    int ordem, imagem, modulo;
  };
  const struct {
    TnModulos rodando;
    std::vector<Entrada> entradas;
  } casos[] = {
      {{kModuloFolha, kModuloFiscal},
       {{principal, "110 Arquivos", "Área de Trabalho eSocial/EFD-Reinf", 1010, 284, kModuloFolha},
        {principal + "Fiscal", "03 Impostos\\01 Federais\\09 EFD-Reinf", "Área de Trabalho", 10, -1, kModuloFiscal}}},
      {{kModuloFiscal}, {{principal, "03 Impostos\\01 Federais\\09 EFD-Reinf", "Área de Trabalho", 10, -1, kModuloFiscal}}},
  };
  for (const auto& c : casos) {
    TnContextoHost contexto;
    TnEscopoContexto escopo(contexto);
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, c.rodando);
    ASSERT_EQ(lista.Count(), c.entradas.size());
    for (const Entrada& e : c.entradas) {
      const TnAction* a = lista.FindAction(e.nome);
      ASSERT_NE(a, nullptr) << e.nome;
      EXPECT_EQ(a->Categoria(), e.categoria);
      EXPECT_EQ(a->Caption(), e.caption);
      EXPECT_EQ(a->Ordem(), e.ordem);
      if (e.imagem >= 0) {
        EXPECT_EQ(a->ImageIndex(), e.imagem);
      }
      EXPECT_EQ(a->ShortCut(), "Ctrl+Shift+Alt+E");
      EXPECT_FALSE(a->ControlaDireito());
      EXPECT_FALSE(a->AjusteBooleano());  // the older EFD-Reinf area's switch is off
      EXPECT_EQ(a->VerificaSelecao(), "CodigoEmpresa");
      EXPECT_EQ(a->Tag(), e.modulo);
    }
  }
}

class AreaTrabalhoeSocialEFDReinfTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The company selected, keeping both bookkeepings, with no domestic site in use.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    bookkeeping::EscrituracaoPorEmpresa(Contexto()).efdReinf = true;
    Esvaziar({"ESOCIALCFGSITE"});
  }
  void TearDown() override {
    if (area_) InstanciasDM(Contexto()).DestruirDM(area_);
    ModosHost(Contexto()).opcoes.usoInterno = false;
    teste::TnTesteModulo::TearDown();
  }
  // Opened from the entry of the product module.
  TnRuvDPAreaTrabalhoeSocialEFDReinf& Area(int modulo) {
    acao_.SetTag(modulo);
    Responder();
    area_ = &InstanciasDM(Contexto()).CriarDM(kClasseAreaTrabalhoeSocialEFDReinf, &acao_);
    return dynamic_cast<TnRuvDPAreaTrabalhoeSocialEFDReinf&>(*area_);
  }
  static std::vector<std::string> Abas(const TnRuvDPAreaTrabalhoeSocialEFDReinf& area) {
    std::vector<std::string> nomes;
    for (const TnAbaArea& a : area.AbasArea()) nomes.push_back(a.nome + (a.modulo ? "*" : ""));
    return nomes;
  }
  bool Aberto(const char* classe) { return InstanciasDM(Contexto()).FindGlobalDataModule(classe) != nullptr; }

  TnAction acao_{"actTnRuvDPAreaTrabalhoeSocialEFDReinf"};
  TnDM* area_ = nullptr;
};

// Under the fiscal module: no eSocial tab, the EFD-Reinf tab active and the
// only one built. Under the payroll: the eSocial tab, EFD-Reinf made only
// when the person moves to it, and once.
TEST_P(AreaTrabalhoeSocialEFDReinfTeste, AbasPorModuloConstruidasUmaVez) {
  auto& fiscal = Area(kModuloFiscal);
  EXPECT_EQ(fiscal.AbaAtual(), "cxTabEFDReinf");
  EXPECT_EQ(Abas(fiscal), (std::vector<std::string>{"cxTabEFDReinf*", "cxTabDCTFWEB"}));
  EXPECT_FALSE(Aberto("TnRuvDPAreaTrabalhoeSocial"));
  EXPECT_FALSE(Aberto("TnRuvDPControleDCTFWeb"));
  InstanciasDM(Contexto()).DestruirDM(area_);
  area_ = nullptr;
  EXPECT_FALSE(Aberto("TnRuvDPAreaTrabalhoEFDReinf"));

  auto& folha = Area(kModuloFolha);
  EXPECT_EQ(folha.AbaAtual(), "cxTabeSocial");
  EXPECT_EQ(Abas(folha), (std::vector<std::string>{"cxTabeSocial*", "cxTabEFDReinf", "cxTabDCTFWEB"}));
  EXPECT_FALSE(Aberto("TnRuvDPAreaTrabalhoEFDReinf"));
  folha.SelecionarAba("EFD-Reinf");
  EXPECT_EQ(folha.AbaAtual(), "cxTabEFDReinf");
  TnDM* reinf = InstanciasDM(Contexto()).FindGlobalDataModule("TnRuvDPAreaTrabalhoEFDReinf");
  ASSERT_NE(reinf, nullptr);
  folha.SelecionarAba("cxTabeSocial");
  folha.SelecionarAba("cxTabEFDReinf");
  EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule("TnRuvDPAreaTrabalhoEFDReinf"), reinf);
  EXPECT_EQ(InstanciasDM(Contexto()).Usos(*reinf), 1);
  // The faces: a tab not shown, and closing one, are refused.
  EXPECT_THROW(folha.SelecionarAba("Doméstico"), std::out_of_range);
  EXPECT_THROW(folha.FecharAba("EFD-Reinf"), EAction);
  EXPECT_THAT(AreaNavegacaoEmTexto(folha), ::testing::HasSubstr("DCTFWeb"));
}

// The FGTS tab shows only on an internal-use installation; under the fiscal
// module it has no builder and stays empty, under the payroll its module is
// the suite's, which this host lacks.
TEST_P(AreaTrabalhoeSocialEFDReinfTeste, AbaFGTSDoUsoInterno) {
  ModosHost(Contexto()).opcoes.usoInterno = true;
  auto& fiscal = Area(kModuloFiscal);
  EXPECT_EQ(Abas(fiscal), (std::vector<std::string>{"cxTabEFDReinf*", "cxTabDCTFWEB", "cxTabFGTS"}));
  fiscal.SelecionarAba("FGTS");
  EXPECT_EQ(fiscal.AbaAtual(), "cxTabFGTS");
  EXPECT_EQ(Abas(fiscal).back(), "cxTabFGTS");
  InstanciasDM(Contexto()).DestruirDM(area_);
  area_ = nullptr;

  auto& folha = Area(kModuloFolha);
  EXPECT_EQ(Erro([&] { folha.SelecionarAba("FGTS"); }), std::string("Classe não registrada: ") + kClasseAreaTrabalhoFGTS);
  EXPECT_EQ(folha.AbaAtual(), "cxTabeSocial");
  ModosHost(Contexto()).opcoes.usoInterno = false;
}

// The domestic tab only while the company's portal-site configuration is in use.
TEST_P(AreaTrabalhoeSocialEFDReinfTeste, AbaDomesticaComOSiteEmUso) {
  auto& sem = Area(kModuloFolha);
  EXPECT_EQ(sem.Form().cxTabDomesticoMei.visivel, false);
  InstanciasDM(Contexto()).DestruirDM(area_);
  area_ = nullptr;
  Semear("ESOCIALCFGSITE", {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                            {"CPFEMPREGADOR", TnValor(std::string("111.444.777-35"))},
                            {"USACERTIFICADO", TnValor(std::string("1"))}});
  auto& com = Area(kModuloFolha);
  EXPECT_EQ(Abas(com), (std::vector<std::string>{"cxTabeSocial*", "cxTabEFDReinf", "cxTabDomesticoMei", "cxTabDCTFWEB"}));
}

// The DCTFWeb module is told the tab that shows it, and forgets it when the area goes.
TEST_P(AreaTrabalhoeSocialEFDReinfTeste, DCTFWebRecebeSuaAba) {
  auto& area = Area(kModuloFiscal);
  area.SelecionarAba("DCTFWeb");
  auto* modulo = dynamic_cast<ITnRecebeAba*>(area.Form().cxTabDCTFWEB.modulo);
  ASSERT_NE(modulo, nullptr);
  TnDM& dctf = *area.Form().cxTabDCTFWEB.modulo;
  EXPECT_EQ(dynamic_cast<TnRuvDPControleDCTFWeb&>(dctf).Tab(), &area.Form().cxTabDCTFWEB);
  // Opened from its own entry meanwhile, it outlives the area.
  InstanciasDM(Contexto()).CriarDM("TnRuvDPControleDCTFWeb");
  InstanciasDM(Contexto()).DestruirDM(area_);
  area_ = nullptr;
  ASSERT_EQ(InstanciasDM(Contexto()).Usos(dctf), 1);
  EXPECT_EQ(dynamic_cast<TnRuvDPControleDCTFWeb&>(dctf).Tab(), nullptr);
  InstanciasDM(Contexto()).DestruirDM(&dctf);
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoeSocialEFDReinfTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U_test
}  // namespace ostrel
