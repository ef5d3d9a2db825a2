#pragma once
// A termination movement typed by its reference alone (hours, days, a
// percentage) priced as the month's entries are: by the pay item's
// procedure when it has one, run over the termination's own figures (the
// salary, the hourly wage and the item's rate), else by the item's kind of
// reference and rate. Hour references are minutes, as everywhere in the
// engine.
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

struct TnPrecoMovimentoRescisao {
  int codigoEvento = 0;
  int codigoProced = 0;
  int tipoReferencia = 0;
  fw::TnDecimal valorCalculo, referencia;
  fw::TnDecimal salario, salarioHora;
};

// The movement's amount, rounded to cents. A procedure that asks for a
// figure the termination does not have (another item's value, a tax)
// raises EnRegraFolha naming the item and the procedure's own message.
fw::TnDecimal PrecificarMovimentoRescisao(fw::TnDMConexao& con, const TnPrecoMovimentoRescisao& m);

}  // namespace payroll
