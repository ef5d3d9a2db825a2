#pragma once
// The progress display of a run: a total bar with its text, or a total bar
// over a partial one (the multiple form), reported through the interlocutor
// as it moves.
#include <cstdint>
#include <functional>
#include <string>

#include "nInterlocutor_U.h"

namespace fw {

class TnFraProgresso {
 public:
  // Reports to the running context's interlocutor, looked up at each report.
  TnFraProgresso();
  // Reports to `destino` (not owned); nullptr reports nowhere.
  explicit TnFraProgresso(ITnInterlocutor* destino);
  ~TnFraProgresso();  // ends the display when shown
  TnFraProgresso(const TnFraProgresso&) = delete;
  TnFraProgresso& operator=(const TnFraProgresso&) = delete;

  void MostrarSimples();
  void MostrarMultiplo();
  void Fechar();
  bool Visivel() const { return visivel_; }
  // Back to nothing done, texts and totals cleared; stays shown.
  void LimparProgressos();

  void SetEhCircular(bool circular);
  void MostrarTexto(const std::string& texto);
  void ConfigurarProgressoTotal(std::int64_t total);
  void ConfigurarProgressoParcial(std::int64_t total);
  // One step of the total bar; a non-empty text replaces the shown one and a
  // positive `novoTotal` replaces the bar's total first. The partial bar
  // starts again.
  void IncProgressoTotal(const std::string& texto = {}, std::int64_t novoTotal = 0);
  void IncProgressoParcial(const std::string& texto = {});

  // The total bar back to nothing done and no total, its text kept.
  void LimparExibirCountTotal();

  // Whether the person asked to cancel (the display's cancel button); the
  // first time it answers yes it runs the handler ConfigurarBtnCancel gave.
  bool Cancelado() const;
  void ConfigurarBtnCancel(std::function<void()> aoCancelar) { aoCancelar_ = std::move(aoCancelar); }

  const TnEstadoProgresso& Estado() const { return estado_; }
  std::int64_t Total() const { return estado_.total.total; }
  std::int64_t Posicao() const { return estado_.total.posicao; }
  const std::string& Texto() const { return estado_.texto; }

 private:
  ITnInterlocutor* Destino() const;
  void Mostrar(bool multiplo);
  void AvisarPasso();
  void AvisarTexto();

  bool usaContexto_;
  ITnInterlocutor* destino_ = nullptr;
  bool visivel_ = false;
  TnEstadoProgresso estado_;
  std::function<void()> aoCancelar_;
  mutable bool cancelamentoAvisado_ = false;
};

}  // namespace fw
