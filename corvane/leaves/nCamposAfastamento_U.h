#pragma once
// The leave's field behaviour. Reads the leave module's current row (its
// situation and that situation's type, SEFIP kind and 13th-salary rule, the
// dates, the extension kind, the stability fields), the contract's other
// sickness leaves of the month, its type and the union's stability for the
// situation. Answers which fields apply to the row's situation type (enabled,
// required, cleared), and writes the values proposed while the person types:
// the ends, the leave's days, the maternity extension, the stability period;
// asks the questions on the way. Outside cloud mode the rules run as code; in
// cloud mode the module installs the field expressions instead (the leave
// field functions, nRuvFieldExpressionsAfastamento_U).
//
// DIASAFAST is the leave-days control: the leave's length in days, shown and
// typed, never stored. Our host has no focus hint: where the rules would move
// the focus to the next field the person fills (hours, extension kind,
// medical days, the days, the forecast end), the person moves on by
// themselves.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nAfastamentoFolha_U.h"

namespace corvane {

// The situation types whose leave counts its days of absence.
inline constexpr int kTiposDiasAfast[] = {3, 4, 5, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 27, 37, 47, 48};

class TnRuvDMAfastamento;

class TnCamposAfastamento {
 public:
  explicit TnCamposAfastamento(TnRuvDMAfastamento& modulo) : dm_(modulo) {}

  // The module's configuration and field events, after the base's.
  void ConfigurarTabela();
  void ConfigurarCampo(fw::TnField* campo);
  void ConfigurarAutoValor(fw::TnField* campo);
  void AoMudar(fw::TnField& campo);
  void AoEntrar(fw::TnField& campo);
  void AoSair(fw::TnField& campo);

  // The situation's type counts the leave's days.
  bool UsaDiasAfast() const;
  // The leave-days control refreshed from the dates.
  void AtualizarDiasAfast();
  // Both ends cleared and proposed again from the situation and the start.
  void AtualizarDatasPadrao();
  // The stability period proposed on entering its start.
  void SugerirEstabilidade();
  // A change of the stability fields (not stored in AFASTAMENTO) makes the row modified.
  void MarcarAlteracaoEstabilidade();
  // The days of sickness leave (type "10") of the contract's other leaves in
  // the month of this one's start, for a short sickness or accident leave.
  int DiasAfastAuxDoencaMes();
  // Set while these rules write the stability fields themselves (the apply
  // then leaves the stability row as it is).
  bool EscrevendoEstabilidade() const { return passivoEstabilidade_; }

 private:
  void ConfigurarCamposPorTipo(const std::string& sender, const std::string& tipo);
  void ConfigurarCamposMotivoESocial();
  void HabilitarEstabilidade();
  void LerEstabilidadeSindicato(fw::TnData inicio);
  void AoMudarDiasAfast();
  void AplicarDiasNoTermino();
  void SairEnviarDataTermino();
  void SairDataTermino(fw::TnField& campo);
  void SairDataInicialEstabil();
  void SairCodigoEstabil();
  void SairDiasLicMedica();
  void InstalarExpressoesCloud();

  TnRuvDMAfastamento& dm_;
  bool FAlterouEstabilidade = false;
  // Set while the module writes the days itself: the control's change rule
  // is the person's only, and a clearing keeps the value just written.
  bool silencioDiasAfast_ = false;
  // Set while the module writes the stability fields itself.
  bool passivoEstabilidade_ = false;
  // The field the person is in (entered and not yet left).
  std::string campoAtivo_;
  payroll::TnEstabilSind FDadosEstabil;
  std::unique_ptr<fw::TnClientDataSet> cTipoContrato_;
};

}  // namespace corvane
