#include "nConfiguracaoRuv_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {
namespace nConfiguracaoRuv_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class ConfiguracaoRuvTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    for (const char* t : {"CFGEMPRESARUV", "ESOCIALCFG"})
      ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela(t), GetParam()));
    // Company 1 uses vouchers (switch "0"), not meals ("1"), accounts with
    // "2" and keeps the defaults of the rest.
    ExecutarSQLDireto(
        "INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA, UTILVALETRANSP, UTILREFEICAO, UTILBENEFICIO, CONTABILIZA, "
        "UTILCALCPROF, UTILRATEIO, SISTEMAANUIDADE, HORACENT, PGTODEMMENS, CODIGOESTRUTSAL, "
        "DATACOMPENSACAOCRUZADA) "
        "VALUES (1, '0', '1', '1', '2', '1', '1', '3', '1', '2', 5, :DATACRUZ)",
        TnParametros{{"DATACRUZ", TnData::DeAnoMesDia(2025, 3, 1)}});
    ExecutarSQLDireto("INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA) VALUES (2)");
    InserirESocial(1, TnData::DeAnoMesDia(2020, 1, 1), 2, 99, "0");
    InserirESocial(1, TnData::DeAnoMesDia(2025, 4, 1), 1, 80, "1");
  }

  void InserirESocial(int empresa, TnData inicio, int ambiente, int classif, const char* ppp) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, CLASSIFTRIB, UTILIZAPPP) "
        "VALUES (:E, :D, :A, :C, :P)",
        TnParametros{{"E", empresa}, {"D", inicio}, {"A", ambiente}, {"C", classif}, {"P", ppp}});
  }

  std::string Global(const char* nome) const { return PegarValorExternalVar(nome); }
};

TEST_P(ConfiguracaoRuvTeste, ChecaSeAEmpresaTemConfiguracao) {
  EXPECT_TRUE(ChecarConfiguracaoRuv(1));
  EXPECT_TRUE(ChecarConfiguracaoRuv(2));
  EXPECT_FALSE(ChecarConfiguracaoRuv(3));
  EXPECT_FALSE(ChecarConfiguracaoRuv(0));
}

TEST_P(ConfiguracaoRuvTeste, PublicaOsSwitchesDaEmpresaAtiva) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "2");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");  // wins over gCodigoEmpresa
  AtualizarConfiguracaoRuv();
  const struct {
    const char* global;
    const char* valor;
  } kEsperados[] = {
      {"gUtilValeTransp", "0"}, {"gUtilRefeicao", "1"},   {"gUtilBeneficio", "1"},   {"gContabiliza", "2"},
      {"gUtilCalcProf", "1"},   {"gUtilRateio", "1"},     {"gSistemaAnuidade", "3"}, {"gHoraCent", "1"},
      {"gPgtoDemMens", "2"},    {"gCodigoEstrutSal", "5"}, {"gRateioGerencial", "0"}, {"gCalculoFaltas", "1"},
      {"gFOLHAHORADIA", "1"},   {"gUTILFAIXAREMUN", "0"},
  };
  for (const auto& e : kEsperados) EXPECT_EQ(Global(e.global), e.valor) << e.global;
}

TEST_P(ConfiguracaoRuvTeste, EmpresaSemConfiguracaoLimpaOsSwitchesMenosOsPadroes) {
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  AtualizarConfiguracaoRuv();
  ASSERT_EQ(Global("gUtilRefeicao"), "1");
  for (const char* outra : {"3", "abc"}) {
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", outra);
    AtualizarConfiguracaoRuv();
    EXPECT_EQ(Global("gUtilRefeicao"), "") << outra;
    EXPECT_EQ(Global("gContabiliza"), "") << outra;
    EXPECT_EQ(Global("gUtilPPP"), "") << outra;
    EXPECT_EQ(Global("gPgtoDemMens"), "1") << outra;
    EXPECT_EQ(Global("gFOLHAHORADIA"), "1") << outra;
  }
}

TEST_P(ConfiguracaoRuvTeste, PPPVemDaConfiguracaoESocialEmVigorNoFimDoPeriodo) {
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Contexto().SetarValorExternalVar("gDataFinCalc", "31/03/2025");
  AtualizarConfiguracaoRuv();
  EXPECT_EQ(Global("gUtilPPP"), "0");
  Contexto().SetarValorExternalVar("gDataFinCalc", "30/04/2025");
  AtualizarConfiguracaoRuv();
  EXPECT_EQ(Global("gUtilPPP"), "1");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "2");  // configured, without eSocial rows
  AtualizarConfiguracaoRuv();
  EXPECT_EQ(Global("gUtilPPP"), "");
}

TEST_P(ConfiguracaoRuvTeste, ConfiguracaoESocialPorData) {
  const TnConfigESocialEmpresa antes = PegarConfigESocialEmpresa(1, TnData::DeAnoMesDia(2025, 3, 31));
  EXPECT_TRUE(antes.existe);
  EXPECT_FALSE(antes.EmProducao());
  EXPECT_EQ(antes.classifTrib, 99);
  const TnConfigESocialEmpresa depois = PegarConfigESocialEmpresa(1, TnData::DeAnoMesDia(2025, 4, 1));
  EXPECT_TRUE(depois.EmProducao());
  EXPECT_EQ(depois.classifTrib, 80);
  EXPECT_TRUE(depois.utilizaPPP);
  EXPECT_FALSE(PegarConfigESocialEmpresa(1, TnData::DeAnoMesDia(2019, 12, 31)).existe);
  EXPECT_FALSE(PegarConfigESocialEmpresa(2, TnData::DeAnoMesDia(2025, 4, 1)).EmProducao());
}

TEST_P(ConfiguracaoRuvTeste, CompensacaoCruzadaAPartirDaData) {
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(1, TnData::DeAnoMesDia(2025, 2, 1)));
  EXPECT_TRUE(EmpresaConfigParaCompCruzada(1, TnData::DeAnoMesDia(2025, 3, 1)));
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(1, TnData()));  // competence not a date
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(2, TnData::DeAnoMesDia(2025, 3, 1)));  // no date
  EXPECT_FALSE(EmpresaConfigParaCompCruzada(3, TnData::DeAnoMesDia(2025, 3, 1)));
}

TAVIREL_NOS_DOIS_MOTORES(ConfiguracaoRuvTeste);

}  // namespace
}  // namespace nConfiguracaoRuv_U_test
}  // namespace payroll
