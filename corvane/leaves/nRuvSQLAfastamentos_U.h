#pragma once
// The statements over leaves (AFASTAMENTO) and what a leave touches
// (acquisition periods, vacation provision and receipts, contract type). The
// holder only gives texts: callers run them through ExecutarSQL /
// RefreshSQL / ExecutarSQLDireto, passing the values in the order the
// parameter names first appear (each function's comment lists them).
//
// A leave's effective end is DATATERMINO when ENVIARDATATERMINOESOCIAL is
// "1" and DATAPREVTERMINO when it is "2"; where a statement returns a
// DATATERMINO column it is that end.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// The name SQLGetFuncEstabil06 is kept under.
inline constexpr const char* kSQLFuncEstabil06 = "FuncEstabil06";

// The date the overlap test reads as "no end": 01/01/1900.
fw::TnData DataSemTermino();

class TnRuvSQLAfastamentos {
 public:
  TnRuvSQLAfastamentos() = delete;

  // ---- reads
  // (CodigoEmpresa, CodigoFuncContr) every column of the contract's leaves.
  static std::string GetSQLAfastamento();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATAFINAL) the period ending on the date.
  static std::string GetSQLBuscarDataFinalPeriodoAquis();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATAINICIAL) the period starting on the date.
  static std::string GetSQLPeriodoAquisitivoParaAlterar();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA) the periods starting after the date, in order.
  static std::string GetSQLPeriodoAquisitivoPosterior();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATAINICIAL, PDATAFINAL) provision rows starting in the range.
  static std::string GetSQLProvisaoFeriasEmDias();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATAINICIAL, PDATAFINAL) receipts starting in the range.
  static std::string GetSQLReciboFerias();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR) the contract type's TIPOCONTR.
  static std::string GetSQLTipoContratoFuncionario();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, SEQ) the other
  // full-day leaves the leave being saved overlaps. DATATERMINO is its
  // effective end, bound through DataTerminoSobreposicao.
  static std::string SQLGetAfastamento05();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST) the other leaves ending on the date, newest first.
  static std::string SQLGetAfastamento06();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATERMINO, DATAAFAST, DATAPREVTERMINO,
  // DATAAFAST2, PERDEFERIAS) leaves over a range whose situation loses
  // vacation the given way; 11 adds DATAAFAST3, the leave left out.
  static std::string SQLGetAfastamento10();
  static std::string SQLGetAfastamento11();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATERMINO, DATAAFAST, DATAPREVTERMINO,
  // DATAAFAST2) absences and suspensions over a range that lose vacation; 13
  // adds DATAAFAST3, the leave left out.
  static std::string SQLGetAfastamento12();
  static std::string SQLGetAfastamento13();
  // (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAFINAL, DATAINICIAL, DATAAFAST, SEQ)
  // the contract's stability rows (FUNCESTABIL) overlapping the period from
  // DATAINICIAL to DATAFINAL, but the one the leave (DATAAFAST, SEQ) gave.
  static std::string SQLGetFuncEstabil06();

  // ---- writes
  // The insert other subsystems write their leaves with: 23 columns, 22
  // parameters in column order (DATAHORALCTO is the current timestamp);
  // every optional value may be null.
  static std::string SQLGetAfastamentoIns();
  // One leave row with a parameter per column.
  static std::string SQLGetAfastamentoIns2();
  // Sets one acquisition period's counts and dates.
  static std::string SQLGetUpdatePeriodoAquisitivo();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATAINICIAL, PDATAFINAL) deletes the
  // provision rows starting in the range.
  static std::string GetSQLDeleteProvisaoFeriasEmDias();
};

// The value SQLGetAfastamento05 takes for the saved leave's effective end: a
// missing end is the "no end" date, so that an open leave overlaps every
// later one.
fw::TnValor DataTerminoSobreposicao(fw::TnData termino);

}  // namespace corvane
