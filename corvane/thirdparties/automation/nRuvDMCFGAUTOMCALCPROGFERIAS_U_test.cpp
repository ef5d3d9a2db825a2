#include "nRuvDMCFGAUTOMCALCPROGFERIAS_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corvane/webservices/rest/nCfgVantaTeste_U.h"
#include "corvane/thirdparties/nRuvDMCfgCalcAutoEtapa_U.h"
#include "nParametrosReciboFeriasProg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"

namespace corvane {
namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U_test {

using namespace fw;
namespace {

constexpr const char* kTextoPadrao =
    "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=\r\npDataFinalFerias=\r\npCodigoEmpresa=\r\n"
    "pImprimeAbono=1\r\npTipoSalarioBase=1\r\npDiaDesconsiderar=1\r\npUtilizaTressa=0;1\r\npPlanoSaude=3\r\n"
    "pPensaoJudicial=1\r\npProfessor=1\r\npDetalharValorHora=1\r\npDadosBancarios=1\r\npExibirDataRetorno=1\r\n"
    "pImpLocalData=1\r\npHoraDia=1\r\noStep_1=1\r\n";

// The parameter text's lines after the range: those the save keeps as they were.
constexpr const char* kLinhasSemPeriodo =
    "pCodigoEmpresa=\r\npImprimeAbono=1\r\npTipoSalarioBase=1\r\npDiaDesconsiderar=1\r\npUtilizaTressa=0;1\r\n"
    "pPlanoSaude=3\r\npPensaoJudicial=1\r\npProfessor=1\r\npDetalharValorHora=1\r\npDadosBancarios=1\r\n"
    "pExibirDataRetorno=1\r\npImpLocalData=1\r\npHoraDia=1\r\noStep_1=1\r\n";

// The values of the parameter form's visible items, in its order, as the
// default text holds them.
const std::vector<std::string> kVisiveisPadrao = {"1", "1", "1", "3", "1", "1", "1", "1", "1", "1", "1", "1"};

// The range lines a save on `hoje` writes.
std::string Periodo(TnData hoje, int antecedencia, int reprocessamento) {
  return "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=" + hoje.SomarDias(antecedencia).ParaTextoBR() +
         "\r\npDataFinalFerias=" + hoje.SomarDias(antecedencia + reprocessamento).ParaTextoBR() + "\r\n";
}

class CfgFeriasProgramadasTeste : public teste::TnTesteCfgVanta {
 protected:
  void SetUp() override {
    teste::TnTesteCfgVanta::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMCFGAUTOMCALCPROGFERIAS& Cfg() {
    return Abrir<TnRuvDMCFGAUTOMCALCPROGFERIAS>("TnRuvDMCFGAUTOMCALCPROGFERIAS");
  }
  // A new setting with the values given typed after the description.
  static std::string Nova(TnRuvDMCFGAUTOMCALCPROGFERIAS& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      TnParesCampo todos = {{"DESCRICAOCONFIG", "Férias"}, {"DIRETORIO", "recibos"}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
  std::string Parametros(int codigo) {
    return Linhas("SELECT ARQUIVOPARAMETROS FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS = " +
                  std::to_string(codigo));
  }
  // A scripted person who types the values and presses the buttons given.
  TnInterlocutorRoteiroDigitado& Pessoa(std::vector<std::string> valores, std::vector<std::string> botoes) {
    escopo_.reset();  // the scope before gives its interlocutor back first
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(valores));
    TnInterlocutorRoteiroDigitado& r = *roteiro;
    for (std::string& b : botoes) r.Responder(std::move(b));
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return r;
  }
  void TearDown() override {
    escopo_.reset();
    teste::TnTesteCfgVanta::TearDown();
  }
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

TEST_P(CfgFeriasProgramadasTeste, MenuEConsulta) {
  auto& dm = ConferirFatos({"TnRuvDMCFGAUTOMCALCPROGFERIAS", "02 Funcionários\\050 Férias",
                            "Configuração Automatização Cálculo Férias Programadas - Beta", 0,
                            TnDireitoClasse::Proprio, kTipoClasseCadastro, "CODIGOCONFIGFERIAS"});
  const TnAction* botao = dm.ActionsDataSet().FindAction(std::string("act") + kActParamRelat);
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), "PARAMETRIZAR RELATÓRIOS");
  auto& twin = Abrir("TnRuvDCCFGAUTOMCALCPROGFERIAS");
  EXPECT_EQ(twin.PegarTipoObjeto(), kTipoClasseConsulta);
  EXPECT_EQ(twin.ChavePrimaria(), "CODIGOCONFIGFERIAS");
  EXPECT_EQ(twin.GetDefinicao("ENVIOAUTOVANTA").Grupo().legenda, "Envio Vanta Recibo de Férias Gráfico");
}

// A new setting: the next code, the default text, no portal delivery.
TEST_P(CfgFeriasProgramadasTeste, NovaConfiguracaoComPadroes) {
  auto& dm = Cfg();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOCONFIGFERIAS").ComoString(), "2");
  EXPECT_EQ(ds.FieldByName("ARQUIVOPARAMETROS").ComoString(), kTextoPadrao);
  EXPECT_EQ(ds.FieldByName("PROCESSAR").ComoString(), "2");
  EXPECT_EQ(ds.FieldByName("DIASREPROCESSAMENTO").ComoString(), "5");
  EXPECT_EQ(ds.FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("ENVIOAUTOVANTA"));
  EXPECT_FALSE(dm.CampoEditavel("TIPOENVIOVANTA"));
  EXPECT_FALSE(dm.EstadoCampo("ARQUIVOPARAMETROS").visible);
  EXPECT_EQ(payroll::SetListToParams(kSecaoReciboFeriasGraf, payroll::GetParamsToList(kTextoPadrao)), kTextoPadrao);
  dm.Cancelar();
}

// A company closes the group and the reverse; neither is refused as
// required; a group must exist; the advance runs from 1 to 30 days.
TEST_P(CfgFeriasProgramadasTeste, EmpresaOuGrupoEChecagens) {
  auto& dm = Cfg();
  dm.nClientDataSet().Append();
  DigitarCampo(dm, "CODIGOEMPRESA", "1");
  EXPECT_FALSE(dm.CampoEditavel("CODIGOGRUPOPROC"));
  DigitarCampo(dm, "CODIGOEMPRESA", "");
  EXPECT_TRUE(dm.CampoEditavel("CODIGOGRUPOPROC"));
  DigitarCampo(dm, "CODIGOGRUPOPROC", "7");
  EXPECT_FALSE(dm.CampoEditavel("CODIGOEMPRESA"));
  dm.Cancelar();
  struct Caso {
    TnParesCampo campos;
    const char* erro;  // the field error's start; "" saved
  };
  Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", TnValor(std::int16_t{7})}, {"DESCRGRUPOPROC", TnValor(std::string("Sete"))}});
  const Caso casos[] = {
      {{{"DIASANTECCALCULOPROGFERIAS", "5"}}, "CODIGOEMPRESA: "},
      {{{"CODIGOGRUPOPROC", "9"}, {"DIASANTECCALCULOPROGFERIAS", "5"}},
       "CODIGOGRUPOPROC: O código do grupo de processamento informado não existe."},
      {{{"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "31"}}, "DIASANTECCALCULOPROGFERIAS: "},
      {{{"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "0"}}, "DIASANTECCALCULOPROGFERIAS: "},
      {{{"CODIGOGRUPOPROC", "7"}, {"DIASANTECCALCULOPROGFERIAS", "30"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    const std::string erro = Nova(dm, c.campos);
    if (*c.erro == '\0')
      EXPECT_EQ(erro, "");
    else
      EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << erro;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOGRUPOPROC, CODIGOEMPRESA FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS > 1"),
            "7,;");
}

// A save writes the range from today and keeps the other lines; a text
// without the range gets it at the head; a row without reprocessing days
// counts the default 5; an empty text is refused.
TEST_P(CfgFeriasProgramadasTeste, PeriodoReescritoAoGravar) {
  const TnData hoje = TnData::Hoje();
  auto& dm = Cfg();
  ASSERT_EQ(Nova(dm, {{"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "5"}}), "");
  EXPECT_EQ(Parametros(2), Periodo(hoje, 5, 5) + kLinhasSemPeriodo + ";");

  ExecutarSQLDireto("UPDATE CFGAUTOMCALCPROGFERIAS SET DIASREPROCESSAMENTO = NULL, ARQUIVOPARAMETROS = :T "
                    "WHERE CODIGOCONFIGFERIAS = 2",
                    {{"T", std::string("[actnruvRRReciboFeriasGraf]\r\npImprimeAbono=0\r\npFormula=a=b\r\n")}});
  dm.nClientDataSet().Refresh();
  ASSERT_NO_THROW(LocalizarRegistroUnico(dm, {{"CODIGOCONFIGFERIAS", "2"}}));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "DIASANTECCALCULOPROGFERIAS", "10");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Parametros(2), Periodo(hoje, 10, 5) + "pImprimeAbono=0\r\npFormula=a=b\r\n;");

  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("ARQUIVOPARAMETROS").DefinirValor(std::string("  "));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string("ARQUIVOPARAMETROS: ") + kMsgInformeParametrosReciboFerias);
}

// The web executable keeps the receipts itself: the folder typed (or none)
// is stored as "EhCloud", before the required check would refuse it.
TEST_P(CfgFeriasProgramadasTeste, ExecutavelWebGuardaPastaDaNuvem) {
  ModosHost(Contexto()).httpExe = true;
  auto& dm = Cfg();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DESCRICAOCONFIG", "Férias"}, {"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "5"}});
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT DIRETORIO FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS = 2"), "EhCloud;");
}

// The range of a save on 10/03 with 5 days ahead and 5 of reprocessing.
TEST(CfgFeriasProgramadasPeriodo, DezDeMarco) {
  const std::string texto =
      TextoComPeriodoFerias(kTextoPadrao, TnData::DeAnoMesDia(2026, 3, 10), 5, kDiasReprocessamentoPadrao);
  EXPECT_EQ(texto, "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=15/03/2026\r\npDataFinalFerias=20/03/2026\r\n" +
                       std::string(kLinhasSemPeriodo));
  EXPECT_EQ(TextoComPeriodoFerias("[actnruvRRReciboFeriasGraf]\r\npDataFinalFerias=\r\npA=1\r\n",
                                  TnData::DeAnoMesDia(2026, 3, 10), 1, 2),
            "[actnruvRRReciboFeriasGraf]\r\npDataInicialFerias=11/03/2026\r\npDataFinalFerias=13/03/2026\r\npA=1\r\n");
  EXPECT_EQ(TextoComPeriodoFerias("", TnData::DeAnoMesDia(2026, 3, 10), 1, 2), "");
}

// With the portal the send types load and a delivery needs its type; a
// portal that fails is told once and the delivery stays closed and off.
TEST_P(CfgFeriasProgramadasTeste, PortalDeDocumentos) {
  ComVanta();
  {
    auto& dm = Cfg();
    EXPECT_TRUE(dm.UsaVanta());
    EXPECT_EQ(dm.GetDefinicao("TIPOENVIOVANTA").NomesValores().Escrever(";"), "Portal do Cliente=1;E-mail=2");
    EXPECT_EQ(Nova(dm, {{"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "5"}, {"ENVIOAUTOVANTA", "1"}})
                  .rfind("TIPOENVIOVANTA: ", 0),
              0u);
    EXPECT_EQ(Nova(dm, {{"CODIGOEMPRESA", "1"},
                        {"DIASANTECCALCULOPROGFERIAS", "5"},
                        {"ENVIOAUTOVANTA", "1"},
                        {"TIPOENVIOVANTA", "2"}}),
              "");
    EXPECT_EQ(Linhas("SELECT ENVIOAUTOVANTA, TIPOENVIOVANTA FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS = 2"),
              "1,2;");
    DestruirDMDefinitivo("TnRuvDMCFGAUTOMCALCPROGFERIAS");
  }
  ComVanta(500);
  auto& roteiro = Responder({"ok"});
  auto& dm = Cfg();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgVantaSemConexao);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"ok"}));
  EXPECT_FALSE(dm.UsaVanta());
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIOAUTOVANTA").ComoString(), "0");
  EXPECT_FALSE(dm.CampoEditavel("ENVIOAUTOVANTA"));
  EXPECT_FALSE(dm.CampoEditavel("TIPOENVIOVANTA"));
  dm.Cancelar();
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
}

// The receipt's parameter form: the automation's own parameters hidden, a
// value changed and saved into the text, the stored values brought back.
TEST_P(CfgFeriasProgramadasTeste, FormularioDeParametros) {
  auto& dm = Cfg();
  ASSERT_EQ(Nova(dm, {{"CODIGOEMPRESA", "1"}, {"DIASANTECCALCULOPROGFERIAS", "5"}}), "");
  const std::string gravado = Parametros(2);
  ASSERT_NO_THROW(LocalizarRegistroUnico(dm, {{"CODIGOCONFIGFERIAS", "2"}}));

  // Changed, brought back ("Cancelar Parâmetros": the form stays open),
  // changed again and saved.
  std::vector<std::string> valores = kVisiveisPadrao;
  valores[0] = "0";
  std::vector<std::string> respostas = valores;
  respostas.insert(respostas.end(), kVisiveisPadrao.begin(), kVisiveisPadrao.end());
  respostas.insert(respostas.end(), valores.begin(), valores.end());
  auto& pessoa = Pessoa(respostas, {kCaptionCancelarParametros, kCaptionCancelarParametros, kCaptionSalvarParametros});
  ExecutarAcaoModulo(dm, std::string("act") + kActParamRelat);
  EXPECT_EQ(dm.FormParametros(), nullptr);
  ASSERT_EQ(pessoa.PerguntasDigitadas().size(), 36u);
  // The first item shown is pImprimeAbono: the range, the company and the
  // Tressa choice are the automation's.
  EXPECT_NE(pessoa.PerguntasDigitadas()[0].texto.find("pImprimeAbono [1]"), std::string::npos);
  EXPECT_NE(pessoa.PerguntasDigitadas()[12].texto.find("pImprimeAbono [1]"), std::string::npos);
  ASSERT_EQ(pessoa.Perguntas().size(), 3u);
  EXPECT_EQ(pessoa.Perguntas()[0].legendas,
            (std::vector<std::string>{kCaptionSalvarParametros, kCaptionCancelarParametros, "Cancelar"}));
  ASSERT_TRUE(dm.nClientDataSet().EmEdicao());
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  std::string esperado = gravado;
  esperado.replace(esperado.find("pImprimeAbono=1"), 15, "pImprimeAbono=0");
  EXPECT_EQ(Parametros(2), esperado);
}

// "Salvar Parâmetros" on a row without its code stores nothing and leaves
// the form open: the person closes it.
TEST_P(CfgFeriasProgramadasTeste, SalvarSemCodigoNaoGrava) {
  auto& dm = Cfg();
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOCONFIGFERIAS").Clear();
  std::vector<std::string> valores = kVisiveisPadrao;
  valores[0] = "0";
  std::vector<std::string> respostas = valores;
  respostas.insert(respostas.end(), valores.begin(), valores.end());
  auto& pessoa = Pessoa(respostas, {kCaptionSalvarParametros, "Cancelar"});
  ExecutarAcaoModulo(dm, std::string("act") + kActParamRelat);
  EXPECT_EQ(pessoa.Perguntas().size(), 2u);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ARQUIVOPARAMETROS").ComoString(), kTextoPadrao);
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(CfgFeriasProgramadasTeste);

}  // namespace
}  // namespace nRuvDMCFGAUTOMCALCPROGFERIAS_U_test
}  // namespace corvane
