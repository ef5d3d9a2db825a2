#include "nRuvDMEventoTpContr_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoTpContr_U_test {

using namespace fw;
namespace {

class EventoTpContrTeste : public fw::teste::TnTesteModulo {
 protected:
  static std::string Mostradas(TnDMClientDataSet& dm) {
    std::string r;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOEVENTO").ComoString() + "," + ds.FieldByName("CODIGOTIPOCONTR").ComoString() + ";";
    return r;
  }
};

// A row whose contract type is gone from TIPOCONTRATO is not shown.
TEST_P(EventoTpContrTeste, SoTiposDeContratoExistentesAparecem) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 77}, {"DESCRTIPOCONTR", "Temporário"}});
  for (int tipo : {1, 77, 99}) Semear("EVENTOTPCONTR", {{"CODIGOEVENTO", 100}, {"CODIGOTIPOCONTR", tipo}});
  auto& dm = Abrir("TnRuvDMEventoTpContr");
  EXPECT_EQ(Mostradas(dm), "100,1;100,77;");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOCONTR", {TnValor(77)}));
  EXPECT_EQ(DescricaoLookupAtual(dm, ds.FieldByName("CODIGOTIPOCONTR")), "Temporário");

  ExecutarSQLDireto("DELETE FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :C", {{"C", 77}});
  dm.Refresh();
  EXPECT_EQ(Mostradas(dm), "100,1;");
  // A contract type that does not exist cannot be given.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOEVENTO", "100"}, {"CODIGOTIPOCONTR", "98"}}); }),
            std::string("CODIGOTIPOCONTR: ") + kMsgCodigoTipoContratoInvalido);
}

TAVIREL_NOS_DOIS_MOTORES(EventoTpContrTeste);

}  // namespace
}  // namespace nRuvDMEventoTpContr_U_test
}  // namespace corvane
