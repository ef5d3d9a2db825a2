#pragma once
// The statements of vacations paid in several instalments: one main receipt
// (SEQRECIBOFERIAS 1) and instalment receipts (SEQRECIBOFERIAS above 1 with
// a PERCENTUALRECIBOFERIAS). Each function gives one statement's text and
// runs nothing; every value is a named parameter the caller binds.
//
// The receipt key of the deletions and the update: :CODIGOEMPRESA,
// :CODIGOFUNCCONTR, :DATAINICIAL (the acquisition period's start) and
// :DATAINICIALFERIAS; the "...Seq" forms also :SEQRECIBOFERIAS.
// An extra condition (`condicao`) is a fragment the calling code writes,
// with its own named parameters, never typed input; empty adds nothing.
#include <string>

namespace corvane {

class TnSQLFeriasMultiplosPagamentos {
 public:
  // (:pCodigoEmpresa) the latest competence of each of the calculation types
  // 1 and 8, latest first: CODIGOTIPOCALC, COMPET.
  static std::string BuscaPeriodoCalcNormalNaCompet();
  // The earliest competence (CODIGOTIPOCALC, COMPET) of the normal periods
  // (type 1) in which the contract is calculated whose payroll window
  // holds, for a main receipt, the vacation's start (:pDataInicialFerias) or
  // end (:pDataFinalFerias) or lies inside the vacation, and for an
  // instalment the payment date (:pDataPgto); also :pCodigoEmpresa,
  // :pCodigoFuncContr.
  static std::string BuscaPeriodoCalculoEmpregadoNaCompet(bool parcela);
  // Every pay item as (CODIGOESTRUT, CODIGOEVENTO), in that order.
  static std::string BuscarEvento();
  // Company and contract of the vacation advances not yet tied to a
  // vacation dated from :pDataInicialDE to :pDataInicialATE.
  static std::string BuscarSQLAdtoFerias(const std::string& condicao = {});
  // The distinct pay items of main receipts, with the receipt's key.
  static std::string BuscarSQLEventosFerias(const std::string& condicao = {});
  // The main receipts starting from :pDataInicialDE to :pDataInicialATE of
  // contracts not dismissed and without an advance of the same period dated
  // within the vacation, with the contract's current establishment, unit
  // and union and its FORMACALCULO.
  static std::string BuscarSQLRecibosPrincipais(const std::string& condicao = {});
  // The same for the instalment receipts.
  static std::string BuscarSQLRecibosParcelado(const std::string& condicao = {});
  // The payroll debts still open (neither settled nor in a protocol) of the
  // instalments / of one of them.
  static std::string SQLDeleteDebitoFolha();
  static std::string SQLDeleteDebitoFolhaSeq();
  static std::string SQLDeleteIRRFFolha();
  static std::string SQLDeleteIRRFFolhaSeq();
  static std::string SQLDeleteReciboFeriasPagamentosParcelados();
  static std::string SQLDeleteReciboFeriasPagamentosParceladosComSequencia();
  static std::string SQLDeleteReciboVale();
  static std::string SQLDeleteReciboValeComSeq();
  // The insert-or-update of one movement of a receipt, on the table's key
  // (SEQ included) on every engine; parameters named as FERIASMOVIM's columns.
  static std::string SQLInsertFeriasMovim(int tipoCon);
  // One receipt row; parameters named as RECIBOFERIAS's columns.
  static std::string SQLInsertReciboFerias();
};

}  // namespace corvane
