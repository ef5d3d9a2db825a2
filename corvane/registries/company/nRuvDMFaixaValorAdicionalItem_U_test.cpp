#include "nRuvDMFaixaValorAdicionalItem_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFaixaValorAdicionalItem_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

class FaixaValorAdicionalItemTeste : public fw::teste::TnTesteModulo {
 protected:
  // Range set 1 valid from 01/2024 and from 01/2025, without ranges.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ANUIDADEITEM", "FAIXAVALORADICIONALITEM", "FAIXAVALORADICIONALHIST", "FAIXAVALORADICIONAL"});
    Semear("FAIXAVALORADICIONAL", {{"CODIGOFAIXASALARIO", 1}, {"DESCRICAO", "Salário"}, {"TIPO", 1}});
    for (const char* d : {"01/01/2024", "01/01/2025"})
      Semear("FAIXAVALORADICIONALHIST", {{"CODIGOFAIXASALARIO", 1}, {"DATAINICIAL", Data(d)}, {"DATAEFEITO", Data(d)}});
  }
  void Faixa(const char* competencia, const char* de, const char* ate) {
    Semear("FAIXAVALORADICIONALITEM", {{"CODIGOFAIXASALARIO", 1}, {"DATAINICIAL", Data(competencia)},
                                       {"FAIXAINICIAL", Dec(de)}, {"FAIXAFINAL", Dec(ate)}, {"VALOR1", Dec("10")},
                                       {"VALOR2", Dec("0")}, {"VALOR3", Dec("0")}, {"VALOR4", Dec("0")},
                                       {"VALOR5", Dec("0")}});
  }
  std::string UltimaFaixaWeb(TnDM& dm, const char* argumentos) {
    const auto metodo = MetodoCloud("TnRuvDMFaixaValorAdicionalItem", "BuscarUltimaFaixaCloudAjax");
    if (!metodo) return "(não publicado)";
    return (*metodo)(dm, argumentos);
  }
};

// The desktop's proposal after an insert and the web client's by the method
// agree: a cent for the first range, a cent above the highest after.
TEST_P(FaixaValorAdicionalItemTeste, PropostaDaFaixaInicialNoModuloENaWeb) {
  auto& dm = Abrir("TnRuvDMFaixaValorAdicionalItem");
  TnClientDataSet& ds = dm.nClientDataSet();
  auto proposta = [&] {
    ds.Append();
    ds.FieldByName("CODIGOFAIXASALARIO").DefinirTexto("1");
    ds.FieldByName("DATAINICIAL").DefinirTexto("01/2024");
    const std::string texto = ds.FieldByName("FAIXAINICIAL").ComoDecimal().ParaTexto();
    ds.Cancel();
    return texto;
  };
  const char* argumentos = R"({"ACodigoFaixaSalario": 1, "ADataInicial": "01/2024"})";
  EXPECT_EQ(proposta(), "0.01");
  EXPECT_EQ(UltimaFaixaWeb(dm, argumentos), R"("0.01")");
  Faixa("01/01/2024", "1500.01", "2000.00");
  Faixa("01/01/2024", "0.01", "1500.00");
  Faixa("01/01/2025", "0.01", "9000.00");  // another competence
  dm.Refresh();
  EXPECT_EQ(proposta(), "2000.01");
  EXPECT_EQ(UltimaFaixaWeb(dm, argumentos), R"("2000.01")");
  EXPECT_EQ(UltimaFaixaWeb(dm, R"({"ACodigoFaixaSalario": "1", "ADataInicial": "02/2024"})"), R"("0.01")");
}

struct TnCasoFaixa {
  const char* de;
  const char* ate;
  const char* valores[5];
  std::string erro;
};

TEST_P(FaixaValorAdicionalItemTeste, ChecagensDaFaixa) {
  Faixa("01/01/2024", "0.01", "1500.00");
  const TnCasoFaixa casos[] = {
      {"1.500,00", "2.000,00", {"10", "0", "0", "0", "0"}, kMsgFaixasValoresConflitantes},
      {"3.000,00", "2.000,00", {"10", "0", "0", "0", "0"}, kMsgFaixaInicialMaiorFinal},
      {"1.500,01", "2.000,00", {"0", "0", "0", "0", "0"}, std::string("VALOR1: ") + kMsgAlgumValorPositivo},
      {"1.500,01", "2.000,00", {"0", "0", "0", "-1,00", "5"}, std::string("VALOR4: ") + kMsgValorNegativo},
      {"1.500,01", "2.000,00", {"0", "0", "10,00", "0", "0"}, ""},
  };
  auto& dm = Abrir("TnRuvDMFaixaValorAdicionalItem");
  for (const TnCasoFaixa& c : casos) {
    SCOPED_TRACE(std::string(c.de) + "-" + c.ate);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFAIXASALARIO", "1"}, {"DATAINICIAL", "01/2024"}, {"FAIXAINICIAL", c.de},
                             {"FAIXAFINAL", c.ate}, {"VALOR1", c.valores[0]}, {"VALOR2", c.valores[1]},
                             {"VALOR3", c.valores[2]}, {"VALOR4", c.valores[3]}, {"VALOR5", c.valores[4]}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT FAIXAINICIAL, FAIXAFINAL, VALOR3 FROM FAIXAVALORADICIONALITEM ORDER BY 1"),
            "0.01,1500.00,0.00;1500.01,2000.00,10.00;");
}

// A range typed outside its validity's page names an existing validity.
TEST_P(FaixaValorAdicionalItemTeste, FaixaDeVigenciaInexistenteRecusada) {
  auto& dm = Abrir("TnRuvDMFaixaValorAdicionalItem");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFAIXASALARIO", "1"}, {"DATAINICIAL", "03/2024"}, {"FAIXAFINAL", "100"},
                           {"VALOR1", "1"}});
            }).substr(0, 20),
            "CODIGOFAIXASALARIO: ");
}

TAVIREL_NOS_DOIS_MOTORES(FaixaValorAdicionalItemTeste);

}  // namespace
}  // namespace nRuvDMFaixaValorAdicionalItem_U_test
}  // namespace corvane
