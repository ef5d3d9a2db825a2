#include "nPeriodoCalculoWeb_U.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nPeriodoCalculoWeb_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using json = nlohmann::json;

namespace {

// The demo as of May 2025 (its periods of March and April only): the next
// monthly period is 05/2025, paid by the fifth business day of June.
class PeriodoCalculoWebTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2");
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2");
    SelecionarDemo();
  }

  TnRuvDMPeriodoCalculo& Modulo() { return Abrir<TnRuvDMPeriodoCalculo>(kClassePeriodoCalculo); }

  int Periodos() {
    return PegarValorCampo(Conexao(), "PERIODOCALCULO", "COUNT(*)", "CODIGOEMPRESA = 1", {}).ComoInteger();
  }

  // A closing (S-1299) of the competence under the indicator, processed
  // (status 8) or still on its way.
  void Fechamento(const char* compet, int indApuracao, std::int64_t transacao, int status = 8) {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, :T, 1, :D, :H, 1, 1, 'S-1299', 3, :S, 2, 1)",
        {{"T", transacao},
         {"D", fw::teste::Data(compet)},
         {"H", TnDataHora::DeComponentes(2025, 5, 10, 9, 0)},
         {"S", status}});
    Conexao().Executar(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
        "VALUES (1, :T, :C, :I, '1')",
        {{"T", transacao}, {"C", fw::teste::Data(compet)}, {"I", indApuracao}});
  }

  std::string Chamar(TnDM& dm, const char* metodo, const json& argumentos) {
    auto m = MetodoCloud(kClassePeriodoCalculo, metodo);
    if (!m) return "(não publicado)";
    return (*m)(dm, argumentos.dump());
  }
};

// Each web rule is the literal pieces joined with the insert test.
TEST(PeriodoCalculoWebExpressoes, TextosSaoAsPecasJuntadas) {
  const std::string i = R"(IGUAL(FORMSTATE("TnRuvDMPeriodoCalculo"),"dsInsert"))";
  EXPECT_EQ(ExpressaoInsercao("TnRuvDMPeriodoCalculo"), i);
  using S = TnSlotExpressao;
  struct Caso {
    const char* campo;
    S slot;
    std::string texto;
    bool forcar, permite;
  };
  const std::string compl7 = "AND([" + i + ", IGUAL(CODIGOTIPOCALC, 7) ])";
  const std::string agrup9 = "AND([" + i + ", IGUAL(CODIGOTIPOCALC, 9) ])";
  const std::string apuracao =
      "AND([" + i + ",OR([ IGUAL(CODIGOTIPOCALC, 9), AND([IGUAL(CODIGOTIPOCALC, 7), IGUAL(TIPODCTOCOMPL, 3)])])])";
  const Caso casos[] = {
      {"CODIGOTIPOCALC", S::Enabled, i, false, false},
      {"CODIGOPERCALCULO", S::Enabled, i, false, false},
      {"CODIGOPERCALCCOMPL", S::Enabled, compl7, false, false},
      {"CODIGOPERCALCCOMPL", S::Clear, "DIFERENTE(CODIGOTIPOCALC , 7)", false, false},
      {"TIPODCTOCOMPL", S::Enabled, compl7, false, false},
      {"TIPOINTEGRACAO", S::Enabled, agrup9, false, false},
      {"TIPOREGRATRIBCOMPL", S::Enabled, agrup9, false, false},
      {"TIPOAPURACAOANTERIOR", S::Enabled, apuracao, false, false},
      {"TIPOAPURACAOANTERIOR", S::Required, apuracao, false, false},
      {"COMPET", S::Enabled, "AND([" + i + ", VAZIO(COMPET)])", false, false},
      {"COMPET", S::Valor,
       "IF(AND([NOT(VAZIO(CODIGOTIPOCALC))," + i +
           "]),EXTERNO(\"PEGARCOMPETENCIA\",[CODIGOEMPRESA,CODIGOTIPOCALC,CODIGOPERCALCCOMPL,CODIGOPERCALCULO]),"
           "COMPET)",
       true, false},
      {"DATAINICIALFOLHA", S::Enabled, "AND([" + i + ", VAZIO(DATAINICIALFOLHA)])", false, false},
      {"DATAINICIALFOLHA", S::Valor,
       "IF(AND([NOT(VAZIO(CODIGOTIPOCALC)),NOT(VAZIO(COMPET))," + i +
           "]),EXTERNO(\"PEGARDATAINICIALFOLHA\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET,CODIGOPERCALCCOMPL]),"
           "DATAINICIALFOLHA)",
       true, false},
      {"DATAFINALFOLHA", S::Enabled, "AND([" + i + ", VAZIO(DATAFINALFOLHA)])", false, false},
      {"DATAFINALFOLHA", S::Valor,
       "IF(AND([NOT(VAZIO(CODIGOTIPOCALC)),NOT(VAZIO(COMPET))," + i +
           "]),EXTERNO(\"PEGARDATAFINALFOLHA\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET,CODIGOPERCALCCOMPL]),"
           "DATAFINALFOLHA)",
       true, true},
      {"DATAPGTO", S::Valor,
       "IF(AND([NOT(DIFERENTE(CODIGOTIPOCALC,1)),NOT(VAZIO(COMPET))," + i +
           "]),EXTERNO(\"PEGARDATAPAGAMENTO\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET]),DATAPGTO)",
       false, false},
      {"DATAPGTODIRET", S::Valor,
       "IF(AND([NOT(DIFERENTE(CODIGOTIPOCALC,1)),NOT(VAZIO(COMPET))," + i +
           "]),EXTERNO(\"PEGARDATAPAGAMENTO\",[CODIGOEMPRESA,CODIGOTIPOCALC,COMPET]),DATAPGTODIRET)",
       false, false},
  };
  const auto regras = ExpressoesWebPeriodoCalculo("TnRuvDMPeriodoCalculo");
  ASSERT_EQ(regras.size(), std::size(casos));
  for (std::size_t k = 0; k < regras.size(); ++k) {
    SCOPED_TRACE(casos[k].campo);
    EXPECT_EQ(regras[k].campo, casos[k].campo);
    EXPECT_EQ(regras[k].slot, casos[k].slot);
    EXPECT_EQ(regras[k].texto, casos[k].texto);
    EXPECT_EQ(regras[k].forcar, casos[k].forcar);
    EXPECT_EQ(regras[k].permiteAlterarValorCloud, casos[k].permite);
  }
  // Every text parses (with the functions it calls registered).
  RegistrarFuncoesPeriodoCalculoWeb();
  for (const auto& r : regras) EXPECT_NO_THROW(TnExpressaoCompilada{r.texto}) << r.texto;
}

TEST(PeriodoCalculoWebLayout, LinhasEColunasDoFormulario) {
  const json l = json::parse(LayoutCloudPeriodoCalculo());
  ASSERT_EQ(l["Linhas"].size(), 2u);
  const json& primeira = l["Linhas"][0];
  EXPECT_EQ(primeira["Tamanho"], 100);
  EXPECT_EQ(primeira["TamanhoMinimo"], 334);
  const json& coluna = primeira["Colunas"][0];
  EXPECT_EQ(coluna["TipoColuna"], 2);
  EXPECT_EQ(coluna["TamanhoMinimo"], 234);
  const json& sub = coluna["SubLayout"]["Linhas"];
  EXPECT_EQ(sub[0]["TamanhoMinimo"], 217);
  EXPECT_EQ(sub[0]["Colunas"][0]["WidgetName"], "Widget0");
  const json& status = sub[0]["Colunas"][1];
  EXPECT_EQ(status["Tamanho"], 20);
  EXPECT_EQ(status["TamanhoMinimo"], 117);
  EXPECT_EQ(status["SubLayout"]["Linhas"][0]["Colunas"][0]["WidgetName"], "Widget3");
  EXPECT_EQ(status["SubLayout"]["Linhas"][1]["Colunas"][0]["WidgetName"], "Widget4");
  EXPECT_FALSE(sub[1]["Colunas"][0].contains("WidgetName"));
  EXPECT_EQ(l["Linhas"][1]["Colunas"][0]["WidgetName"], "Widget2");
  const auto& w = WidgetsPeriodoCalculo();
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[1].mestre, kClassePeriodoCalculo);
  EXPECT_EQ(w[1].detalhe, kClasseOutInfPeriodoCalculo);
  EXPECT_EQ(w[1].campos, "CODIGOEMPRESA;CODIGOPERCALCULO");
}

// The proposal of a new monthly period, and no row left behind.
TEST_P(PeriodoCalculoWebTeste, CloudOnExitCompetenciaPropoeSemDeixarLinha) {
  auto& dm = Modulo();
  const int antes = dm.nClientDataSet().RecordCount();
  const std::string r = Chamar(dm, kMetodoCloudOnExitCompetencia,
                               {{kArgCodigoEmpresa, 1}, {kArgPeriodoCalculo, 0}, {kArgTipoCalculo, 1}});
  EXPECT_EQ(
      r,
      R"({"COMPET":"2025-05-01","DATAINICIALFOLHA":"2025-05-01","DATAPGTO":"2025-06-06","DATAPGTODIRET":"2025-06-06"})");
  EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), antes);
  EXPECT_EQ(Periodos(), 2);
  // A type without a reference period: its dates stay empty, answered null.
  const json outro = json::parse(CloudOnExitCompetencia(dm, 1, 0, kTipoCalcAdiantamento));
  EXPECT_TRUE(outro["COMPET"].is_null());
  EXPECT_TRUE(outro["DATAPGTO"].is_null());
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), antes);
}

// A failing proposal reaches the caller and leaves no row either: the
// company's latest 13th salary (a wrong one, of November) gives a
// competence the type refuses.
TEST_P(PeriodoCalculoWebTeste, CloudOnExitCompetenciaFalhaSemDeixarLinha) {
  Conexao().Executar(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, TIPOINTEGRACAO, POSSUIPARCELAMENTO, FECHADO) "
      "SELECT CODIGOEMPRESA, 40, 21, :C, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, 40, "
      "TIPOINTEGRACAO, POSSUIPARCELAMENTO, FECHADO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = "
      "2",
      {{"C", fw::teste::Data("01/11/2024")}});
  auto& dm = Modulo();
  const int antes = dm.nClientDataSet().RecordCount();
  EXPECT_EQ(Erro([&] { CloudOnExitCompetencia(dm, 1, 0, kTipoCalc13Integral); }),
            std::string("COMPET: ") + kMsg13SoEmDezembro);
  EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), antes);
  EXPECT_EQ(Periodos(), 3);
}

// The published functions read the company from the request: one the
// person may not choose is refused.
TEST_P(PeriodoCalculoWebTeste, EmpresaDaChamadaPrecisaSerPermitida) {
  auto& dm = Modulo();
  for (const char* metodo :
       {kMetodoCloudOnExitCompetencia, kMetodoConfigurarLabelStatusCloud, kMetodoConfigurarLabelStatusDCTFWebCloud}) {
    SCOPED_TRACE(metodo);
    EXPECT_TRUE(MetodoCloudRegistrado(kClassePeriodoCalculo, metodo));
    EXPECT_EQ(Erro([&] {
                Chamar(dm, metodo,
                       {{kArgCodigoEmpresa, 9876},
                        {kArgTipoCalculo, 1},
                        {kArgCodigoTipoCalculo, 1},
                        {kArgCompetencia, "2025-05-01"}});
              }),
              MensagemEmpresaNaoPermitida(9876));
  }
  EXPECT_EQ(MensagemEmpresaNaoPermitida(9876), "Empresa 9876 não disponível para o usuário.");
}

// The closing status of a competence, answered in the result (and kept in
// the module's properties for a caller in the same instance).
TEST_P(PeriodoCalculoWebTeste, StatusFechamentoEReciboNoResultado) {
  auto& dm = Modulo();
  const json aberto = {{kArgCodigoEmpresa, 1}, {kArgCodigoTipoCalculo, 1}, {kArgCompetencia, "2025-04-01"}};
  EXPECT_EQ(Chamar(dm, kMetodoConfigurarLabelStatusCloud, aberto), R"({"Recibo":"","Result":false})");
  Fechamento("01/04/2025", kIndApuracaoMensal, 990001);
  EXPECT_EQ(Chamar(dm, kMetodoConfigurarLabelStatusCloud, aberto), R"({"Recibo":"","Result":true})");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET RECIBO = '1.2.3' WHERE CODIGOESOCIALTRANSACAO = 990001");
  EXPECT_EQ(Chamar(dm, kMetodoConfigurarLabelStatusCloud, aberto), R"({"Recibo":". Recibo: 1.2.3","Result":true})");
  EXPECT_EQ(dm.Recibo, ". Recibo: 1.2.3");
  // Type 21 asks the annual closing, which this monthly one is not.
  const TnStatusFechamentoCloud anual =
      ConfigurarLabelStatusCloud(dm, 1, kTipoCalc13Integral, fw::teste::Data("01/04/2025"));
  EXPECT_FALSE(anual.fechado);
  EXPECT_EQ(dm.Recibo, "");
  Fechamento("01/12/2025", kIndApuracaoAnual, 990002);
  EXPECT_TRUE(ConfigurarLabelStatusCloud(dm, 1, kTipoCalc13Integral, fw::teste::Data("01/12/2025")).fechado);
  EXPECT_FALSE(ConfigurarLabelStatusCloud(dm, 1, kTipoCalcMensal, fw::teste::Data("01/12/2025")).fechado);
}

TEST_P(PeriodoCalculoWebTeste, StatusDCTFWebSoDeCompetenciaFechada) {
  auto& dm = Modulo();
  const json args = {{kArgCodigoEmpresa, 1}, {kArgCodigoTipoCalculo, 1}, {kArgCompetencia, "2025-04-01"}};
  // A DCTFWeb row of a closing still on its way: the competence is open.
  Fechamento("01/04/2025", kIndApuracaoMensal, 990001, 1);
  Conexao().Executar("UPDATE ESOCIALDADOSS1299 SET PROCESSOUTRANSDCTFWEB = '1' WHERE CODIGOESOCIALTRANSACAO = 990001");
  EXPECT_EQ(Chamar(dm, kMetodoConfigurarLabelStatusDCTFWebCloud, args), R"({"ProcessouDCTFWeb":"","Result":false})");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOESOCIALTRANSACAO = 990001");
  EXPECT_EQ(Chamar(dm, kMetodoConfigurarLabelStatusDCTFWebCloud, args),
            R"({"ProcessouDCTFWeb":"DCTFWeb Transmitida","Result":true})");
  EXPECT_EQ(dm.ProcessouDCTFWeb, kStatusDCTFWebTransmitida);
  // Type 21 asks the annual closing.
  EXPECT_FALSE(ConfigurarLabelStatusDCTFWebCloud(dm, 1, kTipoCalc13Integral, fw::teste::Data("01/04/2025")).transmitida);
  EXPECT_EQ(dm.ProcessouDCTFWeb, "");
}

// The expression functions answer what the desktop proposal gives.
TEST_P(PeriodoCalculoWebTeste, FuncoesDeExpressaoRespondemAProposta) {
  TnLinhaExpressaoValores linha(&Contexto());
  linha.DefinirCampo("COMPET", TnValor());
  linha.DefinirCampo("DATAINICIALFOLHA", TnValor());
  linha.DefinirCampo("DATAFINALFOLHA", TnValor());
  linha.DefinirCampo("DATAPGTO", TnValor());
  linha.DefinirCampo("CODIGOPERCALCULO", TnValor());
  auto chamar = [&](const char* nome, const TnArgumentosExpressao& args) {
    auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) return std::string("(não registrada)");
    const TnValor v = (*f)(args, linha);
    return v.EhNulo() ? std::string() : v.ComoData().ParaTextoBR();
  };
  EXPECT_EQ(chamar(kFuncPegarCompetencia, {"1", "1", "", ""}), "01/05/2025");
  EXPECT_EQ(chamar(kFuncPegarDataInicialFolha, {"1", "1", "01/05/2025", ""}), "01/05/2025");
  EXPECT_EQ(chamar(kFuncPegarDataFinalFolha, {"1", "1", "01/05/2025", ""}), "31/05/2025");
  EXPECT_EQ(chamar(kFuncPegarDataPagamento, {"1", "1", "01/05/2025"}), "06/06/2025");
  // Another competence typed: its month, paid by the fifth business day
  // after (Saturdays count).
  EXPECT_EQ(chamar(kFuncPegarDataInicialFolha, {"1", "1", "01/07/2025", ""}), "01/07/2025");
  EXPECT_EQ(chamar(kFuncPegarDataFinalFolha, {"1", "1", "01/07/2025", ""}), "31/07/2025");
  EXPECT_EQ(chamar(kFuncPegarDataPagamento, {"1", "1", "01/07/2025"}), "06/08/2025");
  // The proposal left nothing.
  EXPECT_EQ(Periodos(), 2);
}

// In the web executable the module carries the rules on its definitions,
// hides nothing and declares the other-information detail once.
TEST_P(PeriodoCalculoWebTeste, ExecutavelWebInstalaAsRegras) {
  ModosHost(Contexto()).httpExe = true;
  auto& dm = Modulo();
  EXPECT_EQ(dm.GetDefinicao("COMPET").Expressao(TnSlotExpressao::Valor),
            ExpressoesWebPeriodoCalculo(kClassePeriodoCalculo)[10].texto);
  EXPECT_TRUE(dm.GetDefinicao("COMPET").ForcarValor());
  EXPECT_TRUE(dm.GetDefinicao("DATAFINALFOLHA").PermiteAlterarValorCloud());
  // The partial payment is typed on this screen: it stays.
  EXPECT_TRUE(dm.GetDefinicao("POSSUIPARCELAMENTO").Visible());
  int outInf = 0;
  for (const auto& d : dm.InfoDetalhes()) outInf += d.classe == kClasseOutInfPeriodoCalculo ? 1 : 0;
  EXPECT_LE(outInf, 1);
  // The new row's competence and dates come from the rules as the type is typed.
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOTIPOCALC", "1");
  EXPECT_EQ(ds.FieldByName("COMPET").ComoData().ParaTextoBR(), "01/05/2025");
  EXPECT_EQ(ds.FieldByName("DATAPGTO").ComoData().ParaTextoBR(), "06/06/2025");
  EXPECT_FALSE(dm.CampoEditavel("COMPET"));
  ds.Cancel();
  EXPECT_EQ(Periodos(), 2);
}

// The button that creates a period for a group opens the web process; while
// that process is not installed here there is no button (and no error).
// The instalment switch is not shown in the cloud.
TEST_P(PeriodoCalculoWebTeste, BotaoDoProcessoSoComOProcessoEParcelamentoForaDaNuvem) {
  ModosHost(Contexto()).httpExe = true;
  ModosHost(Contexto()).cloud = true;
  auto& dm = Modulo();
  for (TnAction* a : AcoesDoModulo(dm)) EXPECT_NE(a->Caption(), kCaptionCriarPeriodoPorGrupo);
  EXPECT_FALSE(dm.GetDefinicao("POSSUIPARCELAMENTO").Visible());
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(PeriodoCalculoWebTeste);

}  // namespace nPeriodoCalculoWeb_U_test
}  // namespace corvane
