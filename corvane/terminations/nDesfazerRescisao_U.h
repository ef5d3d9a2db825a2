#pragma once
// Taking a termination's effects back: before a changed or deleted row is
// written its debts, FGTS debts, provisions (complementary), CAGED
// remuneration, the contract's dismissal date, the termination leave, the
// voucher instalments, the exit transfer, the teacher contracts and the
// acquisition periods and termination receipts go back to what they were
// before the save; after a deletion the contract is refreshed for a
// complementary termination and the person is pointed to the periods.
//
// Everything runs in the row's apply on transaction 1 of the host
// connection and commits nothing itself: a failed save, wizard or simulation
// rolls all of it back.
//
// Reads the stored (old) values of a changed or deleted termination and the
// contract's periods and receipts; writes back what the effects wrote
// (periods reopened or removed, receipts, FGTS debts, the contract's
// dismissal date) and, after a deletion, the month's calculation kept.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnDesfazerRescisao {
 public:
  explicit TnDesfazerRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  void DesfazerAjusteRescisao(fw::TnDelta& delta, fw::TnUpdateKind kind);
  void ReabrirPeriodosAquisRescisao(int empresa, int contrato, fw::TnData referencia, fw::TnUpdateKind kind);
  void ExcluirDebitosFGTSRescisao(int empresa, int contrato, int tipoRescisao, int sequencia);
  void CorrigirPeriodosAquisitivos(int empresa, int contrato, fw::TnData limite);
  void DepoisExcluirRescisao(const TnValoresRescisao& v);
  void ExecutarFuncContratoUpd2(int empresa, int contrato);

 private:
  bool PeriodoAbertoSemRecibo(int empresa, int contrato);
  void AvisarPeriodosAquisAlterados(int empresa, int contrato);
  TnRuvDMRescisao& modulo_;
};

}  // namespace corvane
