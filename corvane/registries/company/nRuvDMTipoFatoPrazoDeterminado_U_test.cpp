#include "nRuvDMTipoFatoPrazoDeterminado_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTipoFatoPrazoDeterminado_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class TipoFatoPrazoDeterminadoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"TIPOFATOPRAZODETERMINADO"});
    Semear("TIPOFATOPRAZODETERMINADO", {{"CODIGOTIPOFATO", 0}, {"DESCRICAOFATO", "Reservado"}});
    Semear("TIPOFATOPRAZODETERMINADO", {{"CODIGOTIPOFATO", 1}, {"DESCRICAOFATO", "Obra certa"}});
  }
};

TEST_P(TipoFatoPrazoDeterminadoTeste, FatoZeroSoLido) {
  auto& dm = Abrir("TnRuvDMTipoFatoPrazoDeterminado");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOFATO", {std::int16_t(0)}));
  EXPECT_EQ(ds.FieldByName("DESCRICAOFATO").ComoString(), "Reservado");
  ds.Edit();
  ds.FieldByName("DESCRICAOFATO").DefinirTexto("Outro");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), kMsgRegistroNaoPodeSerAlterado);
  ASSERT_TRUE(ds.Locate("CODIGOTIPOFATO", {std::int16_t(0)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            kMsgRegistroNaoPodeSerExcluido);
  // Nor can a new row take the reserved code.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOTIPOFATO", "0"}, {"DESCRICAOFATO", "Novo"}}); }),
            kMsgRegistroNaoPodeSerAlterado);
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOFATO, DESCRICAOFATO FROM TIPOFATOPRAZODETERMINADO ORDER BY 1"),
            "0,Reservado;1,Obra certa;");
}

TEST_P(TipoFatoPrazoDeterminadoTeste, OutrosFatosComoQualquerRegistro) {
  auto& dm = Abrir("TnRuvDMTipoFatoPrazoDeterminado");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOTIPOFATO").ComoInteger(), 2);
  ds.FieldByName("DESCRICAOFATO").DefinirTexto("Safra");
  ds.Post();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOFATO", {std::int16_t(1)}));
  ds.Edit();
  ds.FieldByName("DESCRICAOFATO").DefinirTexto("Obra certa ou serviço específico");
  ds.Post();
  dm.Gravar();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOFATO", {std::int16_t(2)}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOFATO, DESCRICAOFATO FROM TIPOFATOPRAZODETERMINADO ORDER BY 1"),
            "0,Reservado;1,Obra certa ou serviço específico;");
  auto& dc = Abrir("TnRuvDCTipoFatoPrazoDeterminado");
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(TipoFatoPrazoDeterminadoTeste);

}  // namespace
}  // namespace nRuvDMTipoFatoPrazoDeterminado_U_test
}  // namespace corvane
