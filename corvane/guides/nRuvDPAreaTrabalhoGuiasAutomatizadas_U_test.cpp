/*
 * Opens the work area by its class name and checks what a user would see: title, colour,
 * description, help address and menu. It then opens each menu item to prove that the class name
 * behind it resolves. The help variable is cleared at the start and at the end, so a value from
 * the environment does not decide the result.
 */
#include "nRuvDPAreaTrabalhoGuiasAutomatizadas_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U_test {

using namespace fw;
using namespace report;

namespace {

class AreaTrabalhoGuiasTeste : public fw::teste::TnTesteModulo {};

TEST_P(AreaTrabalhoGuiasTeste, TituloCorMenuEItensPorNome) {
  SelecionarDemo();
  ::unsetenv(kVarAjudaAreaGuiasAutomatizadas);
  auto& area = Abrir<TnRuvDPAreaTrabalhoGuiasAutomatizadas>("TnRuvDPAreaTrabalhoGuiasAutomatizadas");
  EXPECT_EQ(area.GetTituloArea(), "Guias Automatizadas");
  // Blue sits in the high byte: 182 * 65536 + 82 * 256 + 88 = 11927552 + 20992 + 88.
  EXPECT_EQ(area.GetMenuColor(), 11948632);
  EXPECT_EQ(area.GetDescricaoArea(),
            "Aqui você pode realizar a transmissão da DCTFWeb e a emissão das guias de forma automatizada.");
  EXPECT_EQ(area.GetEnderecoAjuda(), "");  // no address built in
  EXPECT_TRUE(area.CriadoComoAreaTrabalho());
  EXPECT_EQ(area.Menu().EmTexto(),
            "Configuração -> TnRuvDMCfgAutomGuias\n"
            "Execução -> TnRuvDPExecucaoGuiaAutomatizada\n"
            "Controle de Transmissão -> TnRuvDPControleTransmissaoGuiaAutomatizada\n");
  struct Caso {
    const char* item;
    const char* classe;
  };
  for (const Caso& c : {Caso{"Configuração", "TnRuvDMCfgAutomGuias"},
                        Caso{"Execução", "TnRuvDPExecucaoGuiaAutomatizada"},
                        Caso{"Controle de Transmissão", "TnRuvDPControleTransmissaoGuiaAutomatizada"}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(area.AbrirItem({c.item}).NomeClasse(), c.classe);
  }
  ::setenv(kVarAjudaAreaGuiasAutomatizadas, "https://ajuda.exemplo/guias", 1);
  // The same open area sees the new value, so the address is looked up at each call and not kept
  // from creation.
  EXPECT_EQ(area.GetEnderecoAjuda(), "https://ajuda.exemplo/guias");
  ::unsetenv(kVarAjudaAreaGuiasAutomatizadas);
}

TAVIREL_NOS_DOIS_MOTORES(AreaTrabalhoGuiasTeste);

}  // namespace
}  // namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U_test
}  // namespace corvane
