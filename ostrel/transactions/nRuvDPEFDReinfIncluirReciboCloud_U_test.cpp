#include "nRuvDPEFDReinfIncluirReciboCloud_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfIncluirReciboCloud_U_test {
namespace {

using namespace fw;

using ::testing::HasSubstr;

class IncluirReciboReinfTeste : public fw::teste::TnTesteModulo {
 protected:
  // The run's error; empty when it ended.
  std::string Incluir(std::int64_t codigo, const std::string& recibo, const std::string& data = "03/06/2024") {
    try {
      report::TnSubProcesso p("TnRuvDPEFDReinfIncluirReciboCloud");
      p->SetMsgTreeExibir(false);
      p->DefinirParametro("pCodigoEmpresa", "1");
      p->DefinirParametro("pCodigoTransacao", std::to_string(codigo));
      p->DefinirParametro("pVersaoLeiaute", "0");
      p->DefinirParametro("pNumeroRecibo", recibo);
      p->DefinirParametro("pDataEnvio", data);
      EXPECT_TRUE(p->ExecutarProcesso());
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  std::string Linha(std::int64_t codigo) {
    return Linhas("SELECT STATUS, RECIBO, DATAENVIO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOESOCIALTRANSACAO = " + std::to_string(codigo));
  }
};

TEST_P(IncluirReciboReinfTeste, ReciboDigitadoGravadoNaTransacao) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900500, "R-1000", 3);
  EXPECT_EQ(Incluir(900500, "12345-01-1234-1234-1"), "");
  EXPECT_EQ(Linha(900500), "3,12345-01-1234-1234-1,03/06/2024 00:00:00;");

  struct Caso {
    std::int64_t codigo;
    const char* recibo;
    const char* data;
    const char* erro;
  };
  const Caso recusas[] = {
      {900500, "1.1.0000000000000000001", "03/06/2024", "Recibo inválido: 1.1.0000000000000000001."},
      {900599, "12345-01-1234-1234-1", "03/06/2024", "Transação 900599 não encontrada na empresa 1."},
      {900500, "", "03/06/2024", "Número Recibo"},
      {900500, "12345-01-1234-1234-2", "", "Data Envio"},
  };
  for (const Caso& c : recusas) {
    SCOPED_TRACE(c.recibo);
    EXPECT_THAT(Incluir(c.codigo, c.recibo, c.data), HasSubstr(c.erro));
  }
  EXPECT_THAT(Linha(900500), HasSubstr("3,12345-01-1234-1234-1,"));
}

TAVIREL_NOS_DOIS_MOTORES(IncluirReciboReinfTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfIncluirReciboCloud_U_test
}  // namespace ostrel
