#include "nDurnRRDebitoSindical_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {
namespace nDurnRRDebitoSindical_U_test {

using namespace fw;

namespace {

using namespace fw;

TEST(DebitoSindicalRelatorio, DebitosListadosPorEmpresa) {
  struct Caso {
    const char* lista;
    std::string condicao;  // "!" : refused
  };
  const Caso casos[] = {
      {"", ""},
      {"1:5", " and ((D.CODIGOEMPRESA = 1 and (D.CHAVEDEBITOSIND = 5)))"},
      {"1:5;2:5;1:6", " and ((D.CODIGOEMPRESA = 1 and (D.CHAVEDEBITOSIND IN (5, 6))) or "
                      "(D.CODIGOEMPRESA = 2 and (D.CHAVEDEBITOSIND = 5)))"},
      {"5", "!"},
      {"1:5 OR 1=1", "!"},
      {"1:-5", "!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    if (c.condicao == "!") {
      EXPECT_THROW(CondicaoDebitosListados(c.lista), std::invalid_argument);
    } else {
      EXPECT_EQ(CondicaoDebitosListados(c.lista), c.condicao);
    }
  }
}

TEST(DebitoSindicalRelatorio, TextoPorFilialESindicatoComTotal) {
  const TnData marco = TnData::DeAnoMesDia(2025, 3, 1), venc = TnData::DeAnoMesDia(2025, 4, 30);
  const std::vector<TnLinhaDebitoSindical> linhas = {
      {1, 1, 1, 7, "Matriz", "Comerciários", 9995, 0, marco, venc, TnDecimal::DeTexto("180.00")},
      {1, 1, 2, 8, "Matriz", "Varejistas", 9991, 0, marco, {}, TnDecimal::DeTexto("860.00")},
  };
  EXPECT_EQ(TextoDebitosSindicais(linhas),
            "Demonstrativo dos Débitos Sindicais\n"
            "\nEmpresa 0001 - Filial 0001 - Matriz\n"
            "  Sindicato 0001 - Comerciários\n"
            "    Débito 7  Imposto 9995/0  Competência 03/2025  Vencimento 30/04/2025  Valor 180,00\n"
            "  Sindicato 0002 - Varejistas\n"
            "    Débito 8  Imposto 9991/0  Competência 03/2025  Vencimento   Valor 860,00\n"
            "\nTotal: 1.040,00\n");
}

}  // namespace
}  // namespace nDurnRRDebitoSindical_U_test
}  // namespace corvane
