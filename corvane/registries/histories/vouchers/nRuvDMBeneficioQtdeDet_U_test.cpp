#include "nRuvDMBeneficioQtdeDet_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "nRegrasQuantidadeVale_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMBeneficioQtdeDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Company 1 buys from supplier 20 a food benefit (type 1) configured from
// 01/01/2023 and from 01/04/2025; Ana (contract 1) has a quantity master for
// 03/2025, the demo's calculated period, and one for 04/2025.
class RuvDMBeneficioQtdeDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"BENEFICIOQTDEDET", "BENEFICIOQTDE", "BENEFICIOESCALADET", "CFGBENEFICIO"});
    for (const char* inicio : {"01/01/2023", "01/04/2025"})
      Semear("CFGBENEFICIO", {{"CODIGOEMPRESA", 1}, {"DATAINICIAL", Data(inicio)}, {"CODIGOOUTEMP", 20},
                              {"TIPOBENEFICIO", 1}, {"VALOR", Dec("30.00")}});
    for (const char* compet : {"01/03/2025", "01/04/2025"})
      Semear("BENEFICIOQTDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPET", Data(compet)},
                               {"DATAINICIAL", Data(compet)}, {"DATAFINAL", Data(compet)},
                               {"CODIGOESCALABENEFICIO", 1}, {"SALDOCARTAO", Dec("0.00")}, {"DIASFALTA", 0},
                               {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}});
    SelecionarDemo();
  }
  // The days of one master row.
  TnDMClientDataSet& Dias(const char* compet) {
    auto& mestres = Abrir("TnRuvDMBeneficioQtde");
    EXPECT_TRUE(mestres.nClientDataSet().Locate("COMPET", {TnValor(Data(compet))}));
    return mestres.CriarDetalhe("TnRuvDMBeneficioQtdeDet");
  }
  static TnParesCampo Dia(const char* data, const char* qtde = "1") {
    return {{"DATABENEFICIO", data}, {"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", "1"}, {"QTDEBENEFICIO", qtde},
            {"VALORBENEFICIO", "30,00"}};
  }
  // The cards' method as the web form calls it, for a master row of Ana's.
  static std::string Totais(TnDM& dm, const char* compet, int empresa = 1) {
    const auto metodo = MetodoCloud("TnRuvDMBeneficioQtdeDet", kMetodoTotaisQuantidade);
    if (!metodo) return "(sem método)";
    return (*metodo)(dm, nlohmann::json{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", 1}, {"COMPET", compet}}.dump());
  }
};

// A day falls in the competence's window (03/2025: 01/02 to 30/04/2025).
TEST_P(RuvDMBeneficioQtdeDetTeste, DiaNaJanelaDaCompetencia) {
  const std::pair<const char*, std::string> casos[] = {
      {"31/01/2025", "DATABENEFICIO: Data inicial excedeu o limite de um mês antes da competência"},
      {"01/02/2025", ""},
      {"30/04/2025", ""},
      {"01/05/2025", "DATABENEFICIO: Data final excedeu o limite de um mês depois da competência"},
  };
  TnDMClientDataSet& dm = Dias("01/03/2025");
  for (const auto& [data, erro] : casos) {
    SCOPED_TRACE(data);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Dia(data)); }), erro);
  }
}

// Each day prices against the configuration in force on it, also when
// supplier and type are typed rather than picked; its total is quantity
// times value; typed rows are "Digitado", imported ones "Importado".
TEST_P(RuvDMBeneficioQtdeDetTeste, ConfiguracaoEmVigorETotalDoDia) {
  TnDMClientDataSet& dm = Dias("01/03/2025");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Dia("31/03/2025", "3")); }), "");
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoString(), "01/01/2023");
  EXPECT_EQ(ds.FieldByName("VALORTOTALBENEFICIO").ComoString(), "90.00");
  EXPECT_EQ(ds.FieldByName("VALORTOTALBENEFICIO").Rotulo(), "Valor Total Benefício");
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DATABENEFICIO", "30/04/2025"}, {"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", "1"},
                                        {"VALORBENEFICIO", "30,00"}}); }),
            "");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoString(), "01/04/2025");
  EXPECT_TRUE(ds.FieldByName("VALORTOTALBENEFICIO").EhNulo());  // no quantity
  dm.SetImportacao(false);
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATABENEFICIO, DATAINICIAL, QTDEBENEFICIO, ORIGEMDADO FROM BENEFICIOQTDEDET ORDER BY 1"),
            "31/03/2025,01/01/2023,3,2;30/04/2025,01/04/2025,,3;");
}

// A closed monthly period of the competence refuses the day.
TEST_P(RuvDMBeneficioQtdeDetTeste, CompetenciaFechada) {
  Contexto().Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  TnDMClientDataSet& dm = Dias("01/03/2025");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Dia("10/03/2025")); }),
            "A competência 03/2025 da empresa 1 está fechada no período de cálculo 1.");
}

// The master row's cards: an empty quantity and 0,00 without days, the sums
// with them; only for the selected company.
TEST_P(RuvDMBeneficioQtdeDetTeste, TotaisDoMestre) {
  TnDMClientDataSet& dm = Dias("01/03/2025");
  EXPECT_EQ(nlohmann::json::parse(Totais(dm, "2025-03-01")),
            nlohmann::json::parse(R"({"QTDEBENEFICIO":"","VALORBENEFICIO":"0,00"})"));
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Dia("04/03/2025", "2"));
              Digitar(dm, Dia("05/03/2025", "40"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(nlohmann::json::parse(Totais(dm, "03/2025")),
            nlohmann::json::parse(R"({"QTDEBENEFICIO":"42","VALORBENEFICIO":"1.260,00"})"));
  EXPECT_EQ(nlohmann::json::parse(Totais(dm, "2025-04-01")),
            nlohmann::json::parse(R"({"QTDEBENEFICIO":"","VALORBENEFICIO":"0,00"})"));
  EXPECT_EQ(Erro([&] { Totais(dm, "2025-03-01", 2); }), "Empresa 2 não é a empresa selecionada.");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMBeneficioQtdeDetTeste);

}  // namespace
}  // namespace nRuvDMBeneficioQtdeDet_U_test
}  // namespace corvane
