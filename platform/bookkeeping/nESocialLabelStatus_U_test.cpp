#include "nESocialLabelStatus_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/datasets/nMudancaEstado_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace bookkeeping {
namespace nESocialLabelStatus_U_test {

using namespace fw;

namespace {

// A module whose dataset holds one row in memory.
class EsocialLabelStatusTeste : public ::testing::Test {
 protected:
  EsocialLabelStatusTeste() {
    ds.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
    ds.AdicionarCampo("NOME", {TnTipoCampo::String, 40});
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("CODIGO").DefinirValor(1);
    ds.FieldByName("NOME").DefinirValor(std::string("Ana"));
    ds.Post();
  }
  TnDMClientDataSet dm;
  TnClientDataSet& ds = dm.nClientDataSet();
  bool retificar = false;
};

TEST(TextoStatusEsocial, PorTipoDeAlteracao) {
  const std::vector<std::pair<int, std::string>> casos{{0, "eSocial: Sem alteração"}, {1, "eSocial: Inclusão"},
                                                       {2, "eSocial: Alteração"},     {3, "eSocial: Retificação"},
                                                       {4, "eSocial: Retificação"},   {5, ""},
                                                       {-1, ""}};
  for (const auto& [tipo, texto] : casos) EXPECT_EQ(TextoStatusEsocial(tipo), texto) << tipo;
}

// What the label says after each step of the form, with the retification
// option off, on, or absent from the screen.
TEST_F(EsocialLabelStatusTeste, TextoPorEstadoEOpcaoDeRetificacao) {
  struct Caso {
    const char* passo;
    std::function<void(TnClientDataSet&)> fazer;
    bool comOpcao, ligada;
    std::string texto;
  };
  const auto editar = [](TnClientDataSet& d) { d.Edit(); };
  const auto incluir = [](TnClientDataSet& d) { d.Append(); };
  const auto nada = [](TnClientDataSet&) {};
  const std::vector<Caso> casos{
      {"consultando", nada, true, true, "eSocial: Sem alteração"},
      {"editando, opção desligada", editar, true, false, "eSocial: Alteração"},
      {"editando, opção ligada", editar, true, true, "eSocial: Retificação"},
      {"editando, tela sem a opção", editar, false, false, "eSocial: Alteração"},
      {"incluindo, opção ligada", incluir, true, true, "eSocial: Inclusão"},
      {"incluindo, opção desligada", incluir, true, false, "eSocial: Inclusão"},
      {"gravado", [](TnClientDataSet& d) { d.Edit(); d.FieldByName("NOME").DefinirValor(std::string("Bia")); d.Post(); },
       true, true, "eSocial: Sem alteração"},
      {"cancelado", [](TnClientDataSet& d) { d.Edit(); d.Cancel(); }, true, true, "eSocial: Sem alteração"},
      {"fechado", [](TnClientDataSet& d) { d.Close(); }, true, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.passo);
    if (!ds.Active()) ds.Open();
    ds.CheckBrowseMode();
    retificar = c.ligada;
    TneSocialLabelStatus label(dm, "NOME", c.comOpcao ? std::function<bool()>([this] { return retificar; }) : nullptr);
    c.fazer(ds);
    EXPECT_EQ(label.Texto(), c.texto);
    EXPECT_EQ(RotulosStatus(dm), (std::vector<TnTextoRotulo>{{"NOME", c.texto}}));
    ds.Cancel();
  }
}

// The form's previous handler runs first (here it switches the option on
// as the edit starts), then the label; a handler chained after the label
// reads its new text.
TEST_F(EsocialLabelStatusTeste, HandlerAnteriorPrimeiroDepoisOLabel) {
  std::vector<std::string> ordem;
  MudancaEstado(ds) += [&](TnClientDataSet& d) {
    ordem.push_back("anterior");
    retificar = d.State() == TnDataSetState::dsEdit;
  };
  TneSocialLabelStatus label(dm, "CODIGO", [this] { return retificar; });
  MudancaEstado(ds) += [&](TnClientDataSet&) { ordem.push_back("depois: " + label.Texto()); };
  ds.Edit();
  EXPECT_EQ(label.Texto(), "eSocial: Retificação");
  EXPECT_EQ(ordem, (std::vector<std::string>{"anterior", "depois: eSocial: Retificação"}));
}

// An edit refused before it starts leaves the state, and the label, as they were.
TEST_F(EsocialLabelStatusTeste, EdicaoRecusadaNaoMudaOLabel) {
  TneSocialLabelStatus label(dm, "NOME");
  ds.BeforeEdit += [](TnClientDataSet&) { throw EDatabaseError("recusada"); };
  EXPECT_THROW(ds.Edit(), EDatabaseError);
  EXPECT_EQ(label.Texto(), "eSocial: Sem alteração");
}

// Destroyed with the module's reconfiguration: it leaves the form and stops following.
TEST_F(EsocialLabelStatusTeste, DestruidoSaiDoFormulario) {
  {
    TneSocialLabelStatus label(dm, "NOME");
    EXPECT_EQ(RotulosStatus(dm).size(), 1u);
  }
  EXPECT_TRUE(RotulosStatus(dm).empty());
  ds.Edit();  // nothing left to redraw
  ds.Cancel();
  TneSocialLabelStatus primeiro(dm, "NOME"), segundo(dm, "CODIGO");
  EXPECT_EQ(RotulosStatus(dm), (std::vector<TnTextoRotulo>{{"NOME", "eSocial: Sem alteração"},
                                                           {"CODIGO", "eSocial: Sem alteração"}}));
}

}  // namespace
}  // namespace nESocialLabelStatus_U_test
}  // namespace bookkeeping
