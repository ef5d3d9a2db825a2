#include "nArquivoTemporario_U.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fw {
namespace nArquivoTemporario_U_test {

namespace {

TEST(ArquivoTemporario, LidoERemovidoAoSair) {
  std::filesystem::path caminho;
  {
    const TnArquivoTemporario arquivo("teste", ".xlsx");
    caminho = arquivo.Caminho();
    EXPECT_EQ(caminho.extension(), ".xlsx");
    EXPECT_EQ(arquivo.Ler(), "");  // not written yet
    std::ofstream(caminho, std::ios::binary) << "conteúdo";
    EXPECT_EQ(arquivo.Ler(), "conteúdo");
    EXPECT_NE(TnArquivoTemporario("teste", ".xlsx").Caminho(), caminho);
  }
  EXPECT_FALSE(std::filesystem::exists(caminho));
}

}  // namespace
}  // namespace nArquivoTemporario_U_test
}  // namespace fw
