/*
 * An HTTPS client over libcurl's easy interface. The public methods differ only in verb, body and
 * token, and all end in Executar, which builds a new handle for each call, so no connection or
 * option carries over; the certificate, authorities, headers and time limits are the object's own
 * and apply to every call. A status such as 404 or 500 is returned as an answer; EnHTTP is raised
 * only when no complete answer was obtained. Passwords, certificates and token lines are
 * overwritten before their memory is released.
 */
#include "nHTTP_U.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// libcurl's global set-up must come before any handle and should run once; call_once holds back
// other threads until it has finished.
void IniciarCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl calls this for each piece of the body as it arrives. Returning anything other than the
// size received would make it abort the transfer.
size_t Acumular(char* dados, size_t tamanho, size_t n, void* destino) {
  static_cast<std::string*>(destino)->append(dados, tamanho * n);
  return tamanho * n;
}

void Apagar(std::string& s) {
  std::fill(s.begin(), s.end(), '\0');
  s.clear();
}

// Reduces libcurl's codes to the few kinds callers tell apart. A failed connect has a single
// libcurl code, so the system's error number separates a timeout from a refusal. Codes not listed,
// such as an unresolved host name, become Outra.
TnFalhaHTTP ClassificarFalha(CURLcode codigo, long errnoSistema) {
  switch (codigo) {
    case CURLE_OPERATION_TIMEDOUT:
      return TnFalhaHTTP::TempoEsgotado;
    case CURLE_COULDNT_CONNECT:
      return errnoSistema == 110 ? TnFalhaHTTP::TempoEsgotado : TnFalhaHTTP::ConexaoRecusada;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return TnFalhaHTTP::TLS;
    default:
      return TnFalhaHTTP::Outra;
  }
}

std::string TextoFalha(TnFalhaHTTP falha) {
  switch (falha) {
    case TnFalhaHTTP::TempoEsgotado:
      return kMsgHTTPTempoEsgotado;
    case TnFalhaHTTP::ConexaoRecusada:
      return kMsgHTTPConexaoRecusada;
    case TnFalhaHTTP::TLS:
      return "TLS failure";
    case TnFalhaHTTP::Outra:
      break;
  }
  return "HTTP failure";
}

struct TnLiberaCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
// The lines may hold a bearer token: wiped before they are freed.
struct TnLiberaLista {
  void operator()(curl_slist* l) const {
    for (curl_slist* i = l; i; i = i->next)
      if (i->data) std::fill(i->data, i->data + std::char_traits<char>::length(i->data), '\0');
    curl_slist_free_all(l);
  }
};

}  // namespace

TnHTTP::TnHTTP() { IniciarCurl(); }

TnHTTP::~TnHTTP() {
  Apagar(senha_);
  Apagar(pkcs12_);
}

void TnHTTP::SetCertificadoCliente(std::string pkcs12, std::string senha) {
  // The old values are overwritten before the new ones replace them.
  Apagar(senha_);
  Apagar(pkcs12_);
  pkcs12_ = std::move(pkcs12);
  senha_ = std::move(senha);
}

void TnHTTP::AdicionarCabecalho(std::string nome, std::string valor) {
  // A line break would start another header line, and a colon in the name would end the name
  // early.
  if (nome.find_first_of("\r\n:") != std::string::npos || valor.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument("Cabeçalho HTTP inválido: " + nome);
  cabecalhos_.emplace_back(std::move(nome), std::move(valor));
}

TnRespostaHTTP TnHTTP::Post(std::string_view url, std::string_view corpo, std::string_view tipoConteudo) {
  // The pointer tells a missing body from an empty one: an empty text still posts a body of length
  // 0.
  return Executar(TnMetodoHTTP::Post, url, &corpo, tipoConteudo, {});
}

TnRespostaHTTP TnHTTP::Get(std::string_view url) { return Executar(TnMetodoHTTP::Get, url, nullptr, {}, {}); }

TnRespostaHTTP TnHTTP::PostWithToken(std::string_view url, std::string_view corpo, std::string_view tipoConteudo,
                                     std::string_view token) {
  return Executar(TnMetodoHTTP::Post, url, &corpo, tipoConteudo, token);
}

TnRespostaHTTP TnHTTP::GetWithToken(std::string_view url, std::string_view token, std::string_view corpo,
                                    std::string_view tipoConteudo) {
  // Here an empty body means none, so the request is an ordinary GET.
  return Executar(TnMetodoHTTP::Get, url, corpo.empty() ? nullptr : &corpo, tipoConteudo, token);
}

TnRespostaHTTP TnHTTP::Put(std::string_view url, std::string_view corpo, std::string_view tipoConteudo,
                           std::string_view token) {
  return Executar(TnMetodoHTTP::Put, url, &corpo, tipoConteudo, token);
}

TnRespostaHTTP TnHTTP::Delete(std::string_view url, std::string_view token) {
  return Executar(TnMetodoHTTP::Delete, url, nullptr, {}, token);
}

void TnHTTP::DownloadWithToken(std::string_view url, const std::string& arquivo, std::string_view token) {
  // The token joins the object's headers for this one call. They are put back on success and on
  // failure alike, or later requests would carry it too.
  const auto cabecalhos = cabecalhos_;
  cabecalhos_.emplace_back("Authorization", "Bearer " + std::string(token));
  TnRespostaHTTP r;
  try {
    r = Get(url);
  } catch (...) {
    cabecalhos_ = cabecalhos;
    throw;
  }
  cabecalhos_ = cabecalhos;
  // Checked before the file is opened, since opening truncates it: with any status but 200 an
  // existing file keeps its content.
  if (r.codigo != 200) throw std::runtime_error("HTTP " + std::to_string(r.codigo));
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida.write(r.corpo.data(), static_cast<std::streamsize>(r.corpo.size()));
  if (!saida) throw std::runtime_error("Não foi possível gravar " + arquivo);
}

TnRespostaHTTP TnHTTP::Executar(TnMetodoHTTP metodo, std::string_view url, const std::string_view* corpo,
                                std::string_view tipoConteudo, std::string_view token) {
  // Refused before any connection is made; the scheme may be in any case.
  if (!ComecaSemCaixa(url, "https://"))
    throw std::invalid_argument("Endereço HTTP sem https: " + std::string(url));
  std::unique_ptr<CURL, TnLiberaCurl> curl(curl_easy_init());
  if (!curl) throw EnHTTP(TnFalhaHTTP::Outra, "HTTP failure: libcurl não iniciou");
  CURL* c = curl.get();
  // A string_view need not end in a null character, which libcurl expects of the address.
  const std::string endereco(url);
  char erro[CURL_ERROR_SIZE] = {0};
  TnRespostaHTTP resposta;

  curl_easy_setopt(c, CURLOPT_URL, endereco.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // Keeps libcurl from using signals for its time limits, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  if (versaoUnica_ == TnVersaoTLS::Nenhuma) {
    // This sets only the lowest version; newer ones may still be negotiated.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  } else {
    // One version only, for a probe: the least and the most the same.
    const long v = versaoUnica_ == TnVersaoTLS::TLS1_0
                       ? static_cast<long>(CURL_SSLVERSION_TLSv1_0) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_0)
                   : versaoUnica_ == TnVersaoTLS::TLS1_1
                       ? static_cast<long>(CURL_SSLVERSION_TLSv1_1) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_1)
                       : static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, v);
  }
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(tempoConexao_.count()));
  // This limit covers the whole transfer, connecting included.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(tempoLimite_.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Acumular);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta.corpo);
  // The proxy settings of the environment do not apply: the certificate goes to the service alone.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "*");

  curl_blob autoridades{};
  if (!autoridades_.empty()) {
    // With NOCOPY libcurl reads the member's own bytes, so the string must stay unchanged until
    // the transfer ends. The same holds for the certificate below.
    autoridades = {autoridades_.data(), autoridades_.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &autoridades);
  }
  curl_blob certificado{};
  if (!pkcs12_.empty()) {
    certificado = {pkcs12_.data(), pkcs12_.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certificado);
    curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(c, CURLOPT_KEYPASSWD, senha_.c_str());
  }

  // libcurl does not copy the header list, so it must live until the transfer is over.
  std::unique_ptr<curl_slist, TnLiberaLista> lista;
  auto adicionar = [&](const std::string& linha) {
    curl_slist* nova = curl_slist_append(lista.get(), linha.c_str());
    if (!nova) throw EnHTTP(TnFalhaHTTP::Outra, "HTTP failure: sem memória para os cabeçalhos");
    // Appending to a list that is not empty returns the same head, so it must be released first; a
    // plain reset would free the list it is about to hold. When the append fails, the old list is
    // still owned and gets freed.
    lista.release();
    lista.reset(nova);
  };
  if (corpo) {
    // Any body travels by the POST route, and the custom verb set below changes only the method's
    // name: a PUT is a POST transfer labelled PUT.
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Not copied by libcurl, so the caller's text must outlive the transfer. The explicit size
    // allows null bytes and a text without terminator.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo->size()));
    adicionar("Content-Type: " + std::string(tipoConteudo));
  } else if (metodo == TnMetodoHTTP::Get) {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  if (metodo == TnMetodoHTTP::Get && corpo) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "GET");
  if (metodo == TnMetodoHTTP::Put) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
  if (metodo == TnMetodoHTTP::Delete) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "DELETE");
  // A name with nothing after the colon tells libcurl to leave out the header it would add itself.
  adicionar("Expect:");  // no 100-continue round trip
  for (const auto& [nome, valor] : cabecalhos_) adicionar(nome + ": " + valor);
  if (!token.empty()) {
    if (token.find_first_of("\r\n") != std::string_view::npos)
      throw std::invalid_argument("Token de acesso inválido");
    // libcurl copies the line: the copy made here is wiped at once.
    std::string linha = "Authorization: Bearer " + std::string(token);
    try {
      adicionar(linha);
    } catch (...) {
      Apagar(linha);
      throw;
    }
    Apagar(linha);
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista.get());

  const CURLcode codigo = curl_easy_perform(c);
  if (codigo != CURLE_OK) {
    long errnoSistema = 0;
    curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &errnoSistema);
    // Bytes sent and status received go with the exception, so a caller can tell a request that
    // never left from one the service may already have processed.
    long enviado = 0;
    curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &enviado);
    long recebido = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &recebido);
    const TnFalhaHTTP falha = ClassificarFalha(codigo, errnoSistema);
    // The buffer holds the more detailed text, but libcurl does not fill it for every error.
    std::string detalhe = erro[0] ? std::string(erro) : std::string(curl_easy_strerror(codigo));
    throw EnHTTP(falha, TextoFalha(falha) + ": " + detalhe, enviado > 0, recebido);
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.codigo);
  // The pointer belongs to the handle, so the text is copied before the handle is freed. It stays
  // null when the answer has no content type.
  char* tipo = nullptr;
  if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &tipo) == CURLE_OK && tipo) resposta.tipoConteudo = tipo;
  return resposta;
}

}  // namespace fw
