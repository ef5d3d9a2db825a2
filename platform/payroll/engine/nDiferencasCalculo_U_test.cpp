#include "nDiferencasCalculo_U.h"

#include <gtest/gtest.h>

#include "platform/payroll/testsupport/nCalculoContratoTeste_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/testsupport/nTabelasOficiaisTeste_U.h"

namespace payroll {
namespace nDiferencasCalculo_U_test {

using namespace payroll::teste;

namespace {

using teste::D;
using teste::Evento;

TnCatalogoCalculo Catalogo() { return CatalogoDiferencas(); }

TnResultadoContrato Resultado(std::vector<std::tuple<int, const char*, const char*>> itens) {
  TnResultadoContrato r;
  r.empresa = 1;
  r.contrato = 9;
  for (auto [codigo, base, valor] : itens) r.itens.push_back({codigo, "", {}, D(base), D(valor), tpOutros, true, {}, {}});
  return r;
}

std::string Itens(const TnResultadoContrato& r) {
  std::string t;
  for (const auto& i : r.itens) t += std::to_string(i.codigo) + ":" + i.base.ParaTextoBR(2, false) + "/" +
                                     i.valor.ParaTextoBR(2, false) + ";";
  return t;
}

// May 2026 paid with 3.000,00, recalculated with a raise to 3.300,00 (the
// 2026 INSS table and the IRRF table of 05/2025, no reduction):
//   INSS 284,60 - 248,60 = 36,00; IRRF (simplified) 19,80 - 0,00
//   net 2.995,60 - 2.751,40 = 244,20
// Taxed on its own: 300,00 - 36,00 = 264,00, exempt; net 264,00.
TEST(DiferencasCalculo, DiferencasETributacaoDoIRRF) {
  const TnCatalogoCalculo catalogo = Catalogo();
  const TnResultadoContrato recalculado =
      Resultado({{kEventoSalario, "3300", "3300"}, {kEventoINSS, "3300", "284.60"}, {kEventoIRRF, "2692.80", "19.80"},
                 {kEventoTotalProventos, "0", "3300"}, {kEventoTotalDescontos, "0", "304.40"},
                 {kEventoLiquido, "0", "2995.60"}});
  const TnPagosContrato pagos{{kEventoSalario, {D("30"), D("3000"), D("3000")}},
                              {kEventoINSS, {{}, D("3000"), D("248.60")}},
                              {kEventoIRRF, {{}, D("2392.80"), D("0")}},
                              {kEventoTotalProventos, {{}, {}, D("3000")}},
                              {kEventoTotalDescontos, {{}, {}, D("248.60")}},
                              {kEventoLiquido, {{}, {}, D("2751.40")}}};
  const TnTabelaIRRF irrf = payroll::teste::TabelaIRRFOficial(2025);
  struct Caso {
    TnTributacaoIRRF tributacao;
    const char* itens;
  };
  const Caso casos[] = {
      {TnTributacaoIRRF::Diferenca,
       "1:300,00/300,00;70:300,00/36,00;71:300,00/19,80;5020:0,00/244,20;5021:0,00/300,00;5022:0,00/0,00;"
       "5023:0,00/55,80;"},
      {TnTributacaoIRRF::Propria,
       "1:300,00/300,00;70:300,00/36,00;71:264,00/0,00;5020:0,00/264,00;5021:0,00/300,00;5022:0,00/0,00;"
       "5023:0,00/36,00;"},
      {TnTributacaoIRRF::NoAgrupador,
       "1:300,00/300,00;70:300,00/36,00;5020:0,00/264,00;5021:0,00/300,00;5022:0,00/0,00;5023:0,00/36,00;"},
  };
  for (const auto& c : casos) {
    TnResultadoContrato d = Diferencas(recalculado, pagos, catalogo, true);
    TributarIRRF(d, catalogo, c.tributacao, &irrf, {}, false);
    EXPECT_EQ(Itens(d), c.itens) << static_cast<int>(c.tributacao);
    ImpostosDosItens(d, catalogo);
    EXPECT_EQ(d.impostos.valorINSS, D("36.00"));
    EXPECT_EQ(d.impostos.baseINSS, D("300.00"));
    EXPECT_EQ(d.impostos.remuneracao, D("300.00"));
  }
  // The memory tells each difference.
  const TnResultadoContrato d = Diferencas(recalculado, pagos, catalogo, true);
  EXPECT_EQ(d.memoria.front().descricao, "Diferença do evento 1 - Salário: recalculado 3.300,00 - pago 3.000,00 = 300,00");
}

// An item the month paid and the recalculation no longer has is taken back;
// an item without difference is left out.
TEST(DiferencasCalculo, ItemQueSaiEItemIgual) {
  const TnCatalogoCalculo catalogo = Catalogo();
  const TnResultadoContrato recalculado = Resultado({{kEventoSalario, "3000", "3000"}});
  const TnPagosContrato pagos{{kEventoSalario, {{}, D("3000"), D("3000")}}, {25, {{}, {}, D("40")}}};
  EXPECT_EQ(Itens(Diferencas(recalculado, pagos, catalogo, false)),
            "25:0,00/-40,00;5020:0,00/0,00;5021:0,00/0,00;5022:0,00/0,00;5023:0,00/0,00;");
}

}  // namespace
}  // namespace nDiferencasCalculo_U_test
}  // namespace payroll
