#include "nEtapasLoteeSocial_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "nLoteTeste_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"

namespace ostrel {
namespace nEtapasLoteeSocial_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

namespace fs = std::filesystem;
using fw::teste::TnRespostaTeste;

std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The company's certificate, made once for the program.
const fw::teste::TnCertificadoTeste& CertificadoEmpresa() {
  static const fw::teste::TnCertificadoTeste c = fw::teste::CriarCertificadoTeste(
      (fs::path(::testing::TempDir()) / ("etapaslote_" + std::to_string(::getpid())) / "empresa").string(),
      "senha-da-empresa");
  return c;
}

std::string Envelope(const std::vector<int>& eventos) {
  std::string r = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"") + kNsEnvioLoteEventos +
                  "\"><envioLoteEventos grupo=\"1\"><eventos>";
  for (int n : eventos) r += "<evento Id=\"" + Id(n) + "\"><eSocial xmlns=\"urn:evento\"/></evento>";
  return r + "</eventos></envioLoteEventos></eSocial>";
}

// Over HTTPS on the loopback, the server asking for the company's certificate.
class EtapasLoteeSocialTeste : public TnTesteLoteeSocial {
 protected:
  void SetUp() override {
    TnTesteLoteeSocial::SetUp();
    if (IsSkipped()) return;
    Evento(1);
    Evento(2);
    GravarXMLTransacao(Conexao(), 1, kLote, Envelope({1, 2}));
    const std::string pasta =
        (fs::path(::testing::TempDir()) / ("etapaslote_" + std::to_string(::getpid())) / "servidor").string();
    servidor_ = std::make_unique<fw::teste::TnServidorHTTPSTeste>(pasta, CertificadoEmpresa().pem);
    transporte_ = std::make_unique<TnTransporteHTTPS>(LerArquivo(CertificadoEmpresa().pfx), CertificadoEmpresa().senha);
    transporte_->SetAutoridadesConfiaveis(servidor_->CertificadoPEM());
    TnEnderecosServicos enderecos;
    enderecos.Definir(TnServicoWeb::EnviarLoteEventos, 2, servidor_->Endereco("/enviar"));
    enderecos.Definir(TnServicoWeb::ConsultarLoteEventos, 2, servidor_->Endereco("/consultar"));
    servico_ = std::make_unique<TnWebServiceeSocial>(*transporte_, enderecos, 2);
  }
  void TearDown() override {
    servico_.reset();
    transporte_.reset();
    servidor_.reset();
    TnTesteLoteeSocial::TearDown();
  }
  void Responder(const std::string& operacao, const std::string& documento) {
    servidor_->Enfileirar({200, bookkeeping::teste::RespostaSOAPTeste(operacao, documento, true)});
  }
  TnResultadoEtapaLote Enviar() { return EnviarLoteeSocial(Contexto(), *servico_, 1, kLote, kMomento); }
  TnResultadoEtapaLote Consultar() { return ConsultarLoteeSocial(Contexto(), *servico_, 1, kLote, kMomento); }
  TnResultadoEtapaLote EnviarComProtocolo() {
    Responder("EnviarLoteEventos", bookkeeping::teste::RetornoEnvioTeste(201, kProtocolo));
    return Enviar();
  }
  struct TnLinhaLote {
    int status = 0;
    std::string protocolo;
    int resposta = 0;
    int tentativas = 0;
    bool operator==(const TnLinhaLote&) const = default;
  };
  TnLinhaLote LinhaLote() {
    auto l = Conexao().Abrir(
        "SELECT STATUS, PROTOCOLO, CODIGORESPOSTAESOCIAL, NUMTENTAENVIOCONSULTALOTE FROM ESOCIALTRANSACAO "
        "WHERE CODIGOESOCIALTRANSACAO = :T",
        {{"T", kLote}});
    return {l->Fields(0).Valor().ComoInteger(), l->Fields(1).ComoString(),
            l->Fields(2).Valor().EhNulo() ? -1 : l->Fields(2).Valor().ComoInteger(), l->Fields(3).Valor().ComoInteger()};
  }
  std::string ProcessamentoDoisEventos() {
    return bookkeeping::teste::RetornoProcessamentoTeste(
        201, {{Id(1), bookkeeping::teste::RetornoEventoTeste(201, kRecibo1)},
              {Id(2), bookkeeping::teste::RetornoEventoTeste(202, kRecibo2, {{202, "Aviso do campo", 2, "/eSocial/evt"}})}});
  }
  const TnDataHora kMomento = TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9);
  std::unique_ptr<fw::teste::TnServidorHTTPSTeste> servidor_;
  std::unique_ptr<TnTransporteHTTPS> transporte_;
  std::unique_ptr<TnWebServiceeSocial> servico_;
};

TEST_P(EtapasLoteeSocialTeste, SendAnswered201GivesStatus4AndTheProtocol) {
  const TnResultadoEtapaLote r = EnviarComProtocolo();
  EXPECT_EQ(r.statusLote, kStatusValidada);
  EXPECT_EQ(r.protocolo, kProtocolo);
  EXPECT_EQ(LinhaLote(), (TnLinhaLote{kStatusValidada, kProtocolo, 201, 1}));
  // The stored envelope went out inside the operation, with the company's certificate.
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/enviar");
  EXPECT_NE(pedidos[0].corpo.find("<loteEventos>" + XmlSemDeclaracao(Envelope({1, 2})) + "</loteEventos>"),
            std::string::npos);
  EXPECT_NE(pedidos[0].sujeitoCliente.find("EMPRESA DEMO LTDA"), std::string::npos);
}

TEST_P(EtapasLoteeSocialTeste, QueryAnswered101KeepsStatus4AndAddsTheWaitingOccurrence) {
  EnviarComProtocolo();
  Responder("ConsultarLoteEventos", bookkeeping::teste::RetornoProcessamentoTeste(101, {}));
  const TnResultadoEtapaLote r = Consultar();
  EXPECT_FALSE(r.processado);
  EXPECT_EQ(LinhaLote(), (TnLinhaLote{kStatusValidada, kProtocolo, 101, 2}));
  EXPECT_EQ(Ocorrencias(kLote), (std::vector<std::pair<std::string, int>>{{"999", 1}}));
  EXPECT_EQ(Conexao()
                .Abrir("SELECT MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = :T",
                       {{"T", kLote}})
                ->Fields(0)
                .ComoString(),
            "Tentativa de consulta realizada em 06/05/2024 às 07:08:09");
  EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
  // The query asked for the lot's protocol.
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_NE(pedidos[1].corpo.find(std::string("<protocoloEnvio>") + kProtocolo + "</protocoloEnvio>"),
            std::string::npos);
}

TEST_P(EtapasLoteeSocialTeste, QueryAnswered201ProcessesTheLotAndEachEvent) {
  EnviarComProtocolo();
  Responder("ConsultarLoteEventos", ProcessamentoDoisEventos());
  const TnResultadoEtapaLote r = Consultar();
  EXPECT_TRUE(r.processado);
  EXPECT_EQ(LinhaLote().status, kStatusProcessado);
  EXPECT_EQ(Status(kLote + 1), kStatusProcessado);
  EXPECT_EQ(Status(kLote + 2), kStatusProcessadoAdvertencia);
  const std::regex oficial(R"([1]{1}\.\d{1}\.\d{19})");
  for (std::int64_t t : {kLote + 1, kLote + 2}) {
    EXPECT_EQ(Recibo(t).size(), 23u);
    EXPECT_TRUE(std::regex_match(Recibo(t), oficial)) << Recibo(t);
    TneSocialXmlRetorno leitor;
    leitor.LoadXML(LerXMLTransacao(Conexao(), 1, t, TnColunaXML::Retorno));
    EXPECT_EQ(leitor.PegarValorNode("eSocial.retornoEvento.recibo.nrRecibo"), Recibo(t));
  }
  EXPECT_EQ(Ocorrencias(kLote + 2), (std::vector<std::pair<std::string, int>>{{"202", 1}}));
  ASSERT_EQ(r.eventos.size(), 2u);
  // The processing return is kept on the lot, for reprocessing.
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, kLote, TnColunaXML::Retorno), XmlSemDeclaracao(ProcessamentoDoisEventos()));
  // The lot's processing occurrence comes before nothing else: no waiting note once processed.
  EXPECT_EQ(Ocorrencias(kLote), (std::vector<std::pair<std::string, int>>{{"201", 1}}));
}

TEST_P(EtapasLoteeSocialTeste, FailingServiceRaisesWithItsTextAndChangesNothing) {
  EnviarComProtocolo();
  const TnLinhaLote antes = LinhaLote();
  transporte_->SetTempoLimite(std::chrono::milliseconds(300));
  struct Caso {
    const char* nome;
    TnRespostaTeste resposta;
    std::string esperado;
  };
  const Caso casos[] = {
      {"HTTP 500", {500, bookkeeping::teste::FalhaSOAPTeste("Falha interna do servico")}, "Falha interna do servico"},
      {"corpo malformado", {200, "<s:Envelope><s:Body>"}, "não se lê"},
      {"tempo esgotado", {200, bookkeeping::teste::RespostaSOAPTeste("ConsultarLoteEventos", ProcessamentoDoisEventos()),
                          "text/xml", std::chrono::seconds(5)},
       kMsgHTTPTempoEsgotado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor_->Enfileirar(c.resposta);
    try {
      Consultar();
      ADD_FAILURE() << "sem falha";
    } catch (const EnServicoWeb& e) {
      EXPECT_NE(std::string(e.what()).find(c.esperado), std::string::npos) << e.what();
    }
    EXPECT_EQ(LinhaLote(), antes);
    EXPECT_EQ(Status(kLote + 1), kStatusEnviada);
    EXPECT_TRUE(Ocorrencias(kLote).empty());
  }
}

TEST_P(EtapasLoteeSocialTeste, OlderControllerReprocessesStoredAnswersAsTheLivePathDid) {
  EnviarComProtocolo();
  Responder("ConsultarLoteEventos", ProcessamentoDoisEventos());
  Consultar();
  const auto pedidos = servidor_->Pedidos().size();
  const std::vector<int> esperado{Status(kLote), Status(kLote + 1), Status(kLote + 2)};
  const std::string recibo2 = Recibo(kLote + 2);
  // Back as it stood before the query; the stored answers reprocessed without a service.
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 7, RECIBO = NULL WHERE CODIGOESOCIALTRANSACAOLOTE = :L",
                     {{"L", kLote}});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 3 WHERE CODIGOESOCIALTRANSACAO = :L", {{"L", kLote}});
  TnControleLoteeSocialAntigo antigo(Conexao(), 1);
  antigo.SetMomento(kMomento);
  EXPECT_EQ(antigo.ProcessarEnvio(kLote, LerXMLTransacao(Conexao(), 1, kLote)),
            (std::vector<std::string>{Id(1), Id(2)}));
  const TnResultadoEtapaLote r =
      antigo.ProcessarRetornoConsulta(kLote, LerXMLTransacao(Conexao(), 1, kLote, TnColunaXML::Retorno));
  EXPECT_TRUE(r.processado);
  EXPECT_EQ((std::vector<int>{Status(kLote), Status(kLote + 1), Status(kLote + 2)}), esperado);
  EXPECT_EQ(Recibo(kLote + 2), recibo2);
  EXPECT_EQ(servidor_->Pedidos().size(), pedidos);
}

TEST_P(EtapasLoteeSocialTeste, OlderControllerRefusesWhatIsNotThisLots) {
  TnControleLoteeSocialAntigo antigo(Conexao(), 1);
  EXPECT_THROW(antigo.ProcessarEnvio(kLote, Envelope({1, 3})), EnEtapaLote);  // 3 is not in the lot
  EXPECT_THROW(antigo.ProcessarEnvio(kLote, Envelope({})), EnEtapaLote);
  EXPECT_THROW(antigo.ProcessarEnvio(kLote, "<nao fecha"), EnEtapaLote);
  EXPECT_THROW(antigo.ProcessarEnvio(kLote + 1, Envelope({1})), EnEtapaLote);  // an event, not a lot
  EXPECT_THROW(antigo.ProcessarRetornoConsulta(kLote, ProcessamentoDoisEventos(), "S-1000"), EnEtapaLote);
  // The live query needs the send's protocol.
  EXPECT_THROW(Consultar(), EnEtapaLote);
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

TAVIREL_NOS_DOIS_MOTORES(EtapasLoteeSocialTeste);

}  // namespace
}  // namespace nEtapasLoteeSocial_U_test
}  // namespace ostrel
