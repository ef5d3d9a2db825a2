/*
 * Checks the S-1280 writer through the controller against a database, its two percentage functions
 * directly, and the S-1298 reopening event. Each database test sets the configuration and revenues
 * it needs on company 1, then either generates the XML and looks for fragments of it or captures
 * the refusal message. The configuration has to be in place before the first event of a test,
 * because later changes to it are not read again.
 */
#include "nEscritorInfoComplementar_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "nEscritorReabertura_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nEscritorInfoComplementar_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const TnData kNovembro2026 = TnData::DeAnoMesDia(2026, 11, 1);

// The demo company (classTrib 99, not relieved) with the revenue registries
// and the workplaces of the organisation units.
class EscritorInfoComplementarTeste : public teste::TnTesteEscritor {
 protected:
  // Runs once for the whole suite, so the tables and their declarations are ready before the first
  // test inserts a row.
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    teste::GarantirTabelasLotacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/debts", "INSSRECEITA", "receitas.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1280", "keytables.tbl");
  }
  void Sql(const std::string& comando) { ExecutarSQLDireto(Conexao(), comando); }
  // The configuration is read once per context: set before the first event.
  void Configurar(int classifTrib, int desonera) {
    Sql("UPDATE ESOCIALCFG SET CLASSIFTRIB = " + std::to_string(classifTrib) +
        ", DESNONERAFOLHA = " + std::to_string(desonera) + " WHERE CODIGOEMPRESA = 1");
  }
  // The amounts are spliced in as SQL literals, so the test's exact decimals reach the table. The
  // competence is fixed at the month of kNovembro2026; a test for another month finds no revenue
  // from here.
  void Receita(int estab, const char* desonerada, const char* total) {
    Sql("INSERT INTO INSSRECEITA (CODIGOEMPRESA, CODIGOESTAB, COMPET, RECEITABASECALCINSS, RECEITATOTAL, "
        "DATAHORALCTO, CODIGOUSUARIO) VALUES (1, " + std::to_string(estab) + ", '2026-11-01', " + desonerada + ", " +
        total + ", '2026-11-02 10:00:00', 1)");
  }
  // The qualified call is needed because this Gerar hides the one of the base class.
  std::string Gerar(const char* evento, TnData compet = kNovembro2026, int indApuracao = 1) {
    return TnTesteEscritor::Gerar(evento, kOperacaoInclusao, {{"COMPET", TnValor(compet)}, {"INDAPURACAO", indApuracao}}, 0);
  }
  // Returns "gerou" when nothing is thrown, so a missing refusal shows up as a readable text
  // mismatch. EnNadaADeclarar has to derive from EnGeracaoXML to be caught here.
  std::string Erro(const char* evento, TnData compet) {
    controle_.SetChaveEvento({{"COMPET", TnValor(compet)}, {"INDAPURACAO", 1}});
    try {
      controle_.GerarXML(0, evento, kOperacaoInclusao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
};

// A relieved company: 60.000,00 of 100.000,00 relieved over two
// establishments gives indSubstPatr 2 and percRedContrib 40.00.
TEST_P(EscritorInfoComplementarTeste, S1280DeEmpresaParcialmenteDesonerada) {
  Configurar(99, 1);
  // The two rows prove the sum over establishments: the first alone would give (70000 - 50000) /
  // 70000 = 28.57, both together give 40.00.
  Receita(1, "50000.00", "70000.00");
  Receita(2, "10000.00", "30000.00");
  const std::string xml = Gerar("S-1280");
  EXPECT_THAT(xml, HasSubstr("<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2026-11</perApur>"));
  // The fragment runs from the end of ideEmpregador to the end of the event, so it also proves
  // that no other group was written.
  EXPECT_THAT(xml, HasSubstr("</ideEmpregador><infoSubstPatr><indSubstPatr>2</indSubstPatr>"
                             "<percRedContrib>40.00</percRedContrib></infoSubstPatr></evtInfoComplPer>"));
}

// Entirely relieved: indSubstPatr 1 with percRedContrib 0.00.
TEST_P(EscritorInfoComplementarTeste, S1280DeEmpresaTotalmenteDesonerada) {
  Configurar(99, 1);
  Receita(1, "100000.00", "100000.00");
  EXPECT_THAT(Gerar("S-1280"),
              HasSubstr("<infoSubstPatr><indSubstPatr>1</indSubstPatr><percRedContrib>0.00</percRedContrib>"));
}

// Nothing to inform: the company not relieved, or relieved without revenue.
TEST_P(EscritorInfoComplementarTeste, S1280SemInformacoesERecusado) {
  // The company keeps its unrelieved configuration, so this revenue row is there to show that
  // revenue alone does not produce a group.
  Receita(1, "60000.00", "100000.00");
  EXPECT_EQ(Erro("S-1280", kNovembro2026),
            "Empresa 1, evento S-1280: a competência 11/2026 não tem informações complementares a prestar.");
}

TEST(SubstituicaoPatronal, Percentuais) {
  const auto parcial = SubstituicaoPatronal(TnDecimal::DeTexto("60000.00"), TnDecimal::DeTexto("100000.00"));
  ASSERT_TRUE(parcial);
  EXPECT_EQ(parcial->indSubstPatr, 2);
  EXPECT_EQ(parcial->percRedContrib.Arredondar(2).ParaTexto(), "40.00");
  // 1 of 3 remains unrelieved: the function gives 33.3333 and the test rounds it. The factor
  // further down is compared without rounding, since it arrives with two decimals.
  const auto terco = SubstituicaoPatronal(TnDecimal::DeTexto("2"), TnDecimal::DeTexto("3"));
  EXPECT_EQ(terco->percRedContrib.Arredondar(2).ParaTexto(), "33.33");
  EXPECT_FALSE(SubstituicaoPatronal(TnDecimal(0), TnDecimal(0)));
  EXPECT_EQ(FatorAtividadeConcomitante(TnDecimal::DeTexto("25000"), TnDecimal::DeTexto("75000"))->ParaTexto(), "25.00");
  EXPECT_FALSE(FatorAtividadeConcomitante(TnDecimal(0), TnDecimal(0)));
}

// S-1298 of a month and of the year: the reopening carries no indRetif.
TEST_P(EscritorInfoComplementarTeste, S1298MensalEAnual) {
  // Only the beginning of the Id is compared: the inscription type 1, then 12345678 filled with
  // zeros to 14 digits.
  EXPECT_THAT(Gerar("S-1298"),
              HasSubstr("<evtReabreEvPer Id=\"ID112345678000000"));
  EXPECT_THAT(Gerar("S-1298"), HasSubstr("<ideEvento><indApuracao>1</indApuracao><perApur>2026-11</perApur><tpAmb>2"
                                         "</tpAmb><procEmi>1</procEmi><verProc>tavirel-1.0</verProc></ideEvento>"
                                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                         "</evtReabreEvPer>"));
  // With INDAPURACAO 2 the competence 2026-12-01 is cut down to its year in perApur.
  EXPECT_THAT(Gerar("S-1298", TnData::DeAnoMesDia(2026, 12, 1), 2),
              HasSubstr("<ideEvento><indApuracao>2</indApuracao><perApur>2026</perApur>"));
}

// GoogleTest runs TEST_P cases only when the suite is instantiated, so without this line just the
// plain TEST above would run.
TAVIREL_NOS_DOIS_MOTORES(EscritorInfoComplementarTeste);

}  // namespace
}  // namespace nEscritorInfoComplementar_U_test
}  // namespace bookkeeping
