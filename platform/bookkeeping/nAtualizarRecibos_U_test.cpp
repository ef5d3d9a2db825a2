#include "nAtualizarRecibos_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace bookkeeping {
namespace nAtualizarRecibos_U_test {

using namespace fw;

namespace {

TEST(ReciboValido, FormaOficialDeCadaEscrituracao) {
  struct Caso {
    int escrituracao;
    const char* recibo;
    bool valido;
  };
  const Caso casos[] = {
      {1, "1.1.0000000000000000001", true},
      {1, "1.2.1234567890123456789", true},
      {3, "1.1.0000000000000000001", true},
      {1, "12345", false},
      {1, "2.1.0000000000000000001", false},    // the first digit is always 1
      {1, "1.1.000000000000000001", false},     // 18 digits
      {1, "1.1.00000000000000000012", false},   // 20 digits
      {1, " 1.1.0000000000000000001", false},
      {1, "", false},
      {1, "123-45-2024-0001-9", false},         // EFD-Reinf's form
      {2, "123-45-2024-0001-9", true},
      {2, "123456789012345678-01-2024-202401-123456789012345678", true},
      {2, "1-01-2024-05-1", false},             // period of 2 digits
      {2, "1-1-2024-0001-1", false},            // 1-digit second group
      {2, "1234567890123456789-01-2024-0001-1", false},  // 19 digits
      {2, "1.1.0000000000000000001", false},
      {2, "", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ReciboValido(c.escrituracao, c.recibo), c.valido) << c.escrituracao << " " << c.recibo;
}

class AtualizarRecibosTeste : public teste::TnTesteExclusao {
 protected:
  std::string Recibo(std::int64_t codigo) {
    return Linhas("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOESOCIALTRANSACAO = " + std::to_string(codigo));
  }
  std::string Erro(int empresa, std::int64_t codigo, const std::string& recibo) {
    try {
      AtualizarRecibos(Conexao(), empresa, codigo, kEnvio, recibo);
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return {};
  }
  const TnDataHora kEnvio = TnDataHora::DeComponentes(2024, 6, 3, 10, 20, 30);
};

TEST_P(AtualizarRecibosTeste, GravaReciboEDataOuRecusaSemGravarNada) {
  Transacao(10, "S-1000", kStatusAgendada);
  Transacao(20, "R-4010", kStatusAgendada);
  const std::string antes10 = Recibo(10);
  struct Caso {
    int empresa;
    std::int64_t codigo;
    const char* recibo;
    const char* erro;  // empty: stored
  };
  const Caso casos[] = {
      {1, 10, "12345", "Recibo inválido: 12345."},
      {1, 10, "123-45-2024-0001-9", "Recibo inválido: 123-45-2024-0001-9."},
      {1, 99, "1.1.0000000000000000001", "Transação 99 não encontrada na empresa 1."},
      {2, 10, "1.1.0000000000000000001", "Transação 10 não encontrada na empresa 2."},
      {1, 20, "1.1.0000000000000000001", "Recibo inválido: 1.1.0000000000000000001."},
  };
  for (const Caso& c : casos) EXPECT_EQ(Erro(c.empresa, c.codigo, c.recibo), c.erro) << c.recibo;
  EXPECT_EQ(Recibo(10), antes10);

  EXPECT_EQ(Erro(1, 10, "1.1.0000000000000000001"), "");
  EXPECT_EQ(Erro(1, 20, "123-45-2024-0001-9"), "");
  auto gravado = Conexao().Abrir("SELECT RECIBO, DATAENVIO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10");
  EXPECT_EQ(gravado->Fields(0).ComoString(), "1.1.0000000000000000001");
  EXPECT_EQ(gravado->Fields(1).ComoDataHora(), kEnvio);
  EXPECT_EQ(Linhas("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 20"), "123-45-2024-0001-9;");
}

TEST_P(AtualizarRecibosTeste, FalhaDentroDaTransacaoDoChamadorDesfazTudo) {
  Transacao(10, "S-1000", kStatusAgendada);
  Conexao().StartTransaction(1);
  AtualizarRecibos(Conexao(), 1, 10, kEnvio, "1.1.0000000000000000001");
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), ";");
}

TAVIREL_NOS_DOIS_MOTORES(AtualizarRecibosTeste);

}  // namespace
}  // namespace nAtualizarRecibos_U_test
}  // namespace bookkeeping
