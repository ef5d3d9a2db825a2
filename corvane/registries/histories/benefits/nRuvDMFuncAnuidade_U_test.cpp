#include "nRuvDMFuncAnuidade_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncAnuidade_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvDMFuncAnuidadeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCANUIDADE"});
    SelecionarDemo();
  }
  void Regra(int contrato, const char* inicio) {
    Semear("FUNCANUIDADE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"INICIOANUIDADE", fw::teste::Data(inicio)},
                            {"TIPOANUIDADE", 1}, {"PERCANUIDADE", fw::teste::Dec("1.00")}, {"NUMEROANOS", 1},
                            {"CONSIDANUIDADE", 1}});
  }
};

// Without a second percentage the second block counts no years, whatever
// was typed; with one, its years stand.
TEST_P(RuvDMFuncAnuidadeTeste, SegundoPercentualZeroGravaZeroAnos) {
  auto& dm = Abrir("TnRuvDMFuncAnuidade");
  struct Caso {
    const char *inicio, *percentualOutra, *anosOutra;
  };
  const Caso casos[] = {{"01/01/2025", "0,00", "5"}, {"01/03/2025", "2,00", "5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"INICIOANUIDADE", c.inicio}, {"TIPOANUIDADE", "1"},
                             {"PERCANUIDADE", "3,00"}, {"NUMEROANOS", "3"}, {"CONSIDANUIDADE", "1"},
                             {"PERCANUIDADEOUTRA", c.percentualOutra}, {"NUMEROANOSOUTRA", c.anosOutra}});
                dm.Gravar();
              }),
              "");
  }
  EXPECT_EQ(Linhas("SELECT PERCANUIDADEOUTRA, NUMEROANOSOUTRA FROM FUNCANUIDADE ORDER BY INICIOANUIDADE"),
            "0.00,0;2.00,5;");
}

// From a start date the selection lists the rule in force at that date (the
// latest one starting before it) and the later ones, on both screens; a
// date before every rule lists them all, and each contract has its own.
TEST_P(RuvDMFuncAnuidadeTeste, SelecaoDaDataMostraARegraEmVigor) {
  Regra(1, "01/01/2023");
  Regra(1, "01/06/2024");
  Regra(1, "01/03/2025");
  Regra(2, "01/02/2025");
  struct Caso {
    const char* data;
    std::string linhas;
  };
  const Caso casos[] = {
      {"01/01/2025", "1,2024-06-01;1,2025-03-01;2,2025-02-01;"},
      {"01/03/2025", "1,2025-03-01;2,2025-02-01;"},
      {"01/01/2020", "1,2023-01-01;1,2024-06-01;1,2025-03-01;2,2025-02-01;"},
  };
  for (const char* classe : {"TnRuvDMFuncAnuidade", "TnRuvDCFuncAnuidade"}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(classe) + " " + c.data);
      Contexto().SetarValorExternalVar("pinicioAnuidade_MAIORIGUAL", c.data);
      auto& dm = Abrir(classe);
      dm.Refresh();
      std::string linhas;
      TnClientDataSet& ds = dm.nClientDataSet();
      for (ds.First(); !ds.Eof(); ds.Next())
        linhas += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "," +
                  ds.FieldByName("INICIOANUIDADE").ComoData().ParaTextoISO() + ";";
      EXPECT_EQ(linhas, c.linhas);
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncAnuidadeTeste);

}  // namespace
}  // namespace nRuvDMFuncAnuidade_U_test
}  // namespace corvane
