#pragma once
// The values the GPS consolidation passes between its steps when a credit
// pays a debt: a use's corrected amounts, an earlier use of the credit and
// the credit's monthly correction balance. Money is exact, to the cent.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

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

// The credit in hand, as the pass read it (a row of INSSCOMP).
struct TCreditoComp {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  int CodigoEstab = 0;
  fw::TnData Compet;
  fw::TnData CompetCorrecao;
  fw::TnDecimal ValorOrig;
  fw::TnDecimal PercCompens;
  int FormaCorrecao = 0;
};

// A credit, by its full key.
struct TChaveCompRealizada {
  std::int64_t CodigoINSSComp = 0;
  int CodigoEmpresa = 0;
  auto operator<=>(const TChaveCompRealizada&) const = default;
};

// A credit's monthly correction row, by its full key.
struct TChaveCompCruzada {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  fw::TnData CompetComp;
  auto operator<=>(const TChaveCompCruzada&) const = default;
};

struct TDadosCompCruzada {
  std::optional<int> CodigoTabCTB;
  fw::TnDecimal ValorIndice;
  TSaldoCompCruzada Saldo;
  fw::TnDecimal ValorComp;
  bool JaUtilizou = false;  // the row is already in the database
};

// A use computed and not yet written: the credit paying one unit (an
// establishment, organogram unit and other company; 0 and "" for none).
struct TChaveCompDet {
  int CodigoEmpresa = 0;
  std::int64_t CodigoINSSComp = 0;
  int CodigoEstab = 0;
  std::string ClassifOrgan;
  int CodigoOutEmp = 0;
  auto operator<=>(const TChaveCompDet&) const = default;
};

struct TDadosCompDet {
  int Ordem = 0;
  fw::TnData CompetComp;
  int TipoGPS = 0;
  TValorCompensacao Valor;
  fw::TnDecimal ValorTotal;
  std::optional<int> CodigoTabctbComp;
  std::string ChaveOrigem;
  int OrigemDado = 1;
};

}  // namespace corvane
