#pragma once
// The dates a contract history row may take: it starts neither before the
// contract's admission nor after its termination (both days themselves are
// accepted), and an end, when given, does not come before the start. Shared
// by the histories that bind a contract to a scale by date (transport and
// meal vouchers), which refuse these cases with the same messages.
//
//   TnRuvUtilValidarDataHist::ValidarData(1, 2, "FuncEscalaValeRefeicao", inicio, fim);
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr const char* kMsgHistoricoAntesAdmissao =
    "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário.";
inline constexpr const char* kMsgHistoricoAposRescisao =
    "Não é permitido a inclusão do registro superior a data de rescisão.";
inline constexpr const char* kMsgHistoricoFimAntesInicio = "Data final não pode ser menor que a data inicial!";

class TnRuvUtilValidarDataHist {
 public:
  // Raises EnField on DATAINICIAL with the first rule the row breaks; the
  // contract's dates are read on the current context's connection. A start
  // not given (the zero date) is left to the table's required column, and
  // a contract that does not exist to its lookup. `tabela` names the
  // history's table (case-insensitive), which must be declared
  // (std::invalid_argument otherwise).
  static void ValidarData(int codigoEmpresa, int codigoFuncContr, std::string_view tabela, fw::TnData dataInicial,
                          fw::TnData dataFinal);
};

}  // namespace payroll
