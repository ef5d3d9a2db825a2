#pragma once
// The averages of variable pay a vacation receipt pays (CLT art. 142 §§1, 3,
// 5 and 6), read from the monthly calculations (CALCULOEVENTO of type-1
// periods) of the contract:
//   - the pay items marked for overtime (SALHORAEXTRA) or as variable
//     (SALCOMIS, SALADIC) and not part of the fixed salary (SALFIXO), those
//     with an hour or value formula for averages
//     (61 / 71: the figure the month stored in HORAMEDIA / VALORMEDIA takes
//     the place of the reference / value), and those the union's exceptions
//     name;
//   - by default their hours and values of the competences of the
//     acquisition period up to the day before the vacation, summed and
//     divided by 12, or by the months of a shorter (proportional) period;
//   - where the worker's union at the vacation start has an average
//     exception (SINDEXCECAOMEDIA) naming the pay item, its months, largest
//     values and divisor, or "3 Maiores e 3 Menores", replace the default;
//     an exception of two or more pay items (or "Agrupado por Meses Média")
//     takes the items' sum of each month as one figure.
// Hours are valued later (MediaMensalHoras) at the hourly wage at the start
// with the item's percentage (TST Súmula 347); values as they were paid.
#include <optional>
#include <vector>

#include "nCargaReciboFerias_U.h"
#include "nReciboFerias_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// ---- SINDEXCECAOMEDIA's values ----
inline constexpr int kConsidMediaSomenteMaiores = 1;   // "Somente Maiores"
inline constexpr int kConsidMedia3Maiores3Menores = 2;  // "3 Maiores e 3 Menores"
inline constexpr int kTipoMediaPeriodoAquisitivo = 1;   // TIPOMEDIAVALVAR / TIPOMEDIAHORAEXT
inline constexpr int kTipoMediaUltimosMeses = 2;        // "Últimos Meses"
inline constexpr int kFormaCalculoIndividual = 1;       // "Individual por evento"
inline constexpr int kFormaCalculoAgrupado = 2;         // "Agrupado por Meses Média"

// How many of the largest and of the smallest months "3 Maiores e 3 Menores" takes.
inline constexpr int kMaioresEMenores = 3;

// An exception as it applies to one average: the exception's switches and
// the month row (SINDEXCECAOMEDIADET) chosen for the period.
struct TnRegraMedia {
  int consideracao = kConsidMediaSomenteMaiores;
  bool desconsideraMenor = false;  // DESCMENORVALMEDIA (only with "Somente Maiores")
  int tipoMeses = kTipoMediaPeriodoAquisitivo;
  int meses = 12, maiores = 12, divisor = 12;
};

// The competences (first days of months) an exception's average takes:
// kind 1 the last `meses` competences of the period window (from the
// period's first month to `ate`'s), kind 2 the `meses` competences before
// the vacation start's month.
std::vector<fw::TnData> MesesDaRegra(const TnRegraMedia& regra, fw::TnData inicioPeriodo, fw::TnData ate, fw::TnData inicioFerias);

// The figures of the months a rule takes, one per month (0 for a month
// without pay), reduced as it says: "Somente Maiores" the `maiores` largest
// (less the smallest month first when desconsideraMenor), "3 Maiores e 3
// Menores" the three largest and the three smallest (all, with six months
// or fewer). Returns their sum; `tomados` the count taken.
fw::TnDecimal SomaDaRegra(const TnRegraMedia& regra, std::vector<fw::TnDecimal> figuras, int* tomados = nullptr);

// The divisor of an exception's average: DIVMEDIA (the count taken when it
// is 0), never more than the months the rule's window holds.
int DivisorDaRegra(const TnRegraMedia& regra, int mesesNaJanela, int tomados);

// The month row of an exception for a period of `mesesPeriodo` months: the
// row with the most months not above them, else the row with the fewest;
// nullopt without rows. Rows as (MESESMEDIA, MAIORMEDIA, DIVMEDIA).
struct TnLinhaExcecaoMedia {
  int meses = 0, maiores = 0, divisor = 0;
};
std::optional<TnLinhaExcecaoMedia> LinhaDaExcecao(const std::vector<TnLinhaExcecaoMedia>& linhas, int mesesPeriodo);

// The averages of one receipt: `fimPeriodo` the acquisition period's end,
// `salarioHora` the hourly wage at the vacation start (it values the hours
// of an exception that groups hour and value items). One TnMediaEvento per
// pay item, or per exception computed grouped (named by its lowest pay
// item); hours in hours (the calculations keep minutes).
std::vector<TnMediaEvento> MediasDoRecibo(fw::TnDMConexao& conexao, const TnChaveRecibo& chave, fw::TnData fimPeriodo,
                                          const fw::TnDecimal& salarioHora);

}  // namespace payroll
