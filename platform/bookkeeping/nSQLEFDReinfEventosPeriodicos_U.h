#pragma once
// The statements of the EFD-Reinf periodic events that the generators, the
// EFD-Reinf statements and the IRRF conference's EFD-Reinf side share, so
// that all of them agree on what each event covers. Each reads the fiscal
// tables of one company and month; the values go in bound, by position, in
// the order each statement names; the record's lists of codes enter through
// FiltroInclusion / FilterInterval, which accept codes, lists and ranges only.
//
// - R-2010: services taken with INSS withheld (OUTRAEMPPGTO, GPSORIGEM 3),
//   one row per other company and establishment of the range.
// - R-4010 / R-4020: the beneficiaries paid in the month, one row per
//   INSCRFEDERAL in its order: other income paid to persons and partners
//   (OUTRORENDIMENTOPAGO), income paid abroad (RENDIMENTOPAGORESIDEXT) and
//   fiscal entries of the month with withholdings (LCTOFISENTRETIDO). Kind 1 natural persons (a person of inscription type
//   1, a partner, a person abroad without a CNPJ), kind 2 legal entities.
// - R-4040: other income paid in the month to no identified person nor partner.
// - R-4080: the IRRF withheld on exit entries (LCTOFISSAIRETIDO, VALORIRRF >
//   0), one row per paying source's inscription, of the kind given.
// - The processed lookups: the smallest company of the processed (status 8)
//   transactions of the event and key in the environment the company was
//   configured for at each transaction's date; null when none.
#include <string>
#include <string_view>

#include "nRuvEDFReinfGerarEventosPeriodicosRecord_U.h"

namespace bookkeeping {

// Kinds of beneficiary of the series 4000 statements.
inline constexpr int kBeneficiarioPessoaFisicaReinf = 1;
inline constexpr int kBeneficiarioPessoaJuridicaReinf = 2;

// The lookup over ESOCIALTRANSACAO T joined with the event's key table ESD
// (the catalogue's) and the configuration row C in force at T.DATA, for the
// company :pCodigoEmpresa and the event; condicoes (" AND ESD.COMPETENCIA =
// :pCompetencia ...") follow. std::invalid_argument for an event without a
// key table of its own.
std::string SqlTransacaoProcessadaReinf(std::string_view evento, std::string_view condicoes);

class TnSQLeEFDReinfR2010 {
 public:
  // Values: company, CompetenciaInicial, CompetenciaFinal. Columns
  // CODIGOOUTEMP, CODIGOESTAB.
  static std::string SqlAgendarEventoR2010(const TnConfEventosPeriodicos& cfg);
};

class TnSQLEFDReinfR4010 {
 public:
  // Values: CompetenciaFinal, CompetenciaInicial, company, kind. Column INSCRFEDERAL.
  static std::string SqlAgendarEventoR4010(const TnConfEventosPeriodicos& cfg);
  // The same values: a row when the company has a beneficiary of the kind in the month.
  static std::string SqlExisteRegistroNoPeriodo();
  // Values: company, Competencia, inscription, establishment.
  static std::string SqlExisteTransacaoNoPeriodo();
};

class TnSQLEFDReinfR4020 {
 public:
  static std::string SqlAgendarEventoR4020(const TnConfEventosPeriodicos& cfg);
  static std::string SqlExisteRegistroPeriodo();
  static std::string SqlExisteTransacaoNoPeriodo();
};

class TnSQLEFDReinfR4040 {
 public:
  // Values: company, CompetenciaInicial, CompetenciaFinal.
  static std::string GetSQLAgendamentoR4040();
  // Values: company, Competencia, establishment.
  static std::string GetSQLExisteTransacaoNoPeriodo();
};

class TnSQLEFDReinfR4080 {
 public:
  // Values: company, CompetenciaInicial, CompetenciaFinal, kind. Column INSCRFEDERAL.
  static std::string GetSQLAgendarEventoR4080(const TnConfEventosPeriodicos& cfg);
  // Values: company, Competencia, inscription, establishment.
  static std::string GetSQLExisteTransacaoNoPeriodo();
};

}  // namespace bookkeeping
