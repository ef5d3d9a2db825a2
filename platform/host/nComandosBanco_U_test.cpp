#include "nComandosBanco_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nCarregadorPlugins_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nVerificacaoEntradas_U.h"

namespace host {
namespace nComandosBanco_U_test {
namespace {

// Every declaration the host sees, with both libraries loaded as `tavirel db
// check` loads them: each entry is sound. It grows with each subsystem's
// declarations and classes.
TEST(DeclaracoesDoProjetoTest, EntradasSaoSolidasComAsBibliotecasCarregadas) {
  TnCarregadorPlugins plugins(TAVIREL_PLUGINS_DIR);
  plugins.Carregar(TnCarregadorPlugins::Bibliotecas());
  const auto problemas =
      fw::VerificarEntradas(*fw::TnDicionario::Instancia(), {.bibliotecasCarregadas = true});
  std::string textos;
  for (const auto& p : problemas) textos += p.Texto() + "\n";
  EXPECT_TRUE(problemas.empty()) << textos;
  // A library's own file is among those checked.
  EXPECT_NE(fw::TnDicionario::Instancia()->EncontrarEntrada("TABELASALARIAL_TIPOCONTA"), nullptr);
  plugins.Descarregar();
}

}  // namespace
}  // namespace nComandosBanco_U_test
}  // namespace host
