#include "nDataSetReciboTeste_U.h"

namespace fw::teste {

void TnTesteDataSetRecibo::SetUp() {
  ds.Name = "cdsEvento";
  ds.AdicionarCampo("CODIGO", {TnTipoCampo::Integer});
  ds.AdicionarCampo("NOME", {TnTipoCampo::String, 40});
  ds.AdicionarCampo("VALOR", {TnTipoCampo::FMTBCD, 0, 18, 2});
  ds.AdicionarCampo("DATA", {TnTipoCampo::Date});
  ds.AdicionarLinha({1, "Salário", TnDecimal::DeTexto("1518.00"), TnData::DeAnoMesDia(2025, 1, 31)});
  ds.AdicionarLinha({2, TnValor(), TnDecimal::DeTexto("0"), TnValor()});
  ds.AdicionarLinha({3, "Horas extras", TnDecimal::DeTexto("250.75"), TnData::DeAnoMesDia(2025, 2, 28)});
  ds.Open();
}

std::string TnTesteDataSetRecibo::Codigos() {
  std::string s;
  for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName("CODIGO").ComoString() + ";";
  return s;
}

}  // namespace fw::teste
