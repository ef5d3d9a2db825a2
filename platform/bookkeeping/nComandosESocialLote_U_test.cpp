#include "nComandosESocialLote_U.h"

#include <gtest/gtest.h>

#include <sstream>

#include "nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"

namespace bookkeeping {
namespace nComandosESocialLote_U_test {
namespace {

std::string Escrito(const std::string& xml) {
  std::ostringstream saida;
  EscreverRetornoLote(saida, xml);
  return saida.str();
}

TEST(RetornoLoteLinhaComando, EnvioEProcessamentoUmItemPorLinha) {
  EXPECT_EQ(Escrito(teste::RetornoEnvioTeste(201, "1.2.202405.0000000000000000001")),
            "protocolo: 1.2.202405.0000000000000000001\ncdResposta: 201\nstatus do lote: 4\n");
  EXPECT_EQ(Escrito(teste::RetornoEnvioTeste(401, "", {{140, "Erro", 1, ""}, {141, "Outro", 2, "/a"}})),
            "cdResposta: 401\nstatus do lote: 3\nocorrência: 140 - Erro\nocorrência: 141 - Outro\n");
  const std::string processamento = teste::RetornoProcessamentoTeste(
      201, {{"ID1", teste::RetornoEventoTeste(201, "1.2.0000000000000000001")},
            {"ID2", teste::RetornoEventoTeste(202, "1.2.0000000000000000002", {{202, "Aviso", 2, ""}})},
            {"ID3", teste::RetornoEventoTeste(401, "", {{140, "Erro", 1, ""}})}});
  EXPECT_EQ(Escrito(processamento),
            "cdResposta: 201\nstatus do lote: 8\n"
            "evento ID1: cdResposta 201, recibo 1.2.0000000000000000001, status 8\n"
            "evento ID2: cdResposta 202, recibo 1.2.0000000000000000002, status 15\n"
            "evento ID3: cdResposta 401, recibo , status 3\n");
  EXPECT_EQ(Escrito(teste::RetornoProcessamentoTeste(501, {}, {{749, "Servidor", 1, ""}})),
            "cdResposta: 501\nstatus do lote: 14\nocorrência: 749 - Servidor\n");
}

TEST(RetornoLoteLinhaComando, OutroDocumentoRecusado) {
  EXPECT_THROW(Escrito("<eSocial><outro/></eSocial>"), EnXmlRetorno);
  EXPECT_THROW(Escrito("não é xml"), EnXmlRetorno);
}

}  // namespace
}  // namespace nComandosESocialLote_U_test
}  // namespace bookkeeping
