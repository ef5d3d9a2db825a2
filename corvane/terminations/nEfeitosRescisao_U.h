#pragma once
// What a saved termination does: the contract's dismissal date, the
// provisions of the month, the teacher contracts, the termination leave,
// the voucher instalments and the acquisition periods up to the end of the
// notice projection, with one termination receipt for every period that
// still has days due, and the row's vacation twelfths. A complementary
// termination touches only the contract, provisions and debts.
//
// Every write joins transaction 1 of the host connection: the outermost
// save, wizard or simulation commits or rolls all of it back.
//
// Reads the applied row (TnRuvDMRescisao::TnValoresRescisao), the module's
// cursors and settings, the contract, its periods, receipts and leaves;
// writes FUNCCONTRATO, the provisions, PERIODOAQUIS, RECIBOFERIAS, the
// termination leave, the voucher instalments and the row's vacation
// twelfths.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnEfeitosRescisao {
 public:
  explicit TnEfeitosRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  void AplicarEfeitosRescisao(fw::TnDelta& delta, fw::TnUpdateKind kind);
  // The effects of one saved termination inside transaction 1 (joining an
  // enclosing save, wizard or simulation): the delta's, or the module's own
  // row after its movement changed.
  void AjustaRescisao(fw::TnDelta& delta, fw::TnUpdateKind kind);
  void AjustaRescisao(fw::TnUpdateKind kind);
  void AjustaRescisao(const TnValoresRescisao& v, fw::TnUpdateKind kind);
  void InserirProximoPeriodoAntesDaGravacao(fw::TnDelta& delta);

 private:
  // The twelfths of one computation (CalcularAvosPeriodo).
  struct TnAvos {
    int rescisao = 0, aviso = 0, total = 0;
  };
  // What AjustaRescisao works on for one termination.
  struct TnContextoAjuste;
  void InserirAfastamento(int empresa, int contrato, fw::TnData dataAfastamento);
  void AjustarUltimoPeriodo(TnContextoAjuste& c);
  void FeriasDaRescisao(TnContextoAjuste& c);
  TnAvos CalcularAvosPeriodo(TnContextoAjuste& c, fw::TnData inicio, fw::TnData fim, bool comAviso, int faltas,
                             int diasServMilitar);
  void ExcluirPeriodosSemDireito(TnContextoAjuste& c);
  void QuitarPeriodosComFeriasGozadas(TnContextoAjuste& c);
  int DiasExtras31(const TnContextoAjuste& c) const;
  TnRuvDMRescisao& modulo_;
};

}  // namespace corvane
