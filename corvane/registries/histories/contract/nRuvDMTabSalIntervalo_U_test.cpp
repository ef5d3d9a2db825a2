#include "nRuvDMTabSalIntervalo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTabSalIntervalo_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Dec;

class RuvDMTabSalIntervaloTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // A new band: what the grid proposed as its start, then typed and posted.
  static std::string NovaFaixa(TnDMClientDataSet& dm, const char* inicial, const char* final,
                               std::string* proposto = nullptr) {
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      if (proposto) *proposto = dm.nClientDataSet().FieldByName("Inicial").Valor().ComoString();
      if (inicial) DigitarCampo(dm, "Inicial", inicial);
      DigitarCampo(dm, "final", final);
      dm.nClientDataSet().Post();
    });
  }
  static std::string Faixas(TnDMClientDataSet& dm) {
    std::string r;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("Inicial").ComoString() + "-" + ds.FieldByName("final").ComoString() + ";";
    return r;
  }
};

// Each band starts one cent above the last final value, and no lower.
TEST_P(RuvDMTabSalIntervaloTeste, FaixasEmSequencia) {
  auto& dm = Abrir("TnRuvDMTabSalIntervalo");
  ASSERT_TRUE(dm.nClientDataSet().Active());
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 0);
  std::string proposto;
  EXPECT_EQ(NovaFaixa(dm, nullptr, "1000,00", &proposto), "");
  EXPECT_EQ(proposto, "0.01");
  struct Caso {
    const char *inicial, *final, *proposto, *erro;
  };
  const Caso casos[] = {
      {"1000,00", "2000,00", "1000.01", "Valor Inicial tem que ser maior que o anterior!"},
      {"999,99", "2000,00", "1000.01", "Valor Inicial tem que ser maior que o anterior!"},
      {"1000,01", "2000,00", "1000.01", ""},
      {nullptr, "999999999999,99", "2000.01", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial ? c.inicial : "proposto");
    EXPECT_EQ(NovaFaixa(dm, c.inicial, c.final, &proposto), c.erro);
    EXPECT_EQ(proposto, c.proposto);
  }
  // After the largest value nothing follows.
  dm.nClientDataSet().Append();
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("Inicial").EhNulo());
  dm.Cancelar();
  EXPECT_EQ(Faixas(dm), "0.01-1000.00;1000.01-2000.00;2000.01-999999999999.99;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("PercSal").ComoDecimal(), Dec("0"));
}

// An earlier band is corrected against the band before it in initial order,
// not against the band posted last.
TEST_P(RuvDMTabSalIntervaloTeste, CorrecaoDeFaixaAnterior) {
  auto& dm = Abrir("TnRuvDMTabSalIntervalo");
  for (const char* final : {"1000,00", "2000,00", "3000,00"}) ASSERT_EQ(NovaFaixa(dm, nullptr, final), "");
  auto corrigir = [&](const char* inicial, const char* campo, const char* valor) {
    return Erro(dm, [&] {
      ASSERT_TRUE(dm.nClientDataSet().Locate("Inicial", {TnValor(Dec(inicial))}));
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, campo, valor);
      dm.nClientDataSet().Post();
    });
  };
  struct Caso {
    const char *faixa, *campo, *valor, *erro;
  };
  const Caso casos[] = {
      {"1000.01", "Inicial", "1000,00", "Valor Inicial tem que ser maior que o anterior!"},
      {"1000.01", "Inicial", "1500,00", ""},
      {"1500.00", "final", "1900,00", ""},
      {"0.01", "Inicial", "0,50", ""},
      {"2000.01", "Inicial", "1500,00", "Valor Inicial tem que ser maior que o anterior!"},
  };
  for (const Caso& c : casos) EXPECT_EQ(corrigir(c.faixa, c.campo, c.valor), c.erro) << c.faixa << " " << c.valor;
  EXPECT_EQ(Faixas(dm), "0.50-1000.00;1500.00-1900.00;2000.01-3000.00;");
}

// The grid is the module's: saving, reading again and the command line's
// insert leave the database as it was and the bands in the grid.
TEST_P(RuvDMTabSalIntervaloTeste, SoEmMemoria) {
  auto& dm = Abrir("TnRuvDMTabSalIntervalo");
  ASSERT_EQ(NovaFaixa(dm, nullptr, "1000,00"), "");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  dm.Refresh();
  EXPECT_EQ(Erro([&] { IncluirRegistro(dm, {{"final", "2500,00"}, {"PercSal", "10"}}); }), "");
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, {{"Inicial", "2000,00"}, {"final", "2600,00"}}); }),
            "Valor Inicial tem que ser maior que o anterior!");
  EXPECT_EQ(Faixas(dm), "0.01-1000.00;1000.01-2500.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TABSALINTERVALO"), "0;");

  TnActionList lista;
  nFindClass("TnRuvDMTabSalIntervalo")->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* a = lista.FindAction("actTnRuvDMTabSalIntervalo");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "02 Funcionários\\020 Salários\\020 Salários");
  EXPECT_EQ(a->Caption(), "Percentuais");
  EXPECT_EQ(a->Ordem(), 30);
  EXPECT_TRUE(a->CriarHTTP());
  EXPECT_FALSE(a->ControlaDireito());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTabSalIntervaloTeste);

}  // namespace
}  // namespace nRuvDMTabSalIntervalo_U_test
}  // namespace corvane
