#include "nRuvDireitoUsuario_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "corvane/frame/nRuvDireitos_U.h"
#include "platform/framework/interface/nDireitoUsuarioModulos_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {
namespace nRuvDireitoUsuario_U_test {

using namespace fw;
namespace {

std::map<std::string, int> Contagem(const TnActionList& lista) {
  std::map<std::string, int> vezes;
  for (const TnAction& a : lista) ++vezes[a.Nome()];
  return vezes;
}

// The payroll module's entry adds the payroll rights to the host's list; with
// the menu actions of the registered classes (the rights registry among them)
// each right is there once, however often the start-up ran.
TEST(RuvDireitoUsuarioModulo, EntradaDaFolhaAcrescentaOsDireitosUmaVez) {
  nRuvDireitoUsuario_U::Inicializar();
  nRuvDireitoUsuario_U::Inicializar();
  const TnGerarPrincActionModulo entrada = FOnGerarPrincActionMods().Pegar(kModuloFolha);
  ASSERT_TRUE(entrada);

  // Without the rights registry loaded the entry adds nothing.
  {
    TnActionList lista;
    entrada(lista);
    EXPECT_EQ(lista.Count(), 0u);
  }

  nRuvDireitos_U::Inicializar();
  TnActionList direitos;
  TnRuvDMDireitoUsuario::GerarPrincAction(direitos, {}, {kModuloFolha});
  ASSERT_GT(direitos.Count(), 0u);
  {
    TnActionList lista;
    entrada(lista);
    EXPECT_NO_THROW(entrada(lista));
    EXPECT_EQ(lista.Count(), direitos.Count());
    for (const TnAction& a : direitos) EXPECT_TRUE(lista.FindAction(a.Nome())) << a.Nome();
  }
  {
    TnActionList lista;
    GerarActionsRegistradas(lista, {}, {kModuloFolha});
    const std::map<std::string, int> vezes = Contagem(lista);
    for (const TnAction& a : direitos) {
      const auto it = vezes.find(a.Nome());
      ASSERT_NE(it, vezes.end()) << a.Nome();
      EXPECT_EQ(it->second, 1) << a.Nome();
    }
  }
  // The entry is the payroll module's: another module alone does not run it.
  {
    TnActionList lista;
    FOnGerarPrincActionMods().Gerar(lista, {kModuloFiscal});
    EXPECT_FALSE(lista.FindAction("DireitoRuvProv"));
  }
  nRuvDireitos_U::Finalizar();
  nRuvDireitoUsuario_U::Finalizar();
  // Shut-down leaves the entry.
  EXPECT_TRUE(FOnGerarPrincActionMods().Pegar(kModuloFolha));
}

// The table: one entry per module, replaced by a later one, cleared by an
// empty procedure, run for the running modules in module order.
TEST(RuvDireitoUsuarioModulo, TabelaPorModulo) {
  TnGerarPrincActionMods tabela;
  std::string ordem;
  tabela.Definir(7, [&](TnActionList&) { ordem += "7"; });
  tabela.Definir(3, [&](TnActionList&) { ordem += "x"; });
  tabela.Definir(3, [&](TnActionList&) { ordem += "3"; });
  tabela.Definir(5, [&](TnActionList&) { ordem += "5"; });
  tabela.Definir(5, {});
  EXPECT_FALSE(tabela.Pegar(5));
  TnActionList lista;
  tabela.Gerar(lista, {3, 5, 7});
  EXPECT_EQ(ordem, "37");
  ordem.clear();
  tabela.Gerar(lista, {5});
  EXPECT_EQ(ordem, "");
}

}  // namespace
}  // namespace nRuvDireitoUsuario_U_test
}  // namespace corvane
