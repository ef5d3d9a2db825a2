#include "nRuvDMTabelaINSS_U.h"

#include <gtest/gtest.h>

#include "nAcoesMenuTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMTabelaINSS_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

class TabelaINSSTeste : public fw::teste::TnTesteModulo {
 protected:
  // The official table 1 with its 2024 period only, without brackets.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FAIXAINSS", "FAIXASALFAM"});
    ExecutarSQLDireto("DELETE FROM TABELAINSSPER WHERE DATAINICIAL > '2024-01-01'");
  }
  void Periodo(int tabela, const char* data, const char* minimo, const char* teto, int origem) {
    Semear("TABELAINSSPER", {{"CODIGOTABINSS", tabela}, {"DATAINICIAL", Data(data)}, {"SALARIOMINIMO", Dec(minimo)},
                             {"SALARIOCONTRIB", Dec(teto)}, {"ORIGEMDADO", origem}});
  }
  // Table 1 (2024 and 2025) and table 2 (2024), each period with brackets.
  void DoisPeriodosEOutraTabela() {
    Semear("TABELAINSS", {{"CODIGOTABINSS", 2}, {"DESCRTABINSS", "Domésticos"}, {"CATEGORIACONTRIBUINTE", 2},
                          {"VALORMINRECOL", Dec("10")}});
    Periodo(1, "01/01/2025", "1518", "8157.41", 1);
    Periodo(2, "01/01/2024", "1412", "7786.02", 2);
    for (const auto& [tabela, data] : {std::pair{1, "01/01/2024"}, std::pair{1, "01/01/2025"}, std::pair{2, "01/01/2024"}}) {
      Semear("FAIXAINSS", {{"CODIGOTABINSS", tabela}, {"DATAINICIAL", Data(data)}, {"LIMITEDE", Dec("0")},
                           {"LIMITEATE", Dec("1412")}, {"ALIQUOTA", Dec("7.5")}, {"DEDUZIR", Dec("0")}, {"ORIGEMDADO", 1}});
      Semear("FAIXASALFAM", {{"CODIGOTABINSS", tabela}, {"DATAINICIAL", Data(data)}, {"LIMITEDE", Dec("0")},
                             {"LIMITEATE", Dec("1819.26")}, {"VALORSALFAM", Dec("62.04")}, {"ORIGEMDADO", 1}});
    }
  }
  std::string Restantes() {
    return Linhas(
        "SELECT 'P', CODIGOTABINSS, DATAINICIAL FROM TABELAINSSPER UNION ALL "
        "SELECT 'F', CODIGOTABINSS, DATAINICIAL FROM FAIXAINSS UNION ALL "
        "SELECT 'S', CODIGOTABINSS, DATAINICIAL FROM FAIXASALFAM ORDER BY 1, 2, 3");
  }
};

TEST_P(TabelaINSSTeste, NovaTabelaPropoeCodigoEValorMinimoERecusaCodigoForaDaFaixa) {
  auto& dm = Abrir("TnRuvDMTabelaINSS");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOTABINSS").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("VALORMINRECOL").ComoDecimal(), Dec("10.00"));
  ds.FieldByName("DESCRTABINSS").DefinirValor("Contribuintes");
  ds.FieldByName("CATEGORIACONTRIBUINTE").DefinirValor(3);
  for (int codigo : {0, 10000}) {
    ds.FieldByName("CODIGOTABINSS").DefinirValor(codigo);
    EXPECT_EQ(Erro([&] { ds.Post(); }), std::string("CODIGOTABINSS: ") + kMsgCodigoTabINSSInvalido) << codigo;
  }
  ds.FieldByName("CODIGOTABINSS").DefinirValor(9999);
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOTABINSS, VALORMINRECOL FROM TABELAINSS ORDER BY 1"), "1,10.00;9999,10.00;");
}

// The warning announces that the table's data go: they do, and nothing of
// another table does.
TEST_P(TabelaINSSTeste, ExcluirTabelaAvisaELevaPeriodosEFaixas) {
  DoisPeriodosEOutraTabela();
  auto& dm = Abrir("TnRuvDMTabelaINSS");
  TnClientDataSet& ds = dm.nClientDataSet();
  const std::string antes = Restantes();
  {
    auto& roteiro = Responder({"Cancelar"});
    EXPECT_THROW(ds.Delete(), EAbort);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgExcluirTabelaINSS);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK", "Cancelar"}));
  }
  EXPECT_EQ(ds.RecordCount(), 2);
  EXPECT_EQ(Restantes(), antes);
  Responder({"OK"});
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOTABINSS FROM TABELAINSS"), "2;");
  EXPECT_EQ(Restantes(), "F,2,01/01/2024;P,2,01/01/2024;S,2,01/01/2024;");
}

TEST_P(TabelaINSSTeste, ExcluirPeriodoLevaSuasFaixas) {
  DoisPeriodosEOutraTabela();
  auto& dm = Abrir("TnRuvDMTabelaINSSPer");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTABINSS;DATAINICIAL", {1, Data("01/01/2025")}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Restantes(), "F,1,01/01/2024;F,2,01/01/2024;P,1,01/01/2024;P,2,01/01/2024;S,1,01/01/2024;S,2,01/01/2024;");
}

TEST_P(TabelaINSSTeste, NovoPeriodoPropoeJaneiroDoAnoSeguinte) {
  Periodo(1, "01/03/2024", "1412", "7786.02", 1);
  Semear("TABELAINSS", {{"CODIGOTABINSS", 3}, {"DESCRTABINSS", "Sem períodos"}, {"CATEGORIACONTRIBUINTE", 1},
                        {"VALORMINRECOL", Dec("10")}});
  auto& dm = Abrir("TnRuvDMTabelaINSSPer");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTABINSS").DefinirValor(1);
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/01/2025"));
  ds.FieldByName("DATAINICIAL").Clear();
  ds.FieldByName("CODIGOTABINSS").DefinirValor(3);
  EXPECT_TRUE(ds.FieldByName("DATAINICIAL").EhNulo());
  ds.FieldByName("CODIGOTABINSS").DefinirValor(1);
  ds.FieldByName("SALARIOMINIMO").DefinirValor(Dec("1518.00"));
  ds.FieldByName("SALARIOCONTRIB").DefinirValor(Dec("8157.41"));
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, ORIGEMDADO FROM TABELAINSSPER ORDER BY 1"),
            "01/01/2024,1;01/03/2024,1;01/01/2025,2;");
  // An edit outside insertion proposes nothing.
  ds.Edit();
  ds.FieldByName("SALARIOMINIMO").DefinirValor(Dec("1518.00"));
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/01/2025"));
  ds.Cancel();
}

TEST_P(TabelaINSSTeste, PeriodoDeTabelaInexistenteERecusado) {
  auto& dm = Abrir("TnRuvDMTabelaINSSPer");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOTABINSS").DefinirValor(7);
  ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/01/2025"));
  ds.FieldByName("SALARIOMINIMO").DefinirValor(Dec("1518.00"));
  ds.FieldByName("SALARIOCONTRIB").DefinirValor(Dec("8157.41"));
  EXPECT_THROW(ds.Post(), EnField);
  ds.Cancel();
}

TEST(TabelasLegaisMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMTabelaINSS", "01 Cadastros\\020 Valores\\010 INSS", "Tabela de INSS", 20, true, ""},
      {"TnRuvDCTabelaINSS", "01 Cadastros\\080 Impostos\\000 Consulta", "Tabela de INSS", 20, false, ""},
      {"TnRuvDMTabelaINSSPer", "01 Cadastros\\020 Valores\\010 INSS", "Períodos Tabela INSS", 30, true, ""},
      {"TnRuvDCTabelaINSSPer", "01 Cadastros\\00 Consultas\\020 Valores", "Períodos da Tabela de INSS", 30, false, ""},
      {"TnRuvDMFaixaINSS", "01 Cadastros\\020 Valores", "Faixas INSS", 0, true, "actTnRuvDMTabelaINSSPer"},
      {"TnRuvDCFaixaINSS", "01 Cadastros\\00 Consultas\\020 Valores", "Faixa do INSS", 0, false, ""},
      {"TnRuvDMFaixaSalFam", "01 Cadastros\\020 Valores", "Faixas Salário Família", 0, true, "actTnRuvDMTabelaINSSPer"},
      {"TnRuvDCFaixaSalFam", "01 Cadastros\\00 Consultas\\020 Valores", "Faixa de Salário-Família", 0, false, ""},
      {"TnRuvDMTabelaIRRF", "01 Cadastros\\020 Valores", "Tabela IRRF", 50, true, ""},
      {"TnRuvDCTabelaIRRF", "01 Cadastros\\00 Consultas\\020 Valores", "Tabela de IRRF", 40, false, ""},
      {"TnRuvDMFaixaIRRF", "01 Cadastros\\020 Valores", "Faixas do IRRF", 0, true, "actTnRuvDMTabelaIRRF"},
      {"TnRuvDCFaixaIRRF", "01 Cadastros\\00 Consultas\\020 Valores", "Faixa IRRF", 0, false, ""},
      {"TnRuvDMFaixaIRRFPLR", "01 Cadastros\\020 Valores", "Faixas do IRRF Participação nos Lucros e Resultados", 0,
       true, "actTnRuvDMTabelaIRRF"},
      {"TnRuvDCFaixaIRRFPLR", "01 Cadastros\\00 Consultas\\020 Valores",
       "Faixas do IRRF Participação nos Lucros e Resultados", 0, false, ""},
      {"TnRuvDMFaixaIRRFReducao", "01 Cadastros\\020 Valores", "Faixas do IRRF Redução", 10, true,
       "actTnRuvDMTabelaIRRF"},
      {"TnRuvDCFaixaIRRFReducao", "01 Cadastros\\00 Consultas\\020 Valores", "Faixa IRRF", 0, false, ""},
  });
}

TAVIREL_NOS_DOIS_MOTORES(TabelaINSSTeste);

}  // namespace
}  // namespace nRuvDMTabelaINSS_U_test
}  // namespace corvane
