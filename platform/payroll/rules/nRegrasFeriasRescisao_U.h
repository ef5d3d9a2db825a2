#pragma once
// The vacation and movement routines of a termination: the days an early
// end of a fixed-term contract adds to the notice projection, the twelfths
// the projection adds (CLT art. 146 sole paragraph), the absences of the
// termination month, the worker's fixed and variable items that become the
// termination's movement, and the removal of the debts the employer
// contribution calculation wrote for a termination. They read the current
// context's connection.
#include <optional>
#include <string>
#include <vector>

#include "nRegrasFolha_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The days from the day after the termination to the end of the
// experience contract (admission + experience days + extension days - 1)
// when the union counts an early end (RESCISAOFIMANTECIPADO 1, 2 or 3) and
// the termination falls before that end; 0 otherwise. The cause's
// homologation code and the contract kind are taken for the callers' sake.
int PegarDiasTerminoContrato(fw::TnData admissao, fw::TnData rescisao, int diasExperiencia, int diasProrrogacao,
                             int rescisaoFimAntecipado, const std::string& codigoHomologacao, int tipoContrato);

// The twelfths that `diasAviso` days of notice projected from the day after
// `referencia` add: each whole month, and a remaining part of more than 14
// days (CLT art. 146 sole paragraph). `rescisao` is the termination date
// (the projection never starts before it).
int PegarAvosAPIFerias(fw::TnData rescisao, fw::TnData referencia, int diasAviso);

// How many dates from `de` to `ate` (both included) fall on day `dia` of
// their month (31: the 31st days).
int QtdadeDia(fw::TnData de, fw::TnData ate, int dia);

// The days of vacation right of the periods a termination settles, walked
// in their order. A period's days are r x d / n for its twelfths to the
// termination plus the same for its notice twelfths (each part in two
// decimals; the days of a contract counted by day first turned into
// twelfths by AvosFeriasDaContagem). A period above 30 days keeps 30 and carries the excess once into
// the next period, which takes it as its days unless the termination came
// after an earlier period's end; the carry is then spent.
struct TnDiasFeriasRescisao {
  std::optional<fw::TnDecimal> transporte;  // the days carried into the next period
  bool rescisaoAposPeriodo = false;     // the termination came after a period's end
  fw::TnDecimal DiasDoPeriodo(const TnDireitoFerias& direito, int avosRescisao, int avosAviso, bool proporcionalDia);
};

// The union of the contract in force at a date (FUNCSINDICATO); 0 when none.
int PegaCodigoSind(int empresa, int contrato, fw::TnData data);

// The absence days typed in the termination's movement (RESCISAOMOVIM of
// the sequence, items of the absence procedure).
fw::TnDecimal PegarDiasFaltasRescisaoMovimento(int empresa, int contrato, int sequencia, fw::TnData rescisao);
// The absence days of the contract's normal monthly calculation (type 1)
// of the month from `inicioMes` to `fimMes`, when the termination falls in
// it (the termination's month integrated into the monthly payroll).
fw::TnDecimal PegarDiasFaltasRescisaoMovimIntegCalcNormal(int empresa, int contrato, fw::TnData inicioMes, fw::TnData fimMes,
                                                      fw::TnData rescisao);

// One fixed or variable item of the worker, as the termination's movement
// takes it.
struct TnEventoMovimRescisao {
  int evento = 0;
  fw::TnDecimal referencia, valor;
  fw::TnValor centroCusto, outraEmpresa, profTipoAula, beneficiario;
};
// The contract's fixed items in force in the month of the termination
// (EVENTOFIXO by its competences) and its variable items of the month's
// normal calculation period (EVENTOVARIAVEL), ordered by item.
std::vector<TnEventoMovimRescisao> PegarEvFixVarParaMovimRescisao(int empresa, int contrato, fw::TnData rescisao);
// Those items become the movement of the termination `sequencia`
// (RESCISAOMOVIM, origin 1), each item not yet in it; the rows written.
int ImportarEvFixVarParaRescisaoMovim(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData rescisao,
                                      int sequencia);

}  // namespace payroll
