#include "nRuvDPeSocial_U.h"
#include "neSocialTestsDataset_U.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {
namespace {

using fw::TnData;

class RuvDPeSocialTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDPeSocial& Tela(int operacao, const std::string& empresas = "1") {
    auto& p = Abrir<TnRuvDPeSocial>("TnRuvDPeSocial");
    p.DefinirParametro("pOperacao", std::to_string(operacao));
    p.DefinirParametro("pCompet", "01/2024");
    p.DefinirParametro("pEvento", " s-1000 ");
    p.DefinirParametro("pCodigoEmpresa", empresas);
    return p;
  }
  // A second company working in production, with two configuration rows.
  void SegundaEmpresa() {
    Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Segunda"}});
    for (int ano : {2020, 2023})
      Semear("ESOCIALCFG", {{"CODIGOEMPRESA", 2},
                            {"DATAINICIAL", TnData::DeAnoMesDia(ano, 1, 1)},
                            {"TIPOAMBIENTE", 1},
                            {"FASEAMENTO", 3},
                            {"BLOQUEIOESOCIAL", 1},
                            {"GEROUINICIAIS", "1"},
                            {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
  }
  std::string Configuracoes() {
    return Linhas("SELECT CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO FROM ESOCIALCFG ORDER BY 1, 2");
  }
};

// The reset of the government test base is recorded only when confirmed.
TEST_P(RuvDPeSocialTeste, ZerarBaseTestesSoConfirmado) {
  const char* zeradas = "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND OPERACAO = 99";
  EXPECT_EQ(Linhas(zeradas), "0;");
  auto& nao = Responder({"Não"});
  EXPECT_TRUE(Tela(4).Processar());
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto,
            "Esta operação vai zerar os dados na base de teste do eSocial e excluir todas as transações no "
            "Tavirel.\nVocê está certo disso?");
  EXPECT_EQ(Linhas(zeradas), "0;");

  Responder({"Sim"});
  EXPECT_TRUE(Tela(4).Processar());
  EXPECT_EQ(Linhas(zeradas), "1;");
}

// The discontinued operations answer their line; the memo is emptied first.
TEST_P(RuvDPeSocialTeste, OperacoesDescontinuadas) {
  const std::pair<int, const char*> casos[] = {{2, "Recurso descontinuado..."},
                                               {6, "Método GerarFieldsSql descontinuado..."},
                                               {8, "Método GerarXMLTransacoes descontinuado..."}};
  for (const auto& [operacao, linha] : casos) {
    auto& p = Tela(operacao);
    p.DefinirParametro("pMemo", "texto anterior");
    EXPECT_TRUE(p.Processar());
    EXPECT_EQ(p.Saida(), linha);
  }
}

// The event model's views: the fields of the event's root registry and its
// statement, for the event typed in any case; an unknown event is named.
TEST_P(RuvDPeSocialTeste, CamposESQLDoEvento) {
  auto& campos = Tela(1);
  ASSERT_TRUE(campos.Processar());
  EXPECT_EQ(campos.Saida().rfind("Campos Evento S-1000\n", 0), 0u) << campos.Saida();
  EXPECT_GT(campos.Saida().size(), std::string("Campos Evento S-1000\n").size());

  auto& sql = Tela(3);
  ASSERT_TRUE(sql.Processar());
  EXPECT_NE(sql.Saida().find("SELECT"), std::string::npos) << sql.Saida();

  auto& desconhecido = Tela(1);
  desconhecido.DefinirParametro("pEvento", "S-9999");
  try {
    desconhecido.Processar();
    FAIL() << "evento desconhecido";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Evento S-9999 não encontrado.");
  }
}

// Without the transmission service's processes the pre-data run ends with
// the registry's message and changes nothing.
TEST_P(RuvDPeSocialTeste, PreDadosSemOsProcessosDoServico) {
  const std::string antes = Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  try {
    Tela(7).Processar();
    FAIL() << "sem o serviço de transmissão";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("TnDPPreDadosSaneamento"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
}

// The switch to the test environment: the companies given, or all of them
// once the question is confirmed; each keeps one row, its earliest, dated
// 08/01/2017, in environment 2 and phase 1.
TEST_P(RuvDPeSocialTeste, LimparTransacoesEmProducao) {
  SegundaEmpresa();
  const std::string antes = Configuracoes();
  Responder({"Não"});
  EXPECT_TRUE(Tela(12, "").Processar());
  EXPECT_EQ(Configuracoes(), antes);

  auto& uma = Responder({"Sim"});
  EXPECT_TRUE(Tela(12, "2").Processar());
  ASSERT_EQ(uma.Perguntas().size(), 1u);
  EXPECT_NE(uma.Perguntas()[0].texto.find("das empresas 2"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, TIPOAMBIENTE, FASEAMENTO FROM ESOCIALCFG WHERE CODIGOEMPRESA = 2"),
            Linhas("SELECT CAST('2017-01-08' AS DATE), 2, 1 FROM EMPRESA WHERE CODIGOEMPRESA = 1"));
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, TIPOAMBIENTE, FASEAMENTO FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1"),
            Linhas("SELECT CAST('2024-01-01' AS DATE), 2, 1 FROM EMPRESA WHERE CODIGOEMPRESA = 1"));

  auto& todas = Responder({"Sim"});
  EXPECT_TRUE(Tela(12, "").Processar());
  EXPECT_NE(todas.Perguntas()[0].texto.find("de todas as empresas"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, COUNT(*) FROM ESOCIALCFG WHERE DATAINICIAL = '2017-01-08' AND "
                   "TIPOAMBIENTE = 2 AND FASEAMENTO = 1 GROUP BY CODIGOEMPRESA ORDER BY 1"),
            "1,1;2,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALCFG"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE TIPOAMBIENTE <> 2"), "0;");
}

// Preparing the demo company: its statements, the restart of its
// restricted-production data, the lines of what was done; the other
// company's production rows stay.
TEST_P(RuvDPeSocialTeste, PrepararAmbienteTestes) {
  SegundaEmpresa();
  const char* producao = "SELECT DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, GEROUINICIAIS FROM ESOCIALCFG "
                         "WHERE CODIGOEMPRESA = 2 ORDER BY 1";
  const std::string antes = Linhas(producao);
  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE ESOCIALCFG SET GEROUINICIAIS = '1', BLOQUEIOESOCIAL = 2 WHERE CODIGOEMPRESA = 1");
  Semear("ORDEMHISTORICOPREDADOS", {{"CODIGOEMPRESA", 1}, {"SEQHISTORICO", 1}, {"TABELAHISTORICO", "ESTAB"}});
  Semear("ORDEMHISTORICOPREDADOS", {{"CODIGOEMPRESA", 2}, {"SEQHISTORICO", 1}, {"TABELAHISTORICO", "ESTAB"}});
  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1'");
  const std::string periodos = Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1");

  auto& p = Tela(17, "1");
  p.DefinirParametro("pExcluirTransExist", "1");
  p.DefinirParametro("pEscrituracaoOuMonitor", "1");
  ASSERT_TRUE(p.Processar());
  const std::string saida = p.Saida();
  for (const char* linha : {"> Preparando ambiente de testes do eSocial...",
                            ">> Ambiente de testes do eSocial preparado com sucesso para a empresa 1...",
                            ">> Atualizando Campo USARMONITORTRANSMISSAOEVENTO=1 da tabela OPCAOSISTEMA...",
                            ">> Excluindo registros da tabela ESOCIALTRANSCAO...",
                            ">> Excluindo registros da tabela ORDEMHISTORICOPREDADOS...",
                            ">> Atualizando campo GEROUINICIAIS=0 na tabela ESOCIALCFG...",
                            ">> Atualizando campos GEROUTRANSACAOESOCIAL1200=0 e GEROUTRANSACAOESOCIAL1210=0 na "
                            "tabela FUNCPERCALCULO..."})
    EXPECT_NE(saida.find(linha), std::string::npos) << linha << "\n" << saida;

  EXPECT_EQ(Linhas("SELECT TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, GEROUINICIAIS FROM ESOCIALCFG "
                   "WHERE CODIGOEMPRESA = 1"),
            "2,1,1,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM ORDEMHISTORICOPREDADOS"), "2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND GEROUTRANSACAOESOCIAL1200 = '0' "
                   "AND GEROUTRANSACAOESOCIAL1210 = '0'"),
            periodos);
  EXPECT_EQ(Linhas("SELECT USARMONITORTRANSMISSAOEVENTO FROM OPCAOSISTEMA"), "1;");
  EXPECT_EQ(Linhas(producao), antes);

  // Existing transactions kept: the line says so.
  auto& q = Tela(17, "1");
  q.DefinirParametro("pExcluirTransExist", "0");
  q.DefinirParametro("pEscrituracaoOuMonitor", "0");
  ASSERT_TRUE(q.Processar());
  EXPECT_NE(q.Saida().find(">> Registros da tabela ESOCIALTRANSCAO mantidos..."), std::string::npos);
  EXPECT_EQ(q.Saida().find(">> Excluindo registros da tabela ESOCIALTRANSCAO..."), std::string::npos);
  EXPECT_EQ(Linhas("SELECT USARMONITORTRANSMISSAOEVENTO FROM OPCAOSISTEMA"), "0;");
}

// A lot return typed by hand: nothing happens for a blocked company; an
// unknown lot is refused and nothing changes.
TEST_P(RuvDPeSocialTeste, ProcessarRetornoDeEmpresaBloqueada) {
  const char* estado = "SELECT STATUS, COUNT(*) FROM ESOCIALTRANSACAO GROUP BY STATUS ORDER BY 1";
  const std::string antes = Linhas(estado);
  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = 2 WHERE CODIGOEMPRESA = 1");
  fw::eSocialRuv(Contexto()).AtualizarEmpresas();
  auto& p = Tela(14);
  p.DefinirParametro("pTransacao", "999999");
  p.DefinirParametro("pMemo", "<eSocial/>");
  ASSERT_TRUE(p.Processar());
  EXPECT_EQ(p.Saida(), "<eSocial/>");
  EXPECT_EQ(Linhas(estado), antes);

  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = 1 WHERE CODIGOEMPRESA = 1");
  fw::eSocialRuv(Contexto()).AtualizarEmpresas();
  auto& livre = Tela(14);
  livre.DefinirParametro("pTransacao", "999999");
  livre.DefinirParametro("pMemo", "<eSocial/>");
  EXPECT_ANY_THROW(livre.Processar());
  EXPECT_EQ(Linhas(estado), antes);
}

// The statement self-test changes nothing, logs with CR LF, and saves its
// log only into a folder that exists.
TEST_P(RuvDPeSocialTeste, TestarSQLEventosNaoAlteraNada) {
  const char* contagem = "SELECT (SELECT COUNT(*) FROM ESOCIALTRANSACAO), (SELECT COUNT(*) FROM ESOCIALCFG), "
                         "(SELECT COUNT(*) FROM ESTAB) FROM EMPRESA WHERE CODIGOEMPRESA = 1";
  const std::string antes = Linhas(contagem);
  const auto pasta = std::filesystem::temp_directory_path() / ("tavirel-retorno-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  auto& p = Tela(9);
  p.DefinirParametro("pPasta", pasta.string() + "/");
  ASSERT_TRUE(p.Processar());
  EXPECT_NE(p.Saida().find("---------------------------\r\n"), std::string::npos);
  EXPECT_NE(p.Saida().find("S-1000"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(pasta / "Retorno.SQL"));
  EXPECT_EQ(Linhas(contagem), antes);
  std::filesystem::remove_all(pasta);

  auto& semPasta = Tela(9);
  semPasta.DefinirParametro("pPasta", (pasta / "nao-existe").string() + "/");
  ASSERT_TRUE(semPasta.Processar());
  EXPECT_FALSE(semPasta.Saida().empty());
  EXPECT_FALSE(std::filesystem::exists(pasta / "nao-existe"));
}

// The values the self-test binds: the moment for the date names, and on
// PostgreSQL 0 for codes and a null date for the listed dates.
TEST_P(RuvDPeSocialTeste, ValoresDeTesteDosParametros) {
  const char* sql = "SELECT 1 FROM EMPRESA WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND :DATAADM IS NULL "
                    "AND :DATA IS NOT NULL AND :OUTRO = ''";
  const fw::TnParametros pg = TeSocialTestsDataset::ValoresDeTeste(sql, 3);
  EXPECT_EQ(pg.Procurar("PCODIGOEMPRESA")->valor.ComoInteger(), 0);
  EXPECT_TRUE(pg.Procurar("DATAADM")->valor.EhNulo());
  EXPECT_FALSE(pg.Procurar("DATA")->valor.EhNulo());
  EXPECT_EQ(pg.Procurar("OUTRO")->valor.ComoString(), "");
  const fw::TnParametros fb = TeSocialTestsDataset::ValoresDeTeste(sql, 0);
  EXPECT_EQ(fb.Procurar("PCODIGOEMPRESA")->valor.ComoString(), "");
  EXPECT_FALSE(fb.Procurar("DATA")->valor.EhNulo());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPeSocialTeste);

}  // namespace
}  // namespace ostrel
