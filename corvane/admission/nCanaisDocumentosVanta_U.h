#pragma once
// The two ways the document-portal import reaches the portal's admission
// documents, chosen at each use by the host's companion-portal switch
// (TnOpcoesHost::enviarKiv):
// - the direct channel, the portal's own REST requests over the system's
//   HTTP client: the installation's portal address (OPCAOSISTEMA.VANTAURL,
//   https only, the certificate checked) and the signed-in user's portal key,
//   kept enciphered (payroll::ChaveVantaUsuario) and sent only as the
//   request's bearer credential, never in an address, a log or a message;
// - the companion channel, the companion portal's integration client given
//   to the user context with UsarClienteIntegraKivAdmissao. This installation
//   has none: without one the load says the portal is not available.
// Nothing is sent while neither is configured.
#include <memory>
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kMsgVantaNaoConfigurado =
    "O Vanta não está configurado: informe o endereço do Vanta nas opções do sistema e a chave de acesso do "
    "usuário ao Vanta. Nenhuma admissão foi consultada.";
inline constexpr const char* kMsgKivIntegracaoIndisponivel =
    "O portal Tavirel Kiv não está disponível nesta instalação. Nenhuma admissão foi consultada.";
inline constexpr const char* kMsgObtendoDadosVanta = "Obtendo dados do Vanta...";
inline constexpr const char* kMsgObtendoDadosOmbra = "Obtendo dados do Ombra...";
inline constexpr const char* kMsgEnviandoConfirmacaoVanta = "Enviando confirmação de integração ao Vanta.";
inline constexpr const char* kMsgEnviandoConfirmacaoKiv = "Enviando confirmação de integração ao Kiv.";
inline constexpr const char* kMsgFalhaConfirmacaoVanta = "Não foi possível enviar a confirmação de integração ao Vanta.";
inline constexpr const char* kMsgVerificarHTTPSVanta =
    "Verifique se a URL configurada para o Tavirel Kiv no Menu Configurações / Opções Gerais - Campo Endereço "
    "utiliza HTTPS.";
inline constexpr const char* kMsgMensagemOriginal = "Mensagem original: ";

// The portal's paths under its address.
inline constexpr const char* kCaminhoListaDocumentosVanta = "/empresa/documento/registrosintegracaotavirel?format=json";
inline constexpr const char* kCaminhoConfirmacaoVanta = "/empresa/documento/atualizardocsintegracaotavirel?format=json";
inline constexpr const char* kTipoConteudoVanta = "application/json; charset=utf-8";

// What the load asks for.
struct TnConsultaDocumentosVanta {
  std::string codigoEmpresa;            // the panel's texts, for the companion channel
  std::string codigosEstab;
  std::string periodo;                  // "mm/yyyy"; empty: no period
  std::vector<std::string> inscricoes;  // the establishments' inscriptions, digits only
};

class iCanalDocumentosVanta {
 public:
  virtual ~iCanalDocumentosVanta() = default;
  // The companion channel's member names ("idDocumento", "tituloDocumento")
  // and code fields cut at their hyphen.
  virtual bool Companheiro() const = 0;
  virtual const char* TextoConsulta() const = 0;
  virtual const char* TextoConfirmacao() const = 0;
  // The reply's text. A failed request raises the client's error.
  virtual std::string Consultar(const TnConsultaDocumentosVanta& consulta) = 0;
  // The reply's text to the confirmation of these documents; a failed
  // request raises the failure message with the client's own after it.
  virtual std::string Confirmar(const std::vector<std::string>& documentos) = 0;
};

// The companion portal's integration client.
class iClienteIntegraKivAdmissao {
 public:
  virtual ~iClienteIntegraKivAdmissao() = default;
  // The panel's company and establishment texts; the document array's text.
  virtual std::string ConsultarDocumentosOmbra(const std::string& empresa, const std::string& estabs) = 0;
  // The identifiers as a JSON array text (["a","b"]); the reply's text.
  virtual std::string AtualizarDocumentosOmbra(const std::string& documentos) = 0;
};
// Gives the current context a companion client (nullptr: none).
void UsarClienteIntegraKivAdmissao(std::shared_ptr<iClienteIntegraKivAdmissao> cliente);

// The channel of the current context's host switch.
std::unique_ptr<iCanalDocumentosVanta> CanalDocumentosVanta();

// The list request's body: "Period" (left out when empty),
// "ClientFederalRegistrationList" and an empty "CategoryIdList", compact,
// non-ASCII escaped.
std::string CorpoConsultaDocumentosVanta(const TnConsultaDocumentosVanta& consulta);
// The confirmation's body: [{"DocumentId": id, "Message": ""}, ...].
std::string CorpoConfirmacaoVanta(const std::vector<std::string>& documentos);
// Whether a confirmation reply reports success: it says "sucesso", and not
// as part of "insucesso".
bool ConfirmacaoComSucesso(const std::string& resposta);

}  // namespace corvane
