#include "nDMPowerParamWebChrome_U.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

namespace {

std::mutex& MutexFabrica() {
  static std::mutex m;
  return m;
}
TnFabricaNavegadorPortal& Fabrica() {
  static TnFabricaNavegadorPortal fabrica;
  return fabrica;
}

bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void DefinirFabricaNavegadorPortal(TnFabricaNavegadorPortal fabrica) {
  std::lock_guard trava(MutexFabrica());
  Fabrica() = std::move(fabrica);
}

bool NavegadorPortalDisponivel() {
  std::lock_guard trava(MutexFabrica());
  return static_cast<bool>(Fabrica());
}

std::vector<std::string> CamposNotificacao(const std::string& texto) {
  std::vector<std::string> campos;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t barra = texto.find('|', inicio);
    campos.push_back(texto.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
    if (barra == std::string::npos) break;
    inicio = barra + 1;
  }
  return campos;
}

std::string HostDoEndereco(std::string_view endereco) {
  std::string_view resto = ApararEspacos(endereco);
  if (const auto esquema = resto.find("://"); esquema != std::string_view::npos) resto.remove_prefix(esquema + 3);
  resto = resto.substr(0, resto.find_first_of("/?#"));
  if (const auto usuario = resto.rfind('@'); usuario != std::string_view::npos) resto.remove_prefix(usuario + 1);
  resto = resto.substr(0, resto.find(':'));
  std::string host(resto);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

std::string MascararCPFsDoTexto(const std::string& texto) {
  std::string saida;
  std::size_t i = 0;
  while (i < texto.size()) {
    if (!Digito(texto[i])) {
      saida += texto[i++];
      continue;
    }
    // A run of digits, dots and one dash that reads as a CPF.
    std::size_t fim = i;
    std::string digitos;
    while (fim < texto.size() && (Digito(texto[fim]) || texto[fim] == '.' || texto[fim] == '-')) {
      if (Digito(texto[fim])) digitos += texto[fim];
      ++fim;
    }
    while (fim > i && !Digito(texto[fim - 1])) --fim;
    const std::string trecho = texto.substr(i, fim - i);
    const bool soDigitos = trecho.size() == 11;
    const bool comMascara = trecho.size() == 14 && trecho[3] == '.' && trecho[7] == '.' && trecho[11] == '-';
    saida += digitos.size() == 11 && (soDigitos || comMascara) ? MascararCPF(trecho) : trecho;
    i = fim;
  }
  return saida;
}

TnDMPowerParamWebChrome::TnDMPowerParamWebChrome() = default;
TnDMPowerParamWebChrome::~TnDMPowerParamWebChrome() = default;

void TnDMPowerParamWebChrome::CriarNavegador() {
  TnFabricaNavegadorPortal fabrica;
  {
    std::lock_guard trava(MutexFabrica());
    fabrica = Fabrica();
  }
  if (!fabrica) throw std::runtime_error(kMsgNavegadorPortalIndisponivel);
  navegador_ = fabrica(abertura_);
  if (!navegador_) throw std::runtime_error(kMsgNavegadorPortalIndisponivel);
}

bool TnDMPowerParamWebChrome::TemTemporizadorHabilitado() const {
  for (const TnTemporizador& t : temporizadores_)
    if (t.habilitado) return true;
  return false;
}

void TnDMPowerParamWebChrome::ExibirModal(int esperaMs) {
  if (!navegador_ && !TemTemporizadorHabilitado()) throw std::logic_error("navegador não criado");
  AtenderEventos(esperaMs);
  navegador_.reset();
}

void TnDMPowerParamWebChrome::AtenderEventos(int esperaMs) {
  if (!navegador_ && !TemTemporizadorHabilitado()) throw std::logic_error("navegador não criado");
  const long long limite = relogioMs_ + esperaMs;
  while (true) {
    if (navegador_) {
      if (auto evento = navegador_->ProximoEvento()) {
        Despachar(*evento);
        continue;
      }
    }
    if (!DispararProximoTemporizador(limite)) break;
  }
  // The wait has passed, whatever fired in it.
  if (relogioMs_ < limite) relogioMs_ = limite;
}

void TnDMPowerParamWebChrome::Despachar(const TnEventoNavegador& evento) {
  using T = TnEventoNavegador::Tipo;
  switch (evento.tipo) {
    case T::PaginaCarregada:
      ultimoEndereco_ = evento.endereco;
      DocumentComplete(evento.endereco);
      break;
    case T::Notificacao:
      Notificar(evento.campos);
      break;
    case T::Download: {
      const std::string caminho = DoBeforeDownload(evento.texto);
      if (navegador_) navegador_->ContinuarDownload(caminho);
      break;
    }
    case T::DownloadAtualizado:
      doDownloadUpdated({evento.texto, evento.completo});
      break;
    case T::Certificado: {
      enderecoPedidoCertificado_ = evento.endereco;
      int indice = -1;
      try {
        indice = DoSelectClientCertificate(evento.certificados);
      } catch (...) {
        enderecoPedidoCertificado_.clear();
        throw;
      }
      enderecoPedidoCertificado_.clear();
      if (navegador_) navegador_->EscolherCertificado(indice);
      break;
    }
    case T::Progresso:
      ProgressChange(evento.progresso, evento.maximo);
      break;
    case T::ErroCarga:
      DoOnLoadError(evento.endereco, evento.codigo, evento.texto);
      break;
    case T::ErroCertificado:
      DoOnCertificateError(evento.endereco, evento.texto);
      break;
  }
}

void TnDMPowerParamWebChrome::DocumentComplete(const std::string& endereco) { GravarLog("completou: " + endereco); }

void TnDMPowerParamWebChrome::Notificar(const std::vector<std::string>&) {}

void TnDMPowerParamWebChrome::ProgressChange(int progresso, int maximo) {
  progresso_ = progresso;
  progressoMaximo_ = maximo;
}

std::string TnDMPowerParamWebChrome::DoBeforeDownload(const std::string& nomeSugerido) {
  GravarLog("download recusado: " + nomeSugerido);
  return {};
}

void TnDMPowerParamWebChrome::doDownloadUpdated(const TnItemDownload& item) {
  if (item.completo) GravarLog("download concluído: " + item.caminho);
}

void TnDMPowerParamWebChrome::SetHostsCertificado(const std::vector<std::string>& enderecos) {
  hostsCertificado_.clear();
  for (const std::string& e : enderecos)
    if (std::string host = HostDoEndereco(e); !host.empty()) hostsCertificado_.push_back(std::move(host));
}

bool TnDMPowerParamWebChrome::HostPodeReceberCertificado(const std::string& endereco) const {
  if (hostsCertificado_.empty()) return true;
  const std::string host = HostDoEndereco(endereco);
  return !host.empty() && std::find(hostsCertificado_.begin(), hostsCertificado_.end(), host) != hostsCertificado_.end();
}

int TnDMPowerParamWebChrome::DoSelectClientCertificate(const std::vector<TnCertificadoOferecido>& certificados) {
  if (!HostPodeReceberCertificado(enderecoPedidoCertificado_)) {
    GravarLog("certificado não entregue a " + enderecoPedidoCertificado_ + ": endereço fora do portal");
    return -1;
  }
  for (std::size_t i = 0; i < certificados.size(); ++i) {
    const bool casa = abertura_.serialCertificado.empty()
                          ? !abertura_.sujeitoCertificado.empty() &&
                                IguaisSemCaixa(certificados[i].sujeito, abertura_.sujeitoCertificado)
                          : IguaisSemCaixa(certificados[i].serial, abertura_.serialCertificado);
    if (casa) return static_cast<int>(i);
  }
  return -1;
}

void TnDMPowerParamWebChrome::DoOnLoadError(const std::string& endereco, int codigo, const std::string& texto) {
  GravarLog("erro ao carregar " + endereco + ": " + std::to_string(codigo) + " " + texto);
}

void TnDMPowerParamWebChrome::DoOnCertificateError(const std::string& endereco, const std::string& texto) {
  GravarLog("certificado recusado em " + endereco + ": " + texto);
}

// ---------------------------------------------------------------- timers

TnDMPowerParamWebChrome::TnTemporizador* TnDMPowerParamWebChrome::AcharTemporizador(const std::string& nome) {
  for (TnTemporizador& t : temporizadores_)
    if (t.nome == nome) return &t;
  return nullptr;
}

const TnDMPowerParamWebChrome::TnTemporizador* TnDMPowerParamWebChrome::AcharTemporizador(
    const std::string& nome) const {
  for (const TnTemporizador& t : temporizadores_)
    if (t.nome == nome) return &t;
  return nullptr;
}

void TnDMPowerParamWebChrome::CriarTemporizador(const std::string& nome, int intervaloMs, bool habilitado,
                                                std::function<void()> aoDisparar) {
  if (intervaloMs <= 0) throw std::invalid_argument("intervalo do temporizador deve ser positivo: " + nome);
  if (AcharTemporizador(nome)) throw std::logic_error("temporizador repetido: " + nome);
  temporizadores_.push_back({nome, intervaloMs, habilitado, relogioMs_ + intervaloMs, std::move(aoDisparar)});
}

void TnDMPowerParamWebChrome::HabilitarTemporizador(const std::string& nome, bool habilitado) {
  TnTemporizador* t = AcharTemporizador(nome);
  if (!t) throw std::logic_error("temporizador desconhecido: " + nome);
  t->habilitado = habilitado;
  if (habilitado) t->vence = relogioMs_ + t->intervalo;
}

bool TnDMPowerParamWebChrome::TemporizadorHabilitado(const std::string& nome) const {
  const TnTemporizador* t = AcharTemporizador(nome);
  return t && t->habilitado;
}

int TnDMPowerParamWebChrome::IntervaloTemporizador(const std::string& nome) const {
  const TnTemporizador* t = AcharTemporizador(nome);
  return t ? t->intervalo : 0;
}

bool TnDMPowerParamWebChrome::DispararProximoTemporizador(long long limite) {
  TnTemporizador* proximo = nullptr;
  for (TnTemporizador& t : temporizadores_)
    if (t.habilitado && t.vence <= limite && (!proximo || t.vence < proximo->vence)) proximo = &t;
  if (!proximo) return false;
  if (proximo->vence > relogioMs_) relogioMs_ = proximo->vence;
  proximo->vence = relogioMs_ + proximo->intervalo;
  // The callback may add or re-arm timers: it is called on a copy.
  const std::function<void()> aoDisparar = proximo->aoDisparar;
  if (aoDisparar) aoDisparar();
  return true;
}

void TnDMPowerParamWebChrome::Navegar(const std::string& endereco) {
  if (!navegador_) throw std::logic_error("navegador não criado");
  navegador_->Navegar(endereco);
}

std::string TnDMPowerParamWebChrome::EnvolverScript(const std::string& script) {
  return "try { " + script + "} catch(e){external.Notificar(\"ERROJS|\"+e.message);}";
}

void TnDMPowerParamWebChrome::ChamaJavaScript(const std::string& script) {
  if (!navegador_) throw std::logic_error("navegador não criado");
  const std::string envolvido = EnvolverScript(script);
  GravarLog("**JS**::  " + envolvido);
  navegador_->ExecutarScript(envolvido);
}

void TnDMPowerParamWebChrome::ChamaJavaScriptSigiloso(const std::string& script) {
  if (!navegador_) throw std::logic_error("navegador não criado");
  GravarLog("**JS**::  (script com credencial, não registrado)");
  navegador_->ExecutarScript(EnvolverScript(script));
}

std::string LiteralScript(std::string_view texto) {
  static const char* const kHex = "0123456789abcdef";
  std::string s = "\"";
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    // U+2028 and U+2029 end a line in a script: written escaped.
    if (c == 0xE2 && i + 2 < texto.size() && static_cast<unsigned char>(texto[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(texto[i + 2]) == 0xA8 || static_cast<unsigned char>(texto[i + 2]) == 0xA9)) {
      s += static_cast<unsigned char>(texto[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
      i += 2;
      continue;
    }
    if (c == '"' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == '\'') {
      s += "\\u00";
      s += kHex[c >> 4];
      s += kHex[c & 0xF];
    } else {
      s += static_cast<char>(c);
    }
  }
  return s + "\"";
}

void TnDMPowerParamWebChrome::Pausar(int ms) {
  if (ms <= 0) return;
  relogioMs_ += ms;
  if (navegador_) navegador_->Aguardar(ms);
}

void TnDMPowerParamWebChrome::ChamaJavaScriptAposPausa(int pausaMs, const std::string& script) {
  if (!navegador_) throw std::logic_error("navegador não criado");
  Pausar(pausaMs);
  ChamaJavaScript(script);
}

bool TnDMPowerParamWebChrome::ElementByIdExists(const std::string& id) {
  return navegador_ && navegador_->ElementoExiste(id);
}

void TnDMPowerParamWebChrome::FecharNavegador() {
  if (navegador_) navegador_->Fechar();
}

void TnDMPowerParamWebChrome::GravarLog(const std::string& texto) {
  std::string linha = MascararCPFsDoTexto(texto);
  Logar(nomeLog_, linha);
  log_.push_back(std::move(linha));
}

}  // namespace report
