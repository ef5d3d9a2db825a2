#include "nExclusaoPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvConstSqlPeriodoCalculo_U.h"
#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/bookkeeping/nGravarEventoS1200_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"

namespace corvane {
namespace nExclusaoPeriodoCalculo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;

namespace {

constexpr const char* kConfirmacao =
    "Atenção, todos os dados deste Período de Cálculo serão \"Excluídos\"! Deseja continuar?";

// The demo company as of May 2025 (its periods of March and April, the
// calculated March one paid before April's), plus the periods a case adds.
class ExclusaoPeriodoCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const char* t : {"FUNCPERCALCULO", "CALCULOEVENTO", "IMPOSTOCALCULO", "EVENTOVARIAVEL"})
      Conexao().Executar(std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2");
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2");
    SelecionarDemo();
  }

  TnRuvDMPeriodoCalculo& Modulo() { return Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo"); }

  void Periodo(int codigo, int tipo, const char* compet, const char* inicio, const char* fim, const char* pgto,
               int agrupador = 0, int tipoDcto = 0, int dissidio = 0) {
    std::map<std::string, TnValor> c{
        {"CODIGOEMPRESA", 1},     {"CODIGOPERCALCULO", codigo},       {"CODIGOTIPOCALC", tipo},
        {"COMPET", Data(compet)}, {"DATAINICIALFOLHA", Data(inicio)}, {"DATAFINALFOLHA", Data(fim)},
        {"DATAPGTO", Data(pgto)}, {"DATAPGTODIRET", Data(pgto)},      {"SEQ", 0}};
    if (agrupador) {
      c["CODIGOEMPRESAAGRUPADOR"] = 1;
      c["CODIGOPERCALCULOAGRUPADOR"] = agrupador;
    }
    if (tipoDcto) c["TIPODCTOCOMPL"] = tipoDcto;
    if (dissidio) c["CODIGOSINDDISSIDIOEMP"] = dissidio;
    Semear("PERIODOCALCULO", c);
  }
  void Rescisao(int contrato, int complementar, const char* data, int periodo = 0, int dissidio = 0) {
    std::map<std::string, TnValor> c{
        {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"COMPLEMENTAR", complementar}, {"DATARESC", Data(data)}};
    if (periodo) c["CODIGOPERCALCULO"] = periodo;
    if (dissidio) c["CODIGOSINDDISSIDIOEMP"] = dissidio;
    Semear("RESCISAO", c);
  }
  // A transaction of an eSocial event of the competence in the status.
  void Transacao(std::int64_t codigo, const char* evento, const char* compet, int status) {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, :T, 1, :D, :H, 1, 1, :E, 3, :S, 2, 1)",
        {{"T", codigo},
         {"D", Data(compet)},
         {"H", TnDataHora::DeComponentes(2025, 5, 10, 9, 0)},
         {"E", evento},
         {"S", status}});
    if (std::string(evento) == "S-1200")
      Conexao().Executar(
          "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) "
          "VALUES (1, :T, :C, '12345678909', 1)",
          {{"T", codigo}, {"C", Data(compet)}});
  }

  // Deletes the module's row of the period as a person does.
  std::string Excluir(TnRuvDMPeriodoCalculo& dm, int periodo) {
    if (!dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(periodo)}))
      return "linha não encontrada";
    return Erro(dm, [&] { dm.ExcluirPerguntando("Período de Cálculo"); });
  }
  std::string Existe(int periodo) {
    return Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                  std::to_string(periodo));
  }
  static std::vector<std::string> Perguntas(const TnInterlocutorRoteiro& r) {
    std::vector<std::string> v;
    for (const auto& p : r.Perguntas()) v.push_back(p.texto);
    return v;
  }
  static std::vector<std::string> Mensagens(const TnInterlocutorRoteiro& r) {
    std::vector<std::string> v;
    for (const auto& m : r.Mensagens()) v.push_back(m.texto);
    return v;
  }

  // What the calculation of April wrote, for the clean-up to remove.
  void CalcularAbril() {
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOPERCALCULO", 2},
                              {"CODIGOFUNCCONTR", 1},
                              {"GEROUTRANSACAOESOCIAL1200", "1"},
                              {"GEROUTRANSACAOESOCIAL1210", "1"}});
    Semear("CALCULOEVENTO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", 1}});
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"CODIGOFUNCCONTR", 1}, {"SEQ", 1}});
    Semear("HISTEVENTOFIXO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", 1}});
    Esvaziar({"PERIODOCALCULOPARCEVENTO", "PERIODOCALCULOPARC"});  // the demo's instalments of April, seeded here
    Semear("PERIODOCALCULOPARC", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"DATAPGTO", Data("07/05/2025")}});
    Semear("PERIODOCALCULOPARCEVENTO",
           {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"DATAPGTO", Data("07/05/2025")}, {"CODIGOEVENTO", 1}});
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", 1},
                           {"DATAVALE", Data("12/04/2025")},
                           {"SEQ", 9},
                           {"COMPET", Data("01/04/2025")},
                           {"TIPODESCONTO", 4},
                           {"VALORPARCELA", "100"},
                           {"VALORPAGO", "100"},
                           {"CODIGOPERCALCULO", 2}});
    Semear("FUNCCONTRINTERMHSCALC", {{"CODIGOEMPRESA", 1},
                                     {"CODIGOFUNCCONTR", 1},
                                     {"CODIGOCONVOCACAO", 1},
                                     {"COMPET", Data("01/04/2025")},
                                     {"CODIGOPERCALCULO", 2},
                                     {"STATUS", 2}});
    Semear("DEBITOFOLHA", {{"CODIGOEMPRESA", 1},
                           {"CHAVEDEBITOFOLHA", 9001},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOPERCALCULO", 2},
                           {"SITUACAODEBITO", 1}});
    for (const auto& [chave, origem] :
         std::vector<std::pair<int, const char*>>{{9001, "RUV-IRRF-1"}, {9002, "RUV-PIS-1"}, {9003, "X-RUV-IRRF"}})
      Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1},
                               {"CHAVEDEBITOFED", chave},
                               {"DATALCTOCTR", Data("01/04/2025")},
                               {"CHAVEORIGEM", origem}});
    Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1},
                             {"CHAVEDEBITOFED", 9004},
                             {"DATALCTOCTR", Data("01/04/2025")},
                             {"CODIGOIMPOSTO", 1000},
                             {"VARIACAOIMPOSTO", 10},
                             {"CHAVEORIGEM", "RUV-FGTS-1"}});
  }
  std::string RestosDeAbril() {
    std::string restos;
    for (const char* t : {"FUNCPERCALCULO", "CALCULOEVENTO", "IMPOSTOCALCULO", "HISTEVENTOFIXO", "PERIODOCALCULOPARC",
                          "PERIODOCALCULOPARCEVENTO", "VALEPARCELA", "FUNCCONTRINTERMHSCALC", "DEBITOFOLHA",
                          "EVENTOVARIAVEL", "PERIODOCALCULO"})
      restos += std::string(t) + "=" +
                Linhas(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
    return restos + "DEBITOFEDERAL=" +
           Linhas("SELECT CHAVEORIGEM FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 ORDER BY CHAVEDEBITOFED");
  }
};

// ---------------------------------------------------------------- the statements

TEST_P(ExclusaoPeriodoCalculoTeste, RescisoesDoPeriodoNasDuasMetades) {
  Periodo(40, 9, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025");
  Periodo(41, 7, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 40);
  Periodo(50, 21, "01/12/2025", "01/12/2025", "31/12/2025", "18/12/2025");
  Rescisao(1, 0, "10/12/2025");      // inside the 13th salary's dates
  Rescisao(2, 0, "15/11/2025", 41);  // recorded under the grouped period
  Rescisao(3, 0, "15/11/2025");      // in the dates but under no period
  const std::string sql = TnRuvConstSqlPeriodoCalculo::GetSelectRescisoesPeriodoCalculo();
  const auto linhas = [&](int periodo) {
    auto ds = Conexao().Abrir(sql + " ORDER BY 1", {{"pCodigoEmpresa", 1}, {"pCodigoPerCalculo", periodo}});
    std::string s;
    for (; !ds->Eof(); ds->Next()) s += ds->Fields(0).ComoString() + " " + ds->Fields(1).ComoString() + ";";
    return s;
  };
  EXPECT_EQ(linhas(50), "1 Ana Souza;");
  EXPECT_EQ(linhas(40), "2 Bruno Lima;");
  EXPECT_EQ(linhas(41), "");
  EXPECT_EQ(linhas(2), "");
}

// The shared payroll rules the deletion leans on, on rows the case writes.
TEST_P(ExclusaoPeriodoCalculoTeste, RegrasDaFolhaParaAExclusao) {
  TnDMConexao& c = Conexao();
  Periodo(31, 7, "01/04/2025", "01/04/2025", "30/04/2025", "10/05/2025");
  EXPECT_EQ(PegarPeriodoCalculoCompet(c, 1, Data("15/04/2025"), 2), 31);
  EXPECT_EQ(PegarPeriodoCalculoCompet(c, 1, Data("01/04/2025"), 31), 2);
  EXPECT_EQ(PegarPeriodoCalculoCompet(c, 1, Data("01/06/2025"), 2), 0);

  CalcularAbril();
  EXPECT_EQ(AtualizarStatusECalcPerCalculoVale(c, 1, 2), 1);
  EXPECT_EQ(Linhas("SELECT TIPODESCONTO, CODIGOPERCALCULO, VALORPAGO FROM VALEPARCELA WHERE CODIGOEMPRESA = 1 AND "
                   "DATAVALE = '2025-04-12'"),
            "1,,;");
  // Only the generated FGTS debt of the competence, tax 1000/10 and "RUV-".
  Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1},
                           {"CHAVEDEBITOFED", 9005},
                           {"DATALCTOCTR", Data("01/04/2025")},
                           {"CODIGOIMPOSTO", 1000},
                           {"VARIACAOIMPOSTO", 10},
                           {"CHAVEORIGEM", "MANUAL"}});
  Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1},
                           {"CHAVEDEBITOFED", 9006},
                           {"DATALCTOCTR", Data("01/03/2025")},
                           {"CODIGOIMPOSTO", 1000},
                           {"VARIACAOIMPOSTO", 10},
                           {"CHAVEORIGEM", "RUV-FGTS-0"}});
  EXPECT_EQ(TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSNormalCalculoPatronal(c, 1, Data("01/04/2025"), 1000, 10),
            1);
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL WHERE CODIGOIMPOSTO = 1000 ORDER BY 1"), "9005;9006;");

  c.Executar(PegarSQLLimparPeridoCalculoHistIntermitente(true), {{"CodigoEmpresa", 1}, {"CodigoPerCalculo", 2}});
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, STATUS FROM FUNCCONTRINTERMHSCALC WHERE CODIGOEMPRESA = 1"), ",1;");

  // The S-1200 of the competence: counted while it stands, sent once it went.
  EXPECT_TRUE(TnRuveSocialGravarEventoS1200::PegarEventoRemuneracaoCompetencia(c, 1, Data("01/04/2025"),
                                                                               "CODIGOESOCIALTRANSACAO")
                  .EhNulo());
  Transacao(880001, "S-1200", "01/04/2025", 0);
  EXPECT_EQ(TnRuveSocialGravarEventoS1200::PegarEventoRemuneracaoCompetencia(c, 1, Data("20/04/2025"),
                                                                             "CODIGOESOCIALTRANSACAO")
                .ComoString(),
            "880001");
  EXPECT_FALSE(TnRuveSocialGravarEventoS1200::RemuneracaoEnviadaCompetencia(c, 1, Data("01/04/2025"), 1));
  c.Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOESOCIALTRANSACAO = 880001");
  EXPECT_TRUE(TnRuveSocialGravarEventoS1200::RemuneracaoEnviadaCompetencia(c, 1, Data("01/04/2025"), 1));

  // The sent marks of the competence queued, then cleared by the block.
  TnRuveSocialMarcasS1210 s1210(c, "", TnData(), 0, true);
  s1210.AtualizarFuncPerCalculoEnviadaEsocial(1, Data("01/04/2025"), 0, "");
  EXPECT_EQ(Linhas("SELECT GEROUTRANSACAOESOCIAL1210 FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 2"), "1;");
  EXPECT_EQ(s1210.ExecutarComandoBloco(), 1);
  EXPECT_EQ(Linhas("SELECT GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM FUNCPERCALCULO WHERE "
                   "CODIGOPERCALCULO = 2"),
            "1,0;");
  EXPECT_THROW(s1210.AtualizarTerceiroPgtoEnviadaEsocial(1, Data("01/04/2025"), 0, "123"), std::invalid_argument);
}

// The variable entries of a deleted period wait in the backup; an older
// backup of the same entry gives way.
TEST_P(ExclusaoPeriodoCalculoTeste, SalvarEventosVariaveisMoveParaOBackup) {
  Semear("EVENTOVARIAVELSALVO", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOTIPOCALC", 1},
                                 {"COMPET", Data("01/04/2025")},
                                 {"DATAPGTO", Data("07/05/2025")},
                                 {"SEQ", 1},
                                 {"CODIGOFUNCCONTR", 2},
                                 {"CODIGOEVENTO", 100},
                                 {"VALOREVENTO", "1"}});
  EXPECT_EQ(SalvarEventosVariaveis(Conexao(), 1, 2, 1, Data("01/04/2025"), Data("07/05/2025")), 1);
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM EVENTOVARIAVELSALVO"),
            "1,2,100,180.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"), "0;");
}

TEST_P(ExclusaoPeriodoCalculoTeste, ReconfigurarDMAtualizaQuemLeOPeriodo) {
  auto& dm = Modulo();  // selects by the company only
  EXPECT_EQ(ReconfigurarDM("CODIGOEMPRESA"), 1);
  EXPECT_EQ(ReconfigurarDM("CODIGOPERCALCULO"), 0);
  dm.nClientDataSet().Edit();
  EXPECT_EQ(ReconfigurarDM("codigoempresa"), 0);  // a row in edit is left alone
  dm.Cancelar();
}

// ---------------------------------------------------------------- the checks and questions

TEST_P(ExclusaoPeriodoCalculoTeste, AgrupadorComRescisoesNosAgrupadosRecusa) {
  Periodo(40, 9, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025");
  Periodo(41, 7, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 40);
  Rescisao(2, 0, "15/11/2025", 41);
  auto& dm = Modulo();
  auto& roteiro = Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 40), kCancelado);
  EXPECT_EQ(Perguntas(roteiro), (std::vector<std::string>{kConfirmacao}));
  EXPECT_EQ(Mensagens(roteiro), (std::vector<std::string>{std::string(kMsgVinculadoRescisoes) + "\r\r2 Bruno Lima"}));
  EXPECT_EQ(Existe(40) + Existe(41), "1;1;");
}

// A 13th-salary period with terminations in its dates asks; a second attempt
// lists each worker once; "Sim" deletes.
TEST_P(ExclusaoPeriodoCalculoTeste, DecimoTerceiroComRescisoesPerguntaEExclui) {
  Periodo(50, 21, "01/12/2025", "01/12/2025", "31/12/2025", "18/12/2025");
  Rescisao(1, 0, "10/12/2025");
  Rescisao(1, 1, "20/12/2025");
  Rescisao(3, 0, "05/12/2025");
  auto& dm = Modulo();
  const std::string pergunta = std::string(kPergRescisoesNaCompetencia) + "1 Ana Souza\r3 Carla Ferreira";
  auto& roteiro = Responder({"Sim", "Não", "Sim", "Não", "Sim", "Sim"});
  EXPECT_EQ(Excluir(dm, 50), kCancelado);
  EXPECT_EQ(Excluir(dm, 50), kCancelado);
  EXPECT_EQ(Existe(50), "1;");
  EXPECT_EQ(Excluir(dm, 50), "");
  EXPECT_EQ(Perguntas(roteiro),
            (std::vector<std::string>{kConfirmacao, pergunta, kConfirmacao, pergunta, kConfirmacao, pergunta}));
  EXPECT_EQ(Existe(50), "0;");
}

TEST_P(ExclusaoPeriodoCalculoTeste, RecusasComSuasMensagens) {
  Periodo(40, 9, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025");
  Periodo(42, 7, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 40);
  Periodo(43, 7, "01/10/2025", "01/10/2025", "31/10/2025", "05/11/2025");
  Rescisao(3, 0, "15/10/2025", 43);
  auto& dm = Modulo();
  Responder({"Sim", "Sim", "Sim", "Sim"});
  EXPECT_EQ(Excluir(dm, 42), kMsgVinculadoAgrupador);
  EXPECT_EQ(Excluir(dm, 43), kMsgVinculadoRescisoes);
  // The income-tax debts of April linked to a credit refuse; a key only
  // holding the text is not the calculation's.
  for (const auto& [chave, origem] :
       std::vector<std::pair<int, const char*>>{{7001, "X-RUV-IRRF-1"}, {7002, "RUV-IRRF-2"}}) {
    Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1},
                             {"CHAVEDEBITOFED", chave},
                             {"DATALCTOCTR", Data("01/04/2025")},
                             {"CHAVEORIGEM", origem}});
    Semear("CREDITOFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFED", chave}, {"SEQ", 1}});
  }
  EXPECT_EQ(Excluir(dm, 2), kMsgCreditosVinculados);
  Conexao().Executar("DELETE FROM CREDITOFEDERAL WHERE CHAVEDEBITOFED = 7002");
  // A later calculated period.
  Periodo(44, 1, "01/05/2025", "01/05/2025", "31/05/2025", "06/06/2025");
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 44}, {"CODIGOFUNCCONTR", 1}});
  EXPECT_EQ(Excluir(dm, 2), kMsgPeriodosSuperioresCalculados);
  Conexao().Executar("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 44");
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 2), "");
  EXPECT_EQ(Existe(2), "0;");
}

TEST_P(ExclusaoPeriodoCalculoTeste, NaoNaPerguntaDoESocialNadaMuda) {
  Periodo(31, 7, "01/04/2025", "01/04/2025", "30/04/2025", "10/05/2025", 0, 2);
  CalcularAbril();
  Transacao(880001, "S-1200", "01/04/2025", 0);
  const std::string antes = RestosDeAbril();
  auto& dm = Modulo();
  auto& roteiro = Responder({"Sim", "Não"});
  EXPECT_EQ(Excluir(dm, 2), kCancelado);
  // April is paid in parts: the confirmation names its instalment page.
  EXPECT_EQ(Perguntas(roteiro),
            (std::vector<std::string>{std::string(kConfirmacao) + "\r\nSerão excluídos com ele: 1 registro(s) de "
                                                                 "Parcelamento.",
                                      kPergExcluirEventosESocial}));
  EXPECT_EQ(RestosDeAbril(), antes);
}

// ---------------------------------------------------------------- the clean-up

TEST_P(ExclusaoPeriodoCalculoTeste, AbrilExcluidoNaoDeixaNadaEOferecesSeusEventosDeVolta) {
  CalcularAbril();
  auto& dm = Modulo();
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 2), "");
  EXPECT_EQ(RestosDeAbril(),
            "FUNCPERCALCULO=0;CALCULOEVENTO=0;IMPOSTOCALCULO=0;HISTEVENTOFIXO=0;PERIODOCALCULOPARC=0;"
            "PERIODOCALCULOPARCEVENTO=0;VALEPARCELA=0;FUNCCONTRINTERMHSCALC=0;DEBITOFOLHA=0;EVENTOVARIAVEL=0;"
            "PERIODOCALCULO=0;DEBITOFEDERAL=X-RUV-IRRF;");
  EXPECT_EQ(Linhas("SELECT TIPODESCONTO FROM VALEPARCELA WHERE CODIGOEMPRESA = 1 AND DATAVALE = '2025-04-12'"), "1;");
  EXPECT_EQ(
      Linhas("SELECT CODIGOTIPOCALC, COMPET, DATAPGTO, SEQ, CODIGOFUNCCONTR, VALOREVENTO FROM EVENTOVARIAVELSALVO"),
      "1,01/04/2025,07/05/2025,1,2,180.00;");
  // The current row became the active period.
  EXPECT_EQ(Contexto().PegarValorExternalVar("gCodigoPerCalculo"), "1");

  // April created again takes its entries back.
  Responder({"Sim"});
  Digitar(dm, {{"CODIGOTIPOCALC", "1"}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(
      Linhas("SELECT CODIGOPERCALCULO, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"),
      "2,01/04/2025;");
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOFUNCCONTR, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 2"),
            "1,2,180.00;");
}

// The clean-up and the row's delete are one: when the row cannot be deleted
// (changed by someone else after it was read) nothing of the clean-up stays.
TEST_P(ExclusaoPeriodoCalculoTeste, FalhaNaExclusaoDaLinhaDesfazTudo) {
  CalcularAbril();
  const std::string antes = RestosDeAbril();
  auto& dm = Modulo();
  OutraConexao()->Executar("UPDATE PERIODOCALCULO SET SEQ = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 2), "Registro não encontrado ou alterado por outro usuário");
  EXPECT_EQ(RestosDeAbril(), antes);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOVARIAVELSALVO"), "0;");
}

// A collective-agreement period: its complementary terminations go, the
// normal ones lose the link, and the payroll debts of every grouped period go.
TEST_P(ExclusaoPeriodoCalculoTeste, DissidioRemoveComplementosEDebitosDeCadaAgrupado) {
  Periodo(40, 9, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 0, 3, 77);
  Periodo(41, 7, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 40, 3, 77);
  Periodo(42, 7, "01/11/2025", "01/11/2025", "30/11/2025", "05/12/2025", 40, 3, 77);
  Rescisao(1, 1, "10/01/2025", 0, 77);
  Rescisao(1, 2, "10/02/2025", 0, 77);
  Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", 1},
                                  {"CODIGOPERCALCULO", 40},
                                  {"PERIODOINICIAL", Data("01/01/2025")},
                                  {"PERIODOFINAL", Data("31/03/2025")}});
  for (int p : {41, 42})
    Semear("DEBITOFOLHA", {{"CODIGOEMPRESA", 1},
                           {"CHAVEDEBITOFOLHA", 9000 + p},
                           {"CODIGOFUNCCONTR", 1},
                           {"CODIGOPERCALCULO", p},
                           {"SITUACAODEBITO", 2}});
  auto& dm = Modulo();
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 40), "");
  EXPECT_EQ(Linhas("SELECT COMPLEMENTAR, CODIGOSINDDISSIDIOEMP FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR = 1 ORDER BY 1"),
            "1,;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFOLHA WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (41, 42)"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO >= 40"), "0;");
}

// A labour-claim complementary of a closed eSocial competence (its payment
// month) may go; once it is gone the competence's periodic events reopen.
TEST_P(ExclusaoPeriodoCalculoTeste, ReclamatoriaExcluidaReabreACompetencia) {
  Periodo(45, 7, "01/03/2025", "01/03/2025", "31/03/2025", "10/06/2025", 0, 3);
  Transacao(880002, "S-1299", "01/06/2025", 8);
  Conexao().Executar(
      "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
      "VALUES (1, 880002, :C, 1, '0')",
      {{"C", Data("01/06/2025")}});
  auto& dm = Modulo();
  // The demo's March remuneration went to eSocial: the alert, and the
  // question for the competence's other period, come first.
  auto& roteiro = Responder({"Sim", "Sim", "Sim"});
  EXPECT_EQ(Excluir(dm, 45), "");
  EXPECT_EQ(Perguntas(roteiro),
            (std::vector<std::string>{kConfirmacao, kPergExclusaoRemuneracaoEnviada, kPergExcluirEventosESocial}));
  EXPECT_EQ(Linhas("SELECT D.COMPET, T.STATUS FROM ESOCIALDADOSS1298 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = 1"),
            "01/06/2025,0;");
}

// The FGTS clearing runs for the period's payroll dates; a complementary
// with discount type 1 (difference of the payroll) skips it.
TEST_P(ExclusaoPeriodoCalculoTeste, LimpezaDoFGTSPeloTipoDoPeriodo) {
  Periodo(46, 7, "01/04/2025", "01/04/2025", "30/04/2025", "10/05/2025", 0, 1);
  const auto fgts = [&](int chave, const char* compet) {
    Semear("DEBITOFGTS", {{"CODIGOEMPRESA", 1},
                          {"CHAVEDEBITOFGTS", chave},
                          {"CODIGOESTAB", 1},
                          {"CODIGOIMPOSTO", 115},
                          {"VARIACAOIMPOSTO", 1},
                          {"DATALCTOCTR", Data(compet)},
                          {"VALORDEBITO", fw::teste::Dec("80")},
                          {"SITUACAODEBITO", 1},
                          {"CHAVEORIGEM", std::string("RUV-FGTS")}});
    Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", 1},
                              {"CODIGOFUNCCONTR", 1},
                              {"DATALCTOCTR", Data(compet)},
                              {"TIPOFGTS", 1},
                              {"SEQ", chave},
                              {"CHAVEDEBITOFGTS", chave}});
  };
  fgts(1, "01/04/2025");
  auto& dm = Modulo();
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 46), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTS WHERE CODIGOEMPRESA = 1"), "1;");
  Responder({"Sim"});
  EXPECT_EQ(Excluir(dm, 2), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTS WHERE CODIGOEMPRESA = 1"), "");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(ExclusaoPeriodoCalculoTeste);

}  // namespace nExclusaoPeriodoCalculo_U_test
}  // namespace corvane
