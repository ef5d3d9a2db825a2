/*
 * Checks which list rows each process and route may take, then runs the sending, polling and
 * portal update processes against scripted services. The filter test works on an in-memory dataset
 * alone. The process tests seed database rows, script the replies, call Processar and read back
 * the requests received, the rows and what was shown to the user. A recording strategy stands in
 * for the Integra Contador, so the order of the routes can be proved. Most scenarios depend on the
 * STATUS, CODIGOAPI and TIPOENVIOAPI that the rows hold before the run.
 */
#include "nRuvDPGuiaAutomatizadaRegistrosApiBase_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/guides/api/nRuvDPGuiaAutomatizadaAtualizarDadosKivApi_U.h"
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaBuscarRetornoApi_U.h"
#include "corvane/guides/api/nRuvDPGuiaAutomatizadaEnviarRegistrosApi_U.h"
#include "corvane/guides/api/nRuvIntegraContador_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U_test {

using namespace fw;
using corvane::teste::TnLinhaGuiaTeste;
namespace {

// A row of the list dataset with the columns the filters read.
struct TnLinhaFiltro {
  int apuracao;
  const char* enviou1299;
  // A null here leaves ENVIOU2099 null in the dataset, which the filter treats differently from
  // "Não": row 4 of the test below is sent without an R-2099, while row 3 is held back.
  const char* enviou2099;  // nullptr: no EFD-Reinf here
  const char* transDctf;
  const char* inicio;
  // A negative value leaves TIPOENVIOAPI null. In the expected views null and 0 behave alike: the
  // row has no route yet, so the polls of routes 1 and 3 both see it.
  int tipoEnvioApi;  // -1: none
  const char* observacao;
};

// Loads the rows into a list dataset, applies the filter of the process and route, and returns the
// codes of the rows still visible, in order, as "1;4;11;". An empty view gives an empty text.
std::string Filtrados(TnProcessoApiGuia processo, int rota, const std::vector<TnLinhaFiltro>& linhas) {
  auto ds = CriarDataSetListaGuia();
  int n = 0;
  for (const TnLinhaFiltro& l : linhas) {
    ds->Append();
    // The company code doubles as the row's number, counted from 1, so an expected text such as
    // "8;9;" points straight at the numbered rows of the table.
    ds->FieldByName("CODIGOEMPRESA").DefinirValor(++n);
    ds->FieldByName("TIPOAPURACAO").DefinirValor(l.apuracao);
    ds->FieldByName("ENVIOU1299").DefinirValor(std::string(l.enviou1299));
    if (l.enviou2099) ds->FieldByName("ENVIOU2099").DefinirValor(std::string(l.enviou2099));
    ds->FieldByName("TRANSDCTFWEB").DefinirValor(std::string(l.transDctf));
    ds->FieldByName("DIAINICIOCONSULTA").DefinirValor(std::string(l.inicio));
    if (l.tipoEnvioApi >= 0) ds->FieldByName("TIPOENVIOAPI").DefinirValor(l.tipoEnvioApi);
    ds->FieldByName("OBSERVACAO").DefinirValor(std::string(l.observacao));
    ds->Post();
  }
  // The filter gets a fixed day instead of today, so the start dates around it keep their meaning:
  // 2026-02-05 is already due and 2026-02-06 is not.
  ds->SetFilter(FiltroRotaGuia(processo, rota, *TnData::LerISO("2026-02-05")));
  ds->SetFiltered(true);
  std::string r;
  for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("CODIGOEMPRESA").ComoString() + ";";
  return r;
}

// The routes' views (no Integra Contador installed: route 2 takes none).
TEST(FiltroRotaGuia, VistasDeCadaRota) {
  const std::vector<TnLinhaFiltro> linhas = {
      {40, "Sim", "Sim", "Sim", "2026-02-05", 0, ""},             // 1: sent by route 1
      {40, "Sim", "Pendente", "Sim", "2026-02-05", 0, ""},        // 2: waits for the R-2099
      {40, "Sim", "Não", "Sim", "2026-02-05", 0, ""},             // 3: waits for the R-2099
      {41, "Sim", nullptr, "Sim", "2026-02-01", -1, ""},          // 4: no EFD-Reinf here
      {40, "Não", "Sim", "Sim", "2026-02-01", 0, ""},             // 5: no S-1299
      {40, "Sim", "Sim", "Não", "2026-02-01", 0, ""},             // 6: no DCTFWeb to transmit
      {40, "Sim", "Sim", "Sim", "2026-02-06", 0, ""},             // 7: not yet its day
      {42, "Sim", "Sim", "Sim", "2026-02-05", 0, ""},             // 8: FGTS Digital
      {43, "Não", nullptr, "Não", "2026-01-01", 3, "Enviando para o Kiv"},  // 9
      {40, "Sim", "Sim", "Sim", "2026-01-01", 2, "EnviandoParaKiv"},        // 10
      {40, "Sim", "Sim", "Sim", "2026-01-01", 1, ""},             // 11: route 1 already
  };
  // Row 1 starts on the day itself and passes, so the date limit is inclusive. Row 7 fails by one
  // day, rows 2 and 3 by their R-2099, row 5 by its S-1299 and row 6 by TRANSDCTFWEB. Row 11
  // passes because its type is already route 1.
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::Envio, 1, linhas), "1;4;11;");
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::Envio, 2, linhas), "");
  // Route 3 sends types 42 and 43. Row 9 passes with "Não" in both ENVIOU1299 and TRANSDCTFWEB, so
  // the closing conditions of route 1 do not apply here.
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::Envio, 3, linhas), "8;9;");
  // The poll ignores the closings and the start day, so rows 2, 3, 5, 6 and 7 come back. What
  // separates the routes is TIPOENVIOAPI: rows 9 (type 3) and 10 (type 2) are left out here, and
  // rows 10 and 11 in route 3 below.
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::Consulta, 1, linhas), "1;2;3;4;5;6;7;8;11;");
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::Consulta, 3, linhas), "1;2;3;4;5;6;7;8;9;");
  // Row 9 is picked by its type 3 and its observation. Row 10 also has an observation about the
  // portal, but its type belongs to route 2, which has an empty view without an installed
  // integration.
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::AtualizacaoKiv, 3, linhas), "9;");
  EXPECT_EQ(Filtrados(TnProcessoApiGuia::AtualizacaoKiv, 2, linhas), "");
  // Route 1 has no portal update, and asking for its filter is an error rather than an empty view.
  EXPECT_THROW(FiltroRotaGuia(TnProcessoApiGuia::AtualizacaoKiv, 1, TnData::Hoje()), std::invalid_argument);
}

// An installed Integra Contador whose strategy remembers what it was handed.
struct TnChamadaIntegraTeste {
  std::string operacao;
  // The rows visible at the call, each as competence/type, for example "12/2025/41;".
  std::string linhas;
  // How many service requests had been made when the strategy was called. Zero proves that it ran
  // ahead of the routes that use the services.
  std::size_t pedidosAntes;
};

// Each operation only notes its name and the rows it was given; nothing is sent and no row is
// changed. The list of calls and the services are held by reference, so both must outlive the
// strategy.
class TnIntegraTeste : public IInterfaceTipoIntegracaoGuiaAutomatizada {
 public:
  TnIntegraTeste(std::vector<TnChamadaIntegraTeste>& chamadas, const corvane::teste::TnServicosGuiaTeste& s)
      : chamadas_(chamadas), s_(s) {}
  // Must be called before any operation, because Anotar walks this dataset without checking the
  // pointer.
  IInterfaceTipoIntegracaoGuiaAutomatizada& SetDataSet(TnClientDataSet* ds) override {
    ds_ = ds;
    return *this;
  }
  IInterfaceTipoIntegracaoGuiaAutomatizada& SetarListaErros(std::vector<std::string>*) override { return *this; }
  IInterfaceTipoIntegracaoGuiaAutomatizada& EnviarRegistro() override { return Anotar("envio"); }
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarStatus() override { return Anotar("consulta"); }
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarDadosKiv() override { return Anotar("kiv"); }
  IInterfaceTipoIntegracaoGuiaAutomatizada& BaixarGuia(std::string_view) override { return Anotar("baixa"); }

 private:
  IInterfaceTipoIntegracaoGuiaAutomatizada& Anotar(const char* operacao) {
    std::string linhas;
    // Walks the dataset through its current filter, so the text shows exactly the view of the
    // route. The cursor is left at the end.
    for (ds_->First(); !ds_->Eof(); ds_->Next())
      linhas += ds_->FieldByName("Compet").ComoString() + "/" + ds_->FieldByName("TIPOAPURACAO").ComoString() + ";";
    chamadas_.push_back({operacao, linhas, s_.PedidosDeServico()});
    return *this;
  }
  std::vector<TnChamadaIntegraTeste>& chamadas_;
  const corvane::teste::TnServicosGuiaTeste& s_;
  TnClientDataSet* ds_ = nullptr;
};

// The demo's list (04/2025 DCTFWeb scheduled) with the services on the
// loopback server.
class ProcessosGuiasTeste : public fw::teste::TnTesteModulo {
 public:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // The base may skip the test, and a skip does not leave SetUp by itself. Returning here avoids
    // starting a server and emptying tables for a test that will not run.
    if (IsSkipped()) return;
    s_ = std::make_unique<corvane::teste::TnServicosGuiaTeste>("processos_guias");
    // The closings left by the demo data would decide which rows may be sent, so each test starts
    // with none and adds its own through Fechamentos.
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS1299", "ESOCIALDADOSR2099"});
  }
  void TearDown() override {
    // The registered factory captures locals of the test by reference. Replacing it with an empty
    // registration keeps a later test from calling into objects that are gone.
    RegistrarIntegraContador({});
    s_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // The competence's S-1299 processed (monthly; annual for 13), asking the
  // DCTFWeb; its R-2099 in `statusR2099` (0: none).
  void Fechamentos(const char* compet, int indApuracao, int statusR2099) {
    // Codes come from one counter shared by both events, so the S-1299 and the R-2099 of one call
    // get different transactions, such as 1 and 2, and each data row points to its own.
    const std::int64_t n = ++transacoes_;
    Transacao(n, "S-1299", 8);
    Semear("ESOCIALDADOSS1299", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(n)},
                                 {"COMPET", TnValor(fw::teste::Data(compet))},
                                 {"INDAPURACAO", TnValor(static_cast<std::int16_t>(indApuracao))},
                                 {"TRANSDCTFWEB", TnValor(std::string("1"))}});
    // With status 0 neither the transaction nor the R-2099 row exists, which differs from an
    // R-2099 that exists and is still pending.
    if (statusR2099 == 0) return;
    const std::int64_t r = ++transacoes_;
    Transacao(r, "R-2099", statusR2099);
    Semear("ESOCIALDADOSR2099", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(r)},
                                 {"COMPETENCIA", TnValor(fw::teste::Data(compet))}});
  }
  // Seeds the transaction header that holds the event's status; the S-1299 and R-2099 rows carry
  // only its code. The tests use 8 for processed and 1 for recorded but not processed.
  void Transacao(std::int64_t codigo, const char* evento, int status) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"EVENTO", TnValor(std::string(evento))},
                                {"STATUS", TnValor(static_cast<std::int16_t>(status))}});
  }
  // Adds one row to the guide list for company 1. A status of 0 makes it scheduled for sending.
  // DIAINICIOCONSULTA is stored as a small integer here, while the list dataset used by Filtrados
  // holds an ISO date under the same name.
  void LinhaLista(const char* compet, int tipoGuia, int apuracao, int status, const char* processaReinf = "1") {
    Semear("LISTAGUIAAUTOMATIZADA", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                     {"COMPET", TnValor(fw::teste::Data(compet))},
                                     {"TIPOGUIA", TnValor(static_cast<std::int16_t>(tipoGuia))},
                                     {"TIPOAPURACAO", TnValor(static_cast<std::int16_t>(apuracao))},
                                     {"STATUS", TnValor(static_cast<std::int16_t>(status))},
                                     {"PROCESSAREINF", TnValor(std::string(processaReinf))},
                                     {"DIAINICIOCONSULTA", TnValor(std::int16_t{5})},
                                     {"ARREDONDAMENTO", TnValor(fw::teste::Dec("5.00"))},
                                     {"ETAPAENVIO", TnValor(2)}});
  }
  std::string Procurador() {
    const std::string s = Linhas("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    // Linhas ends a row with ";", which is cut off so the value can go inside the JSON of a
    // scripted reply.
    return s.substr(0, s.size() - 1);
  }
  template <class T>
  T& Processo(const char* classe) {
    // Creates the process by its registered class name. The cast is to a reference, so a class of
    // another type throws std::bad_cast instead of giving a null pointer.
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe));
  }
  // Stays null when the test is skipped; resetting it in TearDown is harmless then.
  std::unique_ptr<corvane::teste::TnServicosGuiaTeste> s_;
  std::int64_t transacoes_ = 0;
};

TEST_P(ProcessosGuiasTeste, ClassesNoMenuComDireitoProprio) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    bool menu;
  };
  // The paths are compared as exact texts, so the space after the backslash in two of them is part
  // of the expected value. The last class shares the base's category but must not create a menu
  // entry.
  const Caso casos[] = {
      {"TnRuvDPGuiaAutomatizadaRegistrosApiBase", "00 Áreas de Trabalho\\03 Execução Guias Automatizadas",
       "Guias Automatizadas", true},
      {"TnRuvDPGuiaAutomatizadaEnviarRegistrosApi", "05 Utilitários\\10 Testar Envio Guias Automatizadas",
       "Guias Automatizadas", true},
      {"TnRuvDPGuiaAutomatizadaBuscarRetornoApi", "05 Utilitários\\ 05 Testar Atualização Guias Automatizadas",
       "Guias Automatizadas", true},
      {"TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi",
       "05 Utilitários\\ 15 Testar Atualizacao KIV Guias Automatizadas", "Guias Automatizadas", true},
      {"TnRuvDPGuiaAutomatizadaConcluidaIntervencao", "00 Áreas de Trabalho\\03 Execução Guias Automatizadas",
       "Guias Automatizadas Concluído com Intervenção", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    // Creation is checked as well as registration: a class that cannot be built, or that does not
    // derive from TnDMPowerParam, fails here.
    EXPECT_NO_THROW(Processo<report::TnDMPowerParam>(c.classe));
    const TnMetaClasse* meta = TnRegistroClasse::Processo().Encontrar(c.classe);
    ASSERT_NE(meta, nullptr);
    const TnFatosClasse* fatos = meta->Fatos();
    ASSERT_NE(fatos, nullptr);
    EXPECT_EQ(fatos->categoria.caminho, c.categoria);
    EXPECT_EQ(fatos->caption, c.caption);
    EXPECT_EQ(fatos->direito, TnDireitoClasse::Proprio);
    EXPECT_EQ(fatos->criarMenu, c.menu);
  }
}

// Nothing scheduled: no service is contacted at all.
TEST_P(ProcessosGuiasTeste, EnvioSemAgendadosNaoChamaServico) {
  // Moves each scheduled row out of status 0, which leaves the sending process with three empty
  // views. That counts as success.
  ExecutarSQLDireto("UPDATE LISTAGUIAAUTOMATIZADA SET STATUS = 3 WHERE STATUS = 0");
  auto& envio = Processo<TnRuvDPGuiaAutomatizadaEnviarRegistrosApi>("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi");
  EXPECT_TRUE(envio.Processar());
  EXPECT_TRUE(s_->a.servidor.Pedidos().empty());
}

// Route 2 first (the installed Integra Contador takes the 13th-salary
// DCTFWeb), then route 1 (the monthly one, at the guide service), then route
// 3 (the FGTS Digital row, at the automations service), each on its own
// view; the caller's field definitions are the ones used.
TEST_P(ProcessosGuiasTeste, EnvioPelasRotasNaOrdem) {
  std::vector<TnChamadaIntegraTeste> chamadas;
  // The condition returned here becomes the view of route 2: type 41 goes to the strategy, and
  // types 40 and 42 are left to the other routes.
  RegistrarIntegraContador({.criar = [&] { return std::make_shared<TnIntegraTeste>(chamadas, *s_); },
                            .condicao = [](std::string_view, int) { return std::string("TIPOAPURACAO = 41"); }});
  Fechamentos("01/04/2025", 1, 8);
  // Indicator 2 makes this the annual closing that belongs to the 13th salary. No R-2099 is seeded
  // for it, and its list row has PROCESSAREINF "0".
  Fechamentos("01/12/2025", 2, 0);
  LinhaLista("01/12/2025", 0, 41, 0, "0");
  LinhaLista("01/01/2026", 1, 42, 0);
  // The reply names its row by competence 04/2025, category 40 and the establishment's
  // registration. Its id 501 is expected as the CODIGOAPI of that row.
  s_->Roteiro("Transmissao/enviar-fila", R"({"sucesso":true,"dados":[{"id":501,"competencia":"04/2025","categoria":40,)"
                                         R"("procuradorPessoaJuridica":")" +
                                             Procurador() + R"("}]})");
  // The reply carries a request id and a queue id; the final query expects the request id, 800, in
  // CODIGOAPI.
  s_->Roteiro("fila/inserir", R"({"sucesso":true,"dados":{"requisicaoid":800,"fila":[{"id":801}]}})");
  auto& envio = Processo<TnRuvDPGuiaAutomatizadaEnviarRegistrosApi>("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi");
  const auto lista = CriarDataSetListaGuia();
  envio.ConfigurarDataset(*lista);
  EXPECT_TRUE(envio.Processar()) << envio.Mensagens().EmTexto();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].operacao, "envio");
  EXPECT_EQ(chamadas[0].linhas, "12/2025/41;");
  EXPECT_EQ(chamadas[0].pedidosAntes, 0u);
  std::vector<std::string> caminhos;
  for (const auto& p : s_->a.servidor.Pedidos()) caminhos.push_back(p.caminho);
  // The two paths are looked up by name and their positions compared, so the check holds wherever
  // they stand in the list. Both must be found first, or the comparison would say nothing about
  // order.
  const auto dctf = std::find(caminhos.begin(), caminhos.end(), "/api/Transmissao/enviar-fila");
  const auto fgts = std::find(caminhos.begin(), caminhos.end(), "/api/v1/fila/inserir");
  ASSERT_NE(dctf, caminhos.end());
  ASSERT_NE(fgts, caminhos.end());
  EXPECT_LT(dctf, fgts);
  EXPECT_EQ(s_->PedidosDeServico(), 2u);
  // The 12/2025 row is absent because the test strategy writes no CODIGOAPI. The other two move to
  // status 1 with the id from their reply and the number of their route, 1 and 3.
  EXPECT_EQ(Linhas("SELECT COMPET, TIPOAPURACAO, STATUS, CODIGOAPI, TIPOENVIOAPI FROM LISTAGUIAAUTOMATIZADA"
                   " WHERE STATUS = 1 AND CODIGOAPI IS NOT NULL ORDER BY COMPET"),
            "01/04/2025,40,1,501,1;01/01/2026,42,1,800,3;");
}

// A DCTFWeb whose R-2099 is recorded and not processed waits.
TEST_P(ProcessosGuiasTeste, EnvioEsperaOFechamentoPendente) {
  // The S-1299 is processed, but the R-2099 is left at status 1. The run still succeeds, sends
  // nothing and leaves the row at 0, so a later run can pick it up.
  Fechamentos("01/04/2025", 1, 1);
  auto& envio = Processo<TnRuvDPGuiaAutomatizadaEnviarRegistrosApi>("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi");
  EXPECT_TRUE(envio.Processar());
  EXPECT_TRUE(s_->PedidosDe("Transmissao/enviar-fila").empty());
  EXPECT_EQ(Linhas("SELECT STATUS FROM LISTAGUIAAUTOMATIZADA WHERE COMPET = '2025-04-01' AND TIPOAPURACAO = 40"), "0;");
}

// The job service: a false "sucesso" goes to the run's message tree as an
// error (no dialog), and the tree is shown.
TEST_P(ProcessosGuiasTeste, ServicoDeTarefasRecebeAFalhaNaArvore) {
  // Switches the host to job service mode before the process is created, which decides where the
  // failure is reported.
  ModosHost(Contexto()).executorVorn = true;
  auto& roteiro = Responder();
  LinhaLista("01/01/2026", 1, 42, 0);
  s_->Roteiro("fila/inserir", R"({"sucesso":false,"mensagens":["Certificado recusado","Tente depois"]})");
  auto& envio = Processo<TnRuvDPGuiaAutomatizadaEnviarRegistrosApi>("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi");
  // A refusal by the service does not make Processar return false; the error has to be read from
  // the message tree.
  EXPECT_TRUE(envio.Processar());
  EXPECT_TRUE(envio.Mensagens().TemErro());
  EXPECT_NE(envio.Mensagens().EmTexto().find("Erro na chamada da api: Certificado recusado"), std::string::npos)
      << envio.Mensagens().EmTexto();
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.ArvoresMostradas().size(), 1u);
  // The refused row keeps status 0 and so remains scheduled.
  EXPECT_EQ(Linhas("SELECT STATUS FROM LISTAGUIAAUTOMATIZADA WHERE COMPET = '2026-01-01'"), "0;");
}

// Outside the job service the tree is not shown and nothing is said at the
// end; the poll takes the Processando rows of each route.
TEST_P(ProcessosGuiasTeste, ConsultaPelasRotasSemMensagemFinal) {
  auto& roteiro = Responder();
  // The poll needs the id given by the service and the route that sent the row. Id 400 is the one
  // answered by the reply below, and type 1 puts the row in route 1.
  ExecutarSQLDireto("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 400, TIPOENVIOAPI = 1 WHERE STATUS = 1");
  s_->Roteiro("Transmissao/pegar-status-em-lote",
              R"({"sucesso":true,"dados":[{"id":400,"etapa":"Transmitida","status":"SUCESSO","mensagem":""}]})");
  auto& consulta = Processo<TnRuvDPGuiaAutomatizadaBuscarRetornoApi>("TnRuvDPGuiaAutomatizadaBuscarRetornoApi");
  EXPECT_TRUE(consulta.Processar());
  EXPECT_EQ(s_->PedidosDe("Transmissao/pegar-status-em-lote").size(), 1u);
  EXPECT_EQ(s_->PedidosDe("Transmissao/pegar-status-em-lote")[0].metodo, "GET");
  // A finished guide goes from status 1 to 3, and the observation is built from the stage and
  // status of the reply. The empty "mensagem" adds nothing to it.
  EXPECT_EQ(Linhas("SELECT STATUS, OBSERVACAO FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOAPI = 400"),
            "3,Etapa: Transmitida - Status: SUCESSO;");
  EXPECT_TRUE(roteiro.ArvoresMostradas().empty());
  EXPECT_TRUE(roteiro.Mensagens().empty());
}

// The portal update over the rows to check, FGTS Digital ones only here;
// its progress ends with its last text.
TEST_P(ProcessosGuiasTeste, AtualizacaoDoPortalComProgresso) {
  auto& roteiro = Responder();
  // The observation is what marks a row for the portal update, and type 3 gives it to route 3. The
  // id 812 lets the row be found again afterwards.
  ExecutarSQLDireto(
      "UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 812, TIPOENVIOAPI = 3, OBSERVACAO = 'Etapa: Enviando para o Kiv'"
      " WHERE STATUS = 2 AND TIPOAPURACAO = 42");
  s_->Roteiro("kiv/alterar-dados-kiv", R"({"sucesso":true,"dados":null})");
  auto& kiv = Processo<TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi>("TnRuvDPGuiaAutomatizadaAtualizarDadosKivApi");
  EXPECT_TRUE(kiv.Processar());
  EXPECT_EQ(s_->PedidosDe("kiv/alterar-dados-kiv").size(), 1u);
  // An accepted update takes the row from status 2 back to 1, even though the reply's "dados" is
  // null.
  EXPECT_EQ(Linhas("SELECT STATUS FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOAPI = 812"), "1;");
  ASSERT_FALSE(roteiro.TextosProgresso().empty());
  EXPECT_EQ(roteiro.TextosProgresso().back(), kMsgFinalizadoExecucaoKiv);
}

// The base's own entry runs no route; a process without field definitions
// is refused; a process destroyed drops the guide service's token.
TEST_P(ProcessosGuiasTeste, BaseRecusaELiberaOToken) {
  auto& base = Processo<TnRuvDPGuiaAutomatizadaRegistrosApiBase>("TnRuvDPGuiaAutomatizadaRegistrosApiBase");
  // The refusal names the sending class, so whoever runs the base entry learns which class to use.
  EXPECT_NE(Erro([&] { base.Executar(); }).find("TnRuvDPGuiaAutomatizadaEnviarRegistrosApi"), std::string::npos);
  TnClientDataSet vazio;
  base.ConfigurarDataset(vazio);
  // With an empty dataset the message changes, which shows that the field definitions are checked
  // before the route refusal.
  EXPECT_EQ(Erro([&] { base.Executar(); }), kMsgAtribuaDatasetGuias);

  // The instance is taken before the process is destroyed; getting a different one afterwards
  // proves that the old token was dropped. The reference base must not be used after DestruirDM.
  const auto antes = TnRuvSingletonTokenGuiaAutomatizada::GetInstance();
  InstanciasDM(Contexto()).DestruirDM(&base);
  EXPECT_NE(TnRuvSingletonTokenGuiaAutomatizada::GetInstance(), antes);
}

// Cases written with TEST_P run only when their suite is instantiated, so without this line the
// process tests above would not run. The plain filter test does not depend on it.
TAVIREL_NOS_DOIS_MOTORES(ProcessosGuiasTeste);

}  // namespace
}  // namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U_test
}  // namespace corvane
