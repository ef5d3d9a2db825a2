#include "nDMPowerParamWebChrome_U.h"

#include <cctype>
#include <mutex>
#include <stdexcept>

#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLog_U.h"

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

void TnDMPowerParamWebChrome::ExibirModal() {
  if (!navegador_) throw std::logic_error("navegador não criado");
  while (auto evento = navegador_->ProximoEvento()) {
    if (evento->tipo == TnEventoNavegador::Tipo::PaginaCarregada)
      DocumentComplete(evento->endereco);
    else
      Notificar(evento->campos);
  }
  navegador_.reset();
}

void TnDMPowerParamWebChrome::DocumentComplete(const std::string& endereco) { GravarLog("completou: " + endereco); }

void TnDMPowerParamWebChrome::Notificar(const std::vector<std::string>&) {}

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

void TnDMPowerParamWebChrome::FecharNavegador() {
  if (navegador_) navegador_->Fechar();
}

void TnDMPowerParamWebChrome::GravarLog(const std::string& texto) {
  std::string linha = MascararCPFsDoTexto(texto);
  Logar("chrome", linha);
  log_.push_back(std::move(linha));
}

}  // namespace report
