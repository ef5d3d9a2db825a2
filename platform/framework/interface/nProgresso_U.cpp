/*
 * Keeps the state of a progress display and passes it to an interlocutor as it changes. Setters
 * and steps update the state first and then report; the reports are dropped before MostrarSimples
 * or MostrarMultiplo has run and after Fechar, but the counts move regardless. The destination is
 * either fixed at construction or looked up anew for each report.
 */
#include "nProgresso_U.h"

namespace fw {

TnFraProgresso::TnFraProgresso() : usaContexto_(true) {}
TnFraProgresso::TnFraProgresso(ITnInterlocutor* destino) : usaContexto_(false), destino_(destino) {}

TnFraProgresso::~TnFraProgresso() {
  // A destructor must not throw: a display that fails to close is left alone.
  try {
    Fechar();
  } catch (...) {
  }
}

ITnInterlocutor* TnFraProgresso::Destino() const { return usaContexto_ ? InterlocutorAtual() : destino_; }

void TnFraProgresso::Mostrar(bool multiplo) {
  estado_.multiplo = multiplo;
  visivel_ = true;
  if (ITnInterlocutor* destino = Destino()) destino->ProgressoIniciar(estado_);
}

void TnFraProgresso::MostrarSimples() { Mostrar(false); }
void TnFraProgresso::MostrarMultiplo() { Mostrar(true); }

void TnFraProgresso::Fechar() {
  if (!visivel_) return;
  // Cleared before the call, so that if ProgressoFinalizar throws, the destructor does not call it
  // again.
  visivel_ = false;
  if (ITnInterlocutor* destino = Destino()) destino->ProgressoFinalizar();
}

void TnFraProgresso::AvisarPasso() {
  ITnInterlocutor* destino = Destino();
  if (visivel_ && destino) destino->ProgressoPasso(estado_);
}

void TnFraProgresso::AvisarTexto() {
  ITnInterlocutor* destino = Destino();
  if (visivel_ && destino) destino->ProgressoTexto(estado_);
}

void TnFraProgresso::LimparProgressos() {
  estado_.total = {};
  estado_.parcial = {};
  estado_.texto.clear();
  estado_.circular = false;
  AvisarPasso();
}

void TnFraProgresso::SetEhCircular(bool circular) {
  estado_.circular = circular;
  AvisarPasso();
}

void TnFraProgresso::MostrarTexto(const std::string& texto) {
  estado_.texto = texto;
  AvisarTexto();
}

void TnFraProgresso::ConfigurarProgressoTotal(std::int64_t total) {
  estado_.total = {total, 0};
  AvisarPasso();
}

void TnFraProgresso::ConfigurarProgressoParcial(std::int64_t total) {
  estado_.parcial = {total, 0};
  AvisarPasso();
}

void TnFraProgresso::IncProgressoTotal(const std::string& texto, std::int64_t novoTotal) {
  // From 0 of 0, a novoTotal of 100 gives 1 of 100, and a next call without one gives 2 of 100.
  // The position is not capped at the total.
  if (novoTotal > 0) estado_.total.total = novoTotal;
  ++estado_.total.posicao;
  // The partial bar keeps its total, so 10 of 10 becomes 0 of 10, ready for the next round.
  estado_.parcial.posicao = 0;
  if (!texto.empty()) estado_.texto = texto;
  AvisarPasso();
}

void TnFraProgresso::IncProgressoParcial(const std::string& texto) {
  ++estado_.parcial.posicao;
  if (!texto.empty()) estado_.texto = texto;
  AvisarPasso();
}

void TnFraProgresso::LimparExibirCountTotal() {
  estado_.total = {};
  AvisarPasso();
}

bool TnFraProgresso::Cancelado() const {
  ITnInterlocutor* destino = Destino();
  const bool cancelado = destino && destino->CancelamentoPedido();
  if (cancelado && aoCancelar_ && !cancelamentoAvisado_) {
    // Set before the handler runs, so a handler that itself asks Cancelado is not started a second
    // time. While there is no handler the flag stays false, so one configured later still runs at
    // the next yes.
    cancelamentoAvisado_ = true;
    aoCancelar_();
  }
  return cancelado;
}

}  // namespace fw
