#include "nUtilArquivo_U.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace nUtilArquivo_U_test {
namespace {

TEST(LimparNomeArquivo, UmNomeSoDePastaOuArquivo) {
  struct Caso {
    std::string nome;
    std::string limpo;
  };
  const Caso casos[] = {
      {"Empresa Demonstração Ltda", "Empresa Demonstração Ltda"},
      {"A/B Comércio: Filial \\ Sul", "AB Comércio Filial Sul"},
      {"  ..Oficina \"Zé\" <3>?*|  ", "Oficina Zé 3"},
      {"../../etc", "etc"},
      {"..", "arquivo"},
      {"Tab\tNova\nLinha", "TabNovaLinha"},
      {"Ponto final.", "Ponto final"},
      {std::string(130, 'a') + "ção", std::string(120, 'a')},
      {std::string(119, 'a') + "ç", std::string(119, 'a')},  // "ç" takes two bytes
  };
  for (const Caso& c : casos) EXPECT_EQ(LimparNomeArquivo(c.nome), c.limpo) << c.nome;
}

}  // namespace
}  // namespace nUtilArquivo_U_test
}  // namespace payroll
