#pragma once
// The calculation types of the periods (TIPOCALCULO.CODIGOTIPOCALC, delivered
// in corvane/calculation/schema/periods.tbl) and what the engine makes of each: the
// run it is (nCalculoPorTipo_U), the pay items it adds by itself and the
// entries it takes. Vacation, termination and profit-sharing types come
// with their own calculations and are refused here; the intermittent
// receipt (40) and the partial termination (63) are runs of their own
// (nCalculoIntermitente_U, nCalculoResilicao_U).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

enum class TnTipoCalculoFolha : std::uint8_t {
  tcMensal = 1,
  tcFerias = 2,
  tcFeriasColetivas = 4,
  tcDiferencasSalariais = 5,  // the trial calculation of salary differences
  tcDissidioColetivo = 6,     // the month recalculated for a collective agreement (internal)
  tcComplementar = 7,
  tcAdiantamento = 8,
  tcComplementarAgrupador = 9,
  tcDistribuicaoLucros = 10,
  tcParticipacaoLucros = 12,
  tcAbonoSalarial = 15,
  tcAdiantamento13 = 20,
  tc13Integral = 21,
  tc13IntegralForaDezembro = 23,
  tcIntermitente = 40,
  tcRescisao = 60,
  tcRescisaoComplementar = 61,
  tcResilicao = 63,
};

// The run a calculation type is.
enum class TnRegimeCalculo {
  Recusado,           // not calculated by this engine
  Mensal,             // the month's pay: 1, and 6 (the month again, with a raise's salaries when it carries one)
  Adiantamento,       // the salary advance (8)
  PrimeiraParcela13,  // the 13th salary's first instalment (20)
  Decimo13,           // the 13th salary (21; 23 paid before December)
  Complementar,       // the differences of a monthly period (7; 5, a raise's salary differences)
  Agrupador,          // the sum of its complementary periods, taxed once (9)
  Intermitente,       // an intermittent worker's receipt of one convocation in a competence (40)
  Resilicao,          // a teacher's partial termination of class hours (63)
};

TnRegimeCalculo RegimeDoTipo(int codigoTipoCalc);
bool EhDecimoTerceiro(TnRegimeCalculo regime);

// "Folha Mensal", "13º Salário Integral"... as the delivered rows name them;
// "" for a code the system does not deliver.
std::string DescricaoTipoCalculo(int codigoTipoCalc);
// "tipo 21 - 13º Salário Integral", "tipo 3", for messages.
std::string TextoTipoCalculo(int codigoTipoCalc);
// The refusal of a kind or type the engine does not calculate: "O tipo de
// cálculo 2 (tipo 1 - Folha Mensal) ainda não é calculado por este motor."
// (vacations, terminations and the others come with their subsystems).
std::string MensagemTipoNaoCalculado(char tipoCalculo, int codigoTipoCalc);

// The role of a pay item's procedure (nCalculoContrato_U).
enum class TnPapelEvento;

// The engine adds the pay items of that role without an entry in the regime.
bool PapelAutomaticoNoRegime(TnPapelEvento papel, TnRegimeCalculo regime);
// Fixed entries (of the contract and of the company) are the month's pay.
bool FixosNoRegime(TnRegimeCalculo regime);

// What a contract's calculation takes from outside the period besides the
// month's data, by regime (nCargaTipoCalculo_U reads it).
struct TnDadosTipoCalculo {
  // 13th salary: twelfths due (months of the year with 15 days or more of
  // work), the months counted and the average of variable pay.
  int avos13 = -1;  // -1: not a 13th-salary run (the month's own rule counts them)
  std::vector<int> mesesAvos13;
  fw::TnDecimal media13;      // monthly average of the variable pay
  int mesesMedia13 = 0;   // months the average divides by
  fw::TnDecimal somaVariaveis13;
  fw::TnDecimal adiantamento13Pago;  // the first instalment already paid in the year
  fw::TnDecimal baseFGTS13Paga;      // its FGTS base, already deposited
  // Salary advance: its percentage of the salary (0: not due) and, in the
  // monthly run, the advances of the competence to discount.
  fw::TnDecimal percentualAdiantamento;
  fw::TnDecimal adiantamentoPago;
  std::string motivoSemAdiantamento;  // why the advance is not due, for the memory
};

}  // namespace payroll
