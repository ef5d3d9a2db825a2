#pragma once
// The termination figures the automated FGTS Digital guide of a termination
// reads and corrects (apuração 43):
//
//   RetornaValorGuiaAtualizado(company, contract, competence): the
//     termination's FGTS as it stands now: the sum of the contract's
//     termination FGTS debts (DEBITOFGTSFUNC, TIPOFGTS 3 normal and 4
//     complementary) launched in the competence's month; 0 without any.
//   AtualizaValoresRescisao(company, contract, sequence, FGTS, balance,
//     fine): the figures the FGTS statement of the government recalculated:
//     the termination of that sequence (RESCISAO.COMPLEMENTAR) takes the
//     balance (SALDOFGTS) and the fine (VALORMULTA), and its FGTS debt (the
//     latest DEBITOFGTSFUNC row of that sequence, TIPOFGTS 3 for sequence 0
//     and 4 for a complementary one) the FGTS; in one transaction, the
//     caller's when it has one open. A termination that is not there is
//     refused by name.
//   InsertGuiaAutomatizada(company, termination date, contract, sequence):
//     the termination-guide request, a guide-list row (LISTAGUIAAUTOMATIZADA)
//     of family 1 (FGTS Digital) and apuração 43 whose competence is the
//     termination date, with the contract and sequence, Agendado (0), in the
//     statement step (ETAPAENVIO 1), value 0, now as its observation time.
//     The configuration columns come from the company's guide configuration
//     of the FGTS Digital family (the lowest code naming the company whose
//     families hold "1"): PROCESSAREINF, DIAINICIOCONSULTA, DIAENVIOVANTA,
//     ARREDONDAMENTO and CODIGOCONFIGORIGEM; without one EFD-Reinf is not
//     processed here, the day is 1, the rounding 0 and no configuration is
//     named. The portal delivery is the company's termination-guide send
//     type (CFGEMPRESARUV.TIPOENVIOVANTA), ENVIOAUTOVANTA "1" when it has
//     one, else "0". In one transaction, the caller's when it has one open.
#include <stdexcept>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}

namespace payroll {

class EnGuiasAutomatizadasRescisao : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnRuvGuiasAutomatizadasRescisao {
 public:
  static fw::TnDecimal RetornaValorGuiaAtualizado(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr,
                                                  const fw::TnData& competencia);
  static void AtualizaValoresRescisao(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr,
                                      int seqRescisao, const fw::TnDecimal& valorFgts,
                                      const fw::TnDecimal& saldoFgts, const fw::TnDecimal& multa);
  static void InsertGuiaAutomatizada(fw::TnDMConexao& conexao, int codigoEmpresa, const fw::TnData& dataRescisao,
                                     int codigoFuncContr, int seqRescisao);
};

}  // namespace payroll
