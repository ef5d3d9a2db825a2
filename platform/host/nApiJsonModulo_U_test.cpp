#include "nApiJsonModulo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nApiWebNoDemoTeste_U.h"
#include "nUsuariosWeb_U.h"

namespace nApiJsonModulo_U_test {

using nlohmann::json;

class FormularioDireitosTest : public host::teste::TnApiWebNoDemo {};

// The form tells the client the user's rights on the screen: Incluir,
// Alterar and Gravar need the right to write, Excluir the right to delete.
TEST_P(FormularioDireitosTest, EdicaoSegueOsDireitosDoUsuarioNaTela) {
  if (IsSkipped()) return;
  const struct {
    const char* valor;
    bool grava, exclui;
  } casos[] = {{"8", false, false}, {"24", true, false}, {"40", false, true}, {"56", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    Entrar(host::TnUsuarioWeb{.codigo = 2, .nome = "bia", .direitos = {{"actTnRuvDMCargo", c.valor}}});
    const json aberto = Api("module.open", {{"action", "actTnRuvDMCargo"}});
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    const json& form = aberto["result"]["form"];
    EXPECT_EQ(form["rights"], json({{"write", c.grava}, {"delete", c.exclui}}));
    EXPECT_EQ(form["editing"]["insert"], c.grava);
    EXPECT_EQ(form["editing"]["edit"], c.grava);
    EXPECT_EQ(form["editing"]["delete"], c.exclui);
    const json incluir = Api("module.insert", {{"instance", aberto["result"]["instance"]}});
    EXPECT_EQ(incluir["state"] == "error" && incluir["status"] == 403, !c.grava) << incluir.dump();
    Api("module.cancel", {{"instance", aberto["result"]["instance"]}});
    Api("module.close", {{"instance", aberto["result"]["instance"]}});
  }
}

TAVIREL_NOS_DOIS_MOTORES(FormularioDireitosTest);

}  // namespace nApiJsonModulo_U_test
