#include "nRuvDMCfgBeneficio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCfgBeneficio_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's supplier 20 is a benefit supplier (kind 9) of company 1; its
// client 10 is a service taker (kind 2).
class RuvDMCfgBeneficioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"BENEFICIOESCALADET", "CFGBENEFICIO"});
    SelecionarDemo();
  }
};

struct TnCasoDataFinal {
  const char* tipo;
  const char* inicial;
  const char* final;
  std::string erro;
};

// The Christmas food benefit needs an end, on or after its start; an end
// before the start is refused for every type.
TEST_P(RuvDMCfgBeneficioTeste, DataFinal) {
  const TnCasoDataFinal casos[] = {
      {"2", "01/12/2024", "", std::string("DATAFINAL: ") + kMsgDataFinalInvalida},
      {"2", "01/12/2024", "30/11/2024", std::string("DATAFINAL: ") + kMsgDataFinalAntesInicial},
      {"2", "01/12/2024", "01/12/2024", ""},
      {"1", "01/01/2024", "", ""},
      {"3", "01/01/2024", "31/12/2023", std::string("DATAFINAL: ") + kMsgDataFinalAntesInicial},
      {"3", "01/01/2024", "31/12/2024", ""},
  };
  auto& dm = Abrir("TnRuvDMCfgBeneficio");
  for (const TnCasoDataFinal& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.inicial + " " + c.final);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"DATAINICIAL", c.inicial},
                                  {"DATAFINAL", c.final},
                                  {"CODIGOOUTEMP", "20"},
                                  {"TIPOBENEFICIO", c.tipo},
                                  {"VALOR", "35,00"}});
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, TIPOBENEFICIO, VALOR FROM CFGBENEFICIO "
                   "ORDER BY TIPOBENEFICIO"),
            "1,01/01/2024,,20,1,35.00;1,01/12/2024,01/12/2024,20,2,35.00;1,01/01/2024,31/12/2024,20,3,35.00;");
}

// Only benefit suppliers are offered, also under a filter of the host's that
// names other kinds; a supplier of another kind is refused on the save.
TEST_P(RuvDMCfgBeneficioTeste, FornecedorSoDeBeneficios) {
  auto& dm = Abrir("TnRuvDMCfgBeneficio");
  EXPECT_EQ(dm.FiltroLookup("CODIGOOUTEMP"), "TIPOOUTEMP = 9");
  std::string filtro = "CODIGOOUTEMP = 10 or CODIGOOUTEMP = 20";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGOOUTEMP"), filtro);
  EXPECT_EQ(filtro, "(CODIGOOUTEMP = 10 or CODIGOOUTEMP = 20) and TIPOOUTEMP = 9");
  std::string outro;
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("TIPOBENEFICIO"), outro);
  EXPECT_EQ(outro, "");

  auto& fornecedores = Abrir("TnRuvDCOutraEmpEmp");
  fornecedores.nClientDataSet().SetFilter(dm.FiltroLookup("CODIGOOUTEMP"));
  fornecedores.nClientDataSet().SetFiltered(true);
  EXPECT_EQ(fornecedores.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(fornecedores.nClientDataSet().FieldByName("CODIGOOUTEMP").ComoInteger(), 20);

  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DATAINICIAL", "01/01/2024"},
                                {"CODIGOOUTEMP", "10"},
                                {"TIPOBENEFICIO", "1"},
                                {"VALOR", "35,00"}});
                 }),
            "CODIGOOUTEMP: Valor inválido para Outra Empresa!");
}

// The configurations' lookup names the supplier and describes the type.
TEST_P(RuvDMCfgBeneficioTeste, ConsultaDescreveOTipo) {
  for (int tipo = 1; tipo <= 5; ++tipo)
    Semear("CFGBENEFICIO", {{"CODIGOEMPRESA", 1},
                            {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                            {"CODIGOOUTEMP", 20},
                            {"TIPOBENEFICIO", tipo},
                            {"VALOR", fw::teste::Dec("10.00")}});
  auto& consulta = Abrir("TnRuvDCCfgBeneficioTipo");
  TnClientDataSet& ds = consulta.nClientDataSet();
  std::string descricoes;
  for (ds.First(); !ds.Eof(); ds.Next())
    descricoes += ds.FieldByName("DESCRICAO").ComoString() + "|" + ds.FieldByName("NOMEOUTEMP").ComoString() + ";";
  EXPECT_EQ(descricoes,
            "BENEFÍCIO ALIMENTAÇÃO|Fornecedora de Benefícios Ltda.;BENEFÍCIO ALIMENTAÇÃO NATAL|Fornecedora de Benefícios "
            "Ltda.;BENEFÍCIO COMBUSTÍVEL|Fornecedora de Benefícios Ltda.;BENEFÍCIO CULTURA|Fornecedora de Benefícios "
            "Ltda.;BENEFÍCIO REFEIÇÃO|Fornecedora de Benefícios Ltda.;");
  EXPECT_EQ(ds.FieldByName("TIPOBENEFICIO").Rotulo(), "Tipo Benefício");
  EXPECT_EQ(ds.FieldByName("CODIGOOUTEMP").Rotulo(), "Outra Empresa");
  EXPECT_EQ(ds.FieldByName("NOMEOUTEMP").Rotulo(), "Nome");
  EXPECT_EQ(ds.FieldByName("DESCRICAO").Rotulo(), "Descrição");
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").Rotulo(), "Código da Empresa");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCfgBeneficioTeste);

}  // namespace
}  // namespace nRuvDMCfgBeneficio_U_test
}  // namespace corvane
