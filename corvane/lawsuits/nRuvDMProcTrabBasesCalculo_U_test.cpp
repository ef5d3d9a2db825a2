/*
 * Exercises the checks and column settings of the calculation bases on the demo lawsuit. Bases
 * opens the header, its contract 1 and then the bases as a detail of that contract, so the rows
 * are edited under the same chain of modules as in the form. Gravar puts one competence row
 * through a save and returns the error text; after a refusal the test calls Cancelar before the
 * next row. Within a test the saved rows stay, so later steps build on earlier ones and their
 * order counts.
 */
#include "nRuvDMProcTrabBasesCalculo_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvDMProcTrabInfoContrato_U.h"
#include "nRuvDMeSocialProcTrab_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMProcTrabBasesCalculo_U_test {

using namespace fw;
namespace {

constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMProcTrabBasesCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp returns only from the base, so it is tested again here before
    // SelecionarDemo runs.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The bases of the demo lawsuit's contract 1, as its form opens them.
  TnDMClientDataSet& Bases() {
    auto& cabecalho = Abrir<TnRuvDMeSocialProcTrab>(kClasseProcTrab);
    // EXPECT is used because ASSERT needs a function returning void. Each parent must stand on the
    // wanted row before its detail is created.
    EXPECT_TRUE(cabecalho.nClientDataSet().Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
    auto& contrato = cabecalho.CriarDetalhe(kClasseProcTrabInfoContrato);
    EXPECT_TRUE(contrato.nClientDataSet().Locate("SEQUENCIA", TnValores{TnValor(1)}));
    return contrato.CriarDetalhe("TnRuvDMProcTrabBasesCalculo");
  }
  // A row of the competence (a new one unless the contract has it) saved
  // with the values: "" or the error.
  std::string Gravar(TnDMClientDataSet& dm, const char* competencia, const std::map<std::string, TnValor>& valores) {
    TnClientDataSet& ds = dm.nClientDataSet();
    const TnValor compet(fw::teste::Data(competencia));
    if (ds.Locate("COMPET", TnValores{compet})) {
      ds.Edit();
    } else {
      ds.Append();
      ds.FieldByName("COMPET").DefinirValor(compet);
    }
    // The map hands out the columns in alphabetical order, not as written: VRBCFGTSDECANT is set
    // before VRBCFGTSPROCTRAB. These assignments stand outside Erro, so only what Gravar raises
    // becomes the returned text.
    for (const auto& [campo, valor] : valores) ds.FieldByName(campo).DefinirValor(valor);
    const std::string erro = Erro(dm, [&] { dm.Gravar(); });
    return erro;
  }
};

TnValor Dec(const char* texto) { return TnValor(TnDecimal::DeTexto(texto)); }

// The checks in their order, with the edges of the period and of 03/2024.
TEST_P(RuvDMProcTrabBasesCalculoTeste, ChecagensDasBases) {
  auto& dm = Bases();
  // April 2024 is past the limit and a typed 0 counts as filled, so the save is refused; the
  // column is already null before Cancelar.
  EXPECT_EQ(Gravar(dm, "01/04/2024", {{"VRBCFGTSPROCTRAB", Dec("100")}, {"VRBCFGTSDECANT", Dec("0")}}),
            std::string("VRBCFGTSDECANT: ") + kMsgDecAntAPartirDe032024);
  EXPECT_TRUE(dm.nClientDataSet().FieldByName("VRBCFGTSDECANT").EhNulo());
  dm.Cancelar();
  // February 2024 is the last month in which VRBCFGTSDECANT may be filled. The saved 100 stays in
  // the row: the next save empties only VRBCFGTSPROCTRAB and is refused, and the one after empties
  // VRBCFGTSDECANT too, so that the refusal falls on VRBCFGTSSEFIP.
  EXPECT_EQ(Gravar(dm, "01/02/2024", {{"VRBCFGTSDECANT", Dec("100")}}), "");
  EXPECT_EQ(Gravar(dm, "01/02/2024", {{"VRBCFGTSPROCTRAB", TnValor()}}),
            std::string("VRBCFGTSDECANT: ") + kMsgFGTSNaoDeclaradaMinima);
  dm.Cancelar();
  EXPECT_EQ(Gravar(dm, "01/02/2024", {{"VRBCFGTSPROCTRAB", TnValor()}, {"VRBCFGTSDECANT", TnValor()},
                                      {"VRBCFGTSSEFIP", Dec("10")}}),
            std::string("VRBCFGTSSEFIP: ") + kMsgFGTSNaoDeclaradaMinima);
  dm.Cancelar();
  // The contract's period runs from 02/2024 to 02/2025: its last month is accepted, the months
  // just before and just after it are refused.
  EXPECT_EQ(Gravar(dm, "01/02/2025", {{"BASECPMENSAL", Dec("10")}}), "");
  EXPECT_EQ(Gravar(dm, "01/01/2024", {{"BASECPMENSAL", Dec("10")}}),
            std::string("COMPET: ") + kMsgCompetenciaForaProcesso);
  dm.Cancelar();
  EXPECT_EQ(Gravar(dm, "01/03/2025", {{"BASECPMENSAL", Dec("10")}}),
            std::string("COMPET: ") + kMsgCompetenciaForaProcesso);
  dm.Cancelar();
  // The social-security base once the contract has a category change.
  EXPECT_EQ(Gravar(dm, "01/03/2024", {{"BASECPMENSAL", Dec("3000")}}), "");
  Semear("PROCTRABMUDCATEG", {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(kProcessoDemo)},
                              {"CPFTRAB", TnValor("123.456.789-09")}, {"IDESEQTRAB", TnValor(1)},
                              {"SEQUENCIA", TnValor(1)}, {"SEQMUDCATEG", TnValor(1)}});
  EXPECT_EQ(Gravar(dm, "01/03/2024", {{"BASECPMENSAL", Dec("3001")}}),
            std::string("VRBCPREV: ") + kMsgBasePrevNula);
  dm.Cancelar();
  EXPECT_EQ(Gravar(dm, "01/03/2024", {{"VRBCPREV", Dec("3001")}}), "");
  // A decision without repercussion on taxes or FGTS refuses every save.
  for (int repercussao : {2, 3}) {
    // The update has no WHERE, so it reaches every contract in the table. The expected text has no
    // column name in front, as the refusal is for the whole row.
    ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDREPERC = :R", {{"R", TnValor(repercussao)}});
    EXPECT_EQ(Gravar(dm, "01/03/2024", {{"VRBCPREV", Dec("3002")}}), kMsgBasesSemRepercussao);
    dm.Cancelar();
  }
}

// Deleting a row tells that fewer months remain, and deletes it.
TEST_P(RuvDMProcTrabBasesCalculoTeste, ExclusaoAvisaDosMeses) {
  auto& dm = Bases();
  auto& roteiro = Responder({"Ok"});
  ASSERT_TRUE(dm.nClientDataSet().Locate("COMPET", TnValores{TnValor(fw::teste::Data("01/03/2024"))}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgQuantidadeMesesMenor);
  EXPECT_EQ(Linhas("SELECT COMPET FROM PROCTRABBASESCALCULO"), "01/02/2024;");
}

// On the desktop the FGTS columns follow the active company's layout.
TEST_P(RuvDMProcTrabBasesCalculoTeste, ColunasPeloLeiaute) {
  auto& dm = Bases();
  EXPECT_FALSE(dm.GetDefinicao("BASEFGTSMENSAL").Visible());
  EXPECT_FALSE(dm.GetDefinicao("PAGDIRETO").Visible());
  EXPECT_TRUE(dm.GetDefinicao("VRBCFGTSDECANT").Visible());
  EXPECT_TRUE(dm.GetDefinicao("VRBCFGTSPROCTRAB").Visible());
}

// On the web executable each row decides by its company's layout.
TEST_P(RuvDMProcTrabBasesCalculoTeste, ExpressoesNoExecutavelWeb) {
  // The mode is set before Bases creates the modules, so they are configured as in the web
  // executable.
  ModosHost(Contexto()).httpExe = true;
  auto& dm = Bases();
  const char* convivencia = "EXTERNO('VALIDARDATACONVIVENCIAPROCTRAB', [CODIGOEMPRESA])";
  EXPECT_EQ(dm.GetDefinicao("BCFGTSGUIA").Expressao(TnSlotExpressao::Visible), convivencia);
  EXPECT_EQ(dm.GetDefinicao("VRBCFGTSSEFIP").Expressao(TnSlotExpressao::Visible),
            std::string("NOT(") + convivencia + ")");
  EXPECT_EQ(dm.GetDefinicao("VRBCFGTSDECANT").Expressao(TnSlotExpressao::Enabled), "MENORQUE(COMPET, '01/03/2024')");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMProcTrabBasesCalculoTeste);

}  // namespace
}  // namespace nRuvDMProcTrabBasesCalculo_U_test
}  // namespace corvane
