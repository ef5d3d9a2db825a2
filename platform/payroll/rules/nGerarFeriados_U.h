#pragma once
// The national holidays of a year and their generation into a holiday table
// (FERIADO), as the calculation-period check offers it for a table without
// holidays in the competence's year.
//
// The national holidays: Lei 662/1949 as Lei 10.607/2002 wrote it (01/01,
// 21/04, 01/05, 07/09, 02/11, 15/11, 25/12), Lei 6.802/1980 (12/10, from
// 1980), Lei 14.759/2023 (20/11, from 2024) and Good Friday, the religious
// holiday Lei 9.093/1995 keeps (Easter Sunday minus two days, by the
// Gregorian computus). Carnival and Corpus Christi are optional days, not
// holidays; local holidays are a company's own table's.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The holidays of the national table and of tabelaFeriado (0: the national
// one only) from `de` to `ate`, as TnData::Dias().
std::set<std::int32_t> FeriadosEntre(int tabelaFeriado, fw::TnData de, fw::TnData ate);
}

namespace payroll {

// The delivered table of the national holidays (platform/payroll/schema/
// oficial_feriados.tbl): a contract's holidays when its schedule, its
// establishment and its company name no table of their own.
inline constexpr int kTabelaFeriadosNacionais = 1;

struct TnFeriadoNacional {
  fw::TnData data;
  std::string descricao;  // "Confraternização Universal", "Paixão de Cristo", ...
  bool operator==(const TnFeriadoNacional&) const = default;
};

// Easter Sunday of a Gregorian year (1583 to 9999; std::invalid_argument otherwise).
fw::TnData DomingoDePascoa(int ano);

// The year's national holidays in date order (std::invalid_argument for a
// year outside 1583 to 9999).
std::vector<TnFeriadoNacional> FeriadosNacionais(int ano);

// Writes the year's national holidays into FERIADO for the holiday table,
// with bound values, skipping the dates the table already has, inside the
// connection's transaction 1 (joined when open, else its own): a failure
// rolls everything back and goes on to the caller. The table must be
// registered in TABELAFERIADO (std::invalid_argument otherwise). Returns
// how many holidays it inserted; a second call inserts none.
int GerarFeriados(fw::TnDMConexao& conexao, int codigoTabFeriado, int ano);

}  // namespace payroll
