#include "nEventosReinf_U.h"

#include <gtest/gtest.h>

#include "nCatalogoEventos_U.h"

namespace bookkeeping {
namespace nEventosReinf_U_test {
namespace {

// Each periodic event names, in the enumeration's place, the code, the
// pseudo-table and the key table the catalogue gives it.
TEST(EventosReinf, TabelasConcordamComOCatalogo) {
  for (std::size_t i = 0; i < kQtdReinfEventos; ++i) {
    SCOPED_TRACE(REINF_EVENTOS_STR[i]);
    const TnEventoCatalogo& evento = EventoCatalogo(REINF_EVENTOS_STR[i]);
    EXPECT_EQ(evento.escrituracao, TnEscrituracao::EFDReinf);
    EXPECT_EQ(evento.tipo, TnTipoEvento::Periodico);
    EXPECT_EQ(evento.tabelaDados, REINF_TABELA_ESOCIALDADOS[i]);
    ASSERT_EQ(evento.tabelas.size(), 1u);
    EXPECT_EQ(evento.tabelas[0], REINF_TABELA_EVENTOS[i]);
    EXPECT_EQ(ReinfEventoDoCodigo(REINF_EVENTOS_STR[i]), static_cast<TnReinfEventos>(i));
  }
}

TEST(EventosReinf, OrdemDoLeiaute) {
  EXPECT_EQ(CodigoReinfEvento(TnReinfEventos::R2055), "R-2055");
  EXPECT_EQ(IndiceReinfEvento(TnReinfEventos::R4010), 7u);
  EXPECT_EQ(TabelaDadosReinfEvento(TnReinfEventos::R4080), "ESOCIALDADOSR4080");
  EXPECT_FALSE(ReinfEventoDoCodigo("R-2099"));
  EXPECT_FALSE(ReinfEventoDoCodigo("S-1200"));
}

}  // namespace
}  // namespace nEventosReinf_U_test
}  // namespace bookkeeping
