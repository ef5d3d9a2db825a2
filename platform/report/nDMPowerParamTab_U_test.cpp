#include "nDMPowerParamTab_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace report {
namespace nDMPowerParamTab_U_test {

using namespace fw;

namespace {

using ::testing::ElementsAre;

// Lists the codes up to pQuantidade in one tab; refuses to leave "Erros"
// while it has rows.
class TnDPTabTeste : public TnDMPowerParamTab {
 public:
  TnDPTabTeste() {
    AddTab("Resultado", "Resultado").AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
    AddTab("Erros", "Inconsistências").AdicionarCampo("TEXTO", {TnTipoCampo::String, 80});
    for (const std::string& nome : NomesTabs()) Tab(nome).CreateDataSet();
  }
  void CriarParametros() override {
    TnDMPowerParamTab::CriarParametros();
    Params().AddItem("pQuantidade", "Quantidade", {TnTipoCampo::Integer}).SetValorPadrao("2");
  }
  void Executar() override {
    TnDMPowerParamTab::Executar();
    for (int i = 1; i <= Param("pQuantidade").AsInteger(); ++i) Tab("Resultado").AdicionarLinha({i});
    if (Param("pQuantidade").AsInteger() > 2) Tab("Erros").AdicionarLinha({"Quantidade acima do limite"});
  }
  bool nPageControlOnChanging(const std::string& de, const std::string& para) override {
    return TnDMPowerParamTab::nPageControlOnChanging(de, para) && !(de == "Erros" && Tab("Erros").RecordCount() > 0);
  }
};

TEST(ProcessoComAbas, CadaExecucaoRecomecaAsAbas) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnDPTabTeste p;
  p.AfterConstruction();
  EXPECT_THAT(p.NomesTabs(), ElementsAre("Resultado", "Erros"));
  EXPECT_EQ(p.CaptionTab("erros"), "Inconsistências");
  EXPECT_EQ(p.TabAtiva(), "Resultado");
  EXPECT_THROW(p.AddTab("RESULTADO", "Outra"), std::invalid_argument);
  EXPECT_THROW(p.Tab("Nada"), std::out_of_range);

  p.SetControlValues("pQuantidade", "3");
  ASSERT_TRUE(p.Processar());
  EXPECT_EQ(p.Tab("Resultado").RecordCount(), 3);
  p.SetTemAlteracoes(true);  // the person edited the grid

  ASSERT_TRUE(p.SetTabAtiva("Erros"));
  EXPECT_FALSE(p.SetTabAtiva("Resultado"));  // refused while there are errors
  EXPECT_EQ(p.TabAtiva(), "Erros");

  p.SetControlValues("pQuantidade", "1");
  ASSERT_TRUE(p.Processar());
  EXPECT_EQ(p.Tab("Resultado").RecordCount(), 1);
  EXPECT_EQ(p.Tab("Erros").RecordCount(), 0);
  EXPECT_FALSE(p.TemAlteracoes());
  EXPECT_TRUE(p.SetTabAtiva("Resultado"));
}

}  // namespace
}  // namespace nDMPowerParamTab_U_test
}  // namespace report
