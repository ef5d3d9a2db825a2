#pragma once
// The statements of vacations paid in several instalments: one main receipt
// (SEQRECIBOFERIAS 1) and instalment receipts (SEQRECIBOFERIAS above 1 with
// a PERCENTUALRECIBOFERIAS). Each function gives one statement's text and
// runs nothing; every value is a named parameter the caller binds.
//
// The receipt key of the deletions: :CODIGOEMPRESA, :CODIGOFUNCCONTR,
// :DATAINICIAL (the acquisition period's start), :DATAINICIALFERIAS and
// :SEQRECIBOFERIAS.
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
  // The deletions of one instalment (:SEQRECIBOFERIAS): its payroll debts
  // still open (neither settled nor in a protocol), its IRRF row, its advance
  // and its receipt.
  static std::string SQLDeleteDebitoFolhaSeq();
  static std::string SQLDeleteIRRFFolhaSeq();
  static std::string SQLDeleteReciboFeriasPagamentosParceladosComSequencia();
  static std::string SQLDeleteReciboValeComSeq();
};

}  // namespace corvane
