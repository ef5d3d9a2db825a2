#include "nUtilGrupoProcFisCtb_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nUtilGrupoProcFisCtb_U_test {

using namespace fw;

namespace {

// Group 7 holds companies 3 and 1 and a code no company has; group 8 none.
class GrupoProcFisCtbTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"EMPRESA", "GRUPOPROCESSAM", "GRUPOEMPRESA"});
    for (int empresa : {1, 2, 3})
      fw::teste::InserirLinhaMinima(Conexao(), "EMPRESA", {{"CODIGOEMPRESA", TnValor(empresa)}});
    for (int grupo : {7, 8})
      fw::teste::InserirLinhaMinima(Conexao(), "GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", TnValor(grupo)}});
    for (int empresa : {3, 1, 9})
      fw::teste::InserirLinhaMinima(Conexao(), "GRUPOEMPRESA",
                                    {{"CODIGOGRUPOPROC", TnValor(7)}, {"CODIGOEMPRESAPROC", TnValor(empresa)}});
  }
};

// The group's companies in code order, each current while the routine
// runs with all its establishments (an empty list); none for a group
// without companies, nor after Limpar.
TEST_P(GrupoProcFisCtbTeste, EmpresasDoGrupoEmOrdem) {
  TnUtilGrupoProcFisCtb& grupo = ControleGrupoProcessamento(Contexto());
  EXPECT_EQ(&grupo, &ControleGrupoProcessamento());
  grupo.SetCodigoGrupoProcessamento(7);
  EXPECT_EQ(grupo.Empresas(), (std::vector<int>{1, 3}));
  std::string visitadas;
  grupo.ForEach([&] { visitadas += std::to_string(grupo.CodigoEmpresa()) + "[" + grupo.FiltroLstFiliais() + "];"; });
  EXPECT_EQ(visitadas, "1[];3[];");
  EXPECT_EQ(grupo.CodigoEmpresa(), 0);
  grupo.SetCodigoGrupoProcessamento(8);
  EXPECT_TRUE(grupo.Empresas().empty());
  grupo.SetCodigoGrupoProcessamento(7);
  grupo.Limpar();
  EXPECT_EQ(grupo.CodigoGrupoProcessamento(), 0);
  EXPECT_TRUE(grupo.Empresas().empty());
}

TAVIREL_NOS_DOIS_MOTORES(GrupoProcFisCtbTeste);

}  // namespace
}  // namespace nUtilGrupoProcFisCtb_U_test
}  // namespace payroll
