/*
 * Asks a portal for admission documents and confirms the ones taken, through whichever of two
 * channels CanalDocumentosVanta picks from the host switch. The direct channel builds its JSON
 * with the two body functions below and posts it, while the companion channel passes plain texts
 * to a client looked up in the current host context. Both return the reply as raw text and report
 * trouble by throwing. ConfirmacaoComSucesso reads a confirmation reply afterwards.
 */
#include "nCanaisDocumentosVanta_U.h"

#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

namespace {

// Kept as a service of the host context, looked up by this type, so a registered client belongs to
// one context and not to the process.
struct TnClienteIntegraKivContexto {
  std::shared_ptr<iClienteIntegraKivAdmissao> cliente;
};

// Null stands for three cases alike: no current context, no holder in it, or a holder with a null
// client. The caller needs a single test.
std::shared_ptr<iClienteIntegraKivAdmissao> ClienteIntegraKivAtual() {
  if (auto* contexto = TnContextoHost::AtualOuNulo())
    if (auto* registrado = contexto->ServicoSeExiste<TnClienteIntegraKivContexto>()) return registrado->cliente;
  return nullptr;
}

// The hint goes in only for a refused address. For an error text "X" without the hint the result
// is the failure message, two carriage returns, then "Mensagem original: X".
std::string FalhaConfirmacao(const std::string& original, bool semHttps) {
  std::string texto = kMsgFalhaConfirmacaoVanta;
  if (semHttps) texto += std::string("\r") + kMsgVerificarHTTPSVanta;
  return texto + "\r\r" + kMsgMensagemOriginal + original;
}

// The portal's own REST requests.
class TnCanalDiretoVanta : public iCanalDocumentosVanta {
 public:
  bool Companheiro() const override { return false; }
  const char* TextoConsulta() const override { return kMsgObtendoDadosVanta; }
  const char* TextoConfirmacao() const override { return kMsgEnviandoConfirmacaoVanta; }

  std::string Consultar(const TnConsultaDocumentosVanta& consulta) override {
    const TnRespostaHTTP r = Postar(kCaminhoListaDocumentosVanta, CorpoConsultaDocumentosVanta(consulta));
    // A query error carries just the status, for example 404, without the confirmation wording
    // used below.
    if (r.codigo < 200 || r.codigo > 299) throw std::runtime_error("O Vanta respondeu HTTP " + std::to_string(r.codigo) + ".");
    return r.corpo;
  }

  std::string Confirmar(const std::vector<std::string>& documentos) override {
    TnRespostaHTTP r;
    try {
      // The invalid_argument handler must precede the general one, which would otherwise catch it
      // too and lose the HTTPS hint. The "not configured" error thrown by Postar also passes
      // through the general handler, so it reaches the user as the original message.
      r = Postar(kCaminhoConfirmacaoVanta, CorpoConfirmacaoVanta(documentos));
    } catch (const std::invalid_argument& e) {  // the client refuses an address without https
      throw std::runtime_error(FalhaConfirmacao(e.what(), true));
    } catch (const std::exception& e) {
      throw std::runtime_error(FalhaConfirmacao(e.what(), false));
    }
    // Checked outside the try block: thrown inside it, this error would be caught and wrapped a
    // second time.
    if (r.codigo < 200 || r.codigo > 299) throw std::runtime_error(FalhaConfirmacao("HTTP " + std::to_string(r.codigo), false));
    return r.corpo;
  }

 private:
  // The key goes as the bearer credential alone: the address carries none.
  TnRespostaHTTP Postar(const char* caminho, const std::string& corpo) {
    // Trailing slashes are stripped before the path is joined, because the path constants begin
    // with one.
    std::string endereco = payroll::EnderecoVanta();
    const std::string chave = endereco.empty() ? std::string() : payroll::ChaveVantaUsuario(PegarCodigoUsuario());
    // With either the address or the key missing, the call ends here, before any request is built.
    if (endereco.empty() || chave.empty()) throw std::runtime_error(kMsgVantaNaoConfigurado);
    while (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
    TnHTTP http;
    const std::string autoridades = bookkeeping::AutoridadesDaInstalacao();
    // With no authorities text the client keeps its own default trust.
    if (!autoridades.empty()) http.SetAutoridadesConfiaveis(autoridades);
    return http.PostWithToken(endereco + caminho, corpo, kTipoConteudoVanta, chave);
  }
};

// The companion portal's client.
class TnCanalCompanheiroKiv : public iCanalDocumentosVanta {
 public:
  bool Companheiro() const override { return true; }
  const char* TextoConsulta() const override { return kMsgObtendoDadosOmbra; }
  const char* TextoConfirmacao() const override { return kMsgEnviandoConfirmacaoKiv; }
  std::string Consultar(const TnConsultaDocumentosVanta& consulta) override {
    // Only the company and establishment texts go out here; the period and the inscriptions serve
    // the direct channel.
    return Cliente().ConsultarDocumentosOmbra(consulta.codigoEmpresa, consulta.codigosEstab);
  }
  std::string Confirmar(const std::vector<std::string>& documentos) override {
    // Compact and ASCII-escaped: identifiers a and b become ["a","b"], and an empty list becomes
    // [].
    return Cliente().AtualizarDocumentosOmbra(nlohmann::json(documentos).dump(-1, ' ', true));
  }

 private:
  // The client is fetched on first use and then held, so registering another one does not change a
  // channel already in use. A failed lookup stores null and is tried again at the next call.
  iClienteIntegraKivAdmissao& Cliente() {
    if (!cliente_) cliente_ = ClienteIntegraKivAtual();
    if (!cliente_) throw std::runtime_error(kMsgKivIntegracaoIndisponivel);
    return *cliente_;
  }
  std::shared_ptr<iClienteIntegraKivAdmissao> cliente_;
};

}  // namespace

void UsarClienteIntegraKivAdmissao(std::shared_ptr<iClienteIntegraKivAdmissao> cliente) {
  // Replaces the client the context had; a channel that already fetched the former one keeps it
  // alive through its shared pointer.
  TnContextoHost::Atual().Servico<TnClienteIntegraKivContexto>().cliente = std::move(cliente);
}

// The switch is read at this call, and the returned object keeps its kind even if the switch
// changes later.
std::unique_ptr<iCanalDocumentosVanta> CanalDocumentosVanta() {
  if (ModosHostAtual().opcoes.enviarKiv) return std::make_unique<TnCanalCompanheiroKiv>();
  return std::make_unique<TnCanalDiretoVanta>();
}

// The library's default object sorts its keys, so a period 05/2024 with inscription 12 gives
// {"CategoryIdList":[],"ClientFederalRegistrationList":["12"],"Period":"05/2024"}.
std::string CorpoConsultaDocumentosVanta(const TnConsultaDocumentosVanta& consulta) {
  nlohmann::json corpo = nlohmann::json::object();
  if (!consulta.periodo.empty()) corpo["Period"] = consulta.periodo;
  corpo["ClientFederalRegistrationList"] = consulta.inscricoes;
  corpo["CategoryIdList"] = nlohmann::json::array();
  return corpo.dump(-1, ' ', true);
}

// Starts from an explicit array so that an empty list serialises as [] and not as null.
std::string CorpoConfirmacaoVanta(const std::vector<std::string>& documentos) {
  nlohmann::json corpo = nlohmann::json::array();
  for (const std::string& id : documentos) corpo.push_back({{"DocumentId", id}, {"Message", ""}});
  return corpo.dump(-1, ' ', true);
}

// In "insucesso" the word is found at position 2, the two letters before it are i and n, and the
// search moves on from position 3. The test for p below 2 keeps the look-back inside the text, and
// the casts keep tolower defined for accented bytes.
bool ConfirmacaoComSucesso(const std::string& resposta) {
  for (std::size_t p = resposta.find("sucesso"); p != std::string::npos; p = resposta.find("sucesso", p + 1))
    if (p < 2 || std::tolower(static_cast<unsigned char>(resposta[p - 2])) != 'i' ||
        std::tolower(static_cast<unsigned char>(resposta[p - 1])) != 'n')
      return true;
  return false;
}

}  // namespace corvane
