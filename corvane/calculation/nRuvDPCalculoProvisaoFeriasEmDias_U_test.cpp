#include "nRuvDPCalculoProvisaoFeriasEmDias_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nRuvDMProvisaoFeriasEmDias_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPCalculoProvisaoFeriasEmDias_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

// The demo company's provisions, calculated through the process as the web
// client and `tavirel run` do. Ana (contract 1, 3.000,00 a month, no
// absences) has the period 01/02/2024 complete and 01/02/2025 running; Bruno
// (contract 2) is apportioned 60% to the client company from 01/2025; Carla
// (contract 3) was admitted on 17/03/2025. Without the March payroll no
// average of variable pay enters.
class CalculoProvisaoFeriasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"PROVISAOFERIASEMDIASRATEIO", "PROVISAOFERIASEMDIAS", "MEMORIACALCULO", "CALCULOEVENTO"});
  }
  // Runs the process; its messages, or the run's refusal.
  std::string Rodar(const char* compet, const char* contratos = "") {
    auto& processo = Abrir<TnRuvDPCalculoProvisaoFeriasEmDias>(kClasseCalculoProvisaoFeriasEmDias);
    processo.DefinirParametro(kParamCompetProvisao, compet);
    processo.DefinirParametro(kParamContratosProvisao, contratos);
    const std::string erro = Erro([&] { processo.ExecutarProcesso(); });
    return erro.empty() ? processo.Mensagens().EmTexto() : "Recusado: " + erro;
  }
  std::string Coluna(const char* colunas, int contrato, const char* periodo, const char* compet) {
    return Linhas(std::string("SELECT ") + colunas +
                  " FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND DATAINICIAL = '" + periodo + "' AND COMPET = '" + compet + "'");
  }
};

// One month of the running period: 2,5 days, 3.000,00 / 30 x 2,5 = 250,00,
// its third 83,33, FGTS 8% of 333,33 = 26,67 and the employer's INSS at the
// demo GPS table (20% + RAT 2% x FAP 1 + third parties 5,8%) on 333,33. The
// balance opens with February's 2,5 days and closes with 5.
TEST_P(CalculoProvisaoFeriasTeste, UmMesDeSalarioSemFaltas) {
  EXPECT_THAT(Rodar("03/2025"), HasSubstr("Contrato 1 - Ana Souza, período 01/02/2025: 2 avos, saldo 5,00 dias, "
                                          "provisão do mês 250,00"));
  struct Caso {
    const char* colunas;
    const char* esperado;
  };
  const Caso casos[] = {
      {"CODIGOESTAB, STATUS, AVOS", "1,1,2;"},
      {"DIASADQUIRIDOSCOMPET, DIASDIREITOCOMPET, DIASSALDOCOMPET, DIASPAGOSCOMPET", "2.50,5.00,5.00,0.00;"},
      {"SALARIOBASE, ADICIONAL, MEDIAHORAEXTRA, MEDIAVALORVARIAVEL, PROVISAOREMUNERACAO",
       "3000.00,0.00,0.00,0.00,3000.00;"},
      // The demo company pays PIS on its payroll at 1%: 1% of 250,00 + 83,33.
      {"PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS, PROVISAOMESFGTS, PROVISAOMESINSS, PROVISAOMESPIS",
       "250.00,83.33,26.67,92.67,3.33;"},
      {"PERCENTUALEMPRESA, PERCENTUALRATEFAP, PERCENTUALTERCEIROS", "20.0000,2.0000,5.8000;"},
      {"BASEINSSEMPRESA, BASETERCOINSSEMPRESA, BASEFGTS, BASETERCOFGTS", "250.00,83.33,250.00,83.33;"},
      {"SALDOANTERIORREMUNERACAO, SALDOANTERIORTERCOFERIAS, SALDOANTERIORFGTS", "250.00,83.33,26.67;"},
      {"SALDOFINALREMUNERACAO, SALDOFINALTERCOFERIAS, SALDOFINALFGTS, SALDOFINALINSS", "500.00,166.67,53.33,185.33;"},
      // The third's cents: 166,67 = 83,33 + 83,33 + 0,01.
      {"AJUSTEREMUNERACAO, AJUSTETERCOFERIAS, PAGOREMUNERACAO, TRANSFERENCIAFILIALREMUNERACAO", "0.00,0.01,0.00,0.00;"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Coluna(c.colunas, 1, "2025-02-01", "2025-03-01"), c.esperado) << c.colunas;
  // The complete period owes its 30 days and acquires nothing more.
  EXPECT_EQ(Coluna("STATUS, AVOS, DIASADQUIRIDOSCOMPET, DIASSALDOCOMPET, PROVISAOMESREMUNERACAO, "
                   "SALDOFINALREMUNERACAO, SALDOFINALTERCOFERIAS",
                   1, "2024-02-01", "2025-03-01"),
            "2,12,0.00,30.00,0.00,3000.00,1000.00;");
  // Carla's 15 days of March are a twelfth.
  EXPECT_EQ(Coluna("AVOS, DIASADQUIRIDOSCOMPET, PROVISAOMESREMUNERACAO, SALDOANTERIORREMUNERACAO", 3, "2025-03-17",
                   "2025-03-01"),
            "1,2.50,150.00,0.00;");
}

// A run replaces the competence's rows (a stale row of a period no longer
// open goes), leaves the other competences alone, and the next competence
// opens with the final balances it left.
TEST_P(CalculoProvisaoFeriasTeste, SubstituiAsLinhasDaCompetencia) {
  Semear("PROVISAOFERIASEMDIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 1},
                                  {"DATAINICIAL", fw::teste::Data("01/02/2023")}, {"COMPET", fw::teste::Data("01/03/2025")}});
  Semear("PROVISAOFERIASEMDIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOFUNCCONTR", 1},
                                  {"DATAINICIAL", fw::teste::Data("01/02/2023")}, {"COMPET", fw::teste::Data("01/01/2025")}});
  const std::string contagem =
      "SELECT COMPET, COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOFUNCCONTR = 1 GROUP BY COMPET ORDER BY COMPET";
  EXPECT_THAT(Rodar("03/2025", "1"), HasSubstr("1 substituída(s)"));
  EXPECT_EQ(Linhas(contagem), "01/01/2025,1;01/03/2025,2;");
  EXPECT_THAT(Rodar("03/2025", "1"), HasSubstr("2 linha(s) gravada(s), 0 de rateio, 2 substituída(s)"));
  EXPECT_EQ(Linhas(contagem), "01/01/2025,1;01/03/2025,2;");

  // April: a raise to 3.300,00 is the adjustment of what was provisioned.
  Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/04/2025")},
                         {"SEQ", 1}, {"CODIGOMOTIVO", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("3300.00")},
                         {"SALCARNE", fw::teste::Dec("0")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                         {"DATAHORALCTO", TnDataHora::Agora()}});
  Rodar("04/2025", "1");
  EXPECT_EQ(Coluna("SALDOANTERIORREMUNERACAO, PROVISAOMESREMUNERACAO, AJUSTEREMUNERACAO, SALDOFINALREMUNERACAO", 1,
                   "2025-02-01", "2025-04-01"),
            "500.00,275.00,50.00,825.00;");
}

// Bruno's month is split 60/40 as his apportionment of the competence says,
// the last share taking the cents; rows written by the run are calculated.
TEST_P(CalculoProvisaoFeriasTeste, RateioPeloRateioDaCompetencia) {
  Rodar("03/2025", "2");
  const std::string total = Coluna("PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS", 2, "2024-06-03", "2025-03-01");
  EXPECT_EQ(total, "183.33,61.11;");
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOOUTEMPEMP, ORIGEMDADO, PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS FROM "
                   "PROVISAOFERIASEMDIASRATEIO WHERE CODIGOFUNCCONTR = 2 ORDER BY SEQ"),
            "1,10,1,110.00,36.67;2,,1,73.33,24.44;");
  // Without apportionment in force at the competence there are none.
  Rodar("12/2024", "2");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAOFERIASEMDIASRATEIO WHERE COMPET = '2024-12-01'"), "0;");
}

// A contract that cannot be provisioned is an error line and keeps nothing;
// the others are written. A malformed list or no competence is refused.
TEST_P(CalculoProvisaoFeriasTeste, ContratoQueFalhaEUmaLinhaDeErro) {
  Conexao().Executar("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2");
  const std::string mensagens = Rodar("03/2025");
  EXPECT_THAT(mensagens, HasSubstr("Contrato 2 - Bruno Lima: "));
  EXPECT_THAT(mensagens, HasSubstr("Contrato 3 - Carla Ferreira, período 17/03/2025"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROVISAOFERIASEMDIAS WHERE CODIGOFUNCCONTR IN (1, 3)"), "3;");
  EXPECT_THAT(Rodar("03/2025", "1-x"), HasSubstr("Recusado: "));
  EXPECT_THAT(Rodar(""), HasSubstr("Recusado: "));
}

TAVIREL_NOS_DOIS_MOTORES(CalculoProvisaoFeriasTeste);

}  // namespace
}  // namespace nRuvDPCalculoProvisaoFeriasEmDias_U_test
}  // namespace corvane
