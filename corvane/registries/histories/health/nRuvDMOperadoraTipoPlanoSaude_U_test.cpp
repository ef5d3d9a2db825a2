#include "nRuvDMOperadoraTipoPlanoSaude_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMOperadoraTipoPlanoSaude_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's operator 50 of company 1, without plan types; plan type 2 is
// added to the demo's 1.
class RuvDMOperadoraTipoPlanoSaudeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"OPERTPPLANOSAUDEDET", "OPERTPPLANOSAUDEHIST", "OPERADORATIPOPLANOSAUDE"});
    Semear("TIPOPLANOSAUDE", {{"CODIGOTIPOPLANOSAUDE", 2}, {"DESCRTIPOPLANOSAUDE", "Apartamento"}});
    SelecionarDemo();
  }
};

// A new plan type starts with the change rule 0, which cannot be saved until
// another rule is chosen.
TEST_P(RuvDMOperadoraTipoPlanoSaudeTeste, RegraDeAlteracaoZeroRecusada) {
  auto& dm = Abrir("TnRuvDMOperadoraTipoPlanoSaude");
  const std::string recusa = std::string("TIPOALTERACAOPLANOSAUDE: ") + kMsgRegraAlteracaoPlanoFutura;
  struct Caso {
    const char *tipo, *regra;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", nullptr, recusa},  // the default
      {"1", "0", recusa},
      {"1", "2", ""},
      {"2", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + (c.regra ? c.regra : "-"));
    TnParesCampo campos = {{"CODIGOOUTEMPEMP", "50"}, {"CODIGOTIPOPLANOSAUDE", c.tipo}};
    if (c.regra) campos.push_back({"TIPOALTERACAOPLANOSAUDE", c.regra});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, campos);
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, TIPOALTERACAOPLANOSAUDE "
                   "FROM OPERADORATIPOPLANOSAUDE ORDER BY 3"),
            "1,50,1,2;1,50,2,1;");
  // Changing a saved plan type back to 0 is refused as well.
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOPLANOSAUDE", {TnValor(2)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "TIPOALTERACAOPLANOSAUDE", "0");
              dm.Gravar();
            }),
            recusa);
}

// The plan type is one of the registry's and shows its description.
TEST_P(RuvDMOperadoraTipoPlanoSaudeTeste, TipoDePlanoDoCadastro) {
  auto& dm = Abrir("TnRuvDMOperadoraTipoPlanoSaude");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOOUTEMPEMP", "50"}, {"CODIGOTIPOPLANOSAUDE", "9"}, {"TIPOALTERACAOPLANOSAUDE", "1"}});
              dm.Gravar();
            }).substr(0, 22),
            "CODIGOTIPOPLANOSAUDE: ");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM OPERADORATIPOPLANOSAUDE"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMOperadoraTipoPlanoSaudeTeste);

}  // namespace
}  // namespace nRuvDMOperadoraTipoPlanoSaude_U_test
}  // namespace corvane
