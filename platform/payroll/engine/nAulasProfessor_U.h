#pragma once
// A teacher's class pay: the contract's rows per class type
// (FUNCCONTRATOPROF) that meet the period, each with the class value of the
// salary row in force at the period's end (FUNCSALARIOPROF), priced on a
// commercial month of 30 days, and the class hours its leaves missed
// (AFASTAMENTOPROF). Day and night minutes are both class hours: the engine
// adds no night premium of its own.
//
//   reference = weekly minutes / 60 x (INDICESEMANAL + INDICEDSR) x days / 30
//   value     = reference x class value, rounded to the cent
//
// References are hours in hundredths (105,00), not minutes. The same pay per
// class type in a whole month weighs a receipt's items when they are split
// over the class types (RepartirPorTipoAula).
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// EVENTO.CALCULOPROF of a pay item that pays the contracts per class type.
inline constexpr int kCalculoProfUtilizaContratos = 2;
// The structure codes of the class hours and of the class absences.
inline constexpr const char* kEstruturaHorasAula = "01.01.11.10";
inline constexpr const char* kEstruturaFaltasAula = "02.01.11.10";
// The database sequence of CALCULOPROF.SEQ.
inline constexpr const char* kGeradorCalculoProf = "GEN_SEQCALCULOPROF";

// A row of the contract per class type, whatever its status: a row closed by
// a termination or a partial termination counts up to its end date.
struct TnAulaPeriodo {
  int tipoAula = 0;
  fw::TnData inicio, fim;        // fim zero: open
  std::int64_t minutosSemana = 0;  // day plus night minutes a week
  fw::TnDecimal indiceSemanal, indiceDSR, valorAula;
};

// The minutes of one class type a leave inside the period missed.
struct TnFaltaAula {
  int tipoAula = 0;
  std::int64_t minutos = 0;
};

// One CALCULOPROF row: a pay item's share of one class type.
struct TnItemTipoAula {
  int codigoEvento = 0;
  int tipoAula = 0;
  fw::TnDecimal referencia, base, valor;
};

// The days of [de, ate] inside [inicio, fim] on a commercial month: every
// month has 30 days, the 31st does not count and a span that reaches a
// month's last day reaches its 30th (February included); a whole month is
// 30. ate zero: open.
int DiasComerciais(fw::TnData de, fw::TnData ate, fw::TnData inicio, fw::TnData fim);

// The class hours of the rows in the period, one item per class type (rows
// of one class type add up), in class-type order; a class type that pays
// nothing gives no item.
std::vector<TnItemTipoAula> PagamentoAulas(const std::vector<TnAulaPeriodo>& aulas, fw::TnData inicio, fw::TnData fim,
                                           int codigoEvento);

// The class absences per class type, at the class value of the class type's
// row in force at the period's end (else its latest).
std::vector<TnItemTipoAula> FaltasAulas(const std::vector<TnFaltaAula>& faltas, const std::vector<TnAulaPeriodo>& aulas,
                                        fw::TnData fim, int codigoEvento);

// A whole month's class pay per class type of the rows in force on `dia`:
// a teacher's salary (type 3 "Aula") is their sum.
std::map<int, fw::TnDecimal> PagamentoMensalPorTipoAula(const std::vector<TnAulaPeriodo>& aulas, fw::TnData dia);

// `valor` split over the class types in proportion to `pesos`: the parts add
// up to it (the last class type with a part takes the rounding cent); a class
// type of no weight, or whose part is zero, gives no part. Empty when the
// weights add up to nothing.
std::vector<std::pair<int, fw::TnDecimal>> RepartirPorTipoAula(const fw::TnDecimal& valor,
                                                               const std::map<int, fw::TnDecimal>& pesos);

// What the period reads of its contracts.
struct TnAulasContrato {
  std::vector<TnAulaPeriodo> aulas;
  std::vector<TnFaltaAula> faltas;
};

// The rows per class type of the company's contracts in [ci, cf] that meet
// [inicio, fim], with the class values of the salary row in force at `fim`
// (the latest start, then the greatest SEQFUNCSALARIO), and the class minutes
// of their leaves that start inside the period.
std::map<int, TnAulasContrato> LerAulasProfessor(fw::TnDMConexao& conexao, int empresa, int ci, int cf,
                                                 fw::TnData inicio, fw::TnData fim);

// The company calculates teachers per class type (CFGEMPRESARUV.UTILCALCPROF '1').
bool EmpresaCalculaProfessor(fw::TnDMConexao& conexao, int empresa);

// A monthly payroll's class items per class type: its calculated rows
// (ORIGEMDADO 1) replaced by `itens`, each SEQ from GEN_SEQCALCULOPROF; rows
// typed or imported stay, and a pay item typed for the month in CALCULOEVENTO
// (`digitados`) or a class type typed for it in CALCULOPROF gets no
// calculated row beside them.
struct TnPeriodoProf {
  int empresa = 0, periodo = 0, contrato = 0, codigoTipoCalc = 0;
};
void GravarCalculoProfMensal(fw::TnDMConexao& conexao, const TnPeriodoProf& periodo,
                             const std::vector<TnItemTipoAula>& itens, const std::set<int>& digitados);
// The period's calculated rows of the contract taken out, when the company
// calculates teachers.
void ExcluirCalculoProfMensal(fw::TnDMConexao& conexao, int empresa, int periodo, int contrato);

// CALCULOPROF rows of a receipt, all with CODIGOPERCALCULO 0: a vacation
// receipt's (DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS) or a
// termination's (COMPLEMENTAR).
struct TnChaveReciboProf {
  int empresa = 0, contrato = 0;
  int codigoTipoCalc = 0;
  fw::TnData dataInicial, dataInicialFerias;  // a vacation receipt
  int seqReciboFerias = 0;
  int complementar = 0;  // a termination
  bool Ferias() const { return !dataInicialFerias.EhZero(); }
};

// Splits each of the receipt's items whose pay item the company apportions
// by class type (EVENTOEMP.RATEIOTIPOAULA '1') over the contract's class
// types, weighed by each one's whole-month class pay on `dia`, and writes the
// parts to CALCULOPROF (ORIGEMDADO 1, SEQ from GEN_SEQCALCULOPROF) in place
// of the receipt's earlier calculated ones; a contract not calculated as a
// teacher gets none. Nothing at all for a company that does not calculate
// teachers.
void GravarRateioTipoAula(fw::TnDMConexao& conexao, const TnChaveReciboProf& chave, fw::TnData dia,
                          const std::vector<std::pair<int, fw::TnDecimal>>& itens);

}  // namespace payroll
