#include "nMemoriaCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nMemoriaCalculo_U_test {

using namespace fw;

namespace {

TnDecimal D(const char* t) { return TnDecimal::DeTexto(t); }

std::string Texto(const std::vector<std::string>& linhas) {
  std::string t;
  for (const auto& l : linhas) t += l + "\n";
  return t;
}

TEST(MemoriaCalculo, FaixasDoINSS) {
  EXPECT_EQ(Texto(MemoriaINSS(payroll::teste::TabelaINSSOficial(2026), D("6000"), "INSS")),
            "INSS faixa 1: 1.621,00 x 7,5% = 121,5750\n"
            "INSS faixa 2: 1.281,84 x 9% = 115,3656\n"
            "INSS faixa 3: 1.451,43 x 12% = 174,1716\n"
            "INSS faixa 4: 1.645,73 x 14% = 230,4022\n"
            "INSS: base 6.000,00 = 641,51\n");
  EXPECT_EQ(Texto(MemoriaINSS(payroll::teste::TabelaINSSOficial(2026), TnDecimal(), "INSS 13º")), "INSS 13º: base 0,00 = 0,00\n");
}

// The IRRF's two regimes, the one chosen and the monthly reduction: 6.000,00
// with INSS 641,51 and no dependants; the legal base 5.358,49 beats the
// simplified 5.392,80: 5.358,49 x 27,5% - 908,73 = 564,85, reduced by
// 978,62 - 0,133145 x 6.000,00 = 179,75: 385,10.
TEST(MemoriaCalculo, RegimesEReducaoDoIRRF) {
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);
  const std::vector<TnFaixaReducaoIRRF> reducoes = payroll::teste::ReducaoIRRFOficial2026();
  TnEntradaIRRF entrada;
  entrada.rendimentos = D("6000");
  entrada.inss = D("641.51");
  EXPECT_EQ(Texto(MemoriaIRRF(irrf, reducoes, entrada, "IRRF")),
            "IRRF: rendimentos 6.000,00\n"
            "IRRF deduções legais: INSS 641,51 + 0 dependente(s) x 189,59 + pensão 0,00 = 641,51; base 5.358,49 x "
            "27,5% - 908,73 = 564,85\n"
            "IRRF desconto simplificado 607,20; base 5.392,80 x 27,5% - 908,73 = 574,29\n"
            "IRRF: as deduções legais são as mais favoráveis\n"
            "IRRF redução (978,62 - 0,133145 x 6.000,00, até o imposto) = 179,75\n"
            "IRRF: base 5.358,49; imposto 385,10\n");
  // Up to 5.000,00 the reduction takes the whole tax.
  entrada.rendimentos = D("5000");
  entrada.inss = D("501.51");
  entrada.dependentes = 2;
  const std::string ate5000 = Texto(MemoriaIRRF(irrf, reducoes, entrada, "IRRF"));
  EXPECT_NE(ate5000.find("IRRF redução (até 312,89) = "), std::string::npos) << ate5000;
  EXPECT_NE(ate5000.find("IRRF: base 4.119,31; imposto 0,00\n"), std::string::npos) << ate5000;
}

}  // namespace
}  // namespace nMemoriaCalculo_U_test
}  // namespace payroll
