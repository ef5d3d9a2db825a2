#include "nRuvDMCDSDataInicial_U.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCDSDataInicial_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(CondicaoSelecaoVigenciaTeste, SoOInicioDeUmHistoricoDoContrato) {
  struct Caso {
    const char* nome;
    const char* tabela;
    bool reescrita;
  };
  const Caso casos[] = {
      {"DataInicial_MAIORIGUAL", "FUNCSALARIO", true},
      {"DataInicial_MAIORIGUAL", "FUNCCARGO", true},
      {"DataTransf_MAIORIGUAL", "FUNCLOCAL", true},
      {"DataInicial_MENORIGUAL", "FUNCSALARIO", false},  // only "from a date"
      {"DataInicial", "FUNCSALARIO", false},
      {"DataDem_MAIORIGUAL", "FUNCSALARIO", false},      // the termination rule's
      {"DataInicial_MAIORIGUAL", "CARGO", false},        // not keyed by contract
      {"DataInicial_MAIORIGUAL", "NAODECLARADA", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " em " + c.tabela);
    EXPECT_EQ(CondicaoSelecaoVigencia(LerNomesSelecao(c.nome).at(0), c.tabela, "T").has_value(), c.reescrita);
  }
  EXPECT_EQ(*CondicaoSelecaoVigencia(LerNomesSelecao("DataInicial_MAIORIGUAL").at(0), "FUNCSALARIO", "T"),
            "(T.DataInicial>=(SELECT MAX(F.DataInicial) FROM FUNCSALARIO F WHERE F.CodigoEmpresa=T.CodigoEmpresa "
            "AND F.CodigoFuncContr=T.CodigoFuncContr AND F.DataInicial<=:DataInicial_MAIORIGUAL) OR "
            "T.DataInicial>=:DataInicial_MAIORIGUAL)");
}

// Salary rows of two contracts on the demo company: the list from a date
// keeps, per contract, the row in force on the date and the later ones.
class RuvDMCDSDataInicialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCSALARIO"});
    for (const char* data : {"2020-01-01", "2021-06-01", "2023-03-01"}) Linha(1, data);
    Linha(2, "2022-05-10");
  }
  void Linha(int contrato, const char* data) {
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", *TnData::LerISO(data)},
                           {"SEQ", 1}, {"CODIGOMOTIVO", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("1000.00")},
                           {"SALCARNE", fw::teste::Dec("0.00")}});
  }
  // "contrato dd/mm/aaaa;..." of what the class lists from the date.
  std::string Lista(const char* classe, const char* desde) {
    Contexto().SetarValorExternalVar("pDataInicial_MAIORIGUAL", desde);
    Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "");
    auto& dm = Abrir(classe);
    dm.Refresh();
    std::string s;
    auto& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " + ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR() +
           ";";
    return s;
  }
};

TEST_P(RuvDMCDSDataInicialTeste, ListaDesdeUmaDataMostraOEmVigorEOsSeguintes) {
  struct Caso {
    const char* desde;
    const char* esperado;
  };
  const Caso casos[] = {
      {"01/01/2022", "1 01/06/2021;1 01/03/2023;2 10/05/2022;"},
      {"01/01/2019", "1 01/01/2020;1 01/06/2021;1 01/03/2023;2 10/05/2022;"},
      {"01/01/2024", "1 01/03/2023;2 10/05/2022;"},
      // On a row's own start date: that row, not the one before it.
      {"01/06/2021", "1 01/06/2021;1 01/03/2023;2 10/05/2022;"},
      // Contract 2 has nothing on or before the date: its rows from the date on.
      {"01/05/2022", "1 01/06/2021;1 01/03/2023;2 10/05/2022;"},
  };
  for (const char* classe : {"TnRuvDMFuncSalario", "TnRuvDCFuncSalario"})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(classe) + " desde " + c.desde);
      EXPECT_EQ(Lista(classe, c.desde), c.esperado);
    }
}

TEST_P(RuvDMCDSDataInicialTeste, ContratoSemLinhaNemAntesNemDepoisNaoListaNada) {
  Esvaziar({"FUNCSALARIO"});
  Linha(2, "2022-05-10");
  EXPECT_EQ(Lista("TnRuvDMFuncSalario", "01/01/2022"), "2 10/05/2022;");
  Esvaziar({"FUNCSALARIO"});
  EXPECT_EQ(Lista("TnRuvDMFuncSalario", "01/01/2022"), "");
}

TEST_P(RuvDMCDSDataInicialTeste, AdmissaoEDemissaoSoDaEmpresaSelecionada) {
  const auto r = nlohmann::json::parse(BuscarAdmissaoEDemissaoCloudAjax(1, 1));
  EXPECT_EQ(r["DATAADM"], "01/02/2024");
  EXPECT_TRUE(r["DATADEM"].is_null());
  const auto outra = nlohmann::json::parse(BuscarAdmissaoEDemissaoCloudAjax(2, 1));
  EXPECT_TRUE(outra["DATAADM"].is_null());
  EXPECT_TRUE(nlohmann::json::parse(BuscarAdmissaoEDemissaoCloudAjax(1, 99))["DATAADM"].is_null());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCDSDataInicialTeste);

}  // namespace
}  // namespace nRuvDMCDSDataInicial_U_test
}  // namespace corvane
