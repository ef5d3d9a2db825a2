#pragma once
// The user control: whether the signed-in user may act on a company's data
// of a period.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// "A competência 03/2024 da empresa 1 está fechada no período de cálculo 5."
std::string MensagemCompetenciaFechada(fw::TnData compet, int codigoEmpresa, int codigoPeriodo);

class TnDMControleUsuario {
 public:
  // Raises (std::runtime_error, the text for the user) when the user may not
  // act on that company and period: a company that is not registered, a
  // period that ends before it starts, or, for a calculation kind
  // (tipoCalculo > 0; 0: any, nothing more is checked), a calculation period
  // of that kind whose competence falls in the period and which is closed
  // (PERIODOCALCULO.FECHADO "1"): what was calculated and closed is not
  // changed under it.
  static void ValidarAcaoUsuarioRuv(fw::TnDMConexao& conexao, int codigoEmpresa, int tipoCalculo, fw::TnData inicio,
                                    fw::TnData fim);
};

}  // namespace payroll
