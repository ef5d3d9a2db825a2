#pragma once
// The government's web services, behind interfaces so that their callers
// are tested against fakes. TnWebServiceeSocial speaks SOAP 1.1
// (document/literal, the SOAPAction of each service's WSDL) and hands back
// the document inside the answer's ...Result element; TnWebServiceEFDReinf
// posts EFD-Reinf lots to the asynchronous batch service and queries them.
// Both go through a transport (ITnTransporteServico): over HTTPS with the
// company's certificate (TnTransporteHTTPS), or a test's fake.
//
// Where each service lives is an installation setting per service and
// environment (1 production, 2 restricted production), the environment
// variable TAVIREL_SERVICO_<NOME>_<AMBIENTE> (NomeConfiguracaoServico), empty
// by default: a service without its address raises "Endereço do serviço ...
// não configurado"
// before any connection is opened. Nothing is sent anywhere unless an
// operator configures an address.
//
//   TnTransporteHTTPS transporte = TransporteDaEmpresa(contexto, empresa);
//   TnWebServiceeSocial ws(transporte, TnEnderecosServicos::DaInstalacao(), 2);
//   std::string retorno = ws.EnviarLoteEventos(lote.xml);  // the retornoEnvioLoteEventos document
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/net/nHTTP_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

enum class TnServicoWeb {
  EnviarLoteEventos,
  ConsultarLoteEventos,
  ConsultarIdentificadoresEventos,
  SolicitarDownloadEventos,
  EFDReinfEnviarLote,
  EFDReinfConsultarLote,
};

// The service's name in messages ("EnviarLoteEventos").
std::string NomeServicoWeb(TnServicoWeb servico);
// The environment variable of its address ("TAVIREL_SERVICO_ESOCIAL_ENVIO_2").
std::string NomeConfiguracaoServico(TnServicoWeb servico, int ambiente);

// A service could not be asked or did not answer as it should: the message
// names the service and carries the service's or the transport's text.
class EnServicoWeb : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnEnderecosServicos {
 public:
  // From the environment variables; none set: every address empty.
  static TnEnderecosServicos DaInstalacao();
  void Definir(TnServicoWeb servico, int ambiente, std::string endereco);
  std::string Endereco(TnServicoWeb servico, int ambiente) const;  // empty: none
  // The address, or EnServicoWeb "Endereço do serviço <nome> do ambiente <n>
  // (<nome do ambiente>) não configurado (<variável>)."
  std::string Exigir(TnServicoWeb servico, int ambiente) const;

 private:
  std::map<std::pair<int, int>, std::string> enderecos_;
};

// Whether this installation would send lots to production: the line that
// says so, naming the setting that decides it (the production address of
// EnviarLoteEventos), "Envio para produção liberado: ..." or "Envio para
// produção bloqueado: ...".
std::string TesteValidacaoEnvioProducao(const TnEnderecosServicos& enderecos);

// How a request reaches the service.
class ITnTransporteServico {
 public:
  virtual ~ITnTransporteServico() = default;
  using TCabecalhos = std::vector<std::pair<std::string, std::string>>;
  virtual fw::TnRespostaHTTP Postar(const std::string& url, const std::string& corpo, const std::string& tipoConteudo,
                                const TCabecalhos& cabecalhos) = 0;
  virtual fw::TnRespostaHTTP Obter(const std::string& url) = 0;
};

// HTTPS with a client certificate (a PKCS#12 file's contents, in memory).
class TnTransporteHTTPS : public ITnTransporteServico {
 public:
  TnTransporteHTTPS(std::string pkcs12, std::string senha);
  // For the loopback tests: the server's certificate, in PEM.
  void SetAutoridadesConfiaveis(std::string pem) { autoridades_ = std::move(pem); }
  void SetTempoLimite(std::chrono::milliseconds tempo) { tempoLimite_ = tempo; }
  fw::TnRespostaHTTP Postar(const std::string& url, const std::string& corpo, const std::string& tipoConteudo,
                        const TCabecalhos& cabecalhos) override;
  fw::TnRespostaHTTP Obter(const std::string& url) override;
  ~TnTransporteHTTPS() override;

 private:
  void Preparar(fw::TnHTTP& http) const;
  std::string pkcs12_;
  std::string senha_;
  std::string autoridades_;
  std::chrono::milliseconds tempoLimite_{std::chrono::seconds(120)};
};

// The installation's setting of the authorities the services' certificates
// are checked against (a PEM file), when they are not in the system's store.
inline constexpr const char* kConfigAutoridadesServicos = "TAVIREL_SERVICOS_CA";

// The authorities of kConfigAutoridadesServicos (empty when unset), and
// the transport made to trust them when set.
std::string AutoridadesDaInstalacao();
void ConfiarAutoridadesDaInstalacao(TnTransporteHTTPS& transporte);

// The company's recorded certificate (file and password, TnControleCertificadoDigital):
// ECertificadoDigital as Carregar raises it; the authorities of kConfigAutoridadesServicos.
std::unique_ptr<TnTransporteHTTPS> TransporteDaEmpresa(fw::TnContextoHost& contexto, int codigoEmpresa);

// The eSocial services; each takes its request document and answers the
// document of the ...Result element (its own namespaces declared on it).
class ITnWebServiceeSocial {
 public:
  virtual ~ITnWebServiceeSocial() = default;
  virtual std::string EnviarLoteEventos(const std::string& loteEventos) = 0;
  virtual std::string ConsultarLoteEventos(const std::string& consulta) = 0;
  virtual std::string ConsultarIdentificadoresEventosEmpregador(const std::string& consulta) = 0;
  virtual std::string ConsultarIdentificadoresEventosTabela(const std::string& consulta) = 0;
  virtual std::string ConsultarIdentificadoresEventosTrabalhador(const std::string& consulta) = 0;
  virtual std::string SolicitarDownloadEventosPorId(const std::string& solicitacao) = 0;
  virtual std::string SolicitarDownloadEventosPorNrRecibo(const std::string& solicitacao) = 0;
};

class TnWebServiceeSocial : public ITnWebServiceeSocial {
 public:
  TnWebServiceeSocial(ITnTransporteServico& transporte, TnEnderecosServicos enderecos, int ambiente)
      : transporte_(transporte), enderecos_(std::move(enderecos)), ambiente_(ambiente) {}
  std::string EnviarLoteEventos(const std::string& loteEventos) override;
  std::string ConsultarLoteEventos(const std::string& consulta) override;
  std::string ConsultarIdentificadoresEventosEmpregador(const std::string& consulta) override;
  std::string ConsultarIdentificadoresEventosTabela(const std::string& consulta) override;
  std::string ConsultarIdentificadoresEventosTrabalhador(const std::string& consulta) override;
  std::string SolicitarDownloadEventosPorId(const std::string& solicitacao) override;
  std::string SolicitarDownloadEventosPorNrRecibo(const std::string& solicitacao) override;

  struct TnOperacaoSOAP;  // one operation of the WSDLs

 private:
  std::string Chamar(const TnOperacaoSOAP& operacao, const std::string& documento);
  ITnTransporteServico& transporte_;
  TnEnderecosServicos enderecos_;
  int ambiente_;
};

// The EFD-Reinf asynchronous batch service: the lot posted as it is, the
// query by protocol appended to the query address; each answers the
// retornoLoteEventosAssincrono document.
class ITnWebServiceEFDReinf {
 public:
  virtual ~ITnWebServiceEFDReinf() = default;
  virtual std::string EnviarLoteEventos(const std::string& loteEventos) = 0;
  virtual std::string ConsultarLoteEventos(const std::string& protocolo) = 0;
};

class TnWebServiceEFDReinf : public ITnWebServiceEFDReinf {
 public:
  TnWebServiceEFDReinf(ITnTransporteServico& transporte, TnEnderecosServicos enderecos, int ambiente)
      : transporte_(transporte), enderecos_(std::move(enderecos)), ambiente_(ambiente) {}
  std::string EnviarLoteEventos(const std::string& loteEventos) override;
  std::string ConsultarLoteEventos(const std::string& protocolo) override;

 private:
  ITnTransporteServico& transporte_;
  TnEnderecosServicos enderecos_;
  int ambiente_;
};

}  // namespace bookkeeping
