#pragma once
// The notice rules of terminations and notices: how many days of notice a
// worker is owed (the union's table SINDAVISO, the general table kept under
// union 9999, or the law), the greater half of a termination by agreement,
// and the kind of dismissal a cause stands for. The law's days are
// platform/payroll's (nAvisoPrevioLegal_U.h), shared with the notification
// checks.
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/engine/nAvisoPrevioLegal_U.h"

namespace corvane {

using payroll::DiasAvisoPrevioLegal;
using payroll::kDiasAvisoPrevioMaximo;
using payroll::kDiasAvisoPrevioMinimo;
using payroll::kDiasAvisoPrevioPorAno;
// The union code under which the general notice table is kept.
inline constexpr int kSindicatoTabelaGeralAviso = 9999;
// SINDAVISO.TIPOAVISO: the general (indemnified) rows and the "reavido" rows.
inline constexpr int kTipoAvisoIndenizado = 1, kTipoAvisoReavido = 2;

// The greater half of a number of days (33 gives 17); 0 for none.
int DivideDiasAvisoAMaior(int dias);

// The kind of dismissal by the cause's CAUSAAFASTHOMOLOGNET: 0 for "SJ2" or
// "JC2" (by the employer), 1 for "SJ1" or "I5" (the worker's resignation,
// the agreement), 2 for anything else.
int TipoDemissaoPelaCausaHomolognet(std::string_view causa);
// The same for a cause code (CAUSADEMISSAO); 2 when not found.
int PegarTipoDemissao(int codigoCausa);

// Answers the notice days of a union, reading its SINDAVISO rows once per
// union asked (the general table's once too).
class TnControleAvisoPrevio {
 public:
  // The notice of a worker of that union with that many full years: the
  // union's rows of kind 1, else those of union 9999, else the law. A union
  // 0 (none known) has no rows: the law.
  int PegarDiasAvisoPrevioIndenizado(int codigoSindicato, int anosTrabalhados);
  // The "reavido" notice: the union's rows of kind 2, else the law (union
  // 9999 is not consulted).
  int PegarDiasAvisoPrevioReavido(int codigoSindicato, int anosTrabalhados);

  // Days of kind `tipo` of the union's table: 0 when it has no row of that
  // kind; else 30 unless a row applies, the last row (by ANOSTRAB) whose
  // ANOSTRAB is at most the years deciding.
  int DiasDaTabela(int codigoSindicato, int tipo, int anosTrabalhados);

 private:
  using TnLinhas = std::vector<std::pair<int, int>>;  // ANOSTRAB, DIAS, ascending
  const std::map<int, TnLinhas>& Linhas(int codigoSindicato);
  std::map<int, std::map<int, TnLinhas>> sindicatos_;  // union -> kind -> rows
};

// What the suggested notice days of a termination or notice depend on.
struct TnPedidoDiasAvisoPrevio {
  int codigoEmpresa = 0, codigoFuncContr = 0;
  int codigoSindicato = 0;  // 0: no union known
  fw::TnData dataAdmissao, dataAvisoPrevio;
  // The day fields the cause lets the user fill.
  bool diasAvIndenHabilitado = false, diasAvReavHabilitado = false, diasAvisoTrabHabilitado = false;
  // What the row holds (what the user typed).
  int diasAvisoTrab = 0, diasAvInden = 0, diasAvReav = 0;
  int tipoDemissao = 2;            // PegarTipoDemissao
  bool contaAvisoNoTempo = false;  // the union's ContTempAvisPrevNoAvisPrev is 1
  bool inicioContagemSeguinte = false;  // INICIOCONTAGEM "2"
  int avisoPrevio = 0;                  // AVISOPREVIO
  std::string_view tipoAfastSefip;      // TIPOAFASTSEFIP
};

// Full years of service at a date (days of service / 365.25, truncated).
int AnosTrabalhados(int codigoEmpresa, int codigoFuncContr, fw::TnData dataAdmissao, fw::TnData data);

// The suggested notice days: with no day field enabled, what the row
// holds; else the union's or the law's days for the years at the notice
// date (the "reavido" table when that field is enabled), recounted with the
// notice inside the service time when the union says so; at most 30 for a
// resignation with "reavido" notice, and for a worked notice with SEFIP "J"
// (the proportional days are the worker's right only).
int PegarDiasAvisoPrevio(const TnPedidoDiasAvisoPrevio& pedido, TnControleAvisoPrevio& controle);

// ---- What the cause lets the notice fields hold (the screen's enablings) ----

// The cause's yes/no columns (CAUSADEMISSAO) that open the notice's day
// fields, in pairs: the first for a service of up to a year, the second for
// more. A pair is named by the index of its first column.
inline constexpr const char* kColunasCausaAvisoPrevio[] = {
    "AVISOPREVINDEN1", "AVISOPREVINDEN2", "AVISOPREVREAV1", "AVISOPREVREAV2", "ESTABILRESC",
    "ESTABILRESC2",    "SALDOSALARIO1",   "SALDOSALARIO2",  "GRATIFRESC1",    "GRATIFRESC2"};
inline constexpr int kParAvisoIndenizado = 0, kParAvisoReavido = 2, kParEstabilidade = 4, kParSaldoSalario = 6,
                     kParGratificacao = 8;
// The pair's column for the service length; null for an index out of the table.
const char* ColunaCausaAvisoPrevio(int primeiraDoPar, bool maisDeUmAno);

// A termination date on or after the first anniversary of the admission
// (false without either date).
bool MaisDeUmAnoDeServico(fw::TnData dataAdmissao, fw::TnData dataRescisao);

// The cause's pairs already chosen for the service length.
struct TnCausaAvisoPrevio {
  bool avisoIndenizado = false, avisoReavido = false, estabilidade = false, saldoSalario = false,
       gratificacao = false;
  int tipoDemissao = 2;  // PegarTipoDemissao
};
// `flag` reads a yes/no column of the cause (1 is yes).
TnCausaAvisoPrevio CausaAvisoPrevio(const std::function<int(std::string_view)>& flag, bool maisDeUmAno,
                                    int tipoDemissao);

// Which notice fields can be typed for the cause, the notice kind and the
// two switches: the indemnified days for kinds 2 and 4 when the cause has
// them (not when a worker who was dismissed was let off the notice, nor when
// one who resigned found a new job), the "reavido" days for kinds 2 and 4 of
// a resignation, the worked days for kinds 1 and 4; the dispensation switch
// unless the employer dismissed, the new-job switch unless the worker resigned.
struct TnHabilitacaoAvisoPrevio {
  bool diasAvInden = false, diasAvReav = false, diasEstabil = false, diasTrab = false, diasGratif = false;
  bool dispensaAvPrevio = true, novoEmpregoAvPrevio = true, diasAvisoTrab = false;
};
TnHabilitacaoAvisoPrevio HabilitacaoAvisoPrevio(const TnCausaAvisoPrevio& causa, int avisoPrevio, bool dispensou,
                                                bool novoEmprego);

// ---- The split of the notice days and the dates they give ----

// The days taken back of an indemnified notice: half of them, rounded down,
// for SEFIP codes I5 and R1; else all.
int DiasAvisoReavidos(int avisoPrevio, std::string_view tipoAfastSefip, int dias);

struct TnDiasAvisoPrevio {
  int trabalhados = 0, indenizados = 0, reavidos = 0;
};
// The suggested days split by notice kind: worked (kind 1) gets them all
// unless the clerk typed the worked days, indemnified (2) and partly worked
// (4, the rest after the worked days) the indemnified ones, halved to the
// greater half by an agreement of the union; a resignation's notice goes
// to the "reavido" days instead. Never a negative count.
TnDiasAvisoPrevio DividirDiasAvisoPrevio(int avisoPrevio, int sugeridos, int diasAvisoTrab, bool digitouTrabalhados,
                                         bool acordoDividido, bool reavidoHabilitado,
                                         std::string_view tipoAfastSefip);

// A termination by agreement (SEFIP "I5") of a union whose convention halves
// the notice of such terminations (its RESCISAOACORDO is 1).
bool AcordoDivideAvisoPrevio(std::string_view tipoAfastSefip, int rescisaoAcordoConvencao);

// The termination date a notice gives: the end of the worked days (kinds 1
// and 4, a day later when the count starts the day after), the notice date
// itself (kind 2); the zero date for other kinds or without a notice date.
fw::TnData DataRescisaoPeloAviso(int avisoPrevio, fw::TnData dataAviso, int diasAvisoTrab, bool inicioContagemSeguinte);

// The last day of a notice of `dias` days in all from its date, a day less
// when the count starts on the notice's own day; the zero date without one.
fw::TnData DataFinalAviso(fw::TnData dataAviso, int dias, bool contaDoDiaDoAviso);

}  // namespace corvane
