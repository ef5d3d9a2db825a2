#include "nDemoReciboFerias_U.h"

#include <gtest/gtest.h>

#include <sstream>

#include "nReciboFerias_U.h"
#include "nSaidaCalculo_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCalculoFolha_U.h"

namespace fw::folha {
namespace {

class DemoReciboFerias : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
};

// Ana, 3.000,00, no dependants, 30 days from 01/07/2025 paid 27/06/2025:
//   vacation 3.000,00, one third 1.000,00;
//   INSS 07/2025 on 4.000,00: 113,85 + 114,8292 + 144,7344 = 373,41;
//   IRRF table of 05/2025: legal 4.000,00 - 373,41 = 3.626,59 x 15% - 394,16
//   = 149,83; simplified 4.000,00 - 607,20 = 3.392,80 x 15% - 394,16 = 114,76
//   (smaller, taken); net 4.000,00 - 373,41 - 114,76 = 3.511,83.
TEST_P(DemoReciboFerias, CalculaOReciboDaAnaUmaVez) {
  const std::string resumo = CalcularReciboDemonstracao(Conexao());
  EXPECT_NE(resumo.find("1 recibo(s)"), std::string::npos) << resumo;
  EXPECT_EQ(resumo.find("\n"), std::string::npos) << resumo;  // no warning
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = '2025-07-01' AND CODIGOEVENTO IN (150, 153, 163, 164, "
                   "5020) ORDER BY CODIGOEVENTO"),
            "150,3000.00;153,1000.00;163,373.41;164,114.76;5020,3511.83;");
  EXPECT_EQ(CalcularReciboDemonstracao(Conexao()), "");  // already calculated: nothing redone
}

// `tavirel calc --company 1 --receipt 1:01/07/2025 --simulate --format json`:
// one object, the receipt's items among which the one third and the INSS;
// nothing written.
TEST_P(DemoReciboFerias, LinhaDeComandoSimulaEmJson) {
  TnPedidoCalculo pedido;
  pedido.empresa = 1;
  pedido.recibo = "1:01/07/2025";
  pedido.simulado = true;
  pedido.json = true;
  std::ostringstream saida, erros;
  EXPECT_EQ(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 0) << erros.str();
  const std::string json = saida.str();
  EXPECT_EQ(json.substr(0, 1), "{") << json;
  EXPECT_NE(json.find("\"code\": 153,\n      \"description\": \"1/3 Constitucional de Férias\",\n      \"reference\": 0.0,\n"
                      "      \"value\": 1000.0"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"value\": 373.41"), std::string::npos) << json;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), "0;");
  pedido.recibo = "1:02/07/2025";  // no such receipt: refused whole
  EXPECT_THROW(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), EnCalculoFolha);
}

INSTANTIATE_TEST_SUITE_P(Firebird, DemoReciboFerias, ::testing::Values(teste::kFirebird), teste::NomeDoMotor);

}  // namespace
}  // namespace fw::folha
