#include "nCalcAutoEtapaEmp_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nCalcAutoEtapaEmp_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class TnCalcAutoFalso : public ITnCalcAutoFolha {
 public:
  explicit TnCalcAutoFalso(std::vector<int> empresas) : empresas_(std::move(empresas)) {}
  bool EhCalcAutoFolha() const override { return true; }
  int CodigoConfig() const override { return 9; }
  std::vector<int> Empresas() const override { return empresas_; }

 private:
  std::vector<int> empresas_;
};

class CalcAutoEtapaEmpTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"CALCAUTOETAPAEMP", "CALCAUTOETAPAEMPMENSAGEM"});
  }
  // "company:step:status[:text]" per row, in the order recorded.
  std::string Registro() {
    auto ds = Conexao().Abrir(
        "SELECT E.CODIGOEMPRESA, E.ETAPA, E.STATUS, M.MENSAGEM FROM CALCAUTOETAPAEMP E LEFT JOIN "
        "CALCAUTOETAPAEMPMENSAGEM M ON M.CODIGOCONFIG = E.CODIGOCONFIG AND M.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
        "M.SEQ = E.SEQ WHERE E.CODIGOCONFIG = 9 ORDER BY E.DATAHORA, E.CODIGOEMPRESA, E.SEQ");
    std::string t;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      t += std::to_string(ds->Fields(0).ComoInteger()) + ":" + ds->Fields(1).ComoString() + ":" +
           ds->Fields(2).ComoString();
      if (!ds->Fields(3).EhNulo()) t += ":" + ds->Fields(3).ComoString();
      t += ";";
    }
    return t;
  }
  // A step as the tax screens run it: started for all, each allowed company
  // processed (failing ones recorded), the others finished also when the
  // run raises.
  void Etapa(TnRuvCalcAutoEtapaEmp& c, const std::vector<int>& empresas, int falha, bool levanta) {
    c.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaProcessando, {});
    try {
      for (int e : empresas) {
        if (!c.PodeIrProximaEtapaCalcAuto(e, kEtapaCalcAutoGPS)) continue;
        if (e == falha) c.AtualizarStatusEtapaConfig(e, kEtapaCalcAutoGPS, kStatusEtapaRejeitado, "Falhou a GPS");
      }
      if (levanta) throw std::runtime_error("queda");
    } catch (...) {
      c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(kEtapaCalcAutoGPS, kStatusEtapaSucesso);
      throw;
    }
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(kEtapaCalcAutoGPS, kStatusEtapaSucesso);
  }
};

TEST_P(CalcAutoEtapaEmpTeste, SemExecucaoAutomatizadaTodaEmpresaSegueENadaERegistrado) {
  TnRuvCalcAutoEtapaEmp& c = ControleCalcAutoEtapaEmp(Contexto());
  EXPECT_TRUE(c.PodeIrProximaEtapaCalcAuto(1, kEtapaCalcAutoGPS));
  Etapa(c, {1, 2}, 2, false);
  EXPECT_EQ(Registro(), "");
  EXPECT_EQ(&c, &ControleCalcAutoEtapaEmp(Contexto()));  // one per context
}

TEST_P(CalcAutoEtapaEmpTeste, IniciaTodasRejeitaAQueFalhaEConcluiAsOutras) {
  for (bool levanta : {false, true}) {
    SCOPED_TRACE(levanta ? "a execução levanta" : "a execução termina");
    ExecutarSQLDireto("DELETE FROM CALCAUTOETAPAEMPMENSAGEM");
    ExecutarSQLDireto("DELETE FROM CALCAUTOETAPAEMP");
    TnRuvCalcAutoEtapaEmp c;
    c.SetCalcAutoFolha(std::make_shared<TnCalcAutoFalso>(std::vector<int>{1, 2, 3}));
    if (levanta)
      EXPECT_THROW(Etapa(c, {1, 2, 3}, 2, true), std::runtime_error);
    else
      Etapa(c, {1, 2, 3}, 2, false);
    const std::string r = Registro();
    for (const char* linha : {"1:4:1;", "2:4:1;", "3:4:1;", "2:4:3:Falhou a GPS;", "1:4:4;", "3:4:4;"})
      EXPECT_NE(r.find(linha), std::string::npos) << linha << " em " << r;
    EXPECT_EQ(r.find("2:4:4"), std::string::npos) << r;
  }
}

TEST_P(CalcAutoEtapaEmpTeste, EmpresaForaDaExecucaoOuRejeitadaNaoSegue) {
  TnRuvCalcAutoEtapaEmp c;
  c.SetCalcAutoFolha(std::make_shared<TnCalcAutoFalso>(std::vector<int>{1, 2}));
  EXPECT_TRUE(c.PodeIrProximaEtapaCalcAuto(1, kEtapaCalcAutoPIS));
  EXPECT_FALSE(c.PodeIrProximaEtapaCalcAuto(5, kEtapaCalcAutoPIS));
  c.AtualizarStatusEtapaConfig(2, kEtapaCalcAutoGPS, kStatusEtapaRejeitado, std::string(600, 'x'));
  EXPECT_FALSE(c.PodeIrProximaEtapaCalcAuto(2, kEtapaCalcAutoPIS));
  EXPECT_EQ(Registro(), "2:4:3:" + std::string(500, 'x') + ";");  // the text within its column
  // A new start of the step lifts the restriction for the step's end.
  c.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoPIS, kStatusEtapaProcessando, {});
  c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(kEtapaCalcAutoPIS, kStatusEtapaSucesso);
  EXPECT_NE(Registro().find("2:6:4;"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(CalcAutoEtapaEmpTeste);

}  // namespace
}  // namespace nCalcAutoEtapaEmp_U_test
}  // namespace payroll
