#pragma once
// What a vacation receipt pays, as pure arithmetic over data already read
// (nCargaReciboFerias_U reads it, nGravacaoReciboFerias_U writes it):
//   - the remuneration in force at the vacation start per day over 30, times
//     the vacation days (CLT art. 142), with the averages of variable pay;
//   - the one third (Constitution art. 7 XVII) on the vacation and averages;
//   - the sold days (abono, CLT art. 143) with their averages and one third,
//     outside the INSS, FGTS and IRRF bases;
//   - the double days (CLT art. 137) with their third, outside INSS and FGTS;
//   - the 13th-salary advance (Law 4.749/1965 art. 2 §2), FGTS only;
//   - on a collective receipt the paid-leave days, without third;
//   - on a termination's overdue vacation the indemnified days, untaxed;
//   - the INSS of each month the vacation is enjoyed in, by its own table
//     (Decree 3.048/1999 art. 214 §14), and the IRRF taxed apart at the
//     payment date.
// Every pay item is rounded half up to cents; a one third is taken on the
// rounded items it is the third of.
#include <functional>
#include <map>
#include <string>
#include <span>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "nUtilCalculo_U.h"

namespace payroll {

// ---- the standard vacation pay items (corvane/payitems/schema/oficial_eventos.tbl) ----
inline constexpr int kEventoFeriasDias = 150;
inline constexpr int kEventoFeriasMediaHoras = 151;
inline constexpr int kEventoFeriasMediaValores = 152;
inline constexpr int kEventoFeriasUmTerco = 153;         // structure 03.01.50.01
inline constexpr int kEventoFeriasDobro = 154;
inline constexpr int kEventoFeriasDobroUmTerco = 155;
inline constexpr int kEventoAbonoDias = 156;
inline constexpr int kEventoAbonoUmTerco = 157;          // structure 03.02.50.01
inline constexpr int kEventoAbonoMedias = 158;
inline constexpr int kEventoAbonoDobro = 159;
inline constexpr int kEventoAbonoDobroUmTerco = 160;
inline constexpr int kEventoFeriasAdiantamento13 = 161;
inline constexpr int kEventoFeriasLicencaRemunerada = 162;
inline constexpr int kEventoFeriasINSS = 163;
inline constexpr int kEventoFeriasIRRF = 164;
inline constexpr int kEventoFeriasPensao = 165;
inline constexpr int kEventoFeriasDescontoAdiantamento = 166;
inline constexpr int kEventoFeriasBaseINSS = 167;        // structure 98.02.03
inline constexpr int kEventoFeriasBaseIRRF = 168;        // structure 98.03.02
inline constexpr int kEventoFeriasDeducaoIRRF = 169;     // structure 98.06.03
inline constexpr int kEventoFeriasIndenizadas = 170;
inline constexpr int kEventoFeriasIndenizadasMedias = 171;
inline constexpr int kEventoFeriasIndenizadasUmTerco = 172;
inline constexpr int kEventoFeriasIndenizadasDobro = 173;
inline constexpr int kEventoFeriasIndenizadasDobroUmTerco = 174;

// One pay item's variable pay in the months its average takes: the summed
// hours (valued at the hourly wage at the vacation start times `fator`,
// 1.5 for overtime at 50%, TST Súmula 347) and the summed values (as paid),
// divided by `divisor` months.
struct TnMediaEvento {
  int codigoEvento = 0;
  fw::TnDecimal somaHoras, somaValores, fator = fw::TnDecimal(1);
  int divisor = 12;
};
// The monthly average of one pay item, in cents' precision kept (not rounded).
fw::TnDecimal MediaMensalHoras(const TnMediaEvento& media, const fw::TnDecimal& salarioHora);
fw::TnDecimal MediaMensalValores(const TnMediaEvento& media);

// The enjoyed span of a receipt: its dates less the sold days, at its start
// when DATAABONO is its first day, else at its end; the dates inside it that
// are no vacation days (RECIBOFERIASDIASDESCON: each pushed the end one day).
struct TnPeriodoGozo {
  fw::TnData inicio, fim;
  std::vector<fw::TnData> desconsiderar;
  // The vacation days from `de` to `ate` inside the span, less the dates disregarded.
  int DiasEntre(fw::TnData de, fw::TnData ate) const;
};
TnPeriodoGozo PeriodoGozo(fw::TnData inicioFerias, fw::TnData fimFerias, fw::TnData dataAbono, const fw::TnDecimal& diasAbono);

// A typed movement of the receipt (FERIASMOVIM) with what its pay item says
// of it: priced like an entered pay item of the monthly payroll
// (nPrecoLancamento_U), in the receipt's bases by the pay item's vacation
// switches (INSSFERIAS, IRRFFERIAS, FGTSFERIAS: 1 adds, -1 subtracts); its
// INSS in the first enjoyed month. A one-third movement (structures
// 03.01.50.01 / 03.02.50.01) without value pays the third of its days of the
// remuneration with averages.
struct TnMovimentoFerias {
  int codigoEvento = 0;
  std::string descricao;
  int tipoEvento = tpProvento, tipoReferencia = refValor;
  fw::TnDecimal valorCalculo, referencia, valor;
  int incideINSS = 0, incideIRRF = 0, incideFGTS = 0;
  bool umTerco = false;
};

struct TnEntradaRecibo {
  char tipo = kTipoCalculoFerias;
  fw::TnData inicioFerias, fimFerias, dataAbono, dataPgto;
  std::vector<fw::TnData> datasDesconsiderar;  // dates of the span that are no vacation days, in order
  fw::TnDecimal salarioMensal;  // salary and additional fixed entries in force at the start, a month's figure
  fw::TnDecimal salarioHora;    // the hourly wage at the start (salary over the schedule's monthly hours)
  fw::TnDecimal diasFerias, diasAbono, diasDobroFerias, diasDobroAbono, diasRemun;
  bool pagaUmTerco = true;
  bool pagaAdiantamento13 = false;
  int avos13 = 12;  // twelfths of the 13th salary of the year (fewer for a worker admitted in it)
  std::vector<TnMediaEvento> medias;
  int dependentesIRRF = 0;
  bool calculaINSS = true, calculaIRRF = true;
  std::vector<fw::TnDecimal> adiantamentos;  // vacation advances to deduct
  // The IRRF withheld when those advances were paid: the receipt withholds
  // the tax on the whole vacation less it, never below 0.
  fw::TnDecimal irrfAdiantamentos;
  // The judicial alimonies the receipt deducts (DESCFERIAS), their bases the
  // vacation's and the sold days' pay items (nLeituraPensaoJudicial_U).
  std::vector<TnPensaoJudicial> pensoes;
  std::vector<TnMovimentoFerias> movimentos;
  // The catalogue's descriptions of the receipt's own pay items
  // (EVENTO.DESCREVENTO), which a user may have changed; a code absent
  // keeps the description the standard set delivers.
  std::map<int, std::string> descricoes;
  // The INSS table in force in a competence (the first day of a month); the
  // caller keeps it alive. EnTabelaLegal when it has none.
  std::function<const TnTabelaINSS&(fw::TnData)> tabelaINSS;
  const TnTabelaIRRF* tabelaIRRF = nullptr;  // in force at dataPgto
  std::span<const TnFaixaReducaoIRRF> reducoesIRRF;
};

// One month's share of the vacation items the INSS takes, and its tax.
struct TnParcelaMensalFerias {
  fw::TnData competencia;
  int dias = 0;  // enjoyed days in the month
  std::vector<std::pair<int, fw::TnDecimal>> itens;  // pay item, its share
  fw::TnDecimal baseINSS, inss;
};

// The vacation items the INSS and the month's FGTS take (CLT art. 142 and
// Law 8.212/1991 art. 28 §9): enjoyed days, their averages and third, paid
// leave. The monthly payroll takes each month's share of them.
std::span<const int> ItensDoMesFerias();

// Each calendar month's share of `itens` (pay item, value) by the enjoyed
// days of `gozo` in it, rounded to cents, the last month taking what the
// others leave; baseINSS the share's sum, inss left 0.
std::vector<TnParcelaMensalFerias> ParcelasMensaisFerias(const TnPeriodoGozo& gozo,
                                                         const std::vector<std::pair<int, fw::TnDecimal>>& itens);

struct TnResultadoRecibo {
  TnResultadoContrato contrato;  // items in pay order, totalisers last; taxes; memory
  std::vector<TnParcelaMensalFerias> meses;
  TnResultadoIRRF irrf;
};

// EnCalculoContrato for a receipt without days or a missing legal table.
TnResultadoRecibo CalcularReciboFerias(const TnEntradaRecibo& entrada);

}  // namespace payroll
