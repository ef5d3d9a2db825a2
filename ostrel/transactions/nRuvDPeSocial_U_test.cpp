#include "nRuvDPeSocial_U.h"
#include "neSocialTestsDataset_U.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvDPeSocial_U_test {

using namespace fw;

namespace {

using fw::TnData;

class RuvDPeSocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
  }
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
  // The monitor of the transmission service on or off (the system option
  // and the service switch together, as the process switches them), read again.
  void Monitor(bool ligado) {
    fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = :U",
                          {{"U", ligado ? 1 : 0}});
    fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE ESOCIALCFGSERVICO SET ATIVO = :A",
                          {{"A", std::string(ligado ? "1" : "0")}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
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
  fw::teste::TnClasseRetirada semSaneamento("TnDPPreDadosSaneamento");
  fw::teste::TnClasseRetirada semSaneamentoAntigo("TnDPPreDadosSaneamentoAntigo");
  fw::teste::TnClasseRetirada semGeracao("TnDPPreDadosGeracaoTransacao");
  fw::teste::TnClasseRetirada semGeracaoAntigo("TnDPPreDadosGeracaoTransacaoAntigo");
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
  bookkeeping::eSocialRuv(Contexto()).AtualizarEmpresas();
  auto& p = Tela(14);
  p.DefinirParametro("pTransacao", "999999");
  p.DefinirParametro("pMemo", "<eSocial/>");
  ASSERT_TRUE(p.Processar());
  EXPECT_EQ(p.Saida(), "<eSocial/>");
  EXPECT_EQ(Linhas(estado), antes);

  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = 1 WHERE CODIGOEMPRESA = 1");
  bookkeeping::eSocialRuv(Contexto()).AtualizarEmpresas();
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

// A processing return of the demonstration company's S-1000 lot, built to
// the service's layout, typed by hand after the lot was sent: the lot and
// its event get the statuses and the receipt the live query gives them; with
// the monitor, the per-event actions not in this installation are named.
TEST_P(RuvDPeSocialTeste, ProcessarRetornoDoLoteDemonstracao) {
  auto lote = fw::ExecutarSQL(Contexto().Conexao(),
                              "SELECT L.CODIGOESOCIALTRANSACAO, E.CODIGOESOCIALTRANSACAO, E.IDEVENTO FROM ESOCIALTRANSACAO L "
                              "JOIN ESOCIALTRANSACAO E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
                              "E.CODIGOESOCIALTRANSACAOLOTE = L.CODIGOESOCIALTRANSACAO "
                              "WHERE L.CODIGOEMPRESA = 1 AND L.OPERACAO = 6 AND L.EVENTOLOTE = 'S-1000'");
  ASSERT_FALSE(lote->Eof());
  const std::string codigoLote = lote->Fields(0).ComoString();
  const std::string codigoEvento = lote->Fields(1).ComoString();
  const std::string id = lote->Fields(2).ComoString();
  auto cfg = fw::ExecutarSQL(Contexto().Conexao(),
                             "SELECT TIPOINSC, INSCRFEDERAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
  const bookkeeping::TnInscricao empregador{cfg->Fields(0).Valor().ComoInteger(), cfg->Fields(1).ComoString()};
  const std::string estado = "SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO FROM ESOCIALTRANSACAO "
                             "WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO IN (" + codigoLote + ", " +
                             codigoEvento + ") ORDER BY OPERACAO DESC";
  const fw::TnParametros codigos{{"L", lote->Fields(0).Valor()}, {"E", lote->Fields(1).Valor()}};

  for (bool monitor : {false, true}) {
    SCOPED_TRACE(monitor ? "com o monitor" : "sem o monitor");
    fw::ExecutarSQLDireto(Contexto().Conexao(),
                          "UPDATE ESOCIALTRANSACAO SET STATUS = CASE WHEN OPERACAO = 6 THEN 4 ELSE 7 END, RECIBO = NULL "
                          "WHERE CODIGOESOCIALTRANSACAO IN (:L, :E)",
                          codigos);
    Monitor(monitor);
    const std::string recibo = monitor ? "1.2.0000000000000000098" : "1.2.0000000000000000099";
    const std::string retorno = bookkeeping::MontarRetornoProcessamentoLoteESocial(
        201, {{id, bookkeeping::MontarRetornoEventoESocial(empregador, 201, recibo, {}, "2024-05-06T07:08:09-03:00")}}, {});
    auto& p = Tela(14);
    p.DefinirParametro("pEvento", "S-1000");
    p.DefinirParametro("pTransacao", codigoLote);
    p.DefinirParametro("pMemo", retorno);
    ASSERT_TRUE(p.Processar());
    EXPECT_EQ(Linhas(estado), codigoLote + ",8,;" + codigoEvento + ",8," + recibo + ";");
    const bool acoesNomeadas =
        p.Saida().find("Ações por evento não executadas: a classe TnRuveSocialControleAcoesPorEvento não está "
                       "registrada nesta instalação.") != std::string::npos;
    EXPECT_EQ(acoesNomeadas, monitor) << p.Saida();
  }
}

// The check of the production-send block: production is reached only once
// its send address is configured.
TEST_P(RuvDPeSocialTeste, TestarBloqueioEnvioProducao) {
  const char* variavel = "TAVIREL_SERVICO_ESOCIAL_ENVIO_1";
  ::unsetenv(variavel);
  auto& bloqueado = Tela(15);
  ASSERT_TRUE(bloqueado.Processar());
  EXPECT_EQ(bloqueado.Saida().rfind("Envio para produção bloqueado: ", 0), 0u) << bloqueado.Saida();
  ::setenv(variavel, "https://producao.exemplo/ws", 1);
  auto& liberado = Tela(15);
  const bool ok = liberado.Processar();
  ::unsetenv(variavel);
  ASSERT_TRUE(ok);
  EXPECT_EQ(liberado.Saida().rfind("Envio para produção liberado: ", 0), 0u) << liberado.Saida();
}

// The payroll-routine diagnostic of its company and competence: per worker
// the GPS table that applies (the unit's, when the option splits the GPS by
// unit; the establishment's otherwise) and its two rates, between the times
// of start and end; nothing changes.
TEST_P(RuvDPeSocialTeste, DiagnosticoDasRotinasGPS) {
  using fw::TnDecimal;
  // The payroll's tables, declared by the payroll library.
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "GPS", "gps.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/calculation", "PERIODOCALCULO", "periods.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/calculation", "FUNCPERCALCULO", "results.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/histories", "FUNCLOCAL", "contract.tbl");
  Semear("EMPRESA", {{"CODIGOEMPRESA", 165}, {"NOMEEMPRESA", "Diagnóstico"}});
  Semear("ESTAB", {{"CODIGOEMPRESA", 165}, {"CODIGOESTAB", 1}});
  Semear("CFGESTABRUV", {{"CODIGOEMPRESA", 165}, {"CODIGOESTAB", 1}, {"CODIGOTABGPS", 3}});
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 165}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "01"}, {"CODIGOTABGPS", 4}});
  for (const auto& [tabela, dirAuton, empresa] : {std::tuple{3, "20", "20"}, std::tuple{4, "15", "22.5"}})
    Semear("GPS", {{"CODIGOEMPRESA", 165},
                   {"CODIGOTABGPS", tabela},
                   {"DATAINICIAL", TnData::DeAnoMesDia(2024, 1, 1)},
                   {"PERCDIRAUTON", TnDecimal::DeTexto(dirAuton)},
                   {"PERCPARTEEMP", TnDecimal::DeTexto(empresa)}});
  Semear("CFGEMPRESARUVOPCAO", {{"CODIGOEMPRESA", 165}, {"DATAOPCAO", TnData::DeAnoMesDia(2024, 1, 1)},
                                {"PORTEEMP", 3}, {"QUEBRAGPS", 0}});
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 165},
                            {"CODIGOPERCALCULO", 1},
                            {"CODIGOTIPOCALC", 1},
                            {"COMPET", TnData::DeAnoMesDia(2024, 7, 1)},
                            {"DATAINICIALFOLHA", TnData::DeAnoMesDia(2024, 7, 1)},
                            {"DATAFINALFOLHA", TnData::DeAnoMesDia(2024, 7, 31)}});
  for (int contrato : {1, 2}) {
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 165}, {"CODIGOFUNCCONTR", contrato}});
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 165}, {"CODIGOPERCALCULO", 1}, {"CODIGOFUNCCONTR", contrato}});
  }
  // Contract 1 works in unit 01 during July and moves to unit 02 later.
  for (const auto& [contrato, data, unidade] :
       {std::tuple{1, TnData::DeAnoMesDia(2024, 1, 1), "01"}, std::tuple{1, TnData::DeAnoMesDia(2024, 8, 1), "02"},
        std::tuple{2, TnData::DeAnoMesDia(2024, 1, 1), "02"}})
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 165},
                         {"CODIGOFUNCCONTR", contrato},
                         {"DATATRANSF", data},
                         {"CODIGOESTAB", 1},
                         {"CLASSIFORGAN", std::string(unidade)}});
  const char* linhas = "SELECT (SELECT COUNT(*) FROM FUNCLOCAL), (SELECT COUNT(*) FROM GPS) FROM EMPRESA "
                       "WHERE CODIGOEMPRESA = 165";
  const std::string antes = Linhas(linhas);

  auto corpo = [](const std::string& saida) {
    const std::regex moldura(R"(^Início: \d{17}\n([\s\S]*)\nFim: \d{17}$)");
    std::smatch m;
    return std::regex_match(saida, m, moldura) ? m[1].str() : "sem moldura: " + saida;
  };
  auto& porUnidade = Tela(16);
  ASSERT_TRUE(porUnidade.Processar());
  EXPECT_EQ(corpo(porUnidade.Saida()),
            "PegarPercGPSDirAuton:  15.0000\nPegarPercParteEmpresa: 22.5000\nPegarCodigoTabGPS:     4\n"
            "PegarPercGPSDirAuton:  20.0000\nPegarPercParteEmpresa: 20.0000\nPegarCodigoTabGPS:     3");

  fw::ExecutarSQLDireto(Contexto().Conexao(), "UPDATE CFGEMPRESARUVOPCAO SET QUEBRAGPS = 1 WHERE CODIGOEMPRESA = 165");
  auto& semUnidade = Tela(16);
  ASSERT_TRUE(semUnidade.Processar());
  EXPECT_EQ(corpo(semUnidade.Saida()),
            "PegarPercGPSDirAuton:  20.0000\nPegarPercParteEmpresa: 20.0000\nPegarCodigoTabGPS:     3\n"
            "PegarPercGPSDirAuton:  20.0000\nPegarPercParteEmpresa: 20.0000\nPegarCodigoTabGPS:     3");
  EXPECT_EQ(Linhas(linhas), antes);
}

// No event of this layer reads through the shared cursors: the cursor test
// passes over every one and writes nothing.
TEST_P(RuvDPeSocialTeste, TestarCursoresSemEventosDeCursor) {
  auto& p = Tela(10);
  p.DefinirParametro("pMemo", "texto anterior");
  ASSERT_TRUE(p.Processar());
  EXPECT_EQ(p.Saida(), "");
}

// In the web host the log is offered to the person through the session; no
// folder of the server is written.
TEST_P(RuvDPeSocialTeste, RetornoSQLOferecidoNaSessaoWeb) {
  fw::ModosHost(Contexto()).web = true;
  const auto pasta = std::filesystem::temp_directory_path() / ("tavirel-retorno-web-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::uint64_t antes = fw::ArquivosOferecidos(Contexto()).Contagem();
  auto& p = Tela(9);
  p.DefinirParametro("pPasta", pasta.string() + "/");
  const bool ok = p.Processar();
  fw::ModosHost(Contexto()).web = false;
  ASSERT_TRUE(ok);
  const auto oferecidos = fw::ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 1u);
  EXPECT_EQ(oferecidos[0].nome, "Retorno.SQL");
  fw::TnArquivoOferecido arquivo;
  ASSERT_TRUE(fw::ArquivosOferecidos(Contexto()).Buscar(oferecidos[0].id, arquivo));
  EXPECT_EQ(arquivo.conteudo, p.Saida() + "\r\n") << "the whole log, its last line ended too";
  EXPECT_FALSE(std::filesystem::exists(pasta / "Retorno.SQL"));
  std::filesystem::remove_all(pasta);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPeSocialTeste);

// The action exists only for internal use or with one of the installation's
// two switches, under the payroll's category when the payroll runs, else
// under the fiscal module's, else not at all.
TEST(RuvDPeSocialMenuTeste, OferecidoSoComAsChavesDaInstalacao) {
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo(contexto);
  struct Caso {
    const char* nome;
    bool fw::TnOpcoesHost::*chave;
    fw::TnModulos rodando;
    const char* categoria;  // nullptr: no action
  };
  const Caso casos[] = {
      {"sem chave", nullptr, {fw::kModuloFolha, fw::kModuloFiscal}, nullptr},
      {"uso interno", &fw::TnOpcoesHost::usoInterno, {fw::kModuloFolha, fw::kModuloFiscal}, "110 Arquivos\\115 eSocial"},
      {"data fixa", &fw::TnOpcoesHost::ehDataFixa, {fw::kModuloFiscal}, "90 Arquivos\\60 eSocial"},
      {"utilitários", &fw::TnOpcoesHost::usarDPeSocial, {fw::kModuloFolha}, "110 Arquivos\\115 eSocial"},
      {"nenhum dos módulos", &fw::TnOpcoesHost::usoInterno, {9}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fw::ModosHost(contexto).opcoes = {};
    if (c.chave) fw::ModosHost(contexto).opcoes.*c.chave = true;
    fw::TnActionList lista;
    TnRuvDPeSocial::GerarPrincAction(lista, {}, c.rodando);
    const fw::TnAction* acao = lista.FindAction("actTnRuvDPeSocial");
    if (!c.categoria) {
      EXPECT_EQ(acao, nullptr);
      continue;
    }
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Categoria(), c.categoria);
    EXPECT_EQ(acao->Caption(), "eSocial - Ambiente de Testes");
    EXPECT_EQ(acao->Ordem(), 10);
  }
}

}  // namespace
}  // namespace nRuvDPeSocial_U_test
}  // namespace ostrel
