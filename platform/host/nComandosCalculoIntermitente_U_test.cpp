#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "nHostEmTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nComandosCalculoIntermitente_U_test {

namespace {

using ::testing::HasSubstr;

// The demo school's intermittent receipt of Íris (company 20, contract
// 2002, convocation 1, 03/2025) calculated by `tavirel calc
// --intermittent`: the receipt screen's button run, its written items shown
// as a vacation receipt's.
class ComandoCalcIntermitenteTest : public teste::TnHostNoDemo {
 protected:
  std::string Itens() {
    auto ds = Conexao().Abrir(
        "SELECT CODIGOEVENTO, VALOREVENTO FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2002 "
        "AND CODIGOEVENTO IN (240, 5020) ORDER BY CODIGOEVENTO");
    std::string s;
    for (ds->First(); !ds->Eof(); ds->Next()) s += ds->Fields(0).ComoString() + "," + ds->Fields(1).ComoString() + ";";
    return s;
  }
};

// The receipt's figures (the receipt module's test): 836,10 earned, 62,70
// deducted (INSS 58,33 and 4,37 of the 13th), 773,40 net.
TEST_P(ComandoCalcIntermitenteTest, CalculaPeloBotaoEMostraComoUmRecibo) {
  Conexao().Executar("DELETE FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2002");
  ASSERT_EQ(Tavirel({"calc", "--company", "20", "--intermittent", "2002:1"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(Itens(), "240,600.00;5020,773.40;");
  const std::string texto = saida_.str();
  EXPECT_THAT(texto, HasSubstr("Contrato 2002 - ")) << texto;
  EXPECT_THAT(texto, HasSubstr("600,00\n")) << texto;
  EXPECT_THAT(texto, HasSubstr("Proventos: 836,10  Descontos: 62,70  Líquido: 773,40")) << texto;

  // The competence typed, as JSON: the document alone on standard output.
  ASSERT_EQ(Tavirel({"calc", "--company", "20", "--intermittent", "2002:1:03/2025", "--format", "json"}),
            kSaidaSucesso)
      << erros_.str();
  const std::string json = saida_.str();
  nlohmann::json doc;
  ASSERT_NO_THROW(doc = nlohmann::json::parse(json)) << json;
  EXPECT_EQ(doc["contract"], 2002) << json;
  EXPECT_EQ(doc["warnings"], nlohmann::json::array()) << json;
  std::string itens;
  for (const auto& i : doc["items"]) itens += std::to_string(i["code"].get<int>()) + ";";
  EXPECT_EQ(itens, "70;72;240;241;242;243;244;5002;5020;5021;5023;5030;5031;") << json;
}

// Whatever names no receipt fails with the reason on standard error and
// calculates nothing.
TEST_P(ComandoCalcIntermitenteTest, SemORecibo) {
  Conexao().Executar("DELETE FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOFUNCCONTR = 2002");
  struct Caso {
    std::vector<std::string> argumentos;
    const char* erro;
  };
  const Caso casos[] = {
      {{"--intermittent", "2002:9"}, "não tem recibo intermitente do contrato 2002, convocação 9"},
      {{"--intermittent", "2002"}, "Recibo intermitente inválido: 2002"},
      {{"--intermittent", "2002:1:2025"}, "Recibo intermitente inválido"},
      {{"--intermittent", "2002:1:04/2025"}, ""},
      {{"--intermittent", "2002:1", "--termination", "2002"}, "Informe só um de"},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> argumentos{"calc", "--company", "20"};
    argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
    EXPECT_NE(Tavirel(argumentos), kSaidaSucesso) << c.argumentos[1];
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro)) << c.argumentos[1];
  }
  EXPECT_EQ(Itens(), "");
}

// A convocation with receipts in two competences needs the competence; the
// message lists them.
TEST_P(ComandoCalcIntermitenteTest, ConvocacaoDeDuasCompetenciasPedeACompetencia) {
  Conexao().Executar(
      "INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
      "SEQRECIBOINTERMITENTE, DIASCALCULO, DATAPGTO) VALUES (20, 2002, 1, DATE '2025-04-01', 1, 1, 0, DATE '2025-04-30')");
  EXPECT_EQ(Tavirel({"calc", "--company", "20", "--intermittent", "2002:1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("(03/2025, 04/2025): informe CONTRATO:CONVOCAÇÃO:MM/AAAA")) << erros_.str();
  EXPECT_EQ(Tavirel({"calc", "--company", "20", "--intermittent", "2002:1:03/2025"}), kSaidaSucesso) << erros_.str();
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ComandoCalcIntermitenteTest);

}  // namespace nComandosCalculoIntermitente_U_test
}  // namespace host
