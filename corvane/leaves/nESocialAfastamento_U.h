#pragma once
// The leave's eSocial rules (S-2230). Reads the leave module's current row
// (ENVIARDATATERMINOESOCIAL, the start, the two ends, CODIGOSIT and the
// status columns), the leave's S-2230 transactions, the company's eSocial
// configuration and phase-in, and the contract's type (its eSocial kind).
// Answers whether the row records an S-2230, whether the module's eSocial
// action is on, and writes STATUSENVIOESOCIAL and ENVIOUAFASTAMENTOESOCIAL
// on the row; records the worker's start event (S-2300 or S-2200) a leave
// needs before its own.
//
// STATUSENVIOESOCIAL as the leave moves it: 1 a forecast-end leave that was
// in course on the company's eSocial cut-off date, 2 a later one; 5 once the
// end of a leave given 1 or 2 is typed, 3 when it is typed again; the status
// rule of the eSocial layer (TRuveSocialS2230StatusEnvio) gives the others.
// 4 is a leave whose start and end eSocial processed.
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMAfastamento;

// The confirmation the action asks for a situation type eSocial does not
// require ("07", "16").
inline constexpr const char* kMsgSituacaoNaoObrigatoria =
    "A situação do afastamento selecionado é do tipo não obrigatório para o eSocial. Deseja realmente gerar o S-2230?";

class TnESocialAfastamento {
 public:
  explicit TnESocialAfastamento(TnRuvDMAfastamento& modulo) : dm_(modulo) {}

  // ---- recording
  // The contract's start event by the eSocial kind of its type: S-2300 for a
  // worker without an employment contract, S-2200 for an employee; neither
  // for an undefined kind. Each only when not recorded yet.
  void GravarEventoInicioContrato(const bookkeeping::TnOperacaoESocial& afastamento, int codigoEmpresa);
  // A saved leave records its S-2230 only when its situation has a table 18
  // motive and eSocial requires it (or one was already recorded).
  static bool RegistroGeraS2230(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  // The eSocial action on while the company's phase-in covers the leave.
  bool AcaoHabilitada() const;

  // ---- status steps of the checks (validation and posting)
  // Flag 0 refused; the sending status of a forecast-end leave by the
  // company's cut-off date.
  void ValidarOpcaoEnvioTermino();
  // ENVIOUAFASTAMENTOESOCIAL from the flagged end (never back from "1").
  void AtualizarEnviouAfastamentoeSocial();
  void AtualizarStatusEnvioeSocial();
  // Changing the end of a leave whose S-2230 exists is refused.
  void ValidarAlteracaoTerminoS2230();
  void ValidarEnvioTerminoProcessado();
  void AjustarStatusEnvioEdicao();
  // The status the row is given before posting (AtualizarStatusEnvioeSocial).
  int PegarStatusEnvioeSocial() const;
  // Whether the company's eSocial cut-off date is on or after the date.
  static bool AntesDaDataCorteeSocial(int codigoEmpresa, fw::TnData data);

 private:
  TnRuvDMAfastamento& dm_;
};

}  // namespace corvane
