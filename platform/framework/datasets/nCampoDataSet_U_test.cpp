/*
 * Checks how a dataset field takes assigned and typed values, against the rows the fixture loads
 * in ds. Each test puts the row in edit state, writes through DefinirValor or DefinirTexto, and
 * reads the field back. A refused value must raise EnField and leave the buffer as it was. The
 * tests change properties of the fixture's fields, such as the display format, the constraint and
 * the key flag, to switch the rules on and off.
 */
#include "nCampoDataSet_U.h"

#include <gtest/gtest.h>

#include "nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nDataSetReciboTeste_U.h"

namespace fw {
namespace nCampoDataSet_U_test {
namespace {

class CampoDataSetTeste : public teste::TnTesteDataSetRecibo {};

TEST_F(CampoDataSetTeste, ValidacaoRecusadaMantemOValorAntigo) {
  TnField& valor = ds.FieldByName("VALOR");
  // The handler runs with the new value already in the edit buffer, so reading the field here
  // gives the candidate (-1), not the old 1518.00.
  valor.OnValidate += [](TnField& f) {
    if (f.ComoDecimal() < TnDecimal()) throw EnField(f.Nome(), "Valor negativo não é permitido");
  };
  ds.Edit();
  EXPECT_THROW(valor.DefinirValor(TnDecimal::DeTexto("-1")), EnField);
  EXPECT_EQ(valor.ComoDecimal(), TnDecimal::DeTexto("1518.00"));
  valor.DefinirTexto("1.234,56");
  EXPECT_EQ(valor.ComoDecimal(), TnDecimal::DeTexto("1234.56"));
  ds.FieldByName("DATA").DefinirTexto("15/03/2025");
  EXPECT_EQ(ds.FieldByName("DATA").ComoData(), TnData::DeAnoMesDia(2025, 3, 15));
  try {
    ds.FieldByName("CODIGO").DefinirTexto("abc");
    FAIL();
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "CODIGO");
  }
  ds.Post();
  // The post stored 1234.56, but OldValue still gives the amount from before the edit.
  EXPECT_EQ(ds.FieldByName("VALOR").OldValue(), TnValor(TnDecimal::DeTexto("1518.00")));
}

// A competence is shown and typed as its month; a full date still reads.
TEST_F(CampoDataSetTeste, CompetenciaDigitadaComoMesEAno) {
  TnField& data = ds.FieldByName("DATA");
  EXPECT_FALSE(data.EhMesAno());
  // Written in capitals on purpose: the format is recognised whatever its case.
  data.DisplayFormat = "MM/YYYY";
  ASSERT_TRUE(data.EhMesAno());
  ds.Edit();
  struct Caso {
    const char* digitado;
    TnData valor;
  };
  for (const Caso& c : {Caso{"01/2025", TnData::DeAnoMesDia(2025, 1, 1)}, Caso{"3/2024", TnData::DeAnoMesDia(2024, 3, 1)},
                        Caso{"15/03/2025", TnData::DeAnoMesDia(2025, 3, 15)}}) {
    data.DefinirTexto(c.digitado);
    EXPECT_EQ(data.ComoData(), c.valor) << c.digitado;
  }
  // The last case left the 15th of March in the field; both texts drop the day without changing
  // the stored date.
  EXPECT_EQ(data.Text(), "03/2025");
  EXPECT_EQ(data.DisplayText(), "03/2025");
  EXPECT_THROW(data.DefinirTexto("13/2025"), EnField);
  EXPECT_EQ(data.ComoData(), TnData::DeAnoMesDia(2025, 3, 15));
  // Not a date: the format alone makes no competence.
  TnField& valor = ds.FieldByName("VALOR");
  valor.DisplayFormat = "mm/yyyy";
  EXPECT_FALSE(valor.EhMesAno());
  ds.Cancel();
}

// A key code typed negative is refused unless the field declares its range;
// other integers take their sign.
TEST_F(CampoDataSetTeste, CodigoDaChaveNegativoSoComFaixaDeclarada) {
  struct Caso {
    bool chave;
    std::string restricao;
    std::string digitado;
    bool aceito;
  };
  // "1.000" carries a thousands separator, and "x >= -9" is the declared range that lets a key
  // take -1.
  for (const Caso& c : std::vector<Caso>{{true, "", "-1", false},
                                         {true, "", "0", true},
                                         {true, "", "1.000", true},
                                         {true, "x >= -9", "-1", true},
                                         {false, "", "-1", true}}) {
    SCOPED_TRACE(c.digitado + (c.chave ? " chave" : "") + " " + c.restricao);
    TnField& codigo = ds.FieldByName("CODIGO");
    codigo.ProviderFlags.inKey = c.chave;
    codigo.CustomConstraint = c.restricao;
    ds.Edit();
    if (c.aceito) {
      codigo.DefinirTexto(c.digitado);
      EXPECT_EQ(codigo.Valor(), ValorDigitado(c.digitado, codigo.Tipo()));
    } else {
      try {
        codigo.DefinirTexto(c.digitado);
        ADD_FAILURE() << "aceito";
      } catch (const EnField& e) {
        EXPECT_EQ(e.NomeCampo(), "CODIGO");
        EXPECT_NE(std::string(e.what()).find("negativo"), std::string::npos) << e.what();
      }
    }
    // The typed value is dropped, so the next case starts from the stored row.
    ds.Cancel();
  }
}

}  // namespace
}  // namespace nCampoDataSet_U_test
}  // namespace fw
