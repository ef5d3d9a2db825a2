#include "nControleImposto_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {
namespace nControleImposto_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class ControleImpostoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"IMPOSTO"});
    for (const char* linha :
         {"561, 1, '1.02'", "561, 2, '1.02.01'", "588, 1, '1.021'", "2100, 1, '4.02'", "1708, 1, NULL"})
      ExecutarSQLDireto(
          std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (") + linha +
          ")");
  }
};

TEST_P(ControleImpostoTeste, ParPertenceAosGruposESubgrupos) {
  TnControleImposto irrf;
  irrf.LimparImpostoGrupo();
  irrf.AddImpostoGrupo(TnControleImpostoConst::GrupoIRRF);
  irrf.AddImpostoGrupo(" 1.02 ");  // the same group once
  EXPECT_EQ(irrf.ImpostoGrupos(), (std::vector<std::string>{"1.02"}));
  TnControleImposto gps;
  gps.AddImpostoGrupo(TnControleImpostoConst::GrupoGPSOutros);
  gps.AddImpostoGrupo(TnControleImpostoConst::GrupoGPS);
  TnControleImposto todos;
  struct Caso {
    TnValor codigo, variacao;
    bool irrf, gps, todos;
  };
  const Caso casos[] = {
      {561, 1, true, false, true},               // the group's own tax
      {561, 2, true, false, true},               // a sub-group's
      {588, 1, false, false, true},              // "1.021" is another group
      {2100, 1, false, true, true},              // a GPS tax
      {561, 9, false, false, false},             // no such variation
      {561, TnValor(), false, false, false},     // a code alone names no tax
      {1708, 1, false, false, true},             // registered without a group
      {TnValor(), TnValor(), true, true, true},  // nothing typed
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo.ComoString() + "-" + c.variacao.ComoString());
    EXPECT_EQ(irrf.ValidarImpostoGrupo(c.codigo, c.variacao), c.irrf);
    EXPECT_EQ(gps.ValidarImpostoGrupo(c.codigo, c.variacao), c.gps);
    EXPECT_EQ(todos.ValidarImpostoGrupo(c.codigo, c.variacao), c.todos);
  }
  irrf.LimparImpostoGrupo();
  EXPECT_TRUE(irrf.ValidarImpostoGrupo(2100, 1));
}

TEST_P(ControleImpostoTeste, ValidaOParDosCamposLigados) {
  TnClientDataSet ds;
  ds.AdicionarCampo("CODIGOIMPOSTO", {TnTipoCampo::Integer});
  ds.AdicionarCampo("VARIACAOIMPOSTO", {TnTipoCampo::SmallInt});
  ds.CreateDataSet();
  ds.Append();
  auto controle = TnControleImposto::New();
  controle->AddImpostoGrupo(TnControleImpostoConst::GrupoIRRF);
  controle->SetCodigoImposto(&ds.FieldByName("CODIGOIMPOSTO"));
  controle->SetVariacaoImposto(&ds.FieldByName("VARIACAOIMPOSTO"));
  controle->CriarControleImposto();
  EXPECT_TRUE(controle->ControleCriado());
  EXPECT_TRUE(controle->ValidarImpostoGrupo());
  ds.FieldByName("CODIGOIMPOSTO").DefinirValor(2100);
  ds.FieldByName("VARIACAOIMPOSTO").DefinirValor(1);
  EXPECT_FALSE(controle->ValidarImpostoGrupo());
  ds.FieldByName("CODIGOIMPOSTO").DefinirValor(561);
  EXPECT_TRUE(controle->ValidarImpostoGrupo());
  ds.Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(ControleImpostoTeste);

}  // namespace
}  // namespace nControleImposto_U_test
}  // namespace payroll
