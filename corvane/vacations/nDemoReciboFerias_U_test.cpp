#include "nDemoReciboFerias_U.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nDemoReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo template was made by `db init --demo`, whose step saved and
// calculated Ana's receipt on the receipt screen.
class DemoReciboFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  // What the receipt's save and calculation left: her first period, her
  // vacation leave, its S-2230 operation and the receipt's main items.
  std::string Deixado() {
    return Linhas("SELECT SITPERIODO, DIASJAPAGOS FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                  "AND DATAINICIAL = '2024-02-01'") +
           "|" +
           Linhas("SELECT DATAAFAST, DATATERMINO, CODIGOSIT, ENVIOUAFASTAMENTOESOCIAL FROM AFASTAMENTO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAAFAST >= '2025-07-01' AND CODIGOSIT = 2") +
           "|" +
           Linhas("SELECT DATAPGTO, DATAAVISO, DATARETORNOFERIAS FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 1") +
           "|" +
           // Ana, 3.000,00, no dependants: vacation 3.000,00, one third
           // 1.000,00, INSS of 07/2025 on 4.000,00 373,41, IRRF by the
           // simplified discount 114,76, net 3.511,83.
           Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = '2025-07-01' AND CODIGOEVENTO IN (150, 153, 163, "
                  "164, 5020) ORDER BY CODIGOEVENTO");
  }
  std::string S2230DaAna() {
    return Linhas("SELECT OPERACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-2230'");
  }
};

constexpr const char* kDeixado =
    "2,30.00;|01/07/2025,30/07/2025,2,1;|27/06/2025,30/05/2025,31/07/2025;|"
    "150,3000.00;153,1000.00;163,373.41;164,114.76;5020,3511.83;";

TEST_P(DemoReciboFeriasTeste, OReciboDaAnaEstaComoAGravacaoDaTelaODeixa) {
  EXPECT_EQ(Deixado(), kDeixado);
  EXPECT_EQ(S2230DaAna(), "1,0;");  // an insertion, waiting to be sent
  EXPECT_EQ(GravarReciboDemonstracao(Conexao()), "");  // nothing left to do
}

// Deleted on the screen, the receipt takes its leave back and reopens the
// period; the next `db upgrade --demo` saves and calculates it again.
TEST_P(DemoReciboFeriasTeste, ExcluidoVoltaNaProximaAtualizacao) {
  SelecionarDemo();
  auto& recibos = Abrir("TnRuvDMReciboFerias");
  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(recibos, [&] {
              ExcluirRegistro(recibos, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2024"},
                                        {"DATAINICIALFERIAS", "01/07/2025"}, {"SEQRECIBOFERIAS", "1"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SITPERIODO, DIASJAPAGOS FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 AND "
                   "DATAINICIAL = '2024-02-01'"),
            "1,0.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 1 AND DATAAFAST = '2025-07-01'"), "0;");
  EXPECT_EQ(GravarReciboDemonstracao(Conexao()),
            "Recibo de férias de demonstração gravado: contrato 1, 30 dias a partir de 01/07/2025.\n"
            "Recibo de férias de demonstração calculado.");
  EXPECT_EQ(Deixado(), kDeixado);
}

// `tavirel calc --company 1 --receipt 1:01/07/2025 --simulate --format json`:
// one object, the receipt's items among which the one third and the INSS;
// nothing written.
TEST_P(DemoReciboFeriasTeste, LinhaDeComandoSimulaEmJson) {
  Conexao().Executar("DELETE FROM FERIASEVENTO");
  payroll::TnPedidoCalculo pedido;
  pedido.empresa = 1;
  pedido.recibo = "1:01/07/2025";
  pedido.simulado = true;
  pedido.json = true;
  std::ostringstream saida, erros;
  EXPECT_EQ(payroll::ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 0) << erros.str();
  const std::string json = saida.str();
  EXPECT_EQ(json.substr(0, 1), "{") << json;
  EXPECT_NE(json.find("\"code\": 153,\n      \"description\": \"1/3 Constitucional de Férias\",\n      \"reference\": 0.0,\n"
                      "      \"value\": 1000.0"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"value\": 373.41"), std::string::npos) << json;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), "0;");
  pedido.recibo = "1:02/07/2025";  // no such receipt: refused whole
  EXPECT_THROW(payroll::ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), payroll::EnCalculoFolha);
}

TAVIREL_NOS_DOIS_MOTORES(DemoReciboFeriasTeste);

}  // namespace
}  // namespace nDemoReciboFerias_U_test
}  // namespace corvane
