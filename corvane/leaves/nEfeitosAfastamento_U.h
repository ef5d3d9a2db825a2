#pragma once
// The pair of provider steps of a leave's apply. Reads the applied row's
// delta (its values and those before a change), the situation the leave
// module's checks settled for the row, the experience contract's terms, the
// contract's stability history, return-to-work exams and calculations.
// Before the row reaches the database: the old values' effects go (a
// change), the links the row made go (a deletion: the transfer's or CPF
// change's termination and transfer-out row), the experience-contract days
// are written. After it: the maternity or paternity extension row, the
// stability row, the contract of a transfer, the acquisition periods (through
// the module's TnPeriodosAfastamento), the return-to-work exam and the
// calculation's check of the date. Neither step opens a transaction: a
// failure anywhere fails the row's apply and leaves every table as it was.
#include <functional>
#include <string_view>
#include <utility>

#include "nPeriodosAfastamento_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMAfastamento;

class TnEfeitosAfastamento {
 public:
  explicit TnEfeitosAfastamento(TnRuvDMAfastamento& modulo) : dm_(modulo) {}

  // The apply's bookkeeping: a new apply, a row whose before step starts, a
  // row whose after step ended. Rows of the apply whose before step ran and
  // whose after step did not end: above 0 the apply failed and was undone,
  // and nothing after it may read the database or tell the person of a save.
  void IniciarAplicacao() { linhasInacabadas_ = 0; }
  void LinhaIniciada() { ++linhasInacabadas_; }
  void LinhaConcluida() { --linhasInacabadas_; }
  bool AplicacaoFalhou() const { return linhasInacabadas_ > 0; }

  void AplicarEfeitosAfastamento(fw::TnDelta& delta, fw::TnUpdateKind kind);
  void DesfazerEfeitosAfastamento(fw::TnDelta& delta, fw::TnUpdateKind kind);
  // The experience contract's term (DIACONTREXP, then DIAPRORROGCONTREXP)
  // lengthened by the module's current row's days beyond its first 15, when
  // its situation extends the contract and it starts inside a term; the days
  // added.
  int ProrrogarDiasContratoExperiencia();
  void DiminuirDiasContratoExperiencia(int codigoEmpresa, int codigoFuncContr, int codigoSit, fw::TnData termino,
                                       fw::TnData inicio);
  // 1 inside the first term, 2 inside the extension term, else 0.
  static int PegarFaseContratoExperiencia(fw::TnData data, int codigoEmpresa, int codigoFuncContr);
  // A check run after each phase of the apply, with the phase's name (the
  // tests fail a phase through it).
  void DefinirVerificacaoFase(std::function<void(std::string_view)> verificacao) {
    verificacaoFase_ = std::move(verificacao);
  }

 private:
  void VerificarFase(std::string_view fase);
  TnPeriodosAfastamento::TnFamiliaPeriodo FamiliaPeriodo(fw::TnDelta& delta, bool valorAntigo) const;
  void GravarProrrogacaoLicenca(fw::TnDelta& delta);
  void ExcluirProrrogacaoLicenca(fw::TnDelta& delta);
  void GravarEstabilidade(fw::TnDelta& delta);
  void SubstituirEstabilidade(fw::TnDelta& delta);
  void AtualizarContratoTransferencia(fw::TnDelta& delta);
  void RemoverExameRetorno(fw::TnDelta& delta, fw::TnUpdateKind kind);
  void ValidarDataAfastamentoCalculo();
  void ExcluirVinculosTransferencia(fw::TnDelta& delta);
  void ExcluirVinculosMudancaCPF(fw::TnDelta& delta);

  TnRuvDMAfastamento& dm_;
  std::function<void(std::string_view)> verificacaoFase_;
  int linhasInacabadas_ = 0;
};

}  // namespace corvane
