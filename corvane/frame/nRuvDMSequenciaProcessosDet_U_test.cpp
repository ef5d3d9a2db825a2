#include "nRuvDMSequenciaProcessosDet_U.h"

#include <gtest/gtest.h>

namespace corvane {
namespace nRuvDMSequenciaProcessosDet_U_test {

using namespace fw;
namespace {

std::string Estados(std::vector<TnEstatusPassoLido> linhas) {
  PropagarRecalcular(linhas);
  std::string s;
  for (const auto& l : linhas) s += TextoEstatus(l.estatus) + ";";
  return s;
}

TEST(RuvEstatusSequencia, RecalcularAlcancaOsExecutandoSeguintesDaMesmaSequencia) {
  EXPECT_EQ(Estados({{1, 1, 'E'}, {1, 2, 'R'}, {1, 3, 'E'}, {1, 4, 'F'}}),
            "Executando;Recalcular;Recalcular;Finalizado;");
  // Another sequence starts afresh; unknown marks show as free.
  EXPECT_EQ(Estados({{1, 1, 'R'}, {2, 1, 'E'}, {2, 2, 'X'}, {2, 3, '\0'}}), "Recalcular;Executando;Liberado;Liberado;");
  EXPECT_EQ(Estados({{1, 1, 'R'}, {1, 2, 'F'}, {1, 3, 'E'}}), "Recalcular;Finalizado;Recalcular;");
}

}  // namespace
}  // namespace nRuvDMSequenciaProcessosDet_U_test
}  // namespace corvane
