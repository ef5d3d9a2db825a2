#pragma once
// The leave's checks, in the order they run: the questions before a
// deletion, the posting checks, the validation of the row and the walk over
// the contract's other leaves. Reads the leave module's current row (its
// situation, dates, stability fields, eSocial flag), the contract's other
// leaves, admission, schedule and stability history, the union's stability
// for the situation and the eSocial motive's term. Answers by refusing
// (EnField on the field at fault, EDatabaseError) or by asking; writes on the
// row only what the checks settle (the transport-voucher fields a situation
// turns off, the import's open ends). It keeps the situation of the row last
// checked, which the apply's effects go by.
//
// A declined question cancels: in the web modes with its text (a web page
// cannot tell a silent cancel from a save), silently elsewhere.
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMAfastamento;

class TnChecagensAfastamento {
 public:
  explicit TnChecagensAfastamento(TnRuvDMAfastamento& modulo) : dm_(modulo) {}

  // Before a deletion: the questions on a terminated contract's leave and on
  // vacation leaves; then the acquisition-period warning of the row.
  void ConfirmarExclusao();
  // Before a post: the situation, the ends, the overlap with the contract's
  // other leaves and its stability history; then the acquisition-period
  // warning, the leave days and the eSocial status columns.
  void ChecarLancamento();
  // The validation of the row (after the base's and the sending flag's).
  void ValidarLinha();
  // The other leaves of the row's contract against its dates; with
  // `verificarTermino` its end too.
  void VerificaDatas(bool verificarTermino);

  // The situation of the row last checked (posted or deleted) and its
  // vacation-loss kind (SITUACAO.PERDEFERIAS: 1 six months, 2 thirty days,
  // 3 added days, else none).
  TnTipoSituacao TipoSituacaoVerificada() const { return FTipoSit; }
  int PerdeFeriasSituacao() const { return FPerdeFeriasSit; }

 private:
  void ValidarEscalaDaFalta(TnTipoSituacao tipo);
  void ValidarMotivoeSocial();
  void ValidarEstabilidadeSindicato();
  fw::TnData DataAdmissao() const;

  TnRuvDMAfastamento& dm_;
  TnTipoSituacao FTipoSit = TnTipoSituacao::tsNenhum;
  int FPerdeFeriasSit = 0;
};

}  // namespace corvane
