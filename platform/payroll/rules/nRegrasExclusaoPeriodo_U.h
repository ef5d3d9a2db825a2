#pragma once
// The payroll rules the deletion of a calculation period leans on: the
// alert when the competence's remuneration already went to eSocial, the
// other period of the competence, the backup of the period's variable
// entries, the advance instalments the period had discounted, the
// intermittent-work links of the period and the employer's FGTS debts the
// calculation generated. Each runs in the connection's transaction 1
// (joining the caller's), so that a failed deletion leaves everything.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The question of the remuneration alert.
inline constexpr const char* kPergExclusaoRemuneracaoEnviada =
    "Os eventos de remuneração desta competência já foram enviados ao eSocial. Excluindo este Período de Cálculo "
    "será necessário enviá-los novamente. Deseja continuar?";

// Asks, when the competence's remuneration events (S-1200) under the
// period type's assessment (yearly for the 13th salary) went out, whether
// the period is deleted all the same; Cancelado() tells a "Não". Nothing is
// asked, and nothing declined, when none went out.
class TnRuvUtilPeriodoCalculoAlertaExclusaoEventoRemuneracao {
 public:
  explicit TnRuvUtilPeriodoCalculoAlertaExclusaoEventoRemuneracao(fw::TnDMConexao& conexao) : conexao_(conexao) {}

  int CodigoEmpresa = 0;
  fw::TnData Compet;
  int CodigoTipoCalc = 1;

  void ExecutarVerificacao();
  bool Cancelado() const { return cancelado_; }

 private:
  fw::TnDMConexao& conexao_;
  bool cancelado_ = false;
};

// Another period of the company whose competence is in the same month
// (the lowest code other than `codigoPerCalculo`); 0 when there is none.
int PegarPeriodoCalculoCompet(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int codigoPerCalculo);

// Moves the period's variable entries (EVENTOVARIAVEL) into the backup
// (EVENTOVARIAVELSALVO) under the company, type, competence and payment
// date, where a new period of the same company, type and competence takes
// them back (ImportarDadosEventoVariavelSalvoparaEventoVariavel). An older
// backup under the same entry (SEQ, contract) gives way to the newer one.
// The number of entries moved.
std::int64_t SalvarEventosVariaveis(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo, int codigoTipoCalc,
                                    fw::TnData compet, fw::TnData dataPgto);

// The advance instalments the period discounted (VALEPARCELA with its code)
// go back to "A Pagar" (1) with the period and the paid value cleared. The
// number of instalments released.
std::int64_t AtualizarStatusECalcPerCalculoVale(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

// The statement that clears the period's link in the intermittent workers'
// calculation history (FUNCCONTRINTERMHSCALC); with `reabrir` a history
// the period had calculated (STATUS 2) is also open again (1). Parameters:
// :CodigoEmpresa, :CodigoPerCalculo.
std::string PegarSQLLimparPeridoCalculoHistIntermitente(bool reabrir);

class TnRuvUtilImpostoFederal {
 public:
  // The federal debts (DEBITOFEDERAL) the calculation generated for the
  // company's competence (origin keys beginning "RUV-") under the tax code
  // and variation. A debt with a credit linked to it stays. The number of
  // debts deleted.
  static std::int64_t ExcluirDebitosImpostoFGTSNormalCalculoPatronal(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                                     fw::TnData compet, int codigoImposto,
                                                                     int variacaoImposto);
  // The FGTS the employer contribution calculation wrote for a termination:
  // the contract's DEBITOFGTSFUNC rows of the competence under the
  // termination's FGTS kind (7 the normal termination, 8 a later sequence)
  // and the open debts (no protocol, not settled) only those rows made up.
  // The payment date is taken for the callers' sake. The rows deleted.
  static std::int64_t ExcluirDebitosImpostoFGTSRescisaoCalculoPatronal(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                                       int codigoFuncContr, fw::TnData compet,
                                                                       fw::TnData dataPgto, int tipoFGTS);
};

}  // namespace payroll
