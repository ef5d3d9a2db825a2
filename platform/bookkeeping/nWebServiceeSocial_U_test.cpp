#include "nWebServiceeSocial_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "nControleXMLeSocial_U.h"
#include "nLoteEventosESocial_U.h"
#include "nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"

namespace nWebServiceeSocial_U_test {

using namespace fw;
using namespace bookkeeping;
namespace fs = std::filesystem;

namespace {

std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TnChamada {
  std::string metodo, url, corpo, tipo;
  ITnTransporteServico::TCabecalhos cabecalhos;
};

class TnTransporteFalso : public ITnTransporteServico {
 public:
  std::vector<TnChamada> chamadas;
  std::deque<std::function<TnRespostaHTTP()>> respostas;
  TnRespostaHTTP Postar(const std::string& url, const std::string& corpo, const std::string& tipo,
                        const TCabecalhos& cabecalhos) override {
    chamadas.push_back({"POST", url, corpo, tipo, cabecalhos});
    return Proxima();
  }
  TnRespostaHTTP Obter(const std::string& url) override {
    chamadas.push_back({"GET", url, {}, {}, {}});
    return Proxima();
  }
  void Responder(long codigo, std::string corpo) {
    respostas.push_back([=] { return TnRespostaHTTP{codigo, corpo, "text/xml"}; });
  }

 private:
  TnRespostaHTTP Proxima() {
    if (respostas.empty()) return {404, "", ""};
    auto f = respostas.front();
    respostas.pop_front();
    return f();
  }
};

TnEnderecosServicos TodosOsEnderecos(const std::string& base, int ambiente) {
  TnEnderecosServicos e;
  for (TnServicoWeb s : {TnServicoWeb::EnviarLoteEventos, TnServicoWeb::ConsultarLoteEventos,
                         TnServicoWeb::ConsultarIdentificadoresEventos, TnServicoWeb::SolicitarDownloadEventos,
                         TnServicoWeb::EFDReinfEnviarLote, TnServicoWeb::EFDReinfConsultarLote})
    e.Definir(s, ambiente, base + "/" + NomeConfiguracaoServico(s, ambiente));
  return e;
}

struct TnCasoOperacao {
  const char* operacao;
  const char* wsdl;
  const char* parametro;
  TnServicoWeb servico;
  std::function<std::string(ITnWebServiceeSocial&, const std::string&)> chamar;
};

const std::vector<TnCasoOperacao>& Operacoes() {
  static const std::vector<TnCasoOperacao> casos = {
      {"EnviarLoteEventos", "WsEnviarLoteEventos-v1_1_0.wsdl", "loteEventos", TnServicoWeb::EnviarLoteEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.EnviarLoteEventos(d); }},
      {"ConsultarLoteEventos", "WsConsultarLoteEventos-v1_1_0.wsdl", "consulta", TnServicoWeb::ConsultarLoteEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.ConsultarLoteEventos(d); }},
      {"ConsultarIdentificadoresEventosEmpregador", "WsConsultarIdentificadoresEventos-v1_0_0.wsdl",
       "consultaEventosEmpregador", TnServicoWeb::ConsultarIdentificadoresEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.ConsultarIdentificadoresEventosEmpregador(d); }},
      {"ConsultarIdentificadoresEventosTabela", "WsConsultarIdentificadoresEventos-v1_0_0.wsdl",
       "consultaEventosTabela", TnServicoWeb::ConsultarIdentificadoresEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.ConsultarIdentificadoresEventosTabela(d); }},
      {"ConsultarIdentificadoresEventosTrabalhador", "WsConsultarIdentificadoresEventos-v1_0_0.wsdl",
       "consultaEventosTrabalhador", TnServicoWeb::ConsultarIdentificadoresEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) {
         return ws.ConsultarIdentificadoresEventosTrabalhador(d);
       }},
      {"SolicitarDownloadEventosPorId", "WsSolicitarDownloadEventos-v1_0_0.wsdl", "solicitacao",
       TnServicoWeb::SolicitarDownloadEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.SolicitarDownloadEventosPorId(d); }},
      {"SolicitarDownloadEventosPorNrRecibo", "WsSolicitarDownloadEventos-v1_0_0.wsdl", "solicitacao",
       TnServicoWeb::SolicitarDownloadEventos,
       [](ITnWebServiceeSocial& ws, const std::string& d) { return ws.SolicitarDownloadEventosPorNrRecibo(d); }},
  };
  return casos;
}

std::string Cabecalho(const TnChamada& c, const std::string& nome) {
  for (const auto& [n, v] : c.cabecalhos)
    if (n == nome) return v;
  return {};
}

TEST(WebServiceeSocial, EachOperationPostsItsWsdlActionAndAnswersTheResultDocument) {
  const std::string retorno = bookkeeping::teste::RetornoEnvioTeste(201, "1.2.202405.0000000000000000001");
  for (const auto& caso : Operacoes()) {
    SCOPED_TRACE(caso.operacao);
    TnTransporteFalso transporte;
    transporte.Responder(200, bookkeeping::teste::RespostaSOAPTeste(caso.operacao, retorno));
    TnWebServiceeSocial ws(transporte, TodosOsEnderecos("https://ws.exemplo", 2), 2);
    const std::string pedido = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"urn:pedido\"><x>1</x></eSocial>";
    const std::string resposta = caso.chamar(ws, pedido);

    ASSERT_EQ(transporte.chamadas.size(), 1u);
    const TnChamada& c = transporte.chamadas[0];
    EXPECT_EQ(c.url, "https://ws.exemplo/" + NomeConfiguracaoServico(caso.servico, 2));
    EXPECT_EQ(c.tipo, "text/xml; charset=utf-8");
    // The action is the one the service's WSDL binds the operation to.
    const std::string acao = Cabecalho(c, "SOAPAction");
    ASSERT_GE(acao.size(), 2u);
    EXPECT_EQ(acao.front(), '"');
    const std::string wsdl =
        LerArquivo(PastaEsquemas() + "/esocial/comunicacao-v1_5_0/" + std::string(caso.wsdl));
    EXPECT_NE(wsdl.find("soapAction=\"" + acao.substr(1, acao.size() - 2) + "\""), std::string::npos) << acao;
    EXPECT_EQ(acao.substr(acao.rfind('/') + 1), std::string(caso.operacao) + "\"");

    // The body: the operation in the WSDL's namespace, the document inside its parameter.
    TneSocialXmlRetorno corpo;
    corpo.LoadXML(c.corpo);
    const TnNoXmlRetorno parametro =
        corpo.PegarNode(std::string("Envelope.Body.") + caso.operacao + "." + caso.parametro);
    ASSERT_TRUE(parametro) << c.corpo;
    EXPECT_EQ(parametro.Filho("eSocial").ValorFilho("x"), "1");
    EXPECT_EQ(c.corpo.find("<?xml", 5), std::string::npos) << "the inner declaration is left out";

    TneSocialXmlRetorno lido;
    lido.LoadXML(resposta);
    EXPECT_EQ(lido.PegarValorNode("eSocial.retornoEnvioLoteEventos.dadosRecepcaoLote.protocoloEnvio"),
              "1.2.202405.0000000000000000001");
  }
}

TEST(WebServiceeSocial, PrefixedIndentedAnswerReadsAsThePlainOne) {
  const std::string retorno = bookkeeping::teste::RetornoEnvioTeste(201, "1.2.202405.0000000000000000001");
  TnTransporteFalso transporte;
  transporte.Responder(200, bookkeeping::teste::RespostaSOAPTeste("EnviarLoteEventos", retorno, true));
  transporte.Responder(200, bookkeeping::teste::RespostaSOAPTeste("EnviarLoteEventos", retorno, false));
  TnWebServiceeSocial ws(transporte, TodosOsEnderecos("https://ws", 1), 1);
  EXPECT_EQ(ws.EnviarLoteEventos("<a/>"), ws.EnviarLoteEventos("<a/>"));
  // And what comes out is the official document, as its layout takes it.
  TnContextoHost contexto;
  transporte.Responder(200, bookkeeping::teste::RespostaSOAPTeste("EnviarLoteEventos", retorno, true));
  EXPECT_NO_THROW(ValidarXMLEvento(contexto, ws.EnviarLoteEventos("<a/>")));
}

TEST(WebServiceeSocial, WithoutAnAddressEveryServiceRaisesNamingItAndConnectsNowhere) {
  TnTransporteFalso transporte;
  for (int ambiente : {1, 2}) {
    TnWebServiceeSocial ws(transporte, TnEnderecosServicos{}, ambiente);
    for (const auto& caso : Operacoes()) {
      SCOPED_TRACE(caso.operacao);
      try {
        caso.chamar(ws, "<a/>");
        ADD_FAILURE() << "sem falha";
      } catch (const EnServicoWeb& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind("Endereço do serviço " + NomeServicoWeb(caso.servico) + " do ambiente " +
                              std::to_string(ambiente) + (ambiente == 1 ? " (Produção)" : " (Produção restrita)") +
                              " não configurado",
                          0),
                  0u)
            << m;
        EXPECT_NE(m.find(NomeConfiguracaoServico(caso.servico, ambiente)), std::string::npos);
      }
    }
    TnWebServiceEFDReinf reinf(transporte, TnEnderecosServicos{}, ambiente);
    EXPECT_THROW(reinf.EnviarLoteEventos("<Reinf/>"), EnServicoWeb);
    EXPECT_THROW(reinf.ConsultarLoteEventos("1.2.3"), EnServicoWeb);
  }
  // An address of the other environment does not serve this one.
  TnEnderecosServicos soProducao;
  soProducao.Definir(TnServicoWeb::EnviarLoteEventos, 1, "https://producao");
  TnWebServiceeSocial restrita(transporte, soProducao, 2);
  EXPECT_THROW(restrita.EnviarLoteEventos("<a/>"), EnServicoWeb);
  EXPECT_TRUE(transporte.chamadas.empty());
}

TEST(WebServiceeSocial, FailuresRaiseWithTheServicesOrTheTransportsText) {
  struct Caso {
    const char* nome;
    std::function<TnRespostaHTTP()> resposta;
    const char* esperado;
  };
  const Caso casos[] = {
      {"falha SOAP", [] { return TnRespostaHTTP{500, bookkeeping::teste::FalhaSOAPTeste("Lote recusado pelo servidor"), "text/xml"}; },
       "Lote recusado pelo servidor"},
      {"HTTP 500 sem SOAP", [] { return TnRespostaHTTP{500, "<html>erro interno</html>", "text/html"}; },
       "HTTP 500"},
      {"corpo malformado", [] { return TnRespostaHTTP{200, "<soap:Envelope><nao fecha", "text/xml"}; },
       "não se lê"},
      {"sem resultado",
       [] {
         return TnRespostaHTTP{200, "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body/></Envelope>",
                               "text/xml"};
       },
       "EnviarLoteEventosResult"},
      {"tempo esgotado",
       []() -> TnRespostaHTTP {
         throw EnHTTP(TnFalhaHTTP::TempoEsgotado, std::string(kMsgHTTPTempoEsgotado) + ": after 300 ms");
       },
       kMsgHTTPTempoEsgotado},
      {"conexão recusada",
       []() -> TnRespostaHTTP {
         throw EnHTTP(TnFalhaHTTP::ConexaoRecusada, std::string(kMsgHTTPConexaoRecusada) + ": port 1");
       },
       kMsgHTTPConexaoRecusada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TnTransporteFalso transporte;
    transporte.respostas.push_back(c.resposta);
    TnWebServiceeSocial ws(transporte, TodosOsEnderecos("https://ws", 2), 2);
    try {
      ws.EnviarLoteEventos("<a/>");
      ADD_FAILURE() << "sem falha";
    } catch (const EnServicoWeb& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("EnviarLoteEventos do ambiente 2"), std::string::npos) << m;
      EXPECT_NE(m.find(c.esperado), std::string::npos) << m;
    }
  }
}

TEST(WebServiceEFDReinf, PostsTheLotAsItIsAndQueriesByProtocol) {
  const std::string retorno =
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoLoteAssincrono/v1_00_00\">"
      "<retornoLoteEventosAssincrono><status><cdResposta>1</cdResposta></status></retornoLoteEventosAssincrono></Reinf>";
  TnTransporteFalso transporte;
  transporte.Responder(201, retorno);
  transporte.Responder(200, retorno);
  transporte.Responder(200, "<html/>");
  TnEnderecosServicos e;
  e.Definir(TnServicoWeb::EFDReinfEnviarLote, 2, "https://reinf/recepcao/lotes");
  e.Definir(TnServicoWeb::EFDReinfConsultarLote, 2, "https://reinf/consulta/lotes/");
  TnWebServiceEFDReinf ws(transporte, e, 2);
  EXPECT_EQ(ws.EnviarLoteEventos("<Reinf>lote</Reinf>"), retorno);
  EXPECT_EQ(ws.ConsultarLoteEventos(" 1.2.202405.0000001 "), retorno);
  EXPECT_THROW(ws.ConsultarLoteEventos("1.2.3"), EnServicoWeb);  // not its document
  EXPECT_THROW(ws.ConsultarLoteEventos("../outro"), EnServicoWeb);
  ASSERT_EQ(transporte.chamadas.size(), 3u);
  EXPECT_EQ(transporte.chamadas[0].metodo, "POST");
  EXPECT_EQ(transporte.chamadas[0].url, "https://reinf/recepcao/lotes");
  EXPECT_EQ(transporte.chamadas[0].corpo, "<Reinf>lote</Reinf>");
  EXPECT_EQ(transporte.chamadas[0].tipo, "application/xml");
  EXPECT_EQ(transporte.chamadas[1].metodo, "GET");
  EXPECT_EQ(transporte.chamadas[1].url, "https://reinf/consulta/lotes/1.2.202405.0000001");
}

TEST(EnderecosServicos, InstallationSettingsComeFromTheEnvironment) {
  const std::string nome = NomeConfiguracaoServico(TnServicoWeb::ConsultarLoteEventos, 2);
  EXPECT_EQ(nome, "TAVIREL_SERVICO_ESOCIAL_CONSULTA_2");
  EXPECT_TRUE(TnEnderecosServicos::DaInstalacao().Endereco(TnServicoWeb::ConsultarLoteEventos, 2).empty());
  ::setenv(nome.c_str(), " https://consulta.exemplo/ws ", 1);
  const TnEnderecosServicos e = TnEnderecosServicos::DaInstalacao();
  ::unsetenv(nome.c_str());
  EXPECT_EQ(e.Endereco(TnServicoWeb::ConsultarLoteEventos, 2), "https://consulta.exemplo/ws");
  EXPECT_TRUE(e.Endereco(TnServicoWeb::ConsultarLoteEventos, 1).empty());
  EXPECT_TRUE(e.Endereco(TnServicoWeb::EnviarLoteEventos, 2).empty());
}

// Production is reached only once its send address is configured; the
// restricted-production address alone keeps production blocked.
TEST(EnderecosServicos, TesteDoEnvioParaProducao) {
  TnEnderecosServicos enderecos;
  enderecos.Definir(TnServicoWeb::EnviarLoteEventos, 2, "https://restrita");
  enderecos.Definir(TnServicoWeb::ConsultarLoteEventos, 1, "https://producao/consulta");
  EXPECT_EQ(TesteValidacaoEnvioProducao(enderecos),
            "Envio para produção bloqueado: o endereço do serviço EnviarLoteEventos do ambiente 1 (Produção) não "
            "está configurado (TAVIREL_SERVICO_ESOCIAL_ENVIO_1).");
  enderecos.Definir(TnServicoWeb::EnviarLoteEventos, 1, "https://producao");
  EXPECT_EQ(TesteValidacaoEnvioProducao(enderecos),
            "Envio para produção liberado: o endereço do serviço EnviarLoteEventos do ambiente 1 (Produção) está "
            "configurado (TAVIREL_SERVICO_ESOCIAL_ENVIO_1).");
}

// Over HTTPS on the loopback, the company's certificate presented and required.
TEST(WebServiceeSocialHTTPS, SendsWithTheCompanyCertificateTheServerRequires) {
  const std::string pasta = (fs::path(::testing::TempDir()) / ("wshttps_" + std::to_string(::getpid()))).string();
  const fw::teste::TnCertificadoTeste empresa = fw::teste::CriarCertificadoTeste(pasta + "/empresa", "senha-empresa");
  fw::teste::TnServidorHTTPSTeste servidor(pasta + "/servidor", empresa.pem);
  const std::string retorno = bookkeeping::teste::RetornoEnvioTeste(201, "1.2.202405.0000000000000000001");
  servidor.Enfileirar({200, bookkeeping::teste::RespostaSOAPTeste("EnviarLoteEventos", retorno, true)});

  TnTransporteHTTPS transporte(LerArquivo(empresa.pfx), empresa.senha);
  transporte.SetAutoridadesConfiaveis(servidor.CertificadoPEM());
  TnEnderecosServicos e;
  e.Definir(TnServicoWeb::EnviarLoteEventos, 2, servidor.Endereco("/enviarloteeventos/WsEnviarLoteEventos.svc"));
  TnWebServiceeSocial ws(transporte, e, 2);
  TneSocialXmlRetorno lido;
  lido.LoadXML(ws.EnviarLoteEventos("<eSocial xmlns=\"urn:x\"/>"));
  EXPECT_EQ(lido.PegarValorNode("eSocial.retornoEnvioLoteEventos.status.cdResposta"), "201");
  auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/enviarloteeventos/WsEnviarLoteEventos.svc");
  EXPECT_NE(pedidos[0].sujeitoCliente.find("EMPRESA DEMO LTDA:12345678000199"), std::string::npos);

  // Without a certificate the server does not take the request.
  TnTransporteHTTPS semCertificado("", "");
  semCertificado.SetAutoridadesConfiaveis(servidor.CertificadoPEM());
  TnWebServiceeSocial anonimo(semCertificado, e, 2);
  EXPECT_THROW(anonimo.EnviarLoteEventos("<a/>"), EnServicoWeb);
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

}  // namespace

}  // namespace nWebServiceeSocial_U_test
