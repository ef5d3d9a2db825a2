#pragma once
// What saving or deleting a vacation receipt (TnRuvDMReciboFerias) does to
// the rest of the contract: the acquisition period's situation, counters,
// sums and payment-limit date, the vacation and prize leaves (with their
// eSocial values) and a collective vacation's paid leave, the post-vacation
// stability, and on deletion the undoing
// of all of it (leaves, period end, later periods, advances, alimony payment
// date, instalments, the suspension correction of the periods).
//
// Every step runs on the receipt's own connection inside the receipt's save
// transaction (transaction 1 nests), so a failure of any step undoes the
// whole save, the receipt row included. Only first parcels
// (SEQRECIBOFERIAS 1) touch the period, the leaves and the stability.
//
// The module calls, in the provider's order for each applied row:
//   AntesAtualizar (change, delete: before the row is written),
//   ExcluirParcelasRecibo (delete, outside import mode: the later instalments),
//   DepoisAtualizar (insert, change, delete: after the row is written).
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

struct TnEstadoPeriodoRecibo;
class TnValidacoesReciboFerias;

// The named statements of this unit (bound by position, in the order each
// comment lists).
// (SITPERIODO, DIASAFAST, DIASSERVMILIT, DIASLICMATERN, DIASLICREM,
// DIASFALTAS, DIASJAPAGOS, DIASABONO, CODIGOUSUARIO, DATAHORALCTO,
// ORIGEMDADO, DATALIMPGTO, company, contract, start) the period after a save.
inline constexpr const char* kSQLPeriodoAquisUpd = "PeriodoAquisUpd";
// (DIASJAPAGOS, DIASABONO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO,
// DATALIMPGTO, company, contract, start): the sums and the limit only, for a
// save whose check did not run (the situation and the counters stay).
inline constexpr const char* kSQLPeriodoAquisUpdSomas = "PeriodoAquisUpdSomas";
// (SITPERIODO, DATAFINAL, DATALIMPGTO, CODIGOUSUARIO, DATAHORALCTO,
// ORIGEMDADO, company, contract, start) the period reopened with its end.
inline constexpr const char* kSQLPeriodoAquisUpd4 = "PeriodoAquisUpd4";
// (company, contract, leave start) the periods a leave can touch: those
// ending on or after its start, by start, with DATAINICIAL, DATAFINAL,
// SITPERIODO, DIASFALTAS, DIASAFAST, DIASLICREM, DIASSERVMILIT, DATALIMPGTO.
inline constexpr const char* kSQLPeriodoAquis04 = "PeriodoAquis04";
// (company, contract, leave start, leave end) the same, and the period that
// ends on the leave's end (the empty date when there is none).
inline constexpr const char* kSQLPeriodoAquis10 = "PeriodoAquis10";
// (SITPERIODO, DIASFALTAS, DIASAFAST, DIASLICREM, DIASSERVMILIT, DATAFINAL,
// DATALIMPGTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, company, contract,
// start) one period's situation, counters and dates.
inline constexpr const char* kSQLPeriodoAquisUpd1 = "PeriodoAquisUpd1";
// (SITPERIODO, DATAFINAL, DATALIMPGTO, DIASSERVMILIT, CODIGOUSUARIO,
// DATAHORALCTO, ORIGEMDADO, company, contract, start) one period's end,
// limit and added days.
inline constexpr const char* kSQLPeriodoAquisUpd5 = "PeriodoAquisUpd5";
// (company, contract, start) the later periods that hold no receipt.
inline constexpr const char* kSQLPeriodoAquisDel1 = "PeriodoAquisDel1";
// (company, contract, start) the later periods, each with how many receipts it holds.
inline constexpr const char* kSQLPeriodosAquisPosteriores = "PeriodoAquisPosteriores";
// (company, contract, start) DIASFERIAS and DIASABONO summed over the period's first parcels.
inline constexpr const char* kSQLSomasPrimeirasParcelas = "ReciboFeriasSomasPeriodo";
// (company, contract, leave start, sequence) CODIGOSIT of the leave there.
inline constexpr const char* kSQLAfastamentoExiste = "AfastamentoFeriasExiste";
// (company, contract, leave start, sequence, situation) removes that leave.
// "AfastamentoDel" is the advances' (by origin): this one goes by sequence.
inline constexpr const char* kSQLAfastamentoDelSeq = "AfastamentoDelSeq";
// (DATATERMINO, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL,
// ENVIARDATATERMINOESOCIAL, company, contract, leave start, sequence,
// situation) a vacation leave left at the same start takes the new end.
inline constexpr const char* kSQLAfastamentoFeriasUpd = "AfastamentoFeriasUpd";
// (company, contract, period start, vacation start, sequence) the receipt's advance rows.
inline constexpr const char* kSQLValeDel1 = "ValeDel1";
// (DATAPGTO, company, contract, period start, vacation start, sequence) the
// receipt's alimony rows take its payment date.
inline constexpr const char* kSQLCalculoPensaoFeriasUpd = "CalculoPensaoFeriasUpd";
// (company, contract, period start, vacation start) every parcel of a vacation.
inline constexpr const char* kSQLParcelasDasFerias = "ReciboFeriasParcelasDasFerias";
// The four deletions of one instalment (company, contract, period start,
// vacation start, sequence): its advances, IRRF rows, open payroll debts
// and the instalment receipt itself.
inline constexpr const char* kSQLDeleteReciboValeComSeq = "SQLDeleteReciboValeComSeq";
inline constexpr const char* kSQLDeleteIRRFFolhaSeq = "SQLDeleteIRRFFolhaSeq";
inline constexpr const char* kSQLDeleteDebitoFolha = "SQLDeleteDebitoFolha";
inline constexpr const char* kSQLDeleteReciboFeriasPagamentosParceladosComSequencia =
    "SQLDeleteReciboFeriasPagamentosParceladosComSequencia";
// (company, contract, CODIGOESTABIL, CODIGOMOTIVO, start) removes the
// post-vacation stability row; the update takes its new DATAFINAL first.
inline constexpr const char* kSQLEstabilidadeFeriasDel = "FuncEstabilFeriasDel";
inline constexpr const char* kSQLEstabilidadeFeriasUpd = "FuncEstabilFeriasUpd";

// The payroll situations of the leaves a receipt writes.
inline constexpr int kSitAfastamentoFerias = 2;
inline constexpr int kSitAfastamentoPremioFerias = 16;
// The paid leave that follows a collective vacation for the days the
// worker had no right to (DIASREMUN): a leave of the company's paid-leave
// situation (the lowest code of type "09"), marked by its observation.
inline constexpr const char* kTipoSitLicRemunerada = "09";
inline constexpr const char* kObservLicRemColetivas = "Férias Coletivas";
inline constexpr const char* kMsgSemSituacaoLicRemunerada =
    "Não há situação de Licença Remunerada (tipo 09) cadastrada para o afastamento dos dias de licença "
    "remunerada das férias coletivas.";

// The suspension correction the deletion runs, by class name.
inline constexpr const char* kClasseCorrecaoPerAquisSuspensao = "TnRuvDPCorrecaoPerAquisSuspensao";
inline constexpr const char* kInstanciaCorrecaoFerias = "Correcao_Ferias";

// The refusal of a deletion whose acquisition period would lose later
// periods that hold receipts: followed by the later period ("dd/mm/yyyy a
// dd/mm/yyyy") and kMsgPeriodoPosteriorComRecibos2.
inline constexpr const char* kMsgPeriodoPosteriorComRecibos1 =
    "Não é possível excluir o recibo de férias: o período aquisitivo posterior ";
inline constexpr const char* kMsgPeriodoPosteriorComRecibos2 =
    " possui recibos de férias. Exclua antes os recibos desse período.";

// The span of a receipt's leave (zero dates: none).
struct TnPeriodoAfastamento {
  fw::TnData inicio, termino;
  bool Vazio() const { return inicio.EhZero(); }
};
// The enjoyment span of a first parcel: from the vacation start (after the
// sold days when they come first) to its end (before the sold days when they
// come last); empty without vacation days.
TnPeriodoAfastamento PeriodoGozoRecibo(fw::TnData inicioFerias, fw::TnData fimFerias, fw::TnDecimal diasFerias, fw::TnDecimal diasAbono,
                                       fw::TnData dataAbono);
// The prize days' span: the day after the enjoyment for `diasPremio` days,
// or from the vacation start when the parcel has no vacation days.
TnPeriodoAfastamento PeriodoPremioRecibo(const TnPeriodoAfastamento& gozo, fw::TnData inicioFerias, int diasPremio);
// The collective vacation's paid leave: from the day after the vacation's
// end to its last day counted with the paid-leave days (DIASFERIAS +
// DIASREMUN from the start); empty without paid-leave days.
TnPeriodoAfastamento PeriodoLicRemColetivas(fw::TnData inicioFerias, fw::TnData fimFerias, fw::TnDecimal diasFerias,
                                            fw::TnDecimal diasRemun);
// The situation of that leave; 0 when none is registered.
int SituacaoLicRemColetivas();

class TnEfeitosReciboFerias {
 public:
  explicit TnEfeitosReciboFerias(fw::TnDMClientDataSet& modulo);
  ~TnEfeitosReciboFerias();

  // The undoing of a changed or deleted receipt, before the framework
  // writes the row: the old leaves go; on a deletion the period gets its end
  // back (later periods without receipts removed, a later period with
  // receipts refuses), the stability row and the advance rows go; on a change
  // the alimony rows take the payment date.
  void AntesAtualizar(fw::TnDelta& delta, fw::TnUpdateKind kind);
  // The effects of a saved or deleted receipt, after the framework wrote the
  // row: the period's sums, limit and (when the check ran) situation and
  // counters, the vacation and prize leaves, the stability row; after a
  // deletion the suspension correction of the contract's periods.
  void DepoisAtualizar(fw::TnDelta& delta, fw::TnUpdateKind kind, const TnEstadoPeriodoRecibo& estado);
  // The later instalments of the deleted receipt's vacation with their
  // advances, IRRF rows and open debts, all or none.
  void ExcluirParcelasRecibo(fw::TnDelta& delta);

  // The end the last deletion gave back to the period (zero: none).
  fw::TnData DataFimPerAquisAlterada() const { return dataFimPerAquisAlterada_; }
  // The payment-limit date the last save wrote (empty before).
  std::optional<fw::TnData> DataLimitePagamento() const;

 private:
  void AtualizarPeriodoAposExclusao(const fw::TnDelta& delta);
  void AtualizarPeriodoAposGravacao(const fw::TnDelta& delta, fw::TnUpdateKind kind, const TnEstadoPeriodoRecibo& estado);
  void GravarAfastamentos(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  void GravarAfastamento(int empresa, int contrato, const TnPeriodoAfastamento& periodo, int situacao,
                         const std::string& observacao = {});
  void GravarLicRemColetivas(const fw::TnDelta& delta);
  void ExcluirAfastamentosAnteriores(const fw::TnDelta& delta);
  void DevolverFimPeriodo(const fw::TnDelta& delta);
  void ExcluirPeriodosPosteriores(int empresa, int contrato, fw::TnData inicioPeriodo);
  void AplicarEstabilidade(const fw::TnDelta& delta, const TnEstadoPeriodoRecibo& estado);
  void ExcluirEstabilidadeDoRecibo(const fw::TnDelta& delta);
  void CorrigirPeriodosSuspensao(const fw::TnDelta& delta);

  fw::TnDMClientDataSet& modulo_;
  std::unique_ptr<TnValidacoesReciboFerias> limite_;
  fw::TnData dataFimPerAquisAlterada_;
};

// The contract's vacation leave row (situation 2, every column) that starts
// on inicioAfastamento: the receipt's eSocial record. Open and empty when
// there is none.
std::unique_ptr<fw::TnClientDataSet> AfastamentoeSocialDoRecibo(int empresa, int contrato, fw::TnData inicioAfastamento);
// The start of a receipt's vacation leave: after the sold days when they come
// first (CONCESSAOABONO 0), else the vacation start.
fw::TnData InicioAfastamentoeSocialRecibo(fw::TnData inicioFerias, int concessaoAbono, fw::TnDecimal diasAbono);

}  // namespace corvane

namespace nEfeitosReciboFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nEfeitosReciboFerias_U
