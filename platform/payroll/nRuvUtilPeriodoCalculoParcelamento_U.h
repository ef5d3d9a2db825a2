#pragma once
// The instalment (partial payment) configuration of calculation periods:
// whether a period pays in instalments and what its configuration still
// lacks. The observers are functions with an id (TObserverControl). One
// object per user context, reached through
// RuvUtilPeriodoCalculoParcelamento(); the screens that show a period attach
// to its observer list and are told when a configuration changes.
#include <string>
#include <string_view>

#include "platform/framework/modules/nObserverControl_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {

// What a configuration may lack (ValidarParcelamentoPeriodoCalculo joins
// them with a blank).
inline constexpr std::string_view kMensagemInformeParcelas = "Informe as parcelas.";
inline constexpr std::string_view kMensagemParcelaSaldo = "Informe a parcela que irá gerar o saldo.";
inline constexpr std::string_view kMensagemUmaParcelaSaldo = "Apenas uma parcela pode gerar o saldo.";
inline constexpr std::string_view kMensagemEventosParcela = "Informe os eventos da parcela de ";
// "Informe os eventos da parcela de dd/mm/yyyy."
std::string MensagemEventosParcela(TnData dataPgto);

class TnRuvUtilPeriodoCalculoParcelamento {
 public:
  // Whether the period has instalments configured (rows in PERIODOCALCULOPARC).
  bool EstaConfigurado(int codigoEmpresa, int codigoPerCalculo);
  // What the period's configuration lacks, empty when it is complete: the
  // instalments themselves (kMensagemInformeParcelas); exactly one of them
  // marked to pay the balance (GERARSALDO '1'); and, for every other
  // instalment, the pay items it pays, for everybody
  // (PERIODOCALCULOPARCEVENTO) or per employee (PERIODOCALCULOPARCFUNCEVENTO).
  // Reads the current context's connection.
  std::string ValidarParcelamentoPeriodoCalculo(int codigoEmpresa, int codigoPerCalculo);

  // The configuration of a period changed: tells the observers.
  void ConfiguracaoAlterada() { observadores_.Notificar(); }
  TObserverControl& Observadores() { return observadores_; }

 private:
  TObserverControl observadores_;
};

// The current context's object, made on first use.
TnRuvUtilPeriodoCalculoParcelamento& RuvUtilPeriodoCalculoParcelamento();
// Drops the current context's object (its observers with it).
void LiberarRuvUtilPeriodoCalculoParcelamento();

}  // namespace fw
