#include "nWebServiceeSocial_U.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "nCertificadoDigital_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nLoteEventosESocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

struct TnDadosServico {
  TnServicoWeb servico;
  const char* nome;
  const char* configuracao;
};

constexpr TnDadosServico kServicos[] = {
    {TnServicoWeb::EnviarLoteEventos, "EnviarLoteEventos", "ESOCIAL_ENVIO"},
    {TnServicoWeb::ConsultarLoteEventos, "ConsultarLoteEventos", "ESOCIAL_CONSULTA"},
    {TnServicoWeb::ConsultarIdentificadoresEventos, "ConsultarIdentificadoresEventos", "ESOCIAL_IDENTIFICADORES"},
    {TnServicoWeb::SolicitarDownloadEventos, "SolicitarDownloadEventos", "ESOCIAL_DOWNLOAD"},
    {TnServicoWeb::EFDReinfEnviarLote, "EFD-Reinf EnviarLoteEventos", "REINF_ENVIO"},
    {TnServicoWeb::EFDReinfConsultarLote, "EFD-Reinf ConsultarLoteEventos", "REINF_CONSULTA"},
};

const TnDadosServico& Dados(TnServicoWeb servico) {
  for (const auto& d : kServicos)
    if (d.servico == servico) return d;
  throw std::invalid_argument("Serviço desconhecido");
}

std::string NomeAmbiente(int ambiente) {
  switch (ambiente) {
    case 1:
      return "Produção";
    case 2:
      return "Produção restrita";
    default:
      return "desconhecido";
  }
}

std::string QualServico(TnServicoWeb servico, int ambiente) {
  return NomeServicoWeb(servico) + " do ambiente " + std::to_string(ambiente) + " (" + NomeAmbiente(ambiente) + ")";
}

// What the service said with an answer it should not give, cut to a line's worth.
std::string Trecho(const std::string& corpo) {
  constexpr std::size_t kMaximo = 500;
  std::string r = corpo.substr(0, kMaximo);
  for (char& c : r)
    if (c == '\r' || c == '\n') c = ' ';
  return corpo.size() > kMaximo ? r + "..." : r;
}

// The transport's failures raise with the service's name.
template <class F>
TnRespostaHTTP PeloTransporte(TnServicoWeb servico, int ambiente, F&& pedir) {
  try {
    return pedir();
  } catch (const EnHTTP& e) {
    throw EnServicoWeb("Falha ao chamar o serviço " + QualServico(servico, ambiente) + ": " + e.what());
  }
}

constexpr const char* kNsSOAP = "http://schemas.xmlsoap.org/soap/envelope/";

}  // namespace

std::string NomeServicoWeb(TnServicoWeb servico) { return Dados(servico).nome; }

std::string NomeConfiguracaoServico(TnServicoWeb servico, int ambiente) {
  return std::string("TAVIREL_SERVICO_") + Dados(servico).configuracao + "_" + std::to_string(ambiente);
}

TnEnderecosServicos TnEnderecosServicos::DaInstalacao() {
  TnEnderecosServicos r;
  for (const auto& d : kServicos)
    for (int ambiente : {1, 2})
      if (const char* valor = std::getenv(NomeConfiguracaoServico(d.servico, ambiente).c_str()))
        r.Definir(d.servico, ambiente, valor);
  return r;
}

void TnEnderecosServicos::Definir(TnServicoWeb servico, int ambiente, std::string endereco) {
  const std::string aparado(ApararEspacos(endereco));
  if (aparado.empty())
    enderecos_.erase({static_cast<int>(servico), ambiente});
  else
    enderecos_[{static_cast<int>(servico), ambiente}] = aparado;
}

std::string TnEnderecosServicos::Endereco(TnServicoWeb servico, int ambiente) const {
  auto it = enderecos_.find({static_cast<int>(servico), ambiente});
  return it == enderecos_.end() ? std::string() : it->second;
}

std::string TesteValidacaoEnvioProducao(const TnEnderecosServicos& enderecos) {
  constexpr TnServicoWeb kEnvio = TnServicoWeb::EnviarLoteEventos;
  const std::string qual = "o endereço do serviço " + QualServico(kEnvio, 1);
  const std::string variavel = NomeConfiguracaoServico(kEnvio, 1);
  if (enderecos.Endereco(kEnvio, 1).empty())
    return "Envio para produção bloqueado: " + qual + " não está configurado (" + variavel + ").";
  return "Envio para produção liberado: " + qual + " está configurado (" + variavel + ").";
}

std::string TnEnderecosServicos::Exigir(TnServicoWeb servico, int ambiente) const {
  std::string endereco = Endereco(servico, ambiente);
  if (endereco.empty())
    throw EnServicoWeb("Endereço do serviço " + QualServico(servico, ambiente) + " não configurado (" +
                       NomeConfiguracaoServico(servico, ambiente) + ").");
  return endereco;
}

// ---------------------------------------------------------------------------

TnTransporteHTTPS::TnTransporteHTTPS(std::string pkcs12, std::string senha)
    : pkcs12_(std::move(pkcs12)), senha_(std::move(senha)) {}

TnTransporteHTTPS::~TnTransporteHTTPS() {
  std::fill(senha_.begin(), senha_.end(), '\0');
  std::fill(pkcs12_.begin(), pkcs12_.end(), '\0');
}

void TnTransporteHTTPS::Preparar(TnHTTP& http) const {
  http.SetCertificadoCliente(pkcs12_, senha_);
  if (!autoridades_.empty()) http.SetAutoridadesConfiaveis(autoridades_);
  http.SetTempoLimite(tempoLimite_);
}

TnRespostaHTTP TnTransporteHTTPS::Postar(const std::string& url, const std::string& corpo,
                                         const std::string& tipoConteudo, const TCabecalhos& cabecalhos) {
  TnHTTP http;
  Preparar(http);
  for (const auto& [nome, valor] : cabecalhos) http.AdicionarCabecalho(nome, valor);
  return http.Post(url, corpo, tipoConteudo);
}

TnRespostaHTTP TnTransporteHTTPS::Obter(const std::string& url) {
  TnHTTP http;
  Preparar(http);
  return http.Get(url);
}

std::unique_ptr<TnTransporteHTTPS> TransporteDaEmpresa(TnContextoHost& contexto, int codigoEmpresa) {
  TnArquivoCertificado arquivo = TnControleCertificadoDigital::CarregarPKCS12(contexto.Conexao(), codigoEmpresa);
  auto transporte = std::make_unique<TnTransporteHTTPS>(arquivo.pkcs12, arquivo.senha);
  ConfiarAutoridadesDaInstalacao(*transporte);
  return transporte;
}

std::string AutoridadesDaInstalacao() {
  const char* ca = std::getenv(kConfigAutoridadesServicos);
  if (!ca || !*ca) return {};
  std::ifstream entrada(ca, std::ios::binary);
  if (!entrada) throw EnServicoWeb(std::string("Autoridades dos serviços não encontradas: ") + kConfigAutoridadesServicos);
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

void ConfiarAutoridadesDaInstalacao(TnTransporteHTTPS& transporte) {
  std::string pem = AutoridadesDaInstalacao();
  if (!pem.empty()) transporte.SetAutoridadesConfiaveis(std::move(pem));
}

// ---------------------------------------------------------------------------

struct TnWebServiceeSocial::TnOperacaoSOAP {
  TnServicoWeb servico;
  const char* operacao;    // the body's element
  const char* namespace_;  // the WSDL's target namespace
  const char* servicoWSDL; // the WSDL's service, in the SOAPAction
  const char* parametro;   // the element around the document
};

namespace {

using TOperacao = TnWebServiceeSocial::TnOperacaoSOAP;

constexpr const char* kNsEnviar = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
constexpr const char* kNsConsultar =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
constexpr const char* kNsIdentificadores =
    "http://www.esocial.gov.br/servicos/empregador/consulta/identificadores-eventos/v1_0_0";
constexpr const char* kNsDownload = "http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0";

}  // namespace

std::string TnWebServiceeSocial::Chamar(const TnOperacaoSOAP& op, const std::string& documento) {
  const std::string endereco = enderecos_.Exigir(op.servico, ambiente_);
  const std::string qual = QualServico(op.servico, ambiente_);
  const std::string envelope = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"") +
                               kNsSOAP + "\"><soap:Body><" + op.operacao + " xmlns=\"" + op.namespace_ + "\"><" +
                               op.parametro + ">" + XmlSemDeclaracao(documento) + "</" + op.parametro + "></" +
                               op.operacao + "></soap:Body></soap:Envelope>";
  const std::string acao = std::string(op.namespace_) + "/" + op.servicoWSDL + "/" + op.operacao;
  TnRespostaHTTP resposta = PeloTransporte(op.servico, ambiente_, [&] {
    return transporte_.Postar(endereco, envelope, "text/xml; charset=utf-8", {{"SOAPAction", "\"" + acao + "\""}});
  });
  TneSocialXmlRetorno leitor;
  try {
    leitor.LoadXML(resposta.corpo);
  } catch (const EnXmlRetorno& e) {
    throw EnServicoWeb("O serviço " + qual + " respondeu (HTTP " + std::to_string(resposta.codigo) +
                       ") o que não se lê: " + e.what());
  }
  const std::string falha = leitor.PegarValorNode("Envelope.Body.Fault.faultstring");
  if (resposta.codigo != 200 || leitor.PegarNode("Envelope.Body.Fault"))
    throw EnServicoWeb("O serviço " + qual + " recusou o pedido (HTTP " + std::to_string(resposta.codigo) +
                       "): " + (falha.empty() ? Trecho(resposta.corpo) : falha));
  const std::string caminho = std::string("Envelope.Body.") + op.operacao + "Response." + op.operacao + "Result";
  const TnNoXmlRetorno resultado = leitor.PegarNode(caminho);
  const auto filhos = resultado.Filhos();
  if (filhos.empty())
    throw EnServicoWeb("O serviço " + qual + " respondeu sem o resultado (" + op.operacao + "Result): " +
                       Trecho(resposta.corpo));
  return filhos.front().Xml();
}

std::string TnWebServiceeSocial::EnviarLoteEventos(const std::string& loteEventos) {
  static constexpr TOperacao op{TnServicoWeb::EnviarLoteEventos, "EnviarLoteEventos", kNsEnviar,
                                "ServicoEnviarLoteEventos", "loteEventos"};
  return Chamar(op, loteEventos);
}

std::string TnWebServiceeSocial::ConsultarLoteEventos(const std::string& consulta) {
  static constexpr TOperacao op{TnServicoWeb::ConsultarLoteEventos, "ConsultarLoteEventos", kNsConsultar,
                                "ServicoConsultarLoteEventos", "consulta"};
  return Chamar(op, consulta);
}

std::string TnWebServiceeSocial::ConsultarIdentificadoresEventosEmpregador(const std::string& consulta) {
  static constexpr TOperacao op{TnServicoWeb::ConsultarIdentificadoresEventos,
                                "ConsultarIdentificadoresEventosEmpregador", kNsIdentificadores,
                                "ServicoConsultarIdentificadoresEventos", "consultaEventosEmpregador"};
  return Chamar(op, consulta);
}

std::string TnWebServiceeSocial::ConsultarIdentificadoresEventosTabela(const std::string& consulta) {
  static constexpr TOperacao op{TnServicoWeb::ConsultarIdentificadoresEventos,
                                "ConsultarIdentificadoresEventosTabela", kNsIdentificadores,
                                "ServicoConsultarIdentificadoresEventos", "consultaEventosTabela"};
  return Chamar(op, consulta);
}

std::string TnWebServiceeSocial::ConsultarIdentificadoresEventosTrabalhador(const std::string& consulta) {
  static constexpr TOperacao op{TnServicoWeb::ConsultarIdentificadoresEventos,
                                "ConsultarIdentificadoresEventosTrabalhador", kNsIdentificadores,
                                "ServicoConsultarIdentificadoresEventos", "consultaEventosTrabalhador"};
  return Chamar(op, consulta);
}

std::string TnWebServiceeSocial::SolicitarDownloadEventosPorId(const std::string& solicitacao) {
  static constexpr TOperacao op{TnServicoWeb::SolicitarDownloadEventos, "SolicitarDownloadEventosPorId",
                                kNsDownload, "ServicoSolicitarDownloadEventos", "solicitacao"};
  return Chamar(op, solicitacao);
}

std::string TnWebServiceeSocial::SolicitarDownloadEventosPorNrRecibo(const std::string& solicitacao) {
  static constexpr TOperacao op{TnServicoWeb::SolicitarDownloadEventos, "SolicitarDownloadEventosPorNrRecibo",
                                kNsDownload, "ServicoSolicitarDownloadEventos", "solicitacao"};
  return Chamar(op, solicitacao);
}

// ---------------------------------------------------------------------------

namespace {

// The batch service answers its own document, for a refusal too (4xx); a
// body that is not that document is the transport's business.
std::string RetornoReinf(TnServicoWeb servico, int ambiente, const TnRespostaHTTP& resposta) {
  const std::string qual = QualServico(servico, ambiente);
  TneSocialXmlRetorno leitor;
  try {
    leitor.LoadXML(resposta.corpo);
  } catch (const EnXmlRetorno& e) {
    throw EnServicoWeb("O serviço " + qual + " respondeu (HTTP " + std::to_string(resposta.codigo) +
                       ") o que não se lê: " + e.what());
  }
  if (!leitor.PegarNode("Reinf.retornoLoteEventosAssincrono"))
    throw EnServicoWeb("O serviço " + qual + " respondeu (HTTP " + std::to_string(resposta.codigo) +
                       ") sem o retorno do lote: " + Trecho(resposta.corpo));
  return resposta.corpo;
}

}  // namespace

std::string TnWebServiceEFDReinf::EnviarLoteEventos(const std::string& loteEventos) {
  const TnServicoWeb servico = TnServicoWeb::EFDReinfEnviarLote;
  const std::string endereco = enderecos_.Exigir(servico, ambiente_);
  return RetornoReinf(servico, ambiente_, PeloTransporte(servico, ambiente_, [&] {
                        return transporte_.Postar(endereco, loteEventos, "application/xml", {});
                      }));
}

std::string TnWebServiceEFDReinf::ConsultarLoteEventos(const std::string& protocolo) {
  const TnServicoWeb servico = TnServicoWeb::EFDReinfConsultarLote;
  const std::string endereco = enderecos_.Exigir(servico, ambiente_);
  const std::string p(ApararEspacos(protocolo));
  if (p.empty() || p.find_first_not_of("0123456789.") != std::string::npos)
    throw EnServicoWeb("Protocolo inválido para o serviço " + QualServico(servico, ambiente_) + ": " + p);
  const std::string url = endereco + (endereco.back() == '/' ? "" : "/") + p;
  return RetornoReinf(servico, ambiente_, PeloTransporte(servico, ambiente_, [&] { return transporte_.Obter(url); }));
}

}  // namespace bookkeeping
