/*
 * Exercises the configuration screen and its lookup with the document portal absent, set up or
 * failing, and in the cloud build. Each test starts from an empty CFGAUTOMGUIAS with the demo
 * company selected, so the codes handed out are predictable. Portal and cloud settings are put in
 * place before Cfg() opens the screen, because the lists, defaults and expressions under test are
 * read from the opened module. Saves go through Gravar, which gives back the error text, or an
 * empty text on success.
 */
#include "nRuvDMCfgAutomGuias_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nCfgVantaTeste_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {
namespace nRuvDMCfgAutomGuias_U_test {

using namespace fw;
namespace {

// The configuration screen, with or without the document portal.
class CfgAutomGuiasTeste : public teste::TnTesteCfgVanta {
 protected:
  void SetUp() override {
    teste::TnTesteCfgVanta::SetUp();
    // A skip in the base SetUp does not stop this function by itself, so it must return before
    // touching the database.
    if (IsSkipped()) return;
    Esvaziar({"CFGAUTOMGUIAS"});
    SelecionarDemo();
  }
  TnRuvDMCfgAutomGuias& Cfg() { return Abrir<TnRuvDMCfgAutomGuias>("TnRuvDMCfgAutomGuias"); }
  // A new configuration of company 1 with the values given typed in.
  static std::string Gravar(TnRuvDMCfgAutomGuias& dm, const char* arredondamento, const char* dia,
                            const char* tipoEnvio = nullptr) {
    // The values are typed as text, with a decimal comma. A null send type leaves that field out
    // of the typing altogether, which is not the same as typing a blank.
    return Erro(dm, [&] {
      TnParesCampo campos = {{"DESCRICAOCONFIG", "Guias"},   {"CODIGOEMPRESACFG", "1"},
                             {"IMPOSTOMIT", "0"},            {"TIPOGUIA", "0;1"},
                             {"ARREDONDAMENTO", arredondamento}, {"DIAINICIOCONSULTA", dia}};
      if (tipoEnvio) campos.push_back({"TIPOENVIOVANTA", tipoEnvio});
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

TEST_P(CfgAutomGuiasTeste, FatosDasClasses) {
  ConferirFatos({"TnRuvDMCfgAutomGuias", "00 Áreas de Trabalho\\03 Execução Guias Automatizadas",
                 "Configuração da Automatização Das Guias", 0, TnDireitoClasse::Proprio, 1,
                 "CODIGOCONFIGGUIAAUTOMATIZADA"});
  auto& consulta = ConferirFatos({"TnRuvDCCfgAutomGuias", "", "Configuração das Guias", 0,
                                  TnDireitoClasse::NaoControlado, 2, "CODIGOCONFIGGUIAAUTOMATIZADA"});
  // DIAENVIOVANTA comes with the lookup's C.*; the edit screen lists its columns and leaves it
  // out, so the same access throws there.
  EXPECT_NO_THROW(consulta.nClientDataSet().FieldByName("DIAENVIOVANTA"));
  EXPECT_EQ(consulta.GetDefinicao("TIPOGUIA").NomesValores().Escrever(";"), "DCTFWeb=0");
  auto& cfg = Cfg();
  EXPECT_THROW(cfg.nClientDataSet().FieldByName("DIAENVIOVANTA"), std::exception);
  EXPECT_EQ(cfg.GetDefinicao("TIPOGUIA").NomesValores().Escrever(";"), "DCTFWeb=0;FGTS Digital=1");
  // The two portal fields sit under their separator caption.
  for (const char* campo : {"ENVIOAUTOVANTA", "TIPOENVIOVANTA"}) {
    const TnGrupoCampo esperado{"Envio Vanta Guias Automatizadas", TnTipoGrupoCampo::Separador};
    EXPECT_EQ(cfg.GetDefinicao(campo).Grupo(), esperado) << campo;
  }
}

// Without the portal the rounding and day checks still run first; then the
// save fails on the portal.
TEST_P(CfgAutomGuiasTeste, SemVantaArredondamentoDiaEConexao) {
  struct Caso {
    const char* arredondamento;
    const char* dia;
    std::string resultado;
  };
  // Errors tied to a field arrive with the field's name in front; the portal's message arrives
  // bare, and the cases tell the two kinds apart that way.
  const std::string arred = std::string("ARREDONDAMENTO: ") + kMsgArredondamentoCfgGuias;
  const std::string dia = std::string("DIAINICIOCONSULTA: ") + kMsgDiaConsultaCfgGuias;
  // The bounds are tried from both sides. 10,00 and days 1 and 15 are valid, so those cases get as
  // far as the portal check, while 10,01 and days 0 and 16 stop at their own message.
  const Caso casos[] = {
      {"10,01", "5", arred}, {"10,00", "5", kMsgConexaoVanta}, {"10,00", "0", dia},
      {"5,00", "16", dia},   {"5,00", "1", kMsgConexaoVanta},  {"5,00", "15", kMsgConexaoVanta},
  };
  auto& dm = Cfg();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.arredondamento) + " " + c.dia);
    EXPECT_EQ(Gravar(dm, c.arredondamento, c.dia), c.resultado);
  }
  // None of the six failed saves stored a row, so the next code offered is still 1. Without the
  // portal the send type stays blank and locked, and automatic publication starts at "0".
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOCONFIGGUIAAUTOMATIZADA").ComoInteger(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").ComoString(), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("TIPOENVIOVANTA"));
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGAUTOMGUIAS"), "0;");
}

// With the portal the send types fill the combo, a configuration saves, and
// an edit keeps the send type chosen on creation.
TEST_P(CfgAutomGuiasTeste, ComVantaGravaEMantemTipoEnvio) {
  ComVanta();
  auto& dm = Cfg();
  EXPECT_EQ(dm.GetDefinicao("TIPOENVIOVANTA").NomesValores().Escrever(";"), "Portal do Cliente=1;E-mail=2");
  dm.nClientDataSet().Append();
  // The same default is "0" without the portal.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIOAUTOVANTA").ComoString(), "1");
  EXPECT_TRUE(dm.CampoEditavel("TIPOENVIOVANTA"));
  dm.Cancelar();
  // Both values sit on their upper bounds, 10,00 and 15, and must still save.
  ASSERT_EQ(Gravar(dm, "10,00", "15", "1"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCONFIGGUIAAUTOMATIZADA, TIPOENVIOVANTA, ENVIOAUTOVANTA FROM CFGAUTOMGUIAS"),
            "1,1,1;");
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              // The 2 is set directly on the field and the save succeeds, yet the row keeps 1. The
              // changed description shows that the rest of the edit is written.
              dm.nClientDataSet().FieldByName("TIPOENVIOVANTA").DefinirValor(TnValor(std::string("2")));
              dm.nClientDataSet().FieldByName("DESCRICAOCONFIG").DefinirValor(TnValor(std::string("Outra")));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DESCRICAOCONFIG, TIPOENVIOVANTA FROM CFGAUTOMGUIAS"), "Outra,1;");
  // A new configuration may choose another send type, and gets code 2 after the first one's 1.
  EXPECT_EQ(Gravar(dm, "1,00", "1", "2"), "");
  EXPECT_EQ(Linhas("SELECT MAX(CODIGOCONFIGGUIAAUTOMATIZADA) FROM CFGAUTOMGUIAS"), "2;");
}

TEST_P(CfgAutomGuiasTeste, SemPesquisaNaoGrava) {
  ComVanta();
  // The portal is set up and the typed values are valid, so the missing saved search is the one
  // thing left to stop the save.
  ExecutarSQLDireto("DELETE FROM PESQUISA WHERE GUID = :G", {{"G", std::string(kGuidPesquisaGuiasAutomatizadas)}});
  auto& dm = Cfg();
  EXPECT_EQ(Gravar(dm, "5,00", "5", "2"), kMsgPesquisaCfgGuias);
}

// A portal that does not answer is told once, with one button, and the
// screen opens with an empty combo.
TEST_P(CfgAutomGuiasTeste, VantaSemRespostaAvisaEContinua) {
  ComVanta(500);
  auto& roteiro = Responder({"ok"});
  auto& dm = Cfg();
  // Stops the test if the count is wrong, since the next lines index the first question.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConexaoVanta);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"ok"}));
  EXPECT_TRUE(dm.GetDefinicao("TIPOENVIOVANTA").NomesValores().Vazia());
}

// In the cloud build the send type is typed only while inserting; without
// the portal the automatic publication is always "0".
TEST_P(CfgAutomGuiasTeste, NaNuvem) {
  ModosHost(Contexto()).cloud = true;
  auto& sem = Cfg();
  EXPECT_EQ(sem.GetDefinicao("ENVIOAUTOVANTA").Expressao(TnSlotExpressao::Valor), "0");
}

TEST_P(CfgAutomGuiasTeste, NaNuvemComVantaTipoEnvioSoNaInclusao) {
  ModosHost(Contexto()).cloud = true;
  ComVanta();
  auto& com = Cfg();
  EXPECT_EQ(com.GetDefinicao("TIPOENVIOVANTA").Expressao(TnSlotExpressao::Enabled),
            R"(IGUAL(FORMSTATE("TnRuvDMCfgAutomGuias"), "dsInsert"))");
  // With the portal set up no fixed value is imposed, so the person's choice of automatic
  // publication stands.
  EXPECT_TRUE(com.GetDefinicao("ENVIOAUTOVANTA").Expressao(TnSlotExpressao::Valor).empty());
}

TAVIREL_NOS_DOIS_MOTORES(CfgAutomGuiasTeste);

}  // namespace
}  // namespace nRuvDMCfgAutomGuias_U_test
}  // namespace corvane
