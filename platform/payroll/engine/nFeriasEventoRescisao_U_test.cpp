#include "nFeriasEventoRescisao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nReciboFerias_U.h"

namespace payroll {
namespace nFeriasEventoRescisao_U_test {

using namespace fw;

namespace {

TnData D(const char* br) { return *TnData::LerBR(br); }
TnDecimal V(const char* t) { return TnDecimal::DeTexto(t); }

TnReciboRescisao Recibo(const char* inicio, const char* dias, const char* dobro, bool proporcional) {
  TnReciboRescisao r;
  r.chave = {1, 51, D(inicio), D("28/02/2025"), 1};
  r.dias = V(dias);
  r.diasDobro = V(dobro);
  r.proporcional = proporcional;
  return r;
}

// The rows as "receipt:item=value/reference/base;".
std::string Texto(const std::vector<TnItemFeriasRescisao>& itens) {
  std::string t;
  for (const auto& i : itens)
    t += std::to_string(i.recibo) + ":" + std::to_string(i.codigoEvento) + "=" + i.valor.ParaTexto() + "/" +
         i.referencia.ParaTexto() + "/" + i.base.ParaTexto() + ";";
  return t;
}

// Two due periods of 30 and 20 days and the proportional one, at 4.500,00 a
// month (150,00 a day): due 50 days 7.500,00 and its third 2.500,00, shared
// 30/50 = 4.500,00 + 1.500,00 and the rest 3.000,00 + 1.000,00; 10 double
// days 1.500,00 + 500,00 all in the older receipt; the proportional period's
// items as calculated; each receipt's totals are its items' sum (8.000,00,
// 4.000,00 and 5.000,00), all earnings. A cent the sharing leaves goes to the
// last receipt: 100,01 by 30 and 20 days is 60,01 (60,006) and 40,00.
TEST(FeriasEventoRescisao, ItensPorRecibo) {
  const std::vector<TnReciboRescisao> recibos = {Recibo("01/06/2022", "30", "10", false),
                                                 Recibo("01/06/2023", "20", "0", false),
                                                 Recibo("01/06/2024", "25", "0", true)};
  TnResultadoRescisao r;
  const TnDecimal mes = V("4500.00");
  r.itens = {{kEventoFeriasIndenizadas, mes, V("50"), V("7500.00")},
             {kEventoFeriasIndenizadasUmTerco, V("7500.00"), V("0"), V("2500.00")},
             {kEventoFeriasIndenizadasDobro, mes, V("10"), V("1500.00")},
             {kEventoFeriasIndenizadasDobroUmTerco, V("1500.00"), V("0"), V("500.00")},
             {kEventoFeriasProporcionais, mes, V("9"), V("3375.00")},
             {kEventoFeriasProporcionaisTerco, V("3375.00"), V("0"), V("1125.00")},
             {kEventoFeriasAviso, mes, V("1"), V("375.00")},
             {kEventoFeriasAvisoTerco, V("375.00"), V("0"), V("125.00")},
             {kEventoSaldoSalario, mes, V("30"), V("4500.00")}};
  EXPECT_EQ(Texto(ItensFeriasDosRecibos(recibos, r)),
            "0:170=4500.00/30/4500.00;1:170=3000.00/20/4500.00;"
            "0:172=1500.00/0.00/4500.00;1:172=1000.00/0.00/3000.00;"
            "0:173=1500.00/10/4500.00;0:174=500.00/0.00/1500.00;"
            "2:187=3375.00/9/4500.00;2:188=1125.00/0/3375.00;2:189=375.00/1/4500.00;2:190=125.00/0/375.00;"
            "0:5021=8000.00/0.00/0.00;0:5022=0.00/0.00/0.00;0:5023=0.00/0.00/0.00;0:5020=8000.00/0.00/0.00;"
            "1:5021=4000.00/0.00/0.00;1:5022=0.00/0.00/0.00;1:5023=0.00/0.00/0.00;1:5020=4000.00/0.00/0.00;"
            "2:5021=5000.00/0.00/0.00;2:5022=0.00/0.00/0.00;2:5023=0.00/0.00/0.00;2:5020=5000.00/0.00/0.00;");

  TnResultadoRescisao centavo;
  centavo.itens = {{kEventoFeriasIndenizadas, mes, V("50"), V("100.01")}};
  EXPECT_EQ(Texto(ItensFeriasDosRecibos(recibos, centavo)),
            "0:170=60.01/30/4500.00;1:170=40.00/20/4500.00;0:5021=60.01/0.00/0.00;0:5022=0.00/0.00/0.00;"
            "0:5023=0.00/0.00/0.00;0:5020=60.01/0.00/0.00;1:5021=40.00/0.00/0.00;1:5022=0.00/0.00/0.00;"
            "1:5023=0.00/0.00/0.00;1:5020=40.00/0.00/0.00;");
  // Nothing paid (a cause without vacations), or no receipt: no rows.
  EXPECT_EQ(Texto(ItensFeriasDosRecibos(recibos, TnResultadoRescisao{})), "");
  EXPECT_EQ(Texto(ItensFeriasDosRecibos({}, r)), "");
}

}  // namespace
}  // namespace nFeriasEventoRescisao_U_test
}  // namespace payroll
