#pragma once
// Whether a payroll calculation already used a contract's health-plan row:
// the calculated plan values (CALCULOFUNCPLANOSAUDE) hold lines of the
// contract and operator paid on or after the row's start. Such a row can no
// longer be removed (nor its dependants) without first removing the
// calculation.
//
//   TnRuvUtilPlanoSaudeExcluirFuncPlanoSaude guarda;
//   if (guarda.VerificarCalculoPosteriorPlanoSaude(1, 3, 50, inicio)) throw Exception(guarda.Mensagem());
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

class TnRuvUtilPlanoSaudeExcluirFuncPlanoSaude {
 public:
  // True when the calculation used the row; Mensagem() then names the
  // payment dates. Reads on the current context's connection.
  bool VerificarCalculoPosteriorPlanoSaude(int codigoEmpresa, int codigoFuncContr, int codigoOutEmp,
                                           fw::TnData dataInicial);
  // "Plano de Saúde já utilizado no cálculo da folha (pagamento(s) em
  // 05/04/2025, 05/05/2025). Exclua o cálculo antes de alterar o plano."
  const std::string& Mensagem() const { return mensagem_; }

 private:
  std::string mensagem_;
};

// The guard's message for the payment dates listed ("dd/mm/yyyy, ...").
std::string MsgCalculoPosteriorPlanoSaude(const std::string& datasPagamento);

}  // namespace payroll
