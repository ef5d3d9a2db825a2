#include "nRuvDMCadBase_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMCadBase_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

const TnRegistroDeclaracoes kTabelasTeste("corvane/frame", "tests/ruvdmcadbase.tbl", R"(
TABLE TSTCADBASE
  CODIGOEMPRESA SMALLINT NOT NULL "Empresa"
  CODIGOITEM INTEGER NOT NULL "Item"
  SIGLA VARCHAR(5) NOT NULL "Sigla"
  KEY CODIGOEMPRESA, CODIGOITEM, SIGLA
)");

// Its selection does not name the company: the base fills it.
class TstDMCadBase : public TnRuvDMCadBase {
 public:
  std::string TabelaPrincipal() const override { return "TSTCADBASE"; }
};

class RuvDMCadBaseTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto(SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("TSTCADBASE"), GetParam()));
    ExecutarSQLDireto("INSERT INTO TSTCADBASE VALUES (1, 1, 'A')");
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
};

TEST_P(RuvDMCadBaseTeste, ChecagensDaChave) {
  struct Caso {
    int item;
    const char* sigla;
    const char* campo;  // "" when the row is accepted
    const char* mensagem;
  };
  const Caso casos[] = {
      {2, "  ", "SIGLA", "O campo Sigla deve ser informado!"},  // blanks pass the required check
      {0, "B", "CODIGOITEM", "Item inválido!"},
      {1, "A", "SIGLA", "Já existe um registro cadastrado com esta chave!"},  // in the table
      {1, "B", "", ""},
  };
  TstDMCadBase dm;
  dm.AfterConstruction();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.item) + c.sigla);
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);
    ds.FieldByName("CODIGOITEM").DefinirValor(c.item);
    ds.FieldByName("SIGLA").DefinirValor(std::string(c.sigla));
    try {
      ds.Post();
      EXPECT_STREQ(c.campo, "");
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campo);
      EXPECT_EQ(std::string(e.what()), c.mensagem);
      ds.Cancel();
    }
  }
  // Repeated in the dataset before the save; free again once its holder goes.
  ds.Append();
  ds.FieldByName("CODIGOITEM").DefinirValor(1);
  ds.FieldByName("SIGLA").DefinirValor(std::string("B"));
  EXPECT_THROW(ds.Post(), EnField);
  ds.Cancel();
  ASSERT_TRUE(ds.Locate("SIGLA", TnValores{TnValor(std::string("A"))}));
  ds.Delete();
  ds.Append();
  ds.FieldByName("CODIGOITEM").DefinirValor(1);
  ds.FieldByName("SIGLA").DefinirValor(std::string("A"));
  EXPECT_NO_THROW(ds.Post());
  EXPECT_NO_THROW(dm.Gravar());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCadBaseTeste);

}  // namespace
}  // namespace nRuvDMCadBase_U_test
}  // namespace corvane
