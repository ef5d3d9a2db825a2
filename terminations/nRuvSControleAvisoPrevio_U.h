#pragma once
// The notice rules of terminations and notices: how many days of notice a
// worker is owed (the union's table SINDAVISO, the general table kept under
// union 9999, or the law), the greater half of a termination by agreement,
// and the kind of dismissal a cause stands for. The law's days are
// platform/payroll's (nAvisoPrevioLegal_U.h), shared with the notification
// checks.
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/nAvisoPrevioLegal_U.h"

namespace corvane {

using namespace fw;

using folha::DiasAvisoPrevioLegal;
using folha::kDiasAvisoPrevioMaximo;
using folha::kDiasAvisoPrevioMinimo;
using folha::kDiasAvisoPrevioPorAno;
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
  TnData dataAdmissao, dataAvisoPrevio;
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
int AnosTrabalhados(int codigoEmpresa, int codigoFuncContr, TnData dataAdmissao, TnData data);

// The suggested notice days: with no day field enabled, what the row
// holds; else the union's or the law's days for the years at the notice
// date (the "reavido" table when that field is enabled), recounted with the
// notice inside the service time when the union says so; at most 30 for a
// resignation with "reavido" notice, and for a worked notice with SEFIP "J"
// (the proportional days are the worker's right only).
int PegarDiasAvisoPrevio(const TnPedidoDiasAvisoPrevio& pedido, TnControleAvisoPrevio& controle);

}  // namespace corvane
