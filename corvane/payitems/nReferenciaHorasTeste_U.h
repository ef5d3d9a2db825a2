#pragma once
// What the tests of the entry screens check of a row whose pay item counts
// hours and whose reference keeps 630 minutes: the form's and the grid's
// 10:30, the minutes kept of "7:45", "8" and "8,5" typed, and a text that is
// no time refused on the field, the minutes left as they were.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane::teste {

// The current row, at this position of the grid, is the one of 630 minutes.
inline void ConferirReferenciaEmHoras(fw::TnDMClientDataSet& dm, int linha) {
  using fw::teste::TnTesteModulo;
  fw::TnField& referencia = dm.nClientDataSet().FieldByName("REFEREVENTO");
  EXPECT_EQ(referencia.Text(), "10:30");
  EXPECT_EQ(referencia.DisplayText(), "10:30");
  std::string celula;
  ASSERT_TRUE(dynamic_cast<fw::ITnTextosGrade&>(dm).TextoDaCelula(linha, referencia, celula));
  EXPECT_EQ(celula, "10:30");
  for (const auto& [texto, minutos] : {std::pair{"7:45", 465}, std::pair{"8", 480}, std::pair{"8,5", 510}}) {
    EXPECT_EQ(TnTesteModulo::Erro(dm, [&] { fw::DigitarCampo(dm, "REFEREVENTO", texto); }), "") << texto;
    EXPECT_EQ(referencia.ComoDecimal(), fw::TnDecimal(minutos)) << texto;
  }
  EXPECT_EQ(TnTesteModulo::Erro([&] { fw::DigitarCampo(dm, "REFEREVENTO", "dez horas"); }),
            std::string("REFEREVENTO: ") + payroll::kMsgReferenciaEmHoras);
  EXPECT_EQ(referencia.ComoDecimal(), fw::TnDecimal(510));
}

}  // namespace corvane::teste
