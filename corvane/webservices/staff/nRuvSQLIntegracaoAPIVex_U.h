#pragma once
// The selections of the staff-platform synchronisation. Every row carries
// CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOVEX, DATAREGISTRO,
// NOMEFUNC, STATUS (0 never sent, 1 known to the platform, 2 to be
// inactivated) and TIPOINTEGRACAO ('Admissão' or 'Afastamento'), and what
// the record models read (nRuvCadastroVex_U).
//
// - admissions: one row per contract without a termination date, with its
//   latest location (and that location's establishment), job and schedule;
//   a contract without one of them gives no row. The tracking row joins on
//   the company, the current establishment and the contract: a contract
//   moved to another establishment shows as never sent;
// - leaves: one row per leave of a contract without a termination date, or
//   with one when the leave's situation is of type '07';
// - inactivations: the active tracking rows whose source record is gone,
//   named 'REGISTRO SERÁ INATIVADO', STATUS 2 (a deleted leave's row only
//   while the contract's latest location keeps the tracking row's
//   establishment).
// The admission and leave statements carry "%0:s", the place of a
// condition after AND (TrocarCondicaoVex); the inactivations take nothing.
#include <string>
#include <string_view>

namespace corvane {

class TnRuvSQLIntegracaoAPIVex {
 public:
  TnRuvSQLIntegracaoAPIVex() = delete;
  static std::string GetSQLAdmissao();
  static std::string GetSQLAdmissaoExclusao();
  static std::string GetSQLAfastamento();
  static std::string GetSQLAfastamentoExclusao();
};

// The statement with its "%0:s" replaced by the condition ("1=1" when it is
// blank).
std::string TrocarCondicaoVex(std::string_view sql, std::string_view condicao);

}  // namespace corvane
