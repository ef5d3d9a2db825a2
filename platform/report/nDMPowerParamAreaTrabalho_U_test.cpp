#include "nDMPowerParamAreaTrabalho_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace report {
namespace nDMPowerParamAreaTrabalho_U_test {

using namespace fw;

namespace {

using ::testing::IsEmpty;

TEST(MenuAreaTrabalho, GruposESubitens) {
  TnMenu menu;
  menu.Add("Cadastro", "TnDPCadastro");
  menu.Add("Arquivos");
  menu.AddItem("Gerar SEFIP", "TnDPSefip");
  menu.AddSubitem("Bancos");
  menu.AddItem("Exportar", "TnDPExportar");
  menu.EndSubitem();
  menu.AddItem("Gerar GRRF", "TnDPGrrf");  // back in "Arquivos"
  EXPECT_THROW(menu.EndSubitem(), std::logic_error);

  EXPECT_EQ(menu.EmTexto(),
            "Cadastro -> TnDPCadastro\n"
            "Arquivos\n"
            "  Gerar SEFIP -> TnDPSefip\n"
            "  Bancos\n"
            "    Exportar -> TnDPExportar\n"
            "  Gerar GRRF -> TnDPGrrf\n");
  const TnMenu::TnItemMenu* item = menu.Encontrar({"arquivos", "Bancos", "Exportar"});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->classe, "TnDPExportar");
  EXPECT_EQ(menu.Encontrar({"Arquivos", "Nada"}), nullptr);
}

class TnDMDetalheA : public TnDM {};
class TnDMDetalheB : public TnDM {};

class TnDPAreaTeste : public TnDMPowerParamAreaTrabalho {
 public:
  std::string GetTituloArea() const override { return "Área de teste"; }
  void CreateMenuItems(TnMenu& menu) override {
    TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
    menu.Add("Início", "TnDMDetalheA", 3, 0);
    menu.Add("Outros");
    menu.AddItem("Detalhe B", "TnDMDetalheB");
  }
  // Warnings only while asked for: the menu reads them as it is built.
  bool mostrar = false;
  bool GetMostrarAvisos() const override { return mostrar; }
  void CarregarAvisos(std::vector<std::string>& avisos) override { avisos.push_back("Primeiro aviso"); }
};

class AreaTrabalhoTeste : public ::testing::Test {
 protected:
  AreaTrabalhoTeste() {
    for (const TnMetaClasse* m : metas_) nRegisterClass(*m);
  }
  ~AreaTrabalhoTeste() override {
    escopo_.reset();
    contexto_.reset();  // frees what is still open, while the classes are registered
    for (const TnMetaClasse* m : metas_) nUnRegisterClass(*m);
  }

  TnMetaClasseDe<TnDPAreaTeste> metaArea_{"TnDPAreaTeste"};
  TnMetaClasseDe<TnDMDetalheA> metaA_{"TnDMDetalheA"};
  TnMetaClasseDe<TnDMDetalheB> metaB_{"TnDMDetalheB"};
  std::vector<const TnMetaClasse*> metas_{&metaArea_, &metaA_, &metaB_};
  std::unique_ptr<TnContextoHost> contexto_ = std::make_unique<TnContextoHost>();
  std::unique_ptr<TnEscopoContexto> escopo_ = std::make_unique<TnEscopoContexto>(*contexto_);
};

TEST_F(AreaTrabalhoTeste, MenuCriadoNaCriacaoEDetalhePorNome) {
  auto& area = CriarDMDe<TnDPAreaTeste>("TnDPAreaTeste");
  EXPECT_EQ(area.GetTituloArea(), "Área de teste");
  ASSERT_EQ(area.Menu().Itens().size(), 2u);
  EXPECT_EQ(area.Menu().Itens()[0].imagem, 3);

  TnDM& a = area.CarregarDetalhe("TnDMDetalheA");
  EXPECT_EQ(&area.CarregarDetalhe("tndmdetalhea"), &a);  // the one shown is reused
  TnDM& b = area.AbrirItem({"Outros", "Detalhe B"});
  EXPECT_EQ(b.NomeClasse(), "TnDMDetalheB");
  EXPECT_EQ(area.Detalhe(), &b);
  EXPECT_EQ(FindGlobalDataModule("nDMDetalheA"), nullptr);  // the previous detail was released

  EXPECT_THROW(area.CarregarDetalhe("TnNaoRegistrado"), ERegistroClasse);
  EXPECT_EQ(area.Detalhe(), &b);  // a failed load keeps what was shown
  EXPECT_THROW(area.AbrirItem({"Outros"}), std::out_of_range);

  area.ReconstruirMenu();  // built again, not doubled
  EXPECT_EQ(area.Menu().Itens().size(), 2u);
  EXPECT_THAT(area.AvisosMenu(), IsEmpty());
  area.mostrar = true;
  area.ReconstruirMenu();
  area.ReconstruirMenu();
  EXPECT_EQ(area.AvisosMenu(), std::vector<std::string>{"Primeiro aviso"});
  area.mostrar = false;
  area.ReconstruirMenu();
  EXPECT_THAT(area.Avisos(), IsEmpty());
  DestruirDM(&area);
  EXPECT_THAT(InstanciasAbertas(), IsEmpty());
}

}  // namespace
}  // namespace nDMPowerParamAreaTrabalho_U_test
}  // namespace report
