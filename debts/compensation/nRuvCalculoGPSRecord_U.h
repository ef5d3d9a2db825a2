#pragma once
// The values the GPS consolidation passes between its steps when a credit
// pays a debt: a use's corrected amounts, an earlier use of the credit and
// the credit's monthly correction balance. Money is exact, to the cent.
#include <cstdint>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// The amounts of one use: before correction (ValorCompOrig), corrected
// (ValorComp), the credit's corrected total used with it (SaldoCompCorrig)
// and its corrected balance (SaldoCorrig).
struct TValorCompensacao {
  fw::TnDecimal ValorCompOrig;
  fw::TnDecimal ValorComp;
  fw::TnDecimal SaldoCompCorrig;
  fw::TnDecimal SaldoCorrig;
};

// An earlier use of a credit (a row of INSSCOMPDET).
struct TUsoCompensacao {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  fw::TnData CompetComp;
  int Ordem = 0;
  int TipoGPS = 0;
  fw::TnDecimal ValorComp;
  fw::TnDecimal SaldoCorrig;
  fw::TnDecimal SaldoCompCorrig;
  fw::TnDecimal ValorTotal;
};

// The month's correction balance of a credit (a row of INSSCOMPCRUZADA),
// with the correction accumulated up to the month, which is not stored.
struct TSaldoCompCruzada {
  fw::TnDecimal SaldoInicial;
  fw::TnDecimal SaldoInicialCorrig;
  fw::TnDecimal ValorCorrecao;
  fw::TnDecimal ValorCorrecaoAcumulado;
  fw::TnDecimal SaldoFinal;
};

}  // namespace corvane
