#pragma once
// What a saved, changed or deleted leave does to the contract's vacation
// acquisition periods. Reads the applied row's delta (its key, situation,
// dates, medical days and the values before a change), the contract's
// periods (PERIODOAQUIS), its other leaves of each family, its vacation
// receipts and provisions, and the leave module's current row for the
// contract a new period belongs to. Writes the periods (settled, re-cut,
// opened again, removed after a date), their marker receipts and, when later
// periods go, the provisions they held, listed in the module's message. The
// four families: absences, leaves that add their days to the period, leaves
// of more than six months, paid leaves of more than thirty days. Everything
// runs inside the row's apply: nothing here opens a transaction.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDMAfastamento;

class TnPeriodosAfastamento {
 public:
  explicit TnPeriodosAfastamento(TnRuvDMAfastamento& modulo) : dm_(modulo) {}

  // The four families a leave re-derives the periods by.
  enum class TnFamiliaPeriodo { Nenhuma, Faltas, Acrescimo, SeisMeses, TrintaDias };
  // An acquisition period as a loop read it.
  struct TnPeriodoLido {
    fw::TnData inicio, fim, limite;
    int situacao = 0, faltas = 0, afast = 0, licRem = 0, servMilit = 0;
  };

  // The running values cleared at the start of a row's effects.
  void Reiniciar() { rv_ = {}; }
  // Insert and change, the recount after a deletion, and the restore of a change.
  void RederivarPeriodos(fw::TnDelta& delta, fw::TnUpdateKind kind, TnFamiliaPeriodo familia);
  void RecontarPeriodosExclusao(fw::TnDelta& delta, TnFamiliaPeriodo familia);
  void RestaurarPeriodos(fw::TnDelta& delta, TnFamiliaPeriodo familia);
  // The later periods after a saved leave's period, re-cut (the running
  // values of the call).
  void AjustarPeriodoSeguinte(bool continuar);
  // Whether the periods after the date may go: not while one holds a vacation
  // receipt; their provisions are deleted and listed in `mensagem`.
  bool PrepararExclusaoPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, fw::TnData data,
                                           std::string& mensagem);
  // The contract's periods after the date removed, refused with the check's
  // message while one of them holds a vacation receipt (its provisions go
  // and are listed in the module's message). How many went.
  std::int64_t ExcluirPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, fw::TnData data);
  // The end of the period ending on the date plus one year; else the date.
  fw::TnData PegarDataFinalNovoPeriodo(fw::TnData data) const;
  static fw::TnData PegarDataLimiteFerias(int codigoEmpresa, int codigoFuncContr, int dias, fw::TnData inicio,
                                          fw::TnData fim);

 private:
  // The applied row's values (the deleted row's for a deletion) and its
  // values before a change.
  struct TnLinhaEfeito {
    int empresa = 0, contrato = 0, seq = 0, codigoSit = 0, diasLicMedica = 0;
    fw::TnData inicio, termino;              // start, effective end
    fw::TnData inicioAntigo, terminoAntigo;  // the same before the change
    fw::TnData dataTerminoAntiga;            // the stored DATATERMINO before the change
  };
  TnLinhaEfeito LinhaDoDelta(const fw::TnDelta& delta) const;
  void RederivarFaltas(const TnLinhaEfeito& l);
  void RederivarAcrescimoInsercao(const TnLinhaEfeito& l);
  void RederivarAcrescimoAlteracao(const TnLinhaEfeito& l);
  void RederivarSeisMesesInsercao(const TnLinhaEfeito& l);
  void RederivarSeisMesesAlteracao(const TnLinhaEfeito& l);
  void RederivarTrintaDias(const TnLinhaEfeito& l, bool insercao);
  void MarcarCruzamento(bool cruza, fw::TnData fimCruzamento, bool& cruzamento);
  void AbrirPeriodoSeguinte(int codigoEmpresa, int codigoFuncContr, fw::TnData fimReaberto);
  void RecontarFaltas(const TnLinhaEfeito& l, bool restauracao);
  void RecontarAcrescimo(const TnLinhaEfeito& l, bool restauracao);
  void RecontarSeisMeses(const TnLinhaEfeito& l, bool restauracao);
  void RecontarTrintaDias(const TnLinhaEfeito& l, bool restauracao);

  TnRuvDMAfastamento& dm_;
  // The running values one call shares with the follow-up.
  struct TnValoresCorrentes {
    int empresa = 0;
    int contrato = 0;
    fw::TnData terminoLinha;  // the saved row's effective end
    fw::TnData corte;
    fw::TnData fimCruzamento;
    int diasAcrescidos = 0;
    bool existe = false;
    TnPeriodoLido periodo;  // the period the loop stands on
  };
  TnValoresCorrentes rv_;
  std::unique_ptr<fw::TnClientDataSet> cPeriodoAquis_;
  std::unique_ptr<fw::TnClientDataSet> cPeriodoAquis10_;
  std::unique_ptr<fw::TnClientDataSet> cAfastamento10_;
  std::unique_ptr<fw::TnClientDataSet> cAfastamento11_;
  std::unique_ptr<fw::TnClientDataSet> cAfastamento12_;
  std::unique_ptr<fw::TnClientDataSet> cAfastamento13_;
};

}  // namespace corvane
