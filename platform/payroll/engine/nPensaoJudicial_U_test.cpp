#include "nPensaoJudicial_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nPensaoJudicial_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

const TnTabelaIRRF kIRRF = payroll::teste::TabelaIRRFOficial(2025);  // in force in 2026
const std::vector<TnFaixaReducaoIRRF> kReducao = payroll::teste::ReducaoIRRFOficial2026();

TnPensaoJudicial Percentual(int beneficiario, const char* percentual, std::vector<TnItemBasePensao> base,
                            bool deduz = true) {
  return {beneficiario, "Beneficiário", true, D(percentual), deduz, std::move(base)};
}
TnPensaoJudicial Fixa(int beneficiario, const char* valor) { return {beneficiario, "Fixa", false, D(valor), true, {}}; }

// The contract's figures before the alimony, paid in 2026.
TnEntradaPensao Entrada(const char* rendimentos, const char* inss, int dependentes = 0, bool irrf = true) {
  TnEntradaPensao e;
  e.tabela = irrf ? &kIRRF : nullptr;
  e.reducoes = kReducao;
  e.irrf = {D(rendimentos), D(inss), {}, {}, dependentes};
  e.liquidoAntesDoIRRF = D(rendimentos) - D(inss);
  e.valorEvento = [](int codigo) { return codigo == kEventoSalario ? D("3000.00") : TnDecimal(); };
  return e;
}

const TnItemBasePensao kLiquido{kEventoLiquido, 1};

// Each case a hand-solved alimony; the IRRF is that of the net after it.
//  8.000,00, INSS 921,51 (net before the tax 7.078,49), 30% of the net: P =
//    0,3 x (7.078,49 - T) and T = 27,5% x (7.078,49 - P) - 908,73 give
//    P = 1.812,190575 / 0,9175 = 1.975,14; base 5.103,35, T = 494,69 (the
//    simplified 7.392,80 would pay 1.124,29).
//  The same without the IRRF deducting it: T = 27,5% x 7.078,49 - 908,73 =
//    1.037,85; P = 0,3 x 6.040,64 = 1.812,19.
//  6.000,00, INSS 641,51, 20% of the net, in the 22,5% bracket and with the
//    2026 reduction (978,62 - 0,133145 x 6.000 = 179,75): T = 22,5% x
//    (5.358,49 - P) - 675,49 - 179,75 and P = 0,2 x (5.358,49 - T) give
//    P = 1.001,61395 / 0,955 = 1.048,81, T = 114,44.
//  5.000,00, INSS 501,51: the reduction takes the whole tax, so 30% of
//    4.498,49 = 1.349,547 -> 1.349,55.
TEST(PensaoJudicial, PercentualDoLiquidoResolvidoComOIRRF) {
  struct Caso {
    const char* nota;
    std::vector<TnPensaoJudicial> pensoes;
    TnEntradaPensao entrada;
    std::vector<const char*> valores;
    const char* irrf;
  };
  const Caso casos[] = {
      {"30% do liquido", {Percentual(1, "30", {kLiquido})}, Entrada("8000.00", "921.51"), {"1975.14"}, "494.69"},
      {"sem deduzir do IRRF", {Percentual(1, "30", {kLiquido}, false)}, Entrada("8000.00", "921.51"), {"1812.19"},
       "1037.85"},
      {"com a reducao de 2026", {Percentual(1, "20", {kLiquido})}, Entrada("6000.00", "641.51"), {"1048.81"},
       "114.44"},
      {"imposto zerado pela reducao", {Percentual(1, "30", {kLiquido})}, Entrada("5000.00", "501.51"), {"1349.55"},
       "0"},
      // 20% and 10% of the same net share it as 30% does: 6.583,80 after the tax
      {"dois beneficiarios", {Percentual(1, "20", {kLiquido}), Percentual(2, "10", {kLiquido})},
       Entrada("8000.00", "921.51"), {"1316.76", "658.38"}, "494.69"},
      // a share of the salary item alone reads no tax: 30% of 3.000,00; the IRRF
      // deducts it: 27,5% x (7.078,49 - 900,00) - 908,73 = 790,35
      {"percentual do salario", {Percentual(1, "30", {{kEventoSalario, 1}})}, Entrada("8000.00", "921.51"), {"900.00"},
       "790.35"},
      // a fixed 500,00 beside 10% of the net, both deducted: P = 500 + 0,1 x (7.078,49 - T)
      // and T = 27,5% x (7.078,49 - P) - 908,73 give P = 1.104,063525 / 0,9725 = 1.135,28,
      // T = 725,65, so the share is 0,1 x 6.352,84 = 635,28
      {"fixa e percentual", {Fixa(1, "500.00"), Percentual(2, "10", {kLiquido})}, Entrada("8000.00", "921.51"),
       {"500.00", "635.28"}, "725.65"},
      // a contract without IRRF: 30% of the net before any tax
      {"contrato sem IRRF", {Percentual(1, "30", {kLiquido})}, Entrada("8000.00", "921.51", 0, false), {"2123.55"},
       "0"},
  };
  for (const auto& c : casos) {
    const auto r = CalcularPensoesJudiciais(c.pensoes, c.entrada);
    ASSERT_EQ(r.size(), c.valores.size()) << c.nota;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].beneficiario, c.pensoes[i].beneficiario) << c.nota;
      EXPECT_EQ(r[i].valor, D(c.valores[i])) << c.nota << " " << i;
      EXPECT_EQ(r[i].irrf, D(c.irrf)) << c.nota;
    }
  }
}

// The IRRF the payslip then shows, on the alimony found, is the tax the
// alimony was solved with.
TEST(PensaoJudicial, OIRRFDoHoleriteBateComOResolvido) {
  const TnEntradaPensao e = Entrada("8000.00", "921.51");
  const auto calculadas = CalcularPensoesJudiciais(std::vector{Percentual(1, "30", {kLiquido})}, e);
  ASSERT_EQ(calculadas.size(), 1u);
  const TnDecimal pensao = calculadas[0].valor;
  EXPECT_EQ(pensao, D("1975.14"));
  TnEntradaIRRF comPensao = e.irrf;
  comPensao.pensaoAlimenticia = pensao;
  const TnResultadoIRRF r = CalcularIRRF(kIRRF, kReducao, comPensao);
  EXPECT_EQ(r.base, D("5103.35"));
  EXPECT_EQ(r.imposto, D("494.69"));
  EXPECT_EQ(pensao, ArredondarCentavos((e.liquidoAntesDoIRRF - r.imposto) * D("0.3")));
}

TEST(PensaoJudicial, PercentualSemEventosDeBaseEErro) {
  try {
    CalcularPensoesJudiciais(std::vector{Percentual(3, "30", {})}, Entrada("3000.00", "253.41"));
    ADD_FAILURE() << "sem erro";
  } catch (const EnPensaoJudicial& e) {
    EXPECT_STREQ(e.what(),
                 "Pensão judicial do beneficiário 3 - Beneficiário: percentual sem eventos de base (Eventos da Pensão "
                 "Judicial - Normal)");
  }
}

}  // namespace
}  // namespace nPensaoJudicial_U_test
}  // namespace payroll
