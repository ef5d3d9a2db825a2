#include "nRuvSQLAfastamentosNomeados_U.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/calculation/nRuvDMVale_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"

namespace corvane {
namespace nRuvSQLAfastamentosNomeados_U_test {
namespace {

// The name an earlier folder runs is the leave statements' own insert, for
// every engine, while the unit runs.
TEST(SQLAfastamentosNomeados, InsercaoPeloNome) {
  nRuvSQLAfastamentosNomeados_U::Inicializar();
  for (int tipoCon : {0, 3}) {
    const std::string* texto = fw::PegarSQLNomeado(kSQLAfastamentoIns, tipoCon);
    ASSERT_NE(texto, nullptr) << tipoCon;
    EXPECT_EQ(*texto, TnRuvSQLAfastamentos::SQLGetAfastamentoIns()) << tipoCon;
  }
  nRuvSQLAfastamentosNomeados_U::Finalizar();
}

}  // namespace
}  // namespace nRuvSQLAfastamentosNomeados_U_test
}  // namespace corvane
