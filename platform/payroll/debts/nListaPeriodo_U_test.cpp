#include "nListaPeriodo_U.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace nListaPeriodo_U_test {

using namespace fw;

namespace {

TnData D(const char* t) { return *TnData::LerBR(t); }

std::string Texto(const TListaPeriodo& l) {
  std::string t;
  for (const TPeriodo& p : l.GetListarPeriodo())
    t += (t.empty() ? "" : " ") + p.DataInicial.ParaTextoBR() + "-" + p.DataFinal.ParaTextoBR() + (p.Limpo ? "*" : "");
  return t;
}

TEST(ListaPeriodo, UmPeriodoPorMes) {
  struct Caso {
    const char *inicio, *fim, *primeiroFim, *esperado;
  };
  const Caso casos[] = {
      {"01/11/2025", "31/01/2026", "30/11/2025",
       "01/11/2025-30/11/2025 01/12/2025-31/12/2025 01/01/2026-31/01/2026"},
      {"01/02/2024", "29/02/2024", "29/02/2024", "01/02/2024-29/02/2024"},
      // an end inside a month closes the last period there
      {"01/03/2025", "15/04/2025", "31/03/2025", "01/03/2025-31/03/2025 01/04/2025-15/04/2025"},
      // a first end beyond the range is taken as the range's end
      {"01/03/2025", "20/03/2025", "31/03/2025", "01/03/2025-20/03/2025"},
      // a first end inside the first month: the next month starts on its first day
      {"01/03/2025", "30/04/2025", "10/03/2025", "01/03/2025-10/03/2025 01/04/2025-30/04/2025"},
      {"01/05/2025", "30/04/2025", "31/05/2025", ""},
      // no first end: whole months
      {"01/01/2025", "31/03/2025", nullptr, "01/01/2025-31/01/2025 01/02/2025-28/02/2025 01/03/2025-31/03/2025"},
  };
  for (const Caso& c : casos) {
    TListaPeriodo l;
    l.AddPeriodo(D("01/01/2000"), D("31/01/2000"));  // replaced
    l.MontarPeriodo(D(c.inicio), D(c.fim), c.primeiroFim ? D(c.primeiroFim) : TnData());
    EXPECT_EQ(Texto(l), c.esperado) << c.inicio << " " << c.fim;
  }
}

TEST(ListaPeriodo, OrdemEMarcaDeLimpeza) {
  TListaPeriodo l;
  l.MontarPeriodo(D("01/01/2025"), D("31/03/2025"), D("31/01/2025"));
  for (const TPeriodo& p : l.GetListarPeriodo()) EXPECT_FALSE(p.Limpo);
  l.OrdenarPeriodo(1);
  l.GetListarPeriodo().front().Limpo = true;
  EXPECT_EQ(Texto(l), "01/03/2025-31/03/2025* 01/02/2025-28/02/2025 01/01/2025-31/01/2025");
  l.OrdenarPeriodo(0);
  EXPECT_EQ(Texto(l), "01/01/2025-31/01/2025 01/02/2025-28/02/2025 01/03/2025-31/03/2025*");
  l.OrdenarPeriodo(7);
  EXPECT_EQ(Texto(l), "01/01/2025-31/01/2025 01/02/2025-28/02/2025 01/03/2025-31/03/2025*");
  TListaPeriodo um;
  um.AddPeriodo(D("01/01/2025"), D("31/12/2025"));
  EXPECT_EQ(Texto(um), "01/01/2025-31/12/2025");
}

}  // namespace
}  // namespace nListaPeriodo_U_test
}  // namespace payroll
