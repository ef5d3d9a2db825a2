#include "nServicoLote_U.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "nBibliotecaTLS_U.h"
#include "nCertificadoDigital_U.h"
#include "nLoteEventosESocial_U.h"

namespace bookkeeping {

using namespace fw;

std::string RemoverColcheteAngular(std::string_view xml) {
  std::string r = XmlSemDeclaracao(xml);
  const std::size_t inicio = r.find('<');
  const std::size_t fim = r.rfind('>');
  if (inicio == std::string::npos || fim == std::string::npos || fim < inicio) return {};
  return r.substr(inicio, fim - inicio + 1);
}

TnTransporteCertificadoArquivo::~TnTransporteCertificadoArquivo() { ApagarSegredo(senha_); }

void TnTransporteCertificadoArquivo::SetCertificado(std::string caminho, std::string senha) {
  ApagarSegredo(senha_);
  caminho_ = std::move(caminho);
  senha_ = std::move(senha);
  https_.reset();
}

ITnTransporteServico& TnTransporteCertificadoArquivo::Aberto() {
  if (https_) return *https_;
  if (caminho_.empty()) throw ECertificadoDigital("Nenhum certificado digital informado para o envio.");
  std::ifstream entrada(caminho_, std::ios::binary);
  if (!entrada) throw ECertificadoDigital("Arquivo do certificado digital não encontrado: " + caminho_);
  std::string pkcs12((std::istreambuf_iterator<char>(entrada)), {});
  TnCertificadoDigital::DePKCS12(pkcs12, senha_);  // a file that does not open goes no further
  auto https = std::make_unique<TnTransporteHTTPS>(std::move(pkcs12), senha_);
  ConfiarAutoridadesDaInstalacao(*https);
  if (const char* limite = std::getenv(kConfigTempoLimiteServicos); limite && *limite) {
    const long ms = std::strtol(limite, nullptr, 10);
    if (ms > 0) https->SetTempoLimite(std::chrono::milliseconds(ms));
  }
  https_ = std::move(https);
  return *https_;
}

TnRespostaHTTP TnTransporteCertificadoArquivo::Postar(const std::string& url, const std::string& corpo,
                                                      const std::string& tipoConteudo, const TCabecalhos& cabecalhos) {
  return Aberto().Postar(url, corpo, tipoConteudo, cabecalhos);
}

TnRespostaHTTP TnTransporteCertificadoArquivo::Obter(const std::string& url) { return Aberto().Obter(url); }

ITnServicoLote::~ITnServicoLote() { ApagarSegredo(senha_); }

void ITnServicoLote::SetCertificadoCaminho(std::string caminho) {
  caminho_ = std::move(caminho);
  arquivo_.SetCertificado(caminho_, senha_);
}

void ITnServicoLote::SetCertificadoSenha(std::string senha) {
  ApagarSegredo(senha_);
  senha_ = std::move(senha);
  arquivo_.SetCertificado(caminho_, senha_);
}

}  // namespace bookkeeping
