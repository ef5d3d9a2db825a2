#include "nRuvDPDownloadXMLeSocialControle_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "nRuvDPDownloadXMLeSocialConcluidaIntervencao_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {
namespace nRuvDPDownloadXMLeSocialControle_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
using ::testing::HasSubstr;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

TnData D(const char* texto) { return *TnData::LerBR(texto); }

// The condition texts of the filter, and the bound form the cursors take.
TEST(FiltroPeriodoXml, CondicoesDoFiltro) {
  using S = TnStatusDownloadXMLeSocial;
  struct Caso {
    TPeriodo periodo;
    int empresa;
    S status;
    const char* texto;
  };
  const Caso casos[] = {
      {{}, 0, S::sTodos, ""},
      {{}, 0, S::sConcluido, "(DXML.STATUS IN(3, 4))"},
      {{}, 0, S::sVerificar, "(DXML.STATUS = 2)"},
      {{}, 7, S::sAgendado, "(DXML.CODIGOEMPRESA = 7) AND (DXML.STATUS = 0)"},
      {{D("01/01/2023"), D("31/01/2023")}, 7, S::sTodos,
       "(DXML.DATAFINAL >= '2023-01-01' AND DXML.DATAINICIAL <= '2023-01-31') AND (DXML.CODIGOEMPRESA = 7)"},
  };
  for (const Caso& c : casos) {
    TnRuvFiltroPeriodoXml filtro;
    filtro.Competencia(c.periodo).Empresa(c.empresa).Status(c.status);
    EXPECT_EQ(filtro.Filter(), c.texto);
  }
  TnRuvFiltroPeriodoXml filtro;
  filtro.Empresa(7).Status(S::sAgendado).Status(S::sVerificar, false);
  EXPECT_EQ(filtro.Filter(), "(DXML.CODIGOEMPRESA = 7)");
  EXPECT_EQ(filtro.Condicao().texto, "(DXML.CODIGOEMPRESA = :PEMPRESA)");
}

// The quick search: a period only with both dates; the status only when asked.
TEST(FiltroPeriodoXml, ControladorLeOPainel) {
  struct Caso {
    const char* empresa;
    const char* inicio;
    const char* fim;
    const char* status;
    bool comStatus;
    const char* texto;
  };
  const Caso casos[] = {
      {"", "01/01/2023", "", "4", true, ""},
      {"", "", "31/01/2023", "3", true, "(DXML.STATUS IN(3, 4))"},
      {"5", "01/01/2023", "31/01/2023", "1", false,
       "(DXML.DATAFINAL >= '2023-01-01' AND DXML.DATAINICIAL <= '2023-01-31') AND (DXML.CODIGOEMPRESA = 5)"},
      {"5", "", "", "0", true, "(DXML.CODIGOEMPRESA = 5) AND (DXML.STATUS = 0)"},
  };
  for (const Caso& c : casos) {
    TnpqPowerParam painel;
    painel.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer});
    painel.AddItem("pDataInicial", "Data Inicial", {TnTipoCampo::Date}, TnControleParam::Data);
    painel.AddItem("pDataFinal", "Data Final", {TnTipoCampo::Date}, TnControleParam::Data);
    painel.AddItem("pStatus", "Status", {TnTipoCampo::Integer});
    painel.SetControlValues("pCodigoEmpresa", c.empresa);
    painel.SetControlValues("pDataInicial", c.inicio);
    painel.SetControlValues("pDataFinal", c.fim);
    painel.SetControlValues("pStatus", c.status);
    EXPECT_EQ(TnRuvFiltroController(painel).Filtrar(c.comStatus), c.texto) << c.empresa << c.inicio << c.fim;
  }
}

TEST(ArquivoDownloadPeriodo, NomesNoDesktopENaNuvem) {
  const TPeriodo jan(D("01/01/2023"), D("31/01/2023")), fev(D("01/02/2023"), D("28/02/2023"));
  EXPECT_EQ(ArquivoDownloadPeriodo("/p", 7, jan, true), fs::path("/p/Empresa_7_01-01-2023--31-01-2023.zip"));
  EXPECT_EQ(ArquivoDownloadPeriodo("/p", 7, fev, true), fs::path("/p/Empresa_7_01-02-2023--28-02-2023.zip"));
  EXPECT_EQ(ArquivoDownloadPeriodo("/p", 7, jan, false), fs::path("/p/Empresa_7/01-01-2023--31-01-2023.zip"));
  EXPECT_EQ(ArquivoDownloadPeriodo("/p", 7, fev, false), fs::path("/p/Empresa_7/01-02-2023--28-02-2023.zip"));
}

// The service played by the loopback server: a token for the key, queues
// numbered from 10 whose periods get 100 + code, scripted queue states and
// archives served by period to the token only.
class DPDownloadXMLeSocialControleTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DOWNLOADXMLESOCIAL", "ESOCIALCFG"});
    // Two configurations of company 1: it is still counted once.
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})}, {"DATAINICIAL", TnValor(D("01/01/2018"))}});
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})}, {"DATAINICIAL", TnValor(D("01/01/2021"))}});
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{7})}, {"DATAINICIAL", TnValor(D("01/01/2018"))}});
    pasta_ = fs::path(::testing::TempDir()) / ("dlxml_" + std::to_string(::getpid()));
    fs::remove_all(pasta_);
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>((pasta_ / "servidor").string());
    std::ofstream(pasta_ / "ca.pem") << servidor_->CertificadoPEM();
    ::setenv(kConfigUrlFilaDownload, servidor_->Endereco("/api").c_str(), 1);
    ::setenv(kConfigChaveFilaDownload, "chave-instalacao", 1);
    ::setenv(kConfigCAFilaDownload, (pasta_ / "ca.pem").c_str(), 1);
    servidor_->Responder([this](const fw::teste::TnPedidoRecebidoTeste& p) { return ResponderServico(p); });
  }
  void TearDown() override {
    ::unsetenv(kConfigUrlFilaDownload);
    ::unsetenv(kConfigChaveFilaDownload);
    ::unsetenv(kConfigCAFilaDownload);
    servidor_.reset();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
    TnTesteModulo::TearDown();
  }

  fw::teste::TnRespostaTeste ResponderServico(const fw::teste::TnPedidoRecebidoTeste& p) {
    const auto json200 = [](const json& j) { return fw::teste::TnRespostaTeste{200, j.dump(), "application/json"}; };
    if (p.caminho == "/api/token")
      return json::parse(p.corpo).value("chave", "") == "chave-instalacao" ? json200({{"token", "tk-1"}})
                                                                            : fw::teste::TnRespostaTeste{401, ""};
    const auto auth = p.cabecalhos.find("authorization");
    if (auth == p.cabecalhos.end() || auth->second != "Bearer tk-1") return {401, ""};
    if (p.metodo == "POST" && p.caminho == "/api/filas") {
      const json corpo = json::parse(p.corpo);
      json periodos = json::array();
      for (const json& per : corpo["periodos"])
        periodos.push_back({{"codigo", per["codigo"]}, {"periodo", 100 + per["codigo"].get<int>()}});
      return json200({{"fila", proximaFila_++}, {"periodos", periodos}});
    }
    if (p.caminho.starts_with("/api/filas/")) {
      const auto estado = estadosFila_.find(p.caminho.substr(11));
      return json200(estado == estadosFila_.end() ? json{{"status", "processando"}} : estado->second);
    }
    if (p.caminho.starts_with("/api/arquivos/")) {
      const auto arquivo = arquivos_.find(p.caminho.substr(14));
      if (arquivo == arquivos_.end()) return {404, ""};
      return {200, arquivo->second, "application/zip"};
    }
    return {404, ""};
  }

  void Periodo(int empresa, int codigo, int status, const char* inicio, const char* fim, int fila = 0,
               int periodo = 0) {
    std::map<std::string, TnValor> colunas{{"CODIGO", TnValor(codigo)},
                                           {"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                                           {"STATUS", TnValor(status)},
                                           {"DATAINICIAL", TnValor(D(inicio))},
                                           {"DATAFINAL", TnValor(D(fim))},
                                           {"IMPORTADO", TnValor("0")}};
    if (fila) colunas["CODIGOFILA"] = TnValor(fila);
    if (periodo) colunas["CODIGOPERIODO"] = TnValor(periodo);
    Semear("DOWNLOADXMLESOCIAL", colunas);
  }
  TnRuvDPDownloadXMLeSocialControle& Tela(const char* status = "4") {
    auto& tela = Abrir<TnRuvDPDownloadXMLeSocialControle>("TnRuvDPDownloadXMLeSocialControle");
    tela.SetControlValues("pStatus", status);
    tela.Atualizar();
    return tela;
  }
  std::string Codigos(TnRuvDPDownloadXMLeSocialControle& tela) {
    std::string s;
    TnClientDataSet& ds = tela.Grade();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOEMPRESA").ComoString() + "/" + ds.FieldByName("CODIGO").ComoString() + ";";
    return s;
  }
  std::string Cartoes(TnRuvDPDownloadXMLeSocialControle& tela) {
    std::string s;
    for (const TnCartao& c : tela.Cartoes().Cartoes()) s += c.nome + "=" + c.valor + ";";
    return s;
  }
  std::string Status() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGO, STATUS FROM DOWNLOADXMLESOCIAL ORDER BY CODIGOEMPRESA, CODIGO");
  }
  std::vector<fw::teste::TnPedidoRecebidoTeste> PedidosA(const std::string& caminho) {
    std::vector<fw::teste::TnPedidoRecebidoTeste> r;
    for (const auto& p : servidor_->Pedidos())
      if (p.caminho.starts_with(caminho)) r.push_back(p);
    return r;
  }

  fs::path pasta_;
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
  int proximaFila_ = 10;
  std::map<std::string, json> estadosFila_;
  std::map<std::string, std::string> arquivos_;
};

TEST_P(DPDownloadXMLeSocialControleTeste, GradeECartoesPorStatus) {
  Periodo(1, 1, 0, "01/01/2023", "31/01/2023");
  Periodo(1, 2, 1, "01/02/2023", "28/02/2023");
  Periodo(1, 3, 2, "01/03/2023", "31/03/2023");
  Periodo(1, 4, 3, "01/04/2023", "30/04/2023");
  Periodo(1, 5, 4, "01/05/2023", "31/05/2023");
  Periodo(2, 1, 3, "01/01/2023", "31/01/2023");  // company 2 has no eSocial configuration
  struct Caso {
    const char* status;
    const char* codigos;
  };
  const Caso casos[] = {{"4", "1/1;1/2;1/3;1/4;1/5;2/1;"}, {"3", "1/4;1/5;2/1;"}, {"0", "1/1;"}, {"2", "1/3;"}};
  for (const Caso& c : casos) {
    auto& tela = Tela(c.status);
    EXPECT_EQ(Codigos(tela), c.codigos) << c.status;
    // The cards ignore the status searched and count only configured companies.
    EXPECT_EQ(Cartoes(tela), "Agendados=1;Processando=1;Verificar=1;Sucesso=2;");
  }
  auto& tela = Tela();
  tela.SetControlValues("pCodigoEmpresa", "2");
  tela.ExecutarAcao("ActFiltroSucesso");
  EXPECT_EQ(tela.GetControlValues("pStatus"), "3");
  EXPECT_EQ(Codigos(tela), "2/1;");
  EXPECT_EQ(Cartoes(tela), "Agendados=0;Processando=0;Verificar=0;Sucesso=0;");
  EXPECT_EQ(tela.ContarCards(""), "{}");  // on the desktop
}

// Nothing ticked: every listed scheduled period, one request per company;
// ticked rows in other statuses are not sent.
TEST_P(DPDownloadXMLeSocialControleTeste, EnviaOsAgendadosUmaRequisicaoPorEmpresa) {
  Periodo(1, 1, 0, "01/01/2023", "31/01/2023");
  Periodo(1, 2, 0, "01/02/2023", "28/02/2023");
  Periodo(1, 3, 2, "01/03/2023", "31/03/2023");
  Periodo(7, 1, 0, "01/01/2023", "31/01/2023");
  auto& tela = Tela();
  tela.ExecutarAcao("ActEnviarRegistroAPI");
  EXPECT_EQ(Status(), "1,1,1;1,2,1;1,3,2;7,1,1;");
  const auto filas = PedidosA("/api/filas");
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(json::parse(filas[0].corpo)["empresa"], 1);
  EXPECT_EQ(json::parse(filas[0].corpo)["periodos"].size(), 2u);
  EXPECT_EQ(json::parse(filas[1].corpo)["empresa"], 7);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGO, CODIGOFILA, CODIGOPERIODO FROM DOWNLOADXMLESOCIAL WHERE STATUS = 1 "
                   "ORDER BY CODIGOEMPRESA, CODIGO"),
            "1,1,10,101;1,2,10,102;7,1,11,101;");
  EXPECT_EQ(tela.Grade().Filter(), "");  // the selection filter is off again

  // Ticked: only the ticked rows of status 0 go.
  Periodo(1, 4, 0, "01/04/2023", "30/04/2023");
  Periodo(1, 5, 0, "01/05/2023", "31/05/2023");
  tela.Atualizar();
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {2, 3}, true);  // 1/3 (status 2) and 1/4
  tela.ExecutarAcao("ActEnviarRegistroAPI");
  EXPECT_EQ(Status(), "1,1,1;1,2,1;1,3,2;1,4,1;1,5,0;7,1,1;");
  EXPECT_EQ(PedidosA("/api/filas").size(), 3u);
}

TEST_P(DPDownloadXMLeSocialControleTeste, AtualizaAsFilasEmProcessamento) {
  Periodo(1, 1, 1, "01/01/2023", "31/01/2023", 10, 101);
  Periodo(1, 2, 1, "01/02/2023", "28/02/2023", 11, 102);
  Periodo(1, 3, 1, "01/03/2023", "31/03/2023", 12, 103);
  Periodo(1, 4, 0, "01/04/2023", "30/04/2023");
  estadosFila_["10"] = {{"status", "concluido"}};
  estadosFila_["11"] = {{"status", "erro"}, {"mensagem", "Certificado sem procuração"}};
  auto& tela = Tela();
  tela.ExecutarAcao("ActAtualizarRegistroAPI");
  EXPECT_EQ(Status(), "1,1,3;1,2,2;1,3,1;1,4,0;");
  EXPECT_EQ(Linhas("SELECT OBSERVACAO FROM DOWNLOADXMLESOCIAL WHERE CODIGO = 2"), "Certificado sem procuração;");
  EXPECT_EQ(Cartoes(tela), "Agendados=1;Processando=1;Verificar=1;Sucesso=1;");
}

TEST_P(DPDownloadXMLeSocialControleTeste, BaixaOsArquivosDosConcluidos) {
  Periodo(7, 1, 3, "01/01/2023", "31/01/2023", 10, 501);
  Periodo(7, 2, 3, "01/02/2023", "28/02/2023", 10, 502);
  Periodo(7, 3, 2, "01/03/2023", "31/03/2023", 10, 503);
  const std::string zip = GravarArquivoZip({{"evento.xml", "<eSocial/>"}});
  arquivos_["501"] = zip;
  arquivos_["502"] = zip;
  auto& tela = Tela();
  tela.SetPastaDownload(pasta_ / "escolhida");
  auto& roteiro = Responder();

  // A selection without a finished period writes nothing and says nothing.
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {2}, true);
  EXPECT_EQ(Erro([&] { tela.ExecutarAcao("ActDownload"); }), "");
  EXPECT_FALSE(fs::exists(pasta_ / "escolhida"));
  EXPECT_TRUE(PedidosA("/api/arquivos").empty());
  EXPECT_TRUE(roteiro.Mensagens().empty());

  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0, 1, 2}, true);
  tela.ExecutarAcao("ActDownload");
  EXPECT_EQ(LerArquivoZip(pasta_ / "escolhida/Empresa_7/01-01-2023--31-01-2023.zip").size(), 1u);
  EXPECT_EQ(LerArquivoZip(pasta_ / "escolhida/Empresa_7/01-02-2023--28-02-2023.zip").size(), 1u);
  EXPECT_EQ(tela.ArquivosBaixados().size(), 2u);
  std::vector<std::string> oferecidos;
  for (const TnArquivoOferecido& a : ArquivosOferecidos(Contexto()).Lista()) oferecidos.push_back(a.nome);
  EXPECT_THAT(oferecidos, ::testing::IsSupersetOf({"Empresa_7_01-01-2023--31-01-2023.zip",
                                                   "Empresa_7_01-02-2023--28-02-2023.zip"}));

  // A refused archive is removed and its period goes back to Verificar with the reason.
  arquivos_["501"] = "isto não é um zip";
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0}, true);
  tela.ExecutarAcao("ActDownload");
  EXPECT_FALSE(fs::exists(pasta_ / "escolhida/Empresa_7/01-01-2023--31-01-2023.zip"));
  EXPECT_THAT(Linhas("SELECT STATUS, OBSERVACAO FROM DOWNLOADXMLESOCIAL WHERE CODIGO = 1"), HasSubstr("2,Arquivo recusado"));

  // A failed download ends the action with the reason.
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {1}, true);
  arquivos_.erase("502");
  EXPECT_THAT(Erro([&] { tela.ExecutarAcao("ActDownload"); }),
              HasSubstr("Não foi possível efetuar o download do arquivo: HTTP 404"));
}

// On the web front end: the cloud's actions, the archives named for the
// cloud in the customer's folder, and the cards as a document.
TEST_P(DPDownloadXMLeSocialControleTeste, NaNuvemNomesDaNuvemECartoesEmDocumento) {
  Periodo(7, 1, 3, "01/01/2023", "31/01/2023", 10, 501);
  Periodo(7, 2, 3, "01/02/2023", "28/02/2023", 10, 502);
  Periodo(7, 3, 2, "01/03/2023", "31/03/2023", 10, 503);
  Periodo(7, 4, 0, "01/04/2023", "30/04/2023");
  arquivos_["501"] = arquivos_["502"] = GravarArquivoZip({{"evento.xml", "<eSocial/>"}});
  ModosHost(Contexto()).cloud = true;
  auto& tela = Tela();
  std::vector<std::string> ferramentas;
  for (const TnDescricaoFerramenta& f : tela.Ferramentas())
    if (!f.oculta) ferramentas.push_back(f.nome);
  // The cloud's own actions are the rows', by status; the toolbar keeps the two others.
  EXPECT_EQ(ferramentas, (std::vector<std::string>{"ActEnviarRegistroAPI", "ActAtualizarRegistroAPI"}));
  EXPECT_EQ(tela.AcoesDaLinha(TnRuvDPDownloadXMLeSocialControle::kGrade, 0),
            (std::vector<std::string>{"ActDownloadCloud"}));
  EXPECT_EQ(tela.AcoesDaLinha(TnRuvDPDownloadXMLeSocialControle::kGrade, 2),
            (std::vector<std::string>{"ActConcluirComIntervencaoCloud", "ActReprocessarConsultaCloud"}));
  EXPECT_EQ(tela.AcoesDaLinha(TnRuvDPDownloadXMLeSocialControle::kGrade, 3),
            (std::vector<std::string>{"ActConcluirComIntervencaoCloud"}));
  EXPECT_THROW(tela.ExecutarAcaoDaLinha(TnRuvDPDownloadXMLeSocialControle::kGrade, 3, "ActDownloadCloud"),
               std::invalid_argument);
  tela.ExecutarAcaoDaLinha(TnRuvDPDownloadXMLeSocialControle::kGrade, 1, "ActDownloadCloud");
  const fs::path pasta = PastaTemporariaAtual() / ("Perso_" + TnDMPersonalizacao::GetPersoCodigo());
  EXPECT_FALSE(fs::exists(pasta / "Empresa_7_01-01-2023--31-01-2023.zip"));  // that row alone
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0, 1}, true);
  tela.ExecutarFerramenta("ActDownloadCloud");
  EXPECT_EQ(LerArquivoZip(pasta / "Empresa_7_01-01-2023--31-01-2023.zip").size(), 1u);
  EXPECT_EQ(LerArquivoZip(pasta / "Empresa_7_01-02-2023--28-02-2023.zip").size(), 1u);
  EXPECT_EQ(json::parse(tela.ContarCards("")),
            (json{{"Agendados", "1"}, {"Processando", "0"}, {"Verificar", "1"}, {"Sucesso", "2"}}));
  ModosHost(Contexto()).cloud = false;
}

TEST_P(DPDownloadXMLeSocialControleTeste, ReprocessaSoOsAVerificar) {
  Periodo(1, 1, 2, "01/01/2023", "31/01/2023", 10, 101);
  Periodo(1, 2, 3, "01/02/2023", "28/02/2023", 10, 102);
  auto& tela = Tela();
  auto& roteiro = Responder();
  EXPECT_EQ(Erro([&] { tela.ExecutarAcao("ActReprocessarConsulta"); }), "");  // nothing ticked: told, nothing done
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, "Nenhum Registro Selecionado");
  EXPECT_EQ(Status(), "1,1,2;1,2,3;");
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0, 1}, true);
  tela.ExecutarAcao("ActReprocessarConsulta");
  EXPECT_EQ(Linhas("SELECT CODIGO, STATUS, CODIGOFILA FROM DOWNLOADXMLESOCIAL ORDER BY CODIGO"), "1,0,;2,3,10;");
}

// Without the service's address nothing is sent and the action says which service.
TEST_P(DPDownloadXMLeSocialControleTeste, SemEnderecoNadaEEnviado) {
  Periodo(1, 1, 0, "01/01/2023", "31/01/2023");
  ::unsetenv(kConfigUrlFilaDownload);
  auto& tela = Tela();
  EXPECT_THAT(Erro([&] { tela.ExecutarAcao("ActEnviarRegistroAPI"); }),
              HasSubstr("Fila de Download XML eSocial não configurado"));
  EXPECT_EQ(Status(), "1,1,0;");
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TEST_P(DPDownloadXMLeSocialControleTeste, ConclusaoComIntervencao) {
  Periodo(1, 1, 2, "01/01/2023", "31/01/2023");
  Periodo(1, 2, 0, "01/02/2023", "28/02/2023");
  Periodo(7, 1, 2, "01/02/2023", "28/02/2023");
  auto& roteiro = Responder();
  const auto concluir = [&](const std::string& empresas, const std::string& codigos, const std::string& nota) {
    auto& p = Abrir<TnRuvDPDownloadXMLeSocialConcluidaIntervencao>("TnRuvDPDownloadXMLeSocialConcluidaIntervencao");
    p.DefinirParametro("PEMPRESAORIGEM", empresas);
    p.DefinirParametro("PCODIGO", codigos);
    p.DefinirParametro("POBSERVACAO", nota);
    return Erro([&] { p.ExecutarProcesso(); });
  };
  std::string nota451;
  for (int i = 0; i < 451; ++i) nota451 += "ç";
  EXPECT_THAT(concluir("1", "1", nota451), HasSubstr("A observação excede 450 caracteres."));
  EXPECT_EQ(Status(), "1,1,2;1,2,0;7,1,2;");
  const std::string nota450 = nota451.substr(2);
  EXPECT_EQ(concluir("1;7", "1;1", nota450), "");
  EXPECT_EQ(Status(), "1,1,4;1,2,0;7,1,4;");
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, "Processo concluído");
  EXPECT_EQ(Linhas("SELECT OBSERVACAO FROM DOWNLOADXMLESOCIAL WHERE CODIGOEMPRESA = 7"),
            "Concluído com Intervenção: " + nota450 + ";");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DOWNLOADXMLESOCIAL WHERE DTHROBSERVACAO IS NOT NULL"), "2;");
}

// The screen hands the ticked periods to the conclusion, which the face opens
// for the note.
TEST_P(DPDownloadXMLeSocialControleTeste, TelaEntregaOsMarcadosAConclusao) {
  Periodo(1, 1, 2, "01/01/2023", "31/01/2023");
  Periodo(1, 2, 3, "01/02/2023", "28/02/2023");
  Periodo(7, 1, 0, "01/02/2023", "28/02/2023");
  auto& tela = Tela();
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0, 1, 2}, true);
  tela.ExecutarAcao("ActConcluirComIntervencao");
  auto pedido = RetirarPedidoProcesso(tela);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->action, "actTnRuvDPDownloadXMLeSocialConcluidaIntervencao");
  EXPECT_EQ(pedido->parametros,
            (std::vector<std::pair<std::string, std::string>>{{"PEMPRESAORIGEM", "1;1;7"}, {"PCODIGO", "1;2;1"}}));
  // The cloud's action takes only the periods scheduled or to be checked.
  tela.MarcarLinhas(TnRuvDPDownloadXMLeSocialControle::kGrade, {0, 1, 2}, true);
  tela.ExecutarAcao("ActConcluirComIntervencaoCloud");
  pedido = RetirarPedidoProcesso(tela);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->parametros,
            (std::vector<std::pair<std::string, std::string>>{{"PEMPRESAORIGEM", "1;7"}, {"PCODIGO", "1;1"}}));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(DPDownloadXMLeSocialControleTeste);

}  // namespace nRuvDPDownloadXMLeSocialControle_U_test
}  // namespace corvane
