#include "nPagamentoDissidio_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nPagamentoDissidio_U_test {

using namespace payroll::teste;

namespace {

using teste::D;
using teste::Evento;

TnCatalogoCalculo Catalogo() { return CatalogoDiferencas(); }

std::string Itens(const TnResultadoContrato& r) {
  std::string t;
  for (const auto& i : r.itens)
    t += std::to_string(i.codigo) + ":" + i.base.ParaTextoBR(2, false) + "/" + i.valor.ParaTextoBR(2, false) + ";";
  return t;
}

// The raise's payment on 30/05/2025 (IRRF table of 05/2025, Lei 15.191/2025:
// exempt up to 2.428,80, 27,5 % less 908,73 above 4.664,68):
//  - two months of 2025 (180,00 and INSS 21,60 each): 316,80 is exempt;
//  - twelve months of 2024 (1.000,00 and INSS 120,00 each) as accumulated
//    income (Lei 7.713/1988 art. 12-A): 10.560,00 against 12 x 2.428,80 =
//    29.145,60, exempt; taxed as one month's income it would withhold
//    10.560,00 x 27,5 % - 908,73 = 1.995,27;
//  - the same twelve months with three months of 2025 (500,00, INSS 60,00
//    each): the earlier years' part exempt as before, the current part
//    1.320,00 exempt.
// The INSS entries are deducted as written and neither INSS nor FGTS is
// owed by the payment itself.
TEST(PagamentoDissidio, IRRFDoPagamentoEAcumulados) {
  const TnCatalogoCalculo catalogo = Catalogo();
  const TnTabelaIRRF irrf = TabelaIRRFOficial(2025);
  const TnRendimentosAcumulados doze{D("12000"), D("1440"), 12};
  struct Caso {
    const char* nome;
    TnPagosContrato lancamentos;
    TnRendimentosAcumulados anteriores;
    const char* itens;
  } casos[] = {
      {"dois meses do ano",
       {{kEventoSalario, {{}, {}, D("360")}}, {kEventoINSS, {{}, {}, D("43.20")}}},
       {},
       "1:0,00/360,00;70:0,00/43,20;71:316,80/0,00;5020:0,00/316,80;5021:0,00/360,00;5022:0,00/0,00;5023:0,00/43,20;"},
      {"doze meses de 2024 acumulados",
       {{kEventoSalario, {{}, {}, D("12000")}}, {kEventoINSS, {{}, {}, D("1440")}}},
       doze,
       "1:0,00/12000,00;70:0,00/1440,00;71:10560,00/0,00;5020:0,00/10560,00;5021:0,00/12000,00;"
       "5022:0,00/0,00;5023:0,00/1440,00;"},
      {"doze meses de 2024 como um mês",
       {{kEventoSalario, {{}, {}, D("12000")}}, {kEventoINSS, {{}, {}, D("1440")}}},
       {},
       "1:0,00/12000,00;70:0,00/1440,00;71:10560,00/1995,27;5020:0,00/8564,73;5021:0,00/12000,00;"
       "5022:0,00/0,00;5023:0,00/3435,27;"},
      {"anos anteriores e o ano do pagamento",
       {{kEventoSalario, {{}, {}, D("13500")}}, {kEventoINSS, {{}, {}, D("1620")}}},
       doze,
       "1:0,00/13500,00;70:0,00/1620,00;71:11880,00/0,00;5020:0,00/11880,00;5021:0,00/13500,00;"
       "5022:0,00/0,00;5023:0,00/1620,00;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TnResultadoContrato r =
        ResultadoPagamentoDissidio(1, 1, c.lancamentos, c.anteriores, catalogo, irrf, {}, false);
    EXPECT_EQ(Itens(r), c.itens);
    EXPECT_TRUE(r.impostos.valorINSS.EhZero());
    EXPECT_TRUE(r.impostos.valorFGTS.EhZero());
  }
}

// The accumulated table multiplies limits, amounts to deduct and deductions.
TEST(PagamentoDissidio, TabelaAcumulada) {
  const TnTabelaIRRF mensal = TabelaIRRFOficial(2025);
  const TnTabelaIRRF t = TabelaIRRFAcumulada(mensal, 12);
  ASSERT_EQ(t.faixas.size(), mensal.faixas.size());
  EXPECT_EQ(t.faixas.front().ate, mensal.faixas.front().ate * D("12"));
  EXPECT_EQ(t.faixas.back().deduzir, mensal.faixas.back().deduzir * D("12"));
  EXPECT_EQ(t.descontoSimplificado, mensal.descontoSimplificado * D("12"));
  const TnFaixaReducaoIRRF reducao{D("0"), D("5000"), D("312.89"), D("0")};
  const auto r = ReducoesIRRFAcumuladas(std::span(&reducao, 1), 3);
  EXPECT_EQ(*r.front().ate, D("15000"));
  EXPECT_EQ(r.front().valorReducao, D("938.67"));
}

}  // namespace
}  // namespace nPagamentoDissidio_U_test
}  // namespace payroll
