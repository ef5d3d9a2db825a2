#include "nruvDPCalculoMultiCompet_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nCalculoMultiCompet_U.h"
#include "nPreparacaoMultiCompet_U.h"
#include "corvane/raise/nCalculoPeriodosDissidio_U.h"
#include "corvane/raise/nDebitosDissidio_U.h"
#include "corvane/raise/nruvDPCalculoDissidio_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"

namespace corvane {
namespace nruvDPCalculoMultiCompet_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Ana (contract 1 of the demo company, union 1) earns 2.000,00 from 01/2025
// to 03/2025, paid in the monthly periods 61, 62 and the demo's 1; a row
// changed on 01/04/2025 raises her to 2.100,00 with effect from
// 01/01/2025. Her lawsuit 12345/2025 at court 1 is homologated on
// 10/05/2025; the grouping period takes code 300.
class CalculoMultiCompetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Opcoes().semAvisoDescontinuacao = true;
    Opcoes().habilitarCalculoMultCompetencia = true;
  }
  TnOpcoesHost& Opcoes() { return ModosHost(Contexto()).opcoes; }
  TnruvDPCalculoMultiCompet& Tela() { return Abrir<TnruvDPCalculoMultiCompet>(kClasseCalculoMultiCompet); }
  static TnValor Data(const char* iso) { return TnValor(*TnData::LerISO(iso)); }
  static TnValor Decimal(const char* texto) { return TnValor(TnDecimal::DeTexto(texto)); }

  void Mensal(int codigo, const char* compet, const char* fim, const char* pgto) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(codigo)},
                              {"CODIGOTIPOCALC", TnValor(1)}, {"COMPET", Data(compet)},
                              {"DATAINICIALFOLHA", Data(compet)}, {"DATAFINALFOLHA", Data(fim)},
                              {"DATAPGTO", Data(pgto)}, {"DATAPGTODIRET", Data(pgto)},
                              {"POSSUIPARCELAMENTO", TnValor("0")}});
  }
  // The fixture; the monthly periods calculated when asked.
  void Ana(bool calcular = true) {
    ExecutarSQLDireto("DELETE FROM EVENTOFIXO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = 2000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    Mensal(61, "2025-01-01", "2025-01-31", "2025-02-05");
    Mensal(62, "2025-02-01", "2025-02-28", "2025-03-06");
    if (calcular)
      for (const int periodo : {61, 62, 1}) {
        payroll::TCalculoFolha calculo;
        calculo.Empresas = "1";
        calculo.Contratos = "1";
        calculo.CodigoPerCalculo = periodo;
        calculo.ExecutarCalculo(Conexao());
      }
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                           {"DATAINICIAL", Data("2025-04-01")}, {"SEQ", TnValor(1)}, {"CODIGOMOTIVO", TnValor(1)},
                           {"TIPOSALARIO", TnValor(1)}, {"VALORSAL", Decimal("2100.00")},
                           {"DATAEFEITO", Data("2025-01-01")}});
  }
  using TnValoresPainel = std::vector<std::pair<std::string, std::string>>;
  // The lawsuit's panel, with the values given typed over it.
  void Preencher(TnruvDPCalculoMultiCompet& tela, const TnValoresPainel& outros = {}) {
    TnValoresPainel valores{{"pCodigoEmpresa", "1"},       {"pCodigoPerCalculoIni", "300"},
                            {"pCompetIni", "01/2025"},     {"pCompetFim", "03/2025"},
                            {"pDataPgto", "15/05/2025"},   {"pDataPgtoDiret", "15/05/2025"},
                            {"pTipoDctoCompl", "3"},       {"pTipoIntegracao", "2"},
                            {"pTipoApuracaoAnterior", "4"}, {"pPgtoDissidioNaRescisao", "0"},
                            {"pProcesso", "12345"},        {"pProcessoAno", "2025"},
                            {"pVara", "1"},                {"pDataHomolg", "10/05/2025"},
                            {"pObservacao", "Acordo"},     {"pPossuiComplAdto", "0"},
                            {"pRecalcular", "1"},          {"pConsiderarHistoricoSalario", "1"},
                            {"pFuncs", "1"}};
    for (const auto& [alias, texto] : outros) {
      bool achou = false;
      for (auto& [a, t] : valores)
        if (a == alias) t = texto, achou = true;
      if (!achou) valores.emplace_back(alias, texto);
    }
    // An empty value is left as the panel has it (an item off takes none).
    for (const auto& [alias, texto] : valores)
      if (!texto.empty()) tela.DefinirParametro(alias, texto);
  }
  std::string Rodar(TnruvDPCalculoMultiCompet& tela, const TnValoresPainel& outros = {}) {
    Preencher(tela, outros);
    return Erro([&] { tela.Processar(); });
  }
  // "alias: message" of the first refusal, "" when the panel passes.
  std::string Validar(TnruvDPCalculoMultiCompet& tela, const TnValoresPainel& outros) {
    try {
      Preencher(tela, outros);
      tela.ValidarDado();
    } catch (const EnParam& e) {
      return e.Alias() + ": " + e.what();
    }
    return {};
  }
  // Ana's items of a period among the codes named: "code,value;".
  std::string Itens(int periodo, const char* codigos = "1, 70, 5030") {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (" + codigos +
                  ") ORDER BY CODIGOEVENTO");
  }
  std::string Periodos() {
    return Linhas("SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOPERCALCCOMPL FROM PERIODOCALCULO WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOPERCALCULOAGRUPADOR = 300 ORDER BY CODIGOPERCALCULO");
  }
};

TEST_P(CalculoMultiCompetTeste, AvisoDeDescontinuacaoAoAbrir) {
  Opcoes().semAvisoDescontinuacao = false;
  auto& roteiro = Responder({"Ok"});
  Tela();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgRotinaDescontinuadaAviso);
}

// Employees and the other filters exclude each other; a grouping locks
// what it fills; the note follows the discount type.
TEST_P(CalculoMultiCompetTeste, ReacoesDoPainel) {
  auto& tela = Tela();
  tela.DefinirParametro("pSinds", "1");
  EXPECT_FALSE(tela.Param("pFuncs").Enabled());
  tela.DefinirParametro("pSinds", "");
  EXPECT_TRUE(tela.Param("pFuncs").Enabled());
  tela.DefinirParametro("pEstabs", "1");
  tela.DefinirParametro("pEstabs", "");
  tela.DefinirParametro("pFuncs", "2");
  for (const char* alias : {"pEstabs", "pOrgans", "pSinds", "pTiposContrs"}) {
    SCOPED_TRACE(alias);
    EXPECT_FALSE(tela.Param(alias).Enabled());
    EXPECT_EQ(tela.GetControlValues(alias), "");
  }
  tela.DefinirParametro("pTipoDctoCompl", "3");
  EXPECT_TRUE(tela.Param("pObservacao").Enabled());
  EXPECT_TRUE(tela.Param("pObservacao").Required());
  tela.DefinirParametro("pTipoDctoCompl", "1");
  EXPECT_FALSE(tela.Param("pObservacao").Enabled());
  EXPECT_FALSE(tela.Param("pObservacao").Required());
  // A grouping period chosen: its range as whole months, its lawsuit, locked.
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(300)},
                            {"CODIGOTIPOCALC", TnValor(9)}, {"COMPET", Data("2025-05-01")},
                            {"DATAINICIALFOLHA", Data("2025-05-01")}, {"DATAFINALFOLHA", Data("2025-05-31")},
                            {"DATAPGTO", Data("2025-05-15")}, {"DATAPGTODIRET", Data("2025-05-16")},
                            {"TIPOINTEGRACAO", TnValor(3)}, {"POSSUIPARCELAMENTO", TnValor("0")}});
  Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(300)},
                                  {"PROCESSO", TnValor("777")}, {"PROCESSOANO", TnValor(2024)},
                                  {"VARAJCJ", TnValor("2")}, {"PERIODOINICIAL", Data("2025-01-15")},
                                  {"PERIODOFINAL", Data("2025-03-10")}, {"DATAHOMOLG", Data("2025-05-10")}});
  tela.DefinirParametro("pCodigoEmpresa", "1");
  tela.DefinirParametro("pCodigoPerCalculoIni", "5");
  tela.DefinirParametro("pCodigoPerCalculoAgrupador", "300");
  for (const char* alias : {"pDataPgto", "pDataPgtoDiret", "pCompetIni", "pCompetFim", "pCodigoPerCalculoIni",
                            "pTipoIntegracao", "pProcesso", "pProcessoAno", "pVara", "pDataHomolg", "pObservacao"}) {
    SCOPED_TRACE(alias);
    EXPECT_FALSE(tela.Param(alias).Enabled());
  }
  EXPECT_EQ(tela.Param("pCompetIni").AsDate(), TnData::DeAnoMesDia(2025, 1, 1));
  EXPECT_EQ(tela.GetControlValues("pDataPgtoDiret"), "16/05/2025");
  EXPECT_EQ(tela.GetControlValues("pCodigoPerCalculoIni"), "");
  EXPECT_EQ(tela.GetControlValues("pTipoIntegracao"), "3");
  EXPECT_EQ(tela.GetControlValues("pProcesso"), "777");
  EXPECT_EQ(tela.GetControlValues("pDataHomolg"), "10/05/2025");
  tela.DefinirParametro("pCodigoPerCalculoAgrupador", "");
  EXPECT_TRUE(tela.Param("pProcesso").Enabled());
  // The payment date typed is offered for the directors too.
  tela.DefinirParametro("pDataPgtoDiret", "01/06/2025");
  tela.DefinirParametro("pDataPgto", "10/06/2025");
  EXPECT_EQ(tela.GetControlValues("pDataPgtoDiret"), "10/06/2025");
}

// A lawsuit whose periods are of other kinds lists them and stops.
TEST_P(CalculoMultiCompetTeste, ProcessoComPeriodosDeOutroTipo) {
  Ana(false);
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(290)},
                            {"CODIGOTIPOCALC", TnValor(7)}, {"COMPET", Data("2025-01-01")},
                            {"DATAINICIALFOLHA", Data("2025-01-01")}, {"DATAFINALFOLHA", Data("2025-01-31")},
                            {"DATAPGTO", Data("2025-05-15")}, {"DATAPGTODIRET", Data("2025-05-15")},
                            {"CODIGOEMPRESACOMPL", TnValor(1)}, {"CODIGOPERCALCCOMPL", TnValor(61)},
                            {"POSSUIPARCELAMENTO", TnValor("0")}});
  Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(290)},
                                  {"PROCESSO", TnValor("12345")}, {"PROCESSOANO", TnValor(2025)},
                                  {"VARAJCJ", TnValor("1")}, {"PERIODOINICIAL", Data("2025-01-01")},
                                  {"PERIODOFINAL", Data("2025-01-31")}, {"DATAHOMOLG", Data("2025-05-10")}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            std::string("- ") + kMsgPeriodosJaCriadosMC + "\n  - " + kMsgPeridoCalculoMC + "290\n");
  EXPECT_EQ(Periodos(), "");
}

TEST_P(CalculoMultiCompetTeste, ChecagensAntesDoCalculo) {
  struct Caso {
    bool chave;
    TnValoresPainel valores;
    const char* erro;
  };
  const std::string gate = std::string("pDataHomolg: ") + kMsgRotinaDescontinuada;
  const Caso casos[] = {
      {false, {{"pDataHomolg", "31/12/2023"}}, ""},
      {false, {{"pDataHomolg", "01/01/2024"}}, gate.c_str()},
      {true, {{"pDataHomolg", "01/01/2024"}}, ""},
      {true, {{"pProcesso", "12345678901"}}, ""},
      {true, {{"pProcesso", "123456789012"}}, "pProcesso: Número do Processo é maior que o suportado."},
      {true, {{"pTipoIntegracao", "4"}, {"pPgtoDissidioNaRescisao", "1"}},
       "pPgtoDissidioNaRescisao: Utilize integrações: Complementar Unificada e Complementar Separada para posterior "
       "cálculo de Rescisão Complementar de Dissídio."},
      {true, {{"pTipoIntegracao", "5"}, {"pPgtoDissidioNaRescisao", "1"}},
       "pPgtoDissidioNaRescisao: Utilize integrações: Complementar Unificada e Complementar Separada para posterior "
       "cálculo de Rescisão Complementar de Dissídio."},
      {true, {{"pTipoIntegracao", "3"}, {"pPgtoDissidioNaRescisao", "1"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valores.front().second);
    Opcoes().habilitarCalculoMultCompetencia = c.chave;
    auto& tela = Tela();
    // The 12-character number is refused on leaving it already.
    EXPECT_EQ(Validar(tela, c.valores), c.erro);
  }
  // A teacher-calculating company passes the gate.
  Opcoes().habilitarCalculoMultCompetencia = false;
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET UTILCALCPROF = '1' WHERE CODIGOEMPRESA = 1");
  auto& tela = Tela();
  EXPECT_EQ(Validar(tela, {{"pDataHomolg", "01/01/2024"}}), "");
}

// Each month's collective-agreement run pays the salary by its effect
// date (2.100,00, INSS 2.100,00 x 9 % - 22,77 = 166,23), its complementary
// period the difference to the month paid (100,00, INSS 9,00, FGTS 8 %
// 8,00), the grouping the three months (300,00, INSS 27,00, its FGTS 24,00
// informed, IRRF 0,00: 273,00 is within the exemption); the runs are gone afterwards. By the change
// date nothing is owed.
TEST_P(CalculoMultiCompetTeste, CalculoDeTresMesesPorDataEfeitoEAlteracao) {
  Ana();
  ASSERT_EQ(Itens(61), "1,2000.00;70,157.23;5030,160.00;");
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Periodos(), "301,7,01/01/2025,61;302,7,01/02/2025,62;303,7,01/03/2025,1;");
  for (const int periodo : {301, 302, 303})
    EXPECT_EQ(Itens(periodo), "1,100.00;70,9.00;5030,8.00;") << periodo;
  EXPECT_EQ(Itens(300), "1,300.00;70,27.00;5030,24.00;");
  EXPECT_EQ(Itens(300, "71"), "71,0.00;");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_NE(texto.find(std::string(kMsgCalculadoAgrupadorMC) + "300 - 05/2025"), std::string::npos) << texto;
  // Each period is listed twice: cleared and calculated.
  for (const char* periodo : {"301 - 01/2025", "304 - 01/2025"}) {
    const std::string linha = std::string(kMsgCalculadoPeriodo) + periodo;
    const auto primeira = texto.find(linha);
    ASSERT_NE(primeira, std::string::npos) << texto;
    EXPECT_NE(texto.find(linha, primeira + 1), std::string::npos) << texto;
  }
  // Again, by the change date: the grouping is found and its periods cleared.
  auto& outra = Tela();
  ASSERT_EQ(Rodar(outra, {{"pConsiderarHistoricoSalario", "0"}, {"pCodigoPerCalculoAgrupador", "300"}}), "");
  for (const int periodo : {301, 302, 303}) EXPECT_EQ(Itens(periodo, "1, 70"), "") << periodo;
  EXPECT_EQ(Periodos(), "301,7,01/01/2025,61;302,7,01/02/2025,62;303,7,01/03/2025,1;");
}

// A rerun of the lawsuit asks whether to use its grouping period; "Não"
// stops the run with its line.
TEST_P(CalculoMultiCompetTeste, AgrupadorDoProcessoPerguntado) {
  Ana(false);
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, {{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}}), "");
  auto& roteiro = Responder({"Não"});
  auto& outra = Tela();
  ASSERT_EQ(Rodar(outra, {{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}}), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgAgrupadorEncontradoMC) + "\"300\"" + kMsgDesejaUtilizarMC);
  EXPECT_EQ(outra.Mensagens().EmTexto(), std::string("[aviso] ") + kMsgProcessoCanceladoMC + "\n");
}

// The preparation's edge cases.
TEST_P(CalculoMultiCompetTeste, PeriodosComplementaresDoIntervalo) {
  Ana(false);
  const auto semAgrupador = [&] {
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULOOUTINF WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 300");
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 300");
  };
  // The final competence before the initial one: no period, the grouping cleared.
  {
    auto& tela = Tela();
    ASSERT_EQ(Rodar(tela, {{"pCompetIni", "03/2025"}, {"pCompetFim", "01/2025"}}), "");
    EXPECT_EQ(Periodos(), "");
    EXPECT_EQ(tela.Mensagens().EmTexto(), std::string("[ok] ") + kMsgCriadoPeriodoAgrupador + "\n  [info] " +
                                              kMsgPeriodoAgrupador + "300\n[info] " + kMsgPeriodoAgrupador + "300\n");
    semAgrupador();
  }
  // With the middle month's period there (301), two are created and one
  // cleared, the code the middle month passed over (303) left free; a
  // discount type of 1 lays out no agreement run and runs with an empty
  // history basis.
  ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                    "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, POSSUIPARCELAMENTO, "
                    "CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESACOMPL, CODIGOPERCALCCOMPL, "
                    "TIPODCTOCOMPL, TIPOINTEGRACAO) VALUES (1, 301, 7, '2025-02-01', '2025-02-01', '2025-02-28', "
                    "'2025-05-15', '2025-05-15', '0', 1, 300, 1, 62, 1, 2)");
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, {{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}}), "");
  EXPECT_EQ(Periodos(), "301,7,01/02/2025,62;302,7,01/01/2025,61;304,7,01/03/2025,1;");
  // A month without its monthly period undoes every period of the run.
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULOAGRUPADOR = 300");
  semAgrupador();
  ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 62");
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 62");
  auto& falha = Tela();
  EXPECT_EQ(Rodar(falha), "Competência: 01/02/2025 - Período de cálculo não encontrado.");
  EXPECT_EQ(Periodos(), "");
  // The grouping period stays for the rerun.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 300"), "1;");
  // A receipt of the grouping settled: nothing is recalculated.
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", TnValor(987654)}, {"CODIGOEMPRESA", TnValor(1)},
                         {"CODIGOPERCALCULO", TnValor(300)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"SITUACAODEBITO", TnValor(2)}});
  auto& baixado = Tela();
  EXPECT_EQ(Rodar(baixado, {{"pCodigoPerCalculoAgrupador", "300"}}), kMsgRecibosBaixadosDissidio);
}

// A change of the company's size or regime inside the range is warned of;
// the run goes on.
TEST_P(CalculoMultiCompetTeste, AvisoDeAlteracaoDePorteOuGPS) {
  Ana(false);
  Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", TnValor(1)}, {"DATAOPCAO", Data("2025-02-10")},
                                {"PORTEEMP", TnValor(2)}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, {{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}}), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_NE(texto.find(std::string("[aviso] ") + kMsgAlteracoesPorteGPSMC + "\n  [aviso] " +
                       kMsgAlteracoesPorteGPSDetalheMC + "\n[ok] " + kMsgCalculadoPeriodos),
            std::string::npos)
      << texto;
}

// Integrations 4 and 5 calculate no grouping; a union filter keeps the
// other unions' rows; a period of a collective agreement stops the run
// before anything is deleted.
TEST_P(CalculoMultiCompetTeste, IntegracaoMensalSindicatosEDissidio) {
  Ana();
  // The monthly integrations need the payroll paid within its month.
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET PGTOFOLHAMENSALADTO = '1' WHERE CODIGOEMPRESA = 1");
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, {{"pTipoIntegracao", "4"}}), "");
  EXPECT_EQ(Itens(300), "");
  EXPECT_EQ(Itens(301), "1,100.00;70,9.00;5030,8.00;");
  EXPECT_EQ(tela.Mensagens().EmTexto().find(kMsgCalculadoAgrupadorMC), std::string::npos);
  // Union 3 only: Ana (union 1) keeps her rows of the periods.
  const std::string antes = Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                                   "AND CODIGOPERCALCULO IN (301, 302, 303)");
  auto& sindicato = Tela();
  ASSERT_EQ(Rodar(sindicato, {{"pCodigoPerCalculoAgrupador", "300"}, {"pFuncs", ""}, {"pSinds", "3"},
                              {"pTipoIntegracao", "4"}}),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                   "CODIGOPERCALCULO IN (301, 302, 303)"),
            antes);
  // The grouping flagged as an agreement's: nothing is deleted.
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = 1 WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOPERCALCULO = 301");
  auto& dissidio = Tela();
  ASSERT_EQ(Rodar(dissidio, {{"pCodigoPerCalculoAgrupador", "300"}, {"pTipoIntegracao", "4"},
                             {"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}}),
            "");
  EXPECT_NE(dissidio.Mensagens().EmTexto().find(std::string("[erro] ") + kMsgDissidioPresenteMC), std::string::npos)
      << dissidio.Mensagens().EmTexto();
  EXPECT_EQ(dissidio.Mensagens().EmTexto().find(kMsgCalculadoPeriodos), std::string::npos);
  EXPECT_EQ(Itens(301), "1,100.00;70,9.00;5030,8.00;");
}

// Saved variable entries of a month go into its new complementary period
// when asked, never into one that exists; "Cancelar" stops silently.
TEST_P(CalculoMultiCompetTeste, BackupDeEventosVariaveis) {
  Ana(false);
  const TnValoresPainel painel{{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}};
  auto& primeira = Tela();
  TnValoresPainel fevereiro = painel;
  fevereiro.emplace_back("pCompetIni", "02/2025");
  ASSERT_EQ(Rodar(primeira, fevereiro), "");
  ASSERT_EQ(Periodos(), "301,7,01/02/2025,62;302,7,01/03/2025,1;");
  for (const char* compet : {"2025-01-01", "2025-02-01"})
    Semear("EVENTOVARIAVELSALVO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTIPOCALC", TnValor(7)},
                                   {"COMPET", Data(compet)}, {"DATAPGTO", Data("2025-05-15")}, {"SEQ", TnValor(1)},
                                   {"CODIGOFUNCCONTR", TnValor(1)}, {"CODIGOEVENTO", TnValor(100)},
                                   {"REFEREVENTO", Decimal("0")}, {"VALOREVENTO", Decimal("50.00")},
                                   {"ORIGEMDADO", TnValor(2)}});
  const char* salvos = "SELECT COMPET FROM EVENTOVARIAVELSALVO WHERE CODIGOEMPRESA = 1 ORDER BY COMPET";
  // The lawsuit's grouping taken: "Cancelar" on the backup undoes the periods.
  auto& cancelar = Responder({"Sim", "Cancelar"});
  auto& cancelada = Tela();
  Preencher(cancelada, painel);
  EXPECT_FALSE(cancelada.Processar());
  EXPECT_EQ(cancelar.RespostasRestantes(), 0u);
  EXPECT_EQ(Periodos(), "301,7,01/02/2025,62;302,7,01/03/2025,1;");
  // The screen keeps the grouping it was given: only the backup is asked.
  auto& roteiro = Responder({"Sim"});
  ASSERT_EQ(Rodar(cancelada, painel), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgImportarBackupMC);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não", "Cancelar"}));
  EXPECT_EQ(Periodos(), "301,7,01/02/2025,62;302,7,01/03/2025,1;303,7,01/01/2025,61;");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO IN (301, 302, 303)"),
            "303,100,50.00;");
  EXPECT_EQ(Linhas(salvos), "01/02/2025;");
}

// A termination registered in a grouping's period (Daniel's, contract 51)
// is calculated again after the grouping, through the termination module;
// with a monthly integration it is not.
TEST_P(CalculoMultiCompetTeste, RescisoesDoAgrupadorCalculadasDeNovo) {
  Ana();
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const char* itens = "SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";
  ExecutarSQLDireto("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  ExecutarSQLDireto("UPDATE RESCISAO SET CODIGOPERCALCULO = 302 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  ASSERT_EQ(Linhas(itens), "0;");
  auto& outra = Tela();
  ASSERT_EQ(Rodar(outra, {{"pCodigoPerCalculoAgrupador", "300"}, {"pFuncs", "1;51"}}), "");
  EXPECT_NE(Linhas(itens), "0;") << outra.Mensagens().EmTexto();
  // The grouping turned into a monthly integration: no termination again.
  ExecutarSQLDireto("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET TIPOINTEGRACAO = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 300");
  auto& mensal = Tela();
  ASSERT_EQ(Rodar(mensal, {{"pCodigoPerCalculoAgrupador", "300"}, {"pFuncs", "1;51"}}), "");
  EXPECT_EQ(Linhas(itens), "0;");
  EXPECT_EQ(mensal.Mensagens().EmTexto().find(kMsgCalculadoAgrupadorMC), std::string::npos);
}

// The monthly separate integration paid in the first month reopens the
// range's closed eSocial competences (here February's), with a notice.
TEST_P(CalculoMultiCompetTeste, CompetenciasFechadasReabertas) {
  Ana(false);
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
      "VALUES (1, 990001, 1, :D, :H, 1, 1, 'S-1299', 3, 8, 2, 1)",
      {{"D", Data("2025-02-10")}, {"H", TnValor(TnDataHora::Agora())}});
  ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, "
                    "TRANSDCTFWEB) VALUES (1, 990001, :C, 1, '1')",
                    {{"C", Data("2025-02-01")}});
  auto& roteiro = Responder({"ok"});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, {{"pTipoIntegracao", "5"}, {"pDataHomolg", "10/12/2024"}, {"pDataPgto", "20/01/2025"},
                         {"pDataPgtoDiret", "20/01/2025"}, {"pTipoDctoCompl", "1"},
                         {"pConsiderarHistoricoSalario", ""}}),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgPeriodosReabertosMC) + "02/2025\r\n" + kMsgForamReabertosMC);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1298'"), "1;");
}

// The company GPS debts of the lawsuit's calculations are listed in a
// question: "Não" stops the run, "Sim" clears them under "Débitos Empresa".
TEST_P(CalculoMultiCompetTeste, DebitosGPSDoAgrupador) {
  Ana(false);
  const TnValoresPainel painel{{"pTipoDctoCompl", "1"}, {"pConsiderarHistoricoSalario", ""}};
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, painel), "");
  Semear("DEBITOGPS", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVEDEBITOGPS", TnValor(880001)},
                       {"CHAVEORIGEM", TnValor("RUV-GPS(EMP)-300")}});
  Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(301)},
                            {"CHAVEDEBITOGPS", TnValor(880001)}, {"COMPROCESSO", TnValor("1")}});
  TnValoresPainel doAgrupador = painel;
  doAgrupador.emplace_back("pCodigoPerCalculoAgrupador", "300");
  auto& nao = Responder({"Não"});
  ASSERT_EQ(Rodar(tela, doAgrupador), "");
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, std::string(kMsgPerguntaDebitoGPS) + "880001\r\n" + kMsgRealizarLimpezaImposto);
  EXPECT_EQ(tela.Mensagens().EmTexto().find(kMsgCalculadoPeriodos), std::string::npos);
  Responder({"Sim"});
  ASSERT_EQ(Rodar(tela, doAgrupador), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_NE(texto.find(std::string("[aviso] ") + kMsgDebitosEmpresa), std::string::npos) << texto;
  EXPECT_NE(texto.find(kMsgCalculadoPeriodos), std::string::npos) << texto;
}

TAVIREL_NOS_DOIS_MOTORES(CalculoMultiCompetTeste);

}  // namespace
}  // namespace nruvDPCalculoMultiCompet_U_test
}  // namespace corvane
