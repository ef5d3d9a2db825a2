#include "nRuvOImpXMLCentralDownload_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "nRuvDMImpXMLCentralDownload_U.h"
#include "nRuvFiltroImpXMLCentralDownload_U.h"
#include "nRuvOImpXMLExecutar_U.h"
#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvOImpXMLCentralDownload_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace fw::teste;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TnData D(const char* texto) { return *TnData::LerBR(texto); }

std::string LerArquivo(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

struct TnObservadorTeste : iFiltroObservador {
  std::vector<std::string>* ordem;
  std::string nome;
  TCardsCentralDownload ultimo;
  TnObservadorTeste(std::vector<std::string>& o, std::string n) : ordem(&o), nome(std::move(n)) {}
  void AtualizarValoresCards(const TCardsCentralDownload& c) override {
    ordem->push_back(nome);
    ultimo = c;
  }
};

constexpr const char* kNsRetornoIds = "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0";
constexpr const char* kNsRetornoDownload = "http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0";

std::string Status(int cd) {
  return "<status><cdResposta>" + std::to_string(cd) + "</cdResposta><descResposta>" +
         (cd == 200 ? std::string("Sucesso") : std::string("Falha no servidor")) + "</descResposta></status>";
}

// The document inside a SOAP request (the eSocial element).
std::string DocumentoDoPedido(const std::string& corpo) {
  const auto de = corpo.find("<eSocial");
  const auto ate = corpo.rfind("</eSocial>");
  return de == std::string::npos || ate == std::string::npos ? std::string() : corpo.substr(de, ate + 10 - de);
}

// The government's services played by the loopback server: the employer's
// S-1200 identifiers of January 2023 are two events, nothing else has any;
// each download answers the ids asked for.
class CentralDownloadTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPXMLCENTRALDOWNLOAD"});
    pasta_ = fs::path(::testing::TempDir()) / ("central_" + std::to_string(::getpid()));
    fs::remove_all(pasta_);
    ::setenv("TAVIREL_CENTRAL_DOWNLOAD", (pasta_ / "arquivos").c_str(), 1);
    certificado_ = fw::teste::CriarCertificadoTeste((pasta_ / "empresa").string(), "senha-empresa");
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>((pasta_ / "servidor").string(), certificado_.pem);
    servidor_->Responder([this](const fw::teste::TnPedidoRecebidoTeste& p) { return Responder(p); });
  }
  void TearDown() override {
    ::unsetenv("TAVIREL_CENTRAL_DOWNLOAD");
    for (const std::string& v : variaveis_) ::unsetenv(v.c_str());
    servidor_.reset();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
    TnTesteModulo::TearDown();
  }

  fw::teste::TnRespostaTeste Responder(const fw::teste::TnPedidoRecebidoTeste& p) {
    if (falhar_) return {200, bookkeeping::teste::RespostaSOAPTeste("ConsultarIdentificadoresEventosEmpregador",
                                                        std::string("<eSocial xmlns=\"") + kNsRetornoIds +
                                                            "\"><retornoConsultaIdentificadoresEvts>" + Status(500) +
                                                            "</retornoConsultaIdentificadoresEvts></eSocial>",
                                                        true)};
    if (p.corpo.find("solicDownloadEvtsPorId") != std::string::npos) {
      std::string arquivos;
      for (std::size_t de = p.corpo.find("<id>"); de != std::string::npos; de = p.corpo.find("<id>", de + 1)) {
        const std::string id = p.corpo.substr(de + 4, p.corpo.find("</id>", de) - de - 4);
        arquivos += "<arquivo>" + Status(200) + "<evt><eSocial xmlns=\"urn:evento\"><evtRemun Id=\"" + id +
                    "\"/></eSocial></evt></arquivo>";
      }
      return {200, bookkeeping::teste::RespostaSOAPTeste("SolicitarDownloadEventosPorId",
                                            std::string("<eSocial xmlns=\"") + kNsRetornoDownload + "\"><download>" +
                                                Status(200) + "<retornoSolicDownloadEvts><arquivos>" + arquivos +
                                                "</arquivos></retornoSolicDownloadEvts></download></eSocial>",
                                            true)};
    }
    const bool empregador = p.corpo.find("consultaEvtsEmpregador") != std::string::npos;
    std::string ids;
    if (empregador && p.corpo.find("<tpEvt>S-1200</tpEvt><perApur>2023-01</perApur>") != std::string::npos)
      for (const char* id : {"ID1123456780000002023020110000000001", "ID1123456780000002023020110000000002"})
        ids += std::string("<identificadorEvt><id>") + id + "</id><nrRec>1.1.0000000000000000001</nrRec></identificadorEvt>";
    const std::string operacao = empregador ? "ConsultarIdentificadoresEventosEmpregador"
                                            : "ConsultarIdentificadoresEventosTrabalhador";
    return {200, bookkeeping::teste::RespostaSOAPTeste(operacao, std::string("<eSocial xmlns=\"") + kNsRetornoIds +
                                                        "\"><retornoConsultaIdentificadoresEvts>" + Status(200) +
                                                        "<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>" +
                                                        std::to_string(ids.empty() ? 0 : 2) +
                                                        "</qtdeTotEvtsConsulta>" +
                                                        (ids.empty() ? "" : "<identificadoresEvts>" + ids + "</identificadoresEvts>") +
                                                        "</retornoIdentificadoresEvts></retornoConsultaIdentificadoresEvts></eSocial>",
                                          true)};
  }

  // The company's own services, as an installation configures them for the loopback.
  void ConfigurarInstalacao() {
    TnControleCertificadoDigital::Registrar(Conexao(), 1, certificado_.pfx, certificado_.senha);
    std::ofstream(pasta_ / "ca.pem") << servidor_->CertificadoPEM();
    Definir(kConfigAutoridadesServicos, (pasta_ / "ca.pem").string());
    for (const TnServicoWeb s : {TnServicoWeb::ConsultarIdentificadoresEventos, TnServicoWeb::SolicitarDownloadEventos})
      for (int ambiente : {1, 2}) Definir(NomeConfiguracaoServico(s, ambiente), servidor_->Endereco("/servico"));
  }
  void Definir(const std::string& nome, const std::string& valor) {
    ::setenv(nome.c_str(), valor.c_str(), 1);
    variaveis_.push_back(nome);
  }

  std::string Agendar(int empresa, const char* inicio, const char* fim) {
    TnAviso avisos;
    const std::string erro = Erro([&] {
      TnRuvOImpXMLCentralDownload::New(false)
          ->InformarEmpresa(empresa)
          ->InformarDataInicial(D(inicio))
          ->InformarDataFinal(D(fim))
          ->InformarAviso(avisos)
          ->AgendarConsulta();
    });
    return avisos.ObterMensagensEmString("|") + (erro.empty() ? "" : " Recusado: " + erro);
  }
  std::string Situacao() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGO, STATUS FROM IMPXMLCENTRALDOWNLOAD ORDER BY CODIGOEMPRESA, CODIGO");
  }
  void Semear(int codigo, int status) {
    TnTesteModulo::Semear("IMPXMLCENTRALDOWNLOAD", {{"CODIGO", TnValor(codigo)},
                                                     {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                                     {"STATUS", TnValor(status)},
                                                     {"DATAINICIAL", TnValor(D("01/01/2023"))},
                                                     {"DATAFINAL", TnValor(D("31/01/2023"))}});
  }

  fs::path pasta_;
  fw::teste::TnCertificadoTeste certificado_;
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
  std::vector<std::string> variaveis_;
  bool falhar_ = false;
};

TEST_P(CentralDownloadTeste, AgendaUmaConsultaPorPeriodoERecusaDatas) {
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  EXPECT_THAT(Agendar(1, "01/01/2023", "31/01/2023"), HasSubstr("Consulta do período 01/01/2023 - 31/01/2023 agendada"));
  EXPECT_THAT(Agendar(1, "01/01/2023", "31/01/2023"), HasSubstr("já agendada"));
  EXPECT_THAT(Agendar(1, "07/01/2018", "31/01/2018"), HasSubstr("Recusado: A data inicial deve ser maior que 08/01/2018"));
  EXPECT_THAT(Agendar(1, "01/02/2023", "31/01/2023"), HasSubstr("Recusado: Período inválido"));
  EXPECT_THAT(Agendar(1, "01/02/2023", hoje.c_str()), HasSubstr("Recusado: A data final deve ser menor que (" + hoje + ")."));
  EXPECT_THAT(Agendar(0, "01/02/2023", "28/02/2023"), HasSubstr("Recusado: Informe a empresa da consulta."));
  EXPECT_EQ(Situacao(), "1,1,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLCENTRALDOWNLOAD WHERE NOMEESTAB IS NOT NULL"), "1;");
}

// Requested: the identifiers asked with signed requests of the official
// layouts; updated: the events downloaded and kept as the query's archive,
// which the importer's archive check reads.
TEST_P(CentralDownloadTeste, SolicitaEAtualizaContraOsServicos) {
  Agendar(1, "01/01/2023", "28/02/2023");
  const TnCertificadoDigital certificado = TnCertificadoDigital::DeArquivoPKCS12(certificado_.pfx, certificado_.senha);
  auto transporte = std::make_shared<TnTransporteHTTPS>(LerArquivo(certificado_.pfx), certificado_.senha);
  transporte->SetAutoridadesConfiaveis(servidor_->CertificadoPEM());
  TnEnderecosServicos enderecos;
  enderecos.Definir(TnServicoWeb::ConsultarIdentificadoresEventos, 2, servidor_->Endereco("/identificadores"));
  enderecos.Definir(TnServicoWeb::SolicitarDownloadEventos, 2, servidor_->Endereco("/download"));
  auto ws = std::make_shared<TnWebServiceeSocial>(*transporte, enderecos, 2);
  auto assinador = std::make_shared<TnAssinaXMLeSocial>(certificado);
  const auto servicos = [&](int) { return TnServicosCentralDownload{ws, assinador}; };

  auto dados = Conexao().Abrir("SELECT CAST(0 AS SMALLINT) SELECIONADO, T.* FROM IMPXMLCENTRALDOWNLOAD T");
  TnAviso avisos;
  TnRuvOImpXMLCentralDownload::New(false)->AssociarDataSet(*dados)->InformarAviso(avisos)->InformarServicos(servicos)
      ->SolicitarDownloads();
  EXPECT_EQ(Situacao(), "1,1,1;");
  EXPECT_THAT(Linhas("SELECT OBSERVACAO FROM IMPXMLCENTRALDOWNLOAD"), HasSubstr("2 eventos encontrados"));
  const auto pedidos = servidor_->Pedidos();
  ASSERT_GE(pedidos.size(), 4u);  // two event kinds in each of the two months, then the workers
  for (const auto& p : pedidos) {
    const std::string documento = DocumentoDoPedido(p.corpo);
    EXPECT_TRUE(XmlComAssinatura(documento));
    EXPECT_NO_THROW(ValidarXMLEvento(Contexto(), documento)) << documento;
  }

  dados = Conexao().Abrir("SELECT CAST(0 AS SMALLINT) SELECIONADO, T.* FROM IMPXMLCENTRALDOWNLOAD T");
  TnRuvOImpXMLCentralDownload::New(false)->AssociarDataSet(*dados)->InformarAviso(avisos)->InformarServicos(servicos)
      ->AtualizarSituacao();
  EXPECT_EQ(Situacao(), "1,1,3;");
  const auto baixar = servidor_->Pedidos().back();
  EXPECT_NO_THROW(ValidarXMLEvento(Contexto(), DocumentoDoPedido(baixar.corpo)));
  const auto entradas = LerArquivoZip(ArquivoConsultaCentralDownload(1, 1));
  ASSERT_EQ(entradas.size(), 1u);
  EXPECT_THAT(entradas[0].conteudo, HasSubstr("ID1123456780000002023020110000000002"));
  // The importer takes the finished query's archive (its made-up events are refused, but read).
  TnAviso daImportacao;
  TnRuvOImpXMLExecutar importador(Conexao());
  importador.SetCodigoEmpresa(1)->SetOrigem(kOrigemCentralDownload)->SetAvisos(daImportacao)->Executar();
  EXPECT_THAT(daImportacao.ObterMensagensEmString("|"), HasSubstr("Arquivos lidos: 1."));

  // A service that fails leaves the query to be checked, with its message.
  Semear(2, 0);
  falhar_ = true;
  dados = Conexao().Abrir("SELECT CAST(0 AS SMALLINT) SELECIONADO, T.* FROM IMPXMLCENTRALDOWNLOAD T");
  TnRuvOImpXMLCentralDownload::New(false)->AssociarDataSet(*dados)->InformarAviso(avisos)->InformarServicos(servicos)
      ->SolicitarDownloads();
  EXPECT_EQ(Situacao(), "1,1,3;1,2,2;");
  EXPECT_THAT(Linhas("SELECT OBSERVACAO FROM IMPXMLCENTRALDOWNLOAD WHERE CODIGO = 2"), HasSubstr("500 - Falha no servidor"));
}

TEST_P(CentralDownloadTeste, CartoesContamENotificamNaOrdem) {
  int codigo = 0;
  for (int status : {0, 0, 1, 2, 3, 4, 5}) Semear(++codigo, status);
  std::vector<std::string> ordem;
  TnObservadorTeste a(ordem, "a"), b(ordem, "b"), c(ordem, "c");
  TnRuvFiltroImpXMLCentralDownload assunto;
  assunto.AdicionarObservador(b);
  assunto.AdicionarObservador(a);
  assunto.AdicionarObservador(c);
  assunto.RemoverObservador(c);
  assunto.Executar();
  EXPECT_EQ(ordem, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(a.ultimo.AAgendados, 2);
  EXPECT_EQ(a.ultimo.AProcessando, 1);
  EXPECT_EQ(a.ultimo.AVerificar, 1);
  EXPECT_EQ(a.ultimo.ASucessos, 2);  // 3 and 4; the query in 5 is on no card
}

// Each card enables exactly its operations; NOVA CONSULTA on the module only with Agendados.
TEST_P(CentralDownloadTeste, CadaCartaoHabilitaSuasAcoes) {
  Semear(1, 0);
  Semear(2, 3);
  Semear(3, 4);
  SelecionarDemo();
  auto& dm = Abrir<TnRuvDMImpXMLCentralDownload>("TnRuvDMImpXMLCentralDownload");
  auto& tela = Abrir<TnRuvDPImpXMLCentralDownload>("TnRuvDPImpXMLCentralDownload");
  EXPECT_EQ(tela.Cartoes().Valor("Sucesso"), "2");
  EXPECT_EQ(dm.Cartoes().Valor("Agendados"), "1");
  struct Caso {
    const char* cartao;
    std::vector<std::string> habilitadas;
  };
  const Caso casos[] = {
      {"ActFiltroAgendados", {"ActProcessarDados"}},
      {"ActFiltroProcessando", {"ActAtualizarStatus"}},
      {"ActFiltroVerificar", {"ActSucessoComInterv", "ActReprocessarConsultas"}},
      {"ActFiltroSucessos", {"ActBaixarXML"}},
  };
  for (const Caso& c : casos) {
    dm.ExecutarAcao(c.cartao);
    tela.ExecutarAcao(c.cartao);
    std::vector<std::string> doModulo, daTela;
    for (const central_download::TnAcaoOperacao& a : central_download::kAcoes)
      if (AcaoDoModulo(dm, a.nome).Enabled()) doModulo.push_back(a.nome);
    for (const TnDescricaoFerramenta& f : tela.Ferramentas())
      if (!f.oculta && f.nome != central_download::kNovaConsulta) daTela.push_back(f.nome);
    EXPECT_EQ(doModulo, c.habilitadas) << c.cartao;
    EXPECT_EQ(daTela, c.habilitadas) << c.cartao;
    EXPECT_EQ(AcaoDoModulo(dm, central_download::kNovaConsulta).Enabled(), std::string(c.cartao) == "ActFiltroAgendados");
  }
  // The success card lists both success statuses.
  EXPECT_EQ(tela.Grade().RecordCount(), 2);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
}

// As the HTTP server executable the module's cards switch the actions only;
// the rows are the front end's.
TEST_P(CentralDownloadTeste, NoServidorHttpOsCartoesSoHabilitam) {
  Semear(1, 0);
  Semear(2, 3);
  ModosHost(Contexto()).httpExe = true;
  SelecionarDemo();
  auto& dm = Abrir<TnRuvDMImpXMLCentralDownload>("TnRuvDMImpXMLCentralDownload");
  dm.ExecutarAcao("ActFiltroSucessos");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);
  EXPECT_TRUE(AcaoDoModulo(dm, "ActBaixarXML").Enabled());
  EXPECT_FALSE(AcaoDoModulo(dm, "ActProcessarDados").Enabled());
  EXPECT_FALSE(AcaoDoModulo(dm, "ActNovaConsulta").Enabled());
  ModosHost(Contexto()).httpExe = false;
}

TEST_P(CentralDownloadTeste, ExecutorPrimeiraGeracaoSemAgendadosNaoDizNada) {
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "0");
  Esvaziar({"DOWNLOADXMLESOCIAL"});
  auto& runner = Abrir<TnDMPowerParam>("TnRuvDPExecutaDownloadXmlEsocial");
  EXPECT_EQ(Erro([&] { runner.ExecutarProcesso(); }), "");
  EXPECT_EQ(runner.Mensagens().EmTexto(), "");
  EXPECT_TRUE(servidor_->Pedidos().empty());

  // A step that fails is recorded and the next one runs.
  TnTesteModulo::Semear("DOWNLOADXMLESOCIAL", {{"CODIGO", TnValor(1)},
                                               {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                               {"STATUS", TnValor(0)},
                                               {"DATAINICIAL", TnValor(D("01/01/2023"))},
                                               {"DATAFINAL", TnValor(D("31/01/2023"))},
                                               {"IMPORTADO", TnValor("0")}});
  EXPECT_EQ(Erro([&] { runner.ExecutarProcesso(); }), "");
  EXPECT_THAT(runner.Mensagens().EmTexto(), HasSubstr("Erro ao enviar registros para a API: Endereço do serviço"));
  EXPECT_THAT(runner.Mensagens().EmTexto(), ::testing::Not(HasSubstr("Erro ao atualizar")));
}

TEST_P(CentralDownloadTeste, ExecutorNovaGeracaoSolicitaEAtualizaTodas) {
  ConfigurarInstalacao();
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "1");
  Agendar(1, "01/01/2023", "31/01/2023");
  auto& runner = Abrir<TnDMPowerParam>("TnRuvDPExecutaDownloadXmlEsocial");
  EXPECT_EQ(Erro([&] { runner.ExecutarProcesso(); }), "");
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "0");
  EXPECT_EQ(Situacao(), "1,1,3;");
  EXPECT_THAT(runner.Mensagens().EmTexto(), HasSubstr("Consulta 1 concluída: 2 eventos."));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(CentralDownloadTeste);

}  // namespace nRuvOImpXMLCentralDownload_U_test
}  // namespace corvane
