/*
 * Exercises the registries through the framework's data modules and compares error texts and
 * stored rows. Cases open a module by class name, try an insert or delete inside Erro, which gives
 * an empty string on success, and read the tables back with Linhas. One case covers the causing
 * agents, whose module comes from a neighbouring unit and must refuse changes.
 */
#include "nRuvDMAgenteRisco_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMAgenteCausadorAcidTrab_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAgenteRisco_U_test {

using namespace fw;
namespace {

class RuvDMAgenteRiscoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp does not end this function, so without the return the demo
    // company would be selected for a skipped case.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

TEST_P(RuvDMAgenteRiscoTeste, CodigosForaDaFaixaSaoRecusados) {
  auto& agentes = Abrir("TnRuvDMAgenteRisco");
  // Varies just the code and keeps the other fields valid, so a refusal can be put down to the
  // range.
  const auto agente = [&](const char* codigo) {
    return Erro(agentes, [&] {
      IncluirRegistro(agentes, {{"CODIGOAGENTERISCO", codigo}, {"DESCRAGENTERISCO", "Ruído"}, {"TIPOAGENTE", "2"},
                                {"TIPORISCO", "F"}});
    });
  };
  // Both sides of the range are tried: 0 and 10000 are refused, while 9999, the upper limit, is
  // stored.
  EXPECT_EQ(agente("0"), "CODIGOAGENTERISCO: Código agente risco inválido!");
  EXPECT_EQ(agente("10000"), "CODIGOAGENTERISCO: Código agente risco inválido!");
  EXPECT_EQ(agente("9999"), "");
  auto& atividades = Abrir("TnRuvDMAtivTrabalho");
  EXPECT_EQ(Erro(atividades, [&] {
              IncluirRegistro(atividades, {{"CODIGOATIVTRAB", "0"}, {"DESCRATIVTRAB", "Solda"}, {"DETALHATIVTRAB", "x"}});
            }),
            "CODIGOATIVTRAB: Código atividade trabalhista inválido!");
}

// A new activity is stamped typed, with the user and the time.
TEST_P(RuvDMAgenteRiscoTeste, CarimboDasAtividades) {
  auto& dm = Abrir("TnRuvDMAtivTrabalho");
  // No CODIGOATIVTRAB is given, so the case also covers the automatic key: the first activity gets
  // code 1.
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"DESCRATIVTRAB", "Solda"}, {"DETALHATIVTRAB", "Solda elétrica em altura"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOATIVTRAB, ORIGEMDADO, CASE WHEN DATAHORALCTO IS NULL THEN 0 ELSE 1 END FROM ATIVTRABALHO"),
            "1,2,1;");
}

// The official units are delivered; a CID without end date is accepted.
TEST_P(RuvDMAgenteRiscoTeste, UnidadesOficiaisECID) {
  // With distinct codes, a count of 30 between 1 and 30 means that there are no gaps.
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(CODIGODOSEUNIDADE), MAX(CODIGODOSEUNIDADE) FROM DOSEUNIDMEDIDAAGENTE"), "30,1,30;");
  EXPECT_EQ(Linhas("SELECT DESCRICAODOSEUNIDADE FROM DOSEUNIDMEDIDAAGENTE WHERE CODIGODOSEUNIDADE IN (1, 30) "
                   "ORDER BY CODIGODOSEUNIDADE"),
            "dose diária de ruído;umidade relativa do ar (UR (%));");
  auto& cid = Abrir("TnRuvDMCID");
  EXPECT_EQ(Erro(cid, [&] {
              IncluirRegistro(cid, {{"CODIGOCID", "A09"}, {"DESCRICAOCID", "Diarreia e gastroenterite"},
                                    {"DATAINICIAL", "01/01/1996"}, {"DESCRICAORESUMIDACID", "Gastroenterite"}});
            }),
            "");
}

// The causing agents are read only, on the form and through every face.
TEST_P(RuvDMAgenteRiscoTeste, AgenteCausadorSomenteConsulta) {
  // Seeded straight into the table, because the module under test refuses inserts.
  Semear("ESOCIALUNIFTAB14E15", {{"CODIGOSITUACAO", TnValor(302010200)}, {"DESCRICAO", TnValor("Escada")}});
  auto& dm = Abrir("TnRuvDMAgenteCausadorAcidTrab");
  for (TnDataSetAction acao : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete, TnDataSetAction::Post})
    EXPECT_FALSE(dm.ActionHabilitada(acao));
  // Disabled actions alone would not stop a call from code, so insert and delete are also tried
  // directly. Any error text will do.
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOAGENTECAUSADOR", "1"}, {"DESCRICAOCAUSADORACIDTRAB", "X"}}); }), "");
  EXPECT_NE(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOAGENTECAUSADOR", "302010200"}}); }), "");
  // The demo's agent of its CAT (302010300) beside the one seeded: nothing added, nothing gone.
  EXPECT_EQ(Linhas("SELECT CODIGOSITUACAO FROM ESOCIALUNIFTAB14E15 ORDER BY CODIGOSITUACAO"), "302010200;302010300;");
}

// TEST_P cases run only when their suite is instantiated, which is left to this line.
TAVIREL_NOS_DOIS_MOTORES(RuvDMAgenteRiscoTeste);

}  // namespace
}  // namespace nRuvDMAgenteRisco_U_test
}  // namespace corvane
