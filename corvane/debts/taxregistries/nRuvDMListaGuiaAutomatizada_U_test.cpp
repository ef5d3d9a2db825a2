#include "nRuvDMListaGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMListaGuiaAutomatizada_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

class ListaGuiaAutomatizadaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"LISTAGUIAAUTOMATIZADA"});
    Semear("LISTAGUIAAUTOMATIZADA", {{"CODIGOEMPRESA", 1}, {"COMPET", Data("01/03/2025")}, {"TIPOGUIA", 1},
                                     {"TIPOAPURACAO", 1}, {"PROCESSAREINF", "1"}});
    Semear("LISTAGUIAAUTOMATIZADA", {{"CODIGOEMPRESA", 2}, {"COMPET", Data("01/02/2025")}, {"TIPOGUIA", 2},
                                     {"TIPOAPURACAO", 1}, {"PROCESSAREINF", "0"}});
  }
};

// No selection: every company's rows, in key order.
TEST_P(ListaGuiaAutomatizadaTeste, AbreSemSelecaoComTodasAsLinhas) {
  for (const char* classe : {"TnRuvDMListaGuiaAutomatizada", "TnRuvDCListaGuiaAutomatizada"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir(classe);
    EXPECT_EQ(dm.PegarVerificaSelecao(), "");
    EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;COMPET;TIPOGUIA;TIPOAPURACAO");
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);
    for (const char* oculta : {"CODIGOEMPRESA", "SEQ", "ETAPAENVIO", "CODIGOAPICONSULTA"})
      EXPECT_FALSE(dm.EstadoCampo(oculta).visible && ds.FieldByName(oculta).Visible) << oculta;
  }
}

TEST_P(ListaGuiaAutomatizadaTeste, ProcessaReinfSoSimOuNao) {
  auto& dm = Abrir("TnRuvDMListaGuiaAutomatizada");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("PROCESSAREINF").ComoString(), "1");
  dm.Cancelar();
  struct Caso {
    const char* tipoGuia;
    const char* reinf;
    std::string erro;
  };
  const Caso casos[] = {
      {"3", "2", "PROCESSAREINF: Valor lógico inválido!"},
      {"3", "0", ""},
      {"4", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.reinf);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"COMPET", "03/2025"}, {"TIPOGUIA", c.tipoGuia},
                             {"TIPOAPURACAO", "1"}, {"PROCESSAREINF", c.reinf}, {"ARREDONDAMENTO", "0,05"},
                             {"ENVIOAUTOVANTA", "0"}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT TIPOGUIA, PROCESSAREINF FROM LISTAGUIAAUTOMATIZADA WHERE TIPOGUIA > 2 ORDER BY 1"),
            "3,0;4,1;");
}

TAVIREL_NOS_DOIS_MOTORES(ListaGuiaAutomatizadaTeste);

}  // namespace
}  // namespace nRuvDMListaGuiaAutomatizada_U_test
}  // namespace corvane
