#include "nRuvTokenCifrado_U.h"

#include <mutex>

#include "platform/bookkeeping/nCofreLocal_U.h"

namespace corvane {

namespace {

std::mutex& TravaRelogioToken() {
  static std::mutex trava;
  return trava;
}

TnRelogioToken& RelogioTokenAtual() {
  static TnRelogioToken relogio;
  return relogio;
}

}  // namespace

TnTokenCifrado TnTokenCifrado::Cifrar(std::string_view claro, std::string contexto) {
  TnTokenCifrado t;
  t.contexto_ = std::move(contexto);
  if (!claro.empty()) t.guardado_ = bookkeeping::TnCofreLocal::Cifrar(claro, t.contexto_);
  return t;
}

std::string TnTokenCifrado::Decifrar() const {
  if (guardado_.empty()) return {};
  return bookkeeping::TnCofreLocal::Decifrar(guardado_, contexto_);
}

TnRelogioToken SetRelogioToken(TnRelogioToken relogio) {
  std::lock_guard<std::mutex> g(TravaRelogioToken());
  TnRelogioToken anterior = std::move(RelogioTokenAtual());
  RelogioTokenAtual() = std::move(relogio);
  return anterior;
}

std::chrono::system_clock::time_point AgoraToken() {
  TnRelogioToken relogio;
  {
    std::lock_guard<std::mutex> g(TravaRelogioToken());
    relogio = RelogioTokenAtual();
  }
  return relogio ? relogio() : std::chrono::system_clock::now();
}

}  // namespace corvane
