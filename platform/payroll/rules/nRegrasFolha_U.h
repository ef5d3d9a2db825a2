#pragma once
// The labour-law routines the payroll and vacation modules share: leave and
// absence counts, vacation entitlement and twelfths, vacation dates, the IRRF
// due date, pay-item status, open notices and the removal of payroll debts.
// They read the current context's connection; refusals raise EnRegraFolha
// with a message the caller shows unchanged.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

struct EnRegraFolha : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- counts and entitlement ----

// Days of leave between two dates (both included), by what each leave does to
// the vacation right: leave that loses it past six months (sickness, accident),
// military service and other leave added to the acquisition period, maternity
// leave, paid leave (loses it past 30 days) and absences (the days the
// entitlement table counts). The order is the callers' order.
struct TnDiasAfastamento {
  int afastamento = 0;
  int servicoMilitar = 0;
  int licencaMaternidade = 0;
  int licencaRemunerada = 0;
  int faltas = 0;
  std::array<int, 5> ComoLista() const {
    return {afastamento, servicoMilitar, licencaMaternidade, licencaRemunerada, faltas};
  }
};
// A leave without an end runs to `fim`, or to `dataDemissao` when that is
// earlier. `proporcionalDia` is taken for the callers' sake: the counts are in
// days either way.
TnDiasAfastamento DiasAfastamento(int empresa, int contrato, fw::TnData inicio, fw::TnData fim,
                                  bool proporcionalDia = false, fw::TnData dataDemissao = {});

// The entitlement row of the contract's vacation table for a number of
// absences: `diasPorAvo` (days per twelfth, D), `base` (the table's maximum
// days, M) and `diasDireito` (days of right for those absences, N: 0 when the
// absences take the right away; M when the table has no absence rows). A
// contract type without a table gives all zeros, with `semTabela` set.
struct TnDireitoFerias {
  fw::TnDecimal diasPorAvo;
  int base = 0;
  int diasDireito = 0;
  bool semTabela = false;
};
TnDireitoFerias DiasDirFerias(int empresa, int contrato, int faltas, fw::TnData inicioPeriodo);
// The days of right the labour code's own scale (CLT art. 130) gives for
// the absences of a period: up to 5 absences 30, 6 to 14 24, 15 to 23 18,
// 24 to 32 12, more than 32 none.
int DiasDireitoFeriasCLT(int faltas);

// Days of right for the twelfths earned: avos x N x D / M, never above N, in
// two decimals; 0 when N or M is not positive.
fw::TnDecimal PegarDiasDireitoFerias(int diasDireito, int base, fw::TnDecimal avos, fw::TnDecimal diasPorAvo);

// The end up to which twelfths count in an acquisition period: the day before
// the vacation starts when it starts before the period ends, else the
// period's end (the vacation start's eve when the end is not known).
fw::TnData GetDataFinalAtual(fw::TnData inicioPeriodo, fw::TnData fimPeriodo, fw::TnData inicioFerias);

// Twelfths earned from `inicio` to `fim` (at most 12): by months from the
// period's start when `contrPerAquis` is 1, else by calendar months; a month
// counts whole, and a fraction counts when it has at least `diasAvoFerias`
// days and `contarFracao`. Military-service days are not time of service:
// they shorten the counted span. With `proporcionalDia` the answer is the days
// of service instead (at most 365), which AvosFeriasDaContagem
// (nRegrasFerias_U) turns into twelfths.
// `faltas` and `reservado` are taken for the callers' sake.
int CalcularAvosFerias(fw::TnData inicio, fw::TnData fim, int contrPerAquis, int diasAvoFerias, int empresa, int contrato,
                       bool proporcionalDia, int faltas, int diasServicoMilitar, bool contarFracao = true,
                       int reservado = 0);

// ---- dates ----

// The contract's admission date; the zero date when there is no contract.
fw::TnData PegarDataAdmFunc(int empresa, int contrato);
// Raises "A data final (dd/mm/yyyy) não pode ser menor que a data inicial
// (dd/mm/yyyy)." when both are given and the final one comes first.
void ValidarDataIniEDataFinal(fw::TnData inicial, fw::TnData final);
// 1: vacation paid 3 days before it starts (global parameter gDiaPgtoFerias
// "1"); else 2, the legal limit of two days.
int PegarOpcaoDiaPgtoFerias();
// The worker's working day by the schedule in force at `data` (FUNCESCALA,
// ESCALADETALHE, HORARIO of kind 1 Normal): `data` itself when it is one, else
// the next (direcao 1) or previous (-1) one, at most `limiteDias` days away
// (0: 31). Days the scale does not list, and contracts without a scale,
// follow the calendar: Monday to Friday. `data` when none is found or
// `ignorarEscala`.
fw::TnData PegarProximaDataPelaEscala(int empresa, int contrato, fw::TnData data, int direcao, int limiteDias = 0,
                                  bool ignorarEscala = false);
// A day of the worker's schedule: its kind of timetable (HORARIO.TIPOHORARIO:
// 1 Normal, 2 Folga, 3 Feriado, 4 Compensado, 5 DSR) by the scale in force at
// the date. Days the scale does not list, and contracts without a scale,
// follow the calendar: Sunday is the weekly rest, Saturday a day off.
inline constexpr int kTipoHorarioNormal = 1, kTipoHorarioFolga = 2, kTipoHorarioFeriado = 3,
                     kTipoHorarioCompensado = 4, kTipoHorarioDSR = 5;
struct TnDiaEscala {
  fw::TnData data;
  int tipoHorario = kTipoHorarioNormal;
  bool pelaEscala = false;  // the scale lists the day
};
TnDiaEscala PegarDataPelaEscala(int empresa, int contrato, fw::TnData data);
// The schedule (ESCALA) of the contract in force on the date: the FUNCESCALA
// row of the greatest start on or before it; 0 when none.
int PegarCodigoEscala(int empresa, int contrato, fw::TnData data);
// The expected return: the working day by the schedule from the day after the
// last day enjoyed. `fimFerias` is the receipt's end, which counts the sold
// days: when they come at the end (`dataAbono`, the first sold day, after
// `inicioFerias`) the last day enjoyed is the end less `diasAbono`.
fw::TnData PegarDataRetornoFerias(int empresa, int contrato, fw::TnData inicioFerias, fw::TnData fimFerias, fw::TnData dataAbono,
                              fw::TnDecimal diasAbono, bool ignorarEscala = false);
// The days enjoyed of a vacation of `diasFerias` days from `inicio`, both ends
// included: after the sold days when they come first (concessaoAbono 0).
struct TnJanelaFerias {
  fw::TnData inicial, final;
};
TnJanelaFerias CalcularDataIniFinalFerias(int concessaoAbono, fw::TnData inicio, fw::TnDecimal diasFerias, fw::TnDecimal diasAbono);

// Dates to disregard (holidays inside a vacation that lengthen it): those of
// `datas` inside the days enjoyed (from the window's first day to `fimFerias`,
// or to the window's end when not given).
std::vector<fw::TnData> PegarDatasDesconsiderarValido(int concessaoAbono, const std::vector<fw::TnData>& datas,
                                                  fw::TnData inicioFerias, fw::TnData fimFerias, int diasFerias,
                                                  int diasAbono);
// The dates of `datas` outside those days, as "dd/mm/yyyy, dd/mm/yyyy"; empty when none.
std::string DataDesconsiderarEhValido(int concessaoAbono, const std::vector<fw::TnData>& datas, fw::TnData inicioFerias,
                                      fw::TnData fimFerias, int diasFerias, int diasAbono);
// How many distinct dates of the list count (up to `dataReferencia` when given).
int PegarDiasDesconsiderar(const std::vector<fw::TnData>& datas, fw::TnData dataReferencia = {});

// The proposed way of granting sold days: 0 at the start, 1 at the end, 2
// none. Days sold are proposed at the end.
inline constexpr int kAbonoNoInicio = 0, kAbonoNoFim = 1, kSemAbono = 2;
int PegarConcessaodoAbono(int diasAbono);

// The due date of IRRF withheld (the rule in force since 2006): tipo 1 gives
// `dataBase` itself, tipo 2 the end of the ten-day span after `dataBase`
// (the 20th for the 10th); a day that is not a business day (weekend or a
// holiday of the establishment's table) moves back to the previous business day.
inline constexpr int kVencimentoNaData = 1, kVencimentoDecendio = 2;
fw::TnData CalcularDataVctoIRRF2006(int empresa, int estab, int tipo, fw::TnData dataBase, fw::TnData dataPagamento);
// The same with the holidays given.
fw::TnData CalcularDataVctoIRRF2006(int tipo, fw::TnData dataBase, const std::set<std::int32_t>& feriados);

// The day itself when it is a business day, else the nearest business day
// walking `passo` days at a time (-1 back, 1 forward); weekends and the dates
// of `feriados` (as TnData::Dias()) are not business days.
fw::TnData DiaUtil(fw::TnData data, const std::set<std::int32_t>& feriados, int passo);
// The day itself when it is a business day, else the last business day before it.
inline fw::TnData DiaUtilAnterior(fw::TnData data, const std::set<std::int32_t>& feriados) {
  return DiaUtil(data, feriados, -1);
}

// The FGTS deposit of a competence falls due on the 20th of the following
// month from competence 03/2024 on (FGTS Digital: Lei 8.036/90 art. 15 as
// Lei 14.438/2022 wrote it), on the 7th before; a day without banking
// business moves back to the business day before it. The zero date gives
// the zero date.
inline constexpr int kDiaVencimentoFGTSDigital = 20, kDiaVencimentoFGTSAnterior = 7;
// The first day of FGTS Digital: 01/03/2024.
fw::TnData DataInicioFGTSDigital();
fw::TnData CalcularDataVencimentoFGTS(fw::TnData competencia, const std::set<std::int32_t>& feriados);
// The same with the national holidays of the delivered table.
fw::TnData CalcularDataVencimentoFGTS(fw::TnData competencia);

// A column of the IRRF table in force at `data` (TABELAIRRF); null when no
// table is in force. Raises for a name that is not a column of the table.
fw::TnValor PegarCampoTabelaIRRF(std::string_view campo, fw::TnData data);

// The start of the monthly period a termination on `dataRescisao` is
// calculated in: the monthly calculation period (type 1) holding the date,
// else the first day of its month; never before the admission. `admitidoNoPeriodo`
// tells that the admission cut the period short.
struct TnInicioRescisao {
  fw::TnData inicio;
  bool admitidoNoPeriodo = false;
};
TnInicioRescisao CalcularDataInicialRescisao(int empresa, int contrato, fw::TnData dataRescisao, fw::TnData dataAdmissao);

// Vacation days paid double: the days enjoyed, and the days sold, that fall
// after the concession period (the 12 months after the acquisition period,
// which runs 12 months from its start). Dates to disregard do not count.
// The sold days run from `dataAbono`, or right after the vacation when it is
// not given.
class TnCalculoDobroFerias {
 public:
  fw::TnData inicioPeriodoAquisitivo, inicioFerias, fimFerias, dataAbono;
  int diasFerias = 0, diasAbono = 0;
  std::set<std::int32_t> datasDesconsiderar;  // TnData::Dias()

  void CalcularDiasDobroFeriasAbono();
  // The last day the vacation may be granted without paying double.
  fw::TnData DataLimiteConcessao() const;
  int DiasDobroFerias() const { return diasDobroFerias_; }
  int DiasDobroAbono() const { return diasDobroAbono_; }

 private:
  int diasDobroFerias_ = 0, diasDobroAbono_ = 0;
};

// ---- checks ----

// A vacation may not start in the two days before a holiday or a weekly rest
// day. Rest days: the scale's days of kind 5 (DSR) and 3 (holiday), and
// Sundays it does not list; holidays: the table of the worker's establishment
// (FUNCLOCAL in force at the start). ValidarDataInicialFerias answers false
// and leaves the reason in Mensagem.
class TnRuvUtilValidarDataInicialFerias {
 public:
  int empresa = 0, contrato = 0;
  fw::TnData inicioFerias;
  bool ValidarDataInicialFerias();
  const std::string& Mensagem() const { return mensagem_; }

 private:
  std::string mensagem_;
};

// The days of a vacation receipt against the period's balance and the law:
// the days taken plus sold fit in the balance; the sold days, with those sold
// before, are at most a third of the right; no part is shorter than 5 days;
// and one part of at least 14 days stays possible. Raises EnRegraFolha.
struct TnRuvUtilValidaDiasFerias {
  fw::TnDecimal diasDireito, diasJaPagos, saldo, abonoJaPago, diasAbono;
  int diasFerias = 0;
  void ValidarQtdeDiasFerias() const;
};

inline constexpr const char* kMensagemEventoInativo =
    "Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
    "Cadastros\\Específicos Empresa\\Eventos por Empresa.";
// True when the pay item's status for the company (EVENTOEMP, national table)
// is not active; no row means active.
bool EhEventoInativo(int empresa, int evento);

// True when the contract has a notice that is neither cancelled nor closed by
// the contract's dismissal.
bool TemAvisoPrevioFuncionarioAberto(int empresa, int contrato);

// ---- debts ----

// Which payroll debts: every given field must match (bound, never spliced).
struct TnFiltroDebitoFolha {
  int empresa = 0;
  std::optional<int> contrato, codigoPerCalculo, seqReciboFerias, complementar, resilicaoSeq, seqVale,
      tipoMovimento;
  std::optional<fw::TnData> dataInicialPerAquis, dataInicialFerias, dataAdto, dataVale;
};
struct TnLimpezaDebito {
  std::int64_t removidos = 0;  // open debts removed
  std::int64_t baixados = 0;   // settled debts kept (SITUACAODEBITO other than 1, or with a protocol)
};
// Removes the open payroll debts (DEBITOFOLHA) of the filter; settled ones
// stay and are counted, for the caller's notice.
TnLimpezaDebito LimparDebitoFolha(const TnFiltroDebitoFolha& filtro);
// The settled debts of a vacation receipt (found by its start) and, with a
// competence, of the contract's normal monthly payroll of that competence
// (its periods of calculation type 1).
std::int64_t DebitosBaixadosReciboOuMes(int empresa, int contrato, fw::TnData inicioFerias, fw::TnData competencia = {});
// Whether there is one: the month then keeps its payroll as it stands.
bool TemProtocoloOuReciboBaixado(int empresa, int contrato, fw::TnData inicioFerias, fw::TnData competencia = {});

}  // namespace payroll
