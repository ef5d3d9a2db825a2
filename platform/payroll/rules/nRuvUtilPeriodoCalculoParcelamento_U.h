#pragma once
// The instalment (partial payment) configuration of calculation periods:
// whether a period pays in instalments and what its configuration still
// lacks. The observers are functions with an id (TObserverControl). One
// object per user context, reached through
// RuvUtilPeriodoCalculoParcelamento(); the screens that show a period attach
// to its observer list and are told when a configuration changes.
//
// The instalment screen (corvane/calculation/nRuvDMPeriodoCalculoParc_U) hands the
// object the period it shows and its three datasets (the instalments, the
// pay items of each instalment for everybody and per employee): once per
// company and period shown, again whenever a screen is built, and it takes
// them back when it closes, so the object never holds the datasets of a
// closed screen. After each save of those rows it calls DoAfterPost.
#include <string>
#include <string_view>

#include "platform/framework/modules/nObserverControl_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace payroll {

// What a configuration may lack (ValidarParcelamentoPeriodoCalculo joins
// them with a blank).
inline constexpr std::string_view kMensagemInformeParcelas = "Informe as parcelas.";
inline constexpr std::string_view kMensagemParcelaSaldo = "Informe a parcela que irá gerar o saldo.";
inline constexpr std::string_view kMensagemUmaParcelaSaldo = "Apenas uma parcela pode gerar o saldo.";
inline constexpr std::string_view kMensagemEventosParcela = "Informe os eventos da parcela de ";
// "Informe os eventos da parcela de dd/mm/yyyy."
std::string MensagemEventosParcela(fw::TnData dataPgto);

class TnRuvUtilPeriodoCalculoParcelamento {
 public:
  // Whether the period has instalments (rows in PERIODOCALCULOPARC).
  bool PossuiParcelas(int codigoEmpresa, int codigoPerCalculo);
  // What the period's configuration lacks, empty when it is complete: the
  // instalments themselves (kMensagemInformeParcelas); exactly one of them
  // marked to pay the balance (GERARSALDO '1'); and, for every other
  // instalment, the pay items it pays, for everybody
  // (PERIODOCALCULOPARCEVENTO) or per employee (PERIODOCALCULOPARCFUNCEVENTO).
  // Reads the current context's connection.
  std::string ValidarParcelamentoPeriodoCalculo(int codigoEmpresa, int codigoPerCalculo);

  // The configuration of a period changed: tells the observers.
  void ConfiguracaoAlterada() { observadores_.Notificar(); }
  fw::TObserverControl& Observadores() { return observadores_; }

  // ---- The screen of a period's instalments.
  // Remembers the period shown and the screen's datasets (not owned; the
  // screen takes them back with Esquecer before they go).
  void ConfigurarParcelamento(int codigoEmpresa, int codigoPerCalculo, fw::TnClientDataSet* parcelas,
                              fw::TnClientDataSet* eventos, fw::TnClientDataSet* funcEventos);
  // Whether a screen configured it (and has not closed since).
  bool EstaConfigurado() const { return parcelas_ != nullptr; }
  // The company and period last configured; 0 when none.
  int CodigoEmpresa() const { return codigoEmpresa_; }
  int CodigoPerCalculo() const { return codigoPerCalculo_; }
  fw::TnClientDataSet* Parcelas() const { return parcelas_; }
  fw::TnClientDataSet* Eventos() const { return eventos_; }
  fw::TnClientDataSet* FuncEventos() const { return funcEventos_; }
  // Grows with every configuration: who wants to know whether it was
  // configured again compares it before and after.
  unsigned Versao() const { return versao_; }
  // A screen closes: when one of its datasets is among those remembered,
  // the object forgets the period and all three datasets.
  void Esquecer(const fw::TnClientDataSet* dataset);
  // A row of the instalments or of their pay items was saved (the screen
  // calls it once the save is committed): the configuration of the
  // remembered period changed, so the observers are told (the period screen
  // redraws what its configuration still lacks). Nothing is written.
  void DoAfterPost();

 private:
  fw::TObserverControl observadores_;
  int codigoEmpresa_ = 0;
  int codigoPerCalculo_ = 0;
  fw::TnClientDataSet* parcelas_ = nullptr;
  fw::TnClientDataSet* eventos_ = nullptr;
  fw::TnClientDataSet* funcEventos_ = nullptr;
  unsigned versao_ = 0;
};

// The current context's object, made on first use.
TnRuvUtilPeriodoCalculoParcelamento& RuvUtilPeriodoCalculoParcelamento();
// Drops the current context's object (its observers with it).
void LiberarRuvUtilPeriodoCalculoParcelamento();

}  // namespace payroll
