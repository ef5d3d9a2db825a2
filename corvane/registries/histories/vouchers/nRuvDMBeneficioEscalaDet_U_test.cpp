#include "nRuvDMBeneficioEscalaDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMBeneficioEscalaDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Company 1 buys from the demo's supplier 20 a food benefit (type 1)
// configured from 01/01/2023 and again from 01/05/2024, and a fuel benefit
// (type 3) from 01/03/2024; scale 1 is the demo's.
class RuvDMBeneficioEscalaDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCBENEFICIO", "BENEFICIOESCALADET", "CFGBENEFICIO"});
    for (const auto& [inicio, tipo] : {std::pair{"01/01/2023", 1}, std::pair{"01/05/2024", 1}, std::pair{"01/03/2024", 3}})
      Semear("CFGBENEFICIO", {{"CODIGOEMPRESA", 1},
                              {"DATAINICIAL", Data(inicio)},
                              {"CODIGOOUTEMP", 20},
                              {"TIPOBENEFICIO", tipo},
                              {"VALOR", Dec("30.00")}});
    SelecionarDemo();
  }
  // The lines as a detail of scale 1.
  TnDMClientDataSet& Linhas1() {
    auto& escalas = Abrir("TnRuvDMBeneficioEscala");
    EXPECT_TRUE(escalas.nClientDataSet().Locate("CODIGOESCALABENEFICIO", {TnValor(1)}));
    return escalas.CriarDetalhe("TnRuvDMBeneficioEscalaDet");
  }
  std::string Inicio(TnDMClientDataSet& dm) { return dm.nClientDataSet().FieldByName("DATAINICIAL").ComoString(); }
};

// Choosing supplier and type gives the line the latest configuration's
// start; one that names a configuration of them stays; a change of type
// follows the new type; a type the company never configured leaves the
// line without a start, which cannot be saved.
TEST_P(RuvDMBeneficioEscalaDetTeste, InicioDaConfiguracao) {
  TnDMClientDataSet& dm = Linhas1();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOOUTEMP", "20");
  EXPECT_EQ(Inicio(dm), "");
  DigitarCampo(dm, "TIPOBENEFICIO", "1");
  EXPECT_EQ(Inicio(dm), "01/05/2024");
  DigitarCampo(dm, "TIPOBENEFICIO", "3");
  EXPECT_EQ(Inicio(dm), "01/03/2024");
  DigitarCampo(dm, "TIPOBENEFICIO", "4");
  EXPECT_EQ(Inicio(dm), "");
  EXPECT_EQ(Erro([&] { ds.Post(); }), "DATAINICIAL: O campo Data Inicial é obrigatório");
  dm.Cancelar();

  // Picked in the lookup: the older configuration stays.
  EXPECT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"DATAINICIAL", "01/01/2023"}, {"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", "1"}});
                 }),
            "");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", "1"}}); }), "");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESCALABENEFICIO, DATAINICIAL, CODIGOOUTEMP, TIPOBENEFICIO, CONFORME, "
                   "ORIGEMDADO FROM BENEFICIOESCALADET ORDER BY DATAINICIAL"),
            "1,1,01/01/2023,20,1,3,2;1,1,01/05/2024,20,1,3,2;");
}

// A line given by its values alone (an import, a headless save that types
// no field) gets its start when it is posted.
TEST_P(RuvDMBeneficioEscalaDetTeste, InicioAntesDeGravar) {
  TnDMClientDataSet& dm = Linhas1();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOOUTEMP").DefinirValor(20);
  ds.FieldByName("TIPOBENEFICIO").DefinirValor(1);
  ds.FieldByName("DATAINICIAL").Clear();
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, TIPOBENEFICIO FROM BENEFICIOESCALADET"), "01/05/2024,1;");
}

struct TnCasoConforme {
  const char* conforme;
  const char* valor;
  const char* rotulo;
  bool valorHabilitado, diasHabilitados;
  std::string erro;
};

// CONFORME decides what VALOR counts and whether it and the day kinds apply.
TEST_P(RuvDMBeneficioEscalaDetTeste, Conforme) {
  const TnCasoConforme casos[] = {
      {"1", "", "Qtde Por Dia", true, true, "VALOR: O campo Qtde Por Dia é obrigatório"},
      {"2", "", "Qtde no Mês", true, false, "VALOR: O campo Qtde no Mês é obrigatório"},
      {"3", "", "Valor", false, false, ""},
      {"1", "2", "Qtde Por Dia", true, true, ""},
  };
  TnDMClientDataSet& dm = Linhas1();
  TnClientDataSet& ds = dm.nClientDataSet();
  int tipo = 0;
  for (const TnCasoConforme& c : casos) {
    SCOPED_TRACE(std::string(c.conforme) + " " + c.valor);
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CONFORME").ComoInteger(), 3);
    for (const auto& [campo, texto] : TnParesCampo{{"CODIGOOUTEMP", "20"}, {"TIPOBENEFICIO", ++tipo % 2 ? "1" : "3"},
                                                  {"CONFORME", c.conforme}})
      DigitarCampo(dm, campo, texto);
    EXPECT_EQ(ds.FieldByName("VALOR").Rotulo(), c.rotulo);
    EXPECT_EQ(dm.EstadoCampo("VALOR").enabled, c.valorHabilitado);
    for (const char* dia : {"QTDESABADO", "QTDEDOMINGO", "QTDEFERIADO"})
      EXPECT_EQ(dm.EstadoCampo(dia).enabled, c.diasHabilitados) << dia;
    if (c.valorHabilitado) DigitarCampo(dm, "VALOR", c.valor);
    const std::string erro = Erro([&] { ds.Post(); });
    EXPECT_EQ(erro, c.erro);
    if (!erro.empty()) ds.Cancel();
  }
}

// Suppliers are benefit suppliers; the types offered are the company's
// configurations, of the supplier once it is chosen.
TEST_P(RuvDMBeneficioEscalaDetTeste, FiltrosDasConsultas) {
  TnDMClientDataSet& dm = Linhas1();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.FiltroLookup("CODIGOOUTEMP"), "TIPOOUTEMP = 9");
  std::string filtro = "QUALQUER = 1";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("TIPOBENEFICIO"), filtro);
  EXPECT_EQ(filtro, "CODIGOEMPRESA = 1");
  DigitarCampo(dm, "CODIGOOUTEMP", "20");
  EXPECT_EQ(dm.FiltroLookup("TIPOBENEFICIO"), "CODIGOEMPRESA = 1 and CODIGOOUTEMP = 20");
  DigitarCampo(dm, "TIPOBENEFICIO", "1");
  const TnValores achados = dm.EdFindValueDataSetLookup("TIPOBENEFICIO");
  ASSERT_EQ(achados.size(), 1u);
  EXPECT_EQ(achados[0].ComoString(), "BENEFÍCIO ALIMENTAÇÃO");
  dm.Cancelar();
}

// The lines' lookup shows the quantity of the month and its own caption of
// the first CONFORME.
TEST_P(RuvDMBeneficioEscalaDetTeste, Consulta) {
  auto& consulta = Abrir("TnRuvDCBeneficioEscalaDet");
  EXPECT_EQ(consulta.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_EQ(consulta.nClientDataSet().FieldByName("VALOR").Rotulo(), "Quantidade Mês");
  EXPECT_EQ(consulta.GetDefinicao("CONFORME").NomesValores().LegendaDoValor("1"),
            "1 - Quantidade Dia Útil X Valor Benefício");
  EXPECT_EQ(consulta.nClientDataSet().FindField("CODIGOUSUARIO"), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMBeneficioEscalaDetTeste);

}  // namespace
}  // namespace nRuvDMBeneficioEscalaDet_U_test
}  // namespace corvane
