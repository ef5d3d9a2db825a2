#include "nSaidaCalculo_U.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCalculoFolha_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "nOrdenarEventos_U.h"

namespace payroll {
namespace nSaidaCalculo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company's March 2025 (nDemoCalculo_U_test.cpp has its arithmetic).
class SaidaCalculo : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    CriarOuAtualizarEsquema(Conexao(), opcoes);
    TnOrdenarEventos(Conexao()).Processar();
  }
  void Calcular(TCalculoFolha& calculo, const char* contratos) {
    calculo.Empresas = "1";
    calculo.CodigoPerCalculo = 1;
    calculo.Contratos = contratos;
    calculo.Simulado = true;
    calculo.ExecutarCalculo(Conexao());
  }
};

TEST_P(SaidaCalculo, TextoEJsonPorContrato) {
  TCalculoFolha calculo;
  Calcular(calculo, "1");
  const std::string texto = TextoCalculo(calculo, NomesContratos(Conexao(), 1));
  EXPECT_EQ(texto.substr(0, texto.rfind("Cálculo:")),
            "Contrato 1 - Ana Souza\n"
            "  Evento  Descrição                                   Referência         Valor\n"
            "       1  Salário Mensal                                   30,00      3.000,00\n"
            "      20  Salário Família                                   0,00          0,00\n"
            "      70  INSS                                              8,45        253,41\n"
            "      71  IRRF                                              0,00         13,20\n"
            "    5030  FGTS do Mês                                       8,00        240,00\n"
            "  Proventos: 3.000,00  Descontos: 266,61  Líquido: 2.733,39\n");
  const std::string json = JsonCalculo(calculo);
  EXPECT_EQ(json.rfind("[\n  {\n    \"contract\": 1,\n    \"items\": [\n      {\n        \"code\": 1,\n"
            "        \"description\": \"Salário Mensal\",\n        \"reference\": 30.0,\n"
            "        \"value\": 3000.0\n      },",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("\"code\": 5020,\n        \"description\": \"Líquido\",\n        \"reference\": 0.0,\n"
                      "        \"value\": 2733.39"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"warnings\": []"), std::string::npos);
}

TEST_P(SaidaCalculo, ContratoQueFalhaMostraOMotivo) {
  Conexao().Executar("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2");
  TCalculoFolha calculo;
  Calcular(calculo, "1-2");
  EXPECT_EQ(calculo.ContratosComFalha(), 1);
  const std::string texto = TextoCalculo(calculo, NomesContratos(Conexao(), 1));
  EXPECT_NE(texto.find("Contrato 2 - Bruno Lima (não calculado)\n  Aviso: "), std::string::npos) << texto;
  EXPECT_NE(texto.find("FUNCSALARIO"), std::string::npos) << texto;
  const std::string json = JsonCalculo(calculo);
  EXPECT_NE(json.find("\"contract\": 2,\n    \"items\": [],\n    \"warnings\": [\n      \""), std::string::npos) << json;
  EXPECT_TRUE(AvisosGerais(calculo).empty());
  // A run's warning that names no contract is shown apart.
  calculo.Avisos().AddAviso("Aviso do cálculo", "1");
  ASSERT_EQ(AvisosGerais(calculo).size(), 1u);
  EXPECT_NE(TextoCalculo(calculo, {}).find("\nAviso: Aviso do cálculo\n"), std::string::npos);
}

TEST_P(SaidaCalculo, PedidoGravaOuSimulaESaiComFalhaQuandoAlgumContratoFalha) {
  auto calculados = [&] { return Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1"); };
  std::ostringstream saida, erros;
  TnPedidoCalculo pedido{.empresa = 1, .periodo = 1, .contratos = "1,3", .simulado = true};
  EXPECT_EQ(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 0);
  EXPECT_NE(saida.str().find("Contrato 3 - Carla Ferreira\n"), std::string::npos) << saida.str();
  EXPECT_EQ(saida.str().find("Contrato 2"), std::string::npos);
  EXPECT_EQ(calculados(), "0;");
  pedido.simulado = false;
  EXPECT_EQ(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 0);
  EXPECT_EQ(calculados(), "19;");  // 9 items of Ana, 10 of Carla
  // Bruno without salary fails alone: the others are calculated, the exit says so.
  Conexao().Executar("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2");
  pedido.contratos.clear();
  pedido.json = true;
  saida.str({});
  EXPECT_EQ(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), 1);
  EXPECT_NE(saida.str().find("\"contract\": 3"), std::string::npos);
  EXPECT_EQ(calculados(), "28;");  // Ana's and Carla's again, and 9 items of Daniel
  EXPECT_TRUE(erros.str().empty()) << erros.str();
  // A period the company does not have refuses the run itself.
  pedido.periodo = 99;
  EXPECT_THROW(ExecutarPedidoCalculo(Conexao(), pedido, saida, erros), EnCalculoFolha);
}

INSTANTIATE_TEST_SUITE_P(Firebird, SaidaCalculo, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

// The receipt the command line names: CONTRACT:DD/MM/AAAA[:SEQ].
TEST(SaidaCalculoRecibo, ReciboDoPedido) {
  struct Caso {
    const char* texto;
    int contrato, seq;  // 0: refused
  };
  const Caso casos[] = {
      {"1:01/07/2025", 1, 1},  {"12:01/07/2025:2", 12, 2}, {"1", 0, 0},           {"1:2025-07-01", 0, 0},
      {"1:31/02/2025", 0, 0},  {"x:01/07/2025", 0, 0},     {"0:01/07/2025", 0, 0}, {"1:01/07/2025:", 0, 0},
      {"1:01/07/2025:a", 0, 0}, {":01/07/2025", 0, 0},      {"-1:01/07/2025", 0, 0},
  };
  for (const Caso& c : casos) {
    if (c.contrato == 0) {
      EXPECT_THROW(LerReciboPedido(c.texto), EnCalculoFolha) << c.texto;
      continue;
    }
    const TnReciboPedido r = LerReciboPedido(c.texto);
    EXPECT_EQ(r.contrato, c.contrato) << c.texto;
    EXPECT_EQ(r.inicioFerias, TnData::DeAnoMesDia(2025, 7, 1)) << c.texto;
    EXPECT_EQ(r.seq, c.seq) << c.texto;
  }
}

// The intermittent receipt the command line names: CONTRACT:CONVOCATION[:MM/AAAA].
TEST(SaidaCalculoRecibo, IntermitenteDoPedido) {
  struct Caso {
    const char* texto;
    int contrato, convocacao;  // 0: refused
    int mes;                   // of 2025; 0: not given
  };
  const Caso casos[] = {
      {"2002:1", 2002, 1, 0}, {"7:12:03/2025", 7, 12, 3}, {"7:12:3/2025", 7, 12, 3}, {"7", 0, 0, 0},
      {"7:", 0, 0, 0},        {":1", 0, 0, 0},            {"7:0", 0, 0, 0},          {"7:1:13/2025", 0, 0, 0},
      {"7:1:", 0, 0, 0},      {"7:1:01/03/2025", 0, 0, 0}, {"x:1", 0, 0, 0},         {"7:-1", 0, 0, 0},
  };
  for (const Caso& c : casos) {
    if (c.contrato == 0) {
      EXPECT_THROW(LerIntermitentePedido(c.texto), EnCalculoFolha) << c.texto;
      continue;
    }
    const TnIntermitentePedido r = LerIntermitentePedido(c.texto);
    EXPECT_EQ(r.contrato, c.contrato) << c.texto;
    EXPECT_EQ(r.convocacao, c.convocacao) << c.texto;
    EXPECT_EQ(r.compet, c.mes == 0 ? TnData() : TnData::DeAnoMesDia(2025, c.mes, 1)) << c.texto;
  }
}

}  // namespace
}  // namespace nSaidaCalculo_U_test
}  // namespace payroll
