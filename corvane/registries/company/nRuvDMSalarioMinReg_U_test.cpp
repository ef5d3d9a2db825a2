#include "nRuvDMSalarioMinReg_U.h"

#include <gtest/gtest.h>

#include "nRuvDMCategMinReg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMSalarioMinReg_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;

class SalarioMinRegTeste : public fw::teste::TnTesteModulo {
 protected:
  // Two categories of PR and one of SC, without periods.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"SALARIOMINREG", "CATEGMINREG"});
    for (const auto& [uf, codigo, descricao] : {std::tuple{"PR", 1, "Agropecuários"}, std::tuple{"PR", 2, "Comércio"},
                                                std::tuple{"SC", 1, "Agricultura"}})
      Semear("CATEGMINREG", {{"SIGLAESTADO", uf}, {"CODIGOCATEG", codigo}, {"DESCRCATEG", descricao}});
  }
  void Periodo(const char* uf, int categoria, const char* de, const char* ate) {
    Semear("SALARIOMINREG", {{"SIGLAESTADO", uf}, {"CODIGOCATEG", categoria}, {"DATAINICIAL", Data(de)},
                             {"DATAFINAL", Data(ate)}, {"VALORSALREG", fw::teste::Dec("1984.16")}});
  }
};

TEST_P(SalarioMinRegTeste, PrimeiroPeriodoSemProposta_SeguinteNoDiaDepoisDoUltimo) {
  auto& dm = Abrir("TnRuvDMSalarioMinReg");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("SIGLAESTADO").DefinirTexto("PR");
  ds.FieldByName("CODIGOCATEG").DefinirTexto("1");
  EXPECT_TRUE(ds.FieldByName("DATAINICIAL").EhNulo());
  ds.Cancel();
  Periodo("PR", 1, "01/05/2024", "31/12/2024");
  Periodo("PR", 1, "01/01/2024", "30/04/2024");
  Periodo("PR", 2, "01/01/2025", "31/03/2025");
  ds.Append();
  ds.FieldByName("SIGLAESTADO").DefinirTexto("PR");
  ds.FieldByName("CODIGOCATEG").DefinirTexto("1");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/01/2025"));
  ds.Cancel();
}

// Under its category (the master page) the period is proposed at once.
TEST_P(SalarioMinRegTeste, PeriodoNaPaginaDaCategoria) {
  Periodo("SC", 1, "01/01/2024", "31/12/2024");
  auto& categorias = Abrir("TnRuvDMCategMinReg");
  TnDMClientDataSet& periodos = categorias.CriarDetalhe("TnRuvDMSalarioMinReg");
  ASSERT_TRUE(categorias.nClientDataSet().Locate("SIGLAESTADO;CODIGOCATEG", {"SC", std::int16_t(1)}));
  TnClientDataSet& ds = periodos.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData(), Data("01/01/2025"));
  ds.FieldByName("DATAFINAL").DefinirTexto("31/12/2025");
  ds.FieldByName("VALORSALREG").DefinirTexto("1.730,00");
  ds.Post();
  categorias.Gravar();
  EXPECT_EQ(Linhas("SELECT SIGLAESTADO, CODIGOCATEG, DATAINICIAL, VALORSALREG FROM SALARIOMINREG ORDER BY 3"),
            "SC,1,01/01/2024,1984.16;SC,1,01/01/2025,1730.00;");
}

struct TnCasoPeriodo {
  const char* uf;
  const char* categoria;
  const char* de;
  const char* ate;
  const char* erro;
};

TEST_P(SalarioMinRegTeste, DatasEConflitosDePeriodo) {
  Periodo("PR", 1, "01/01/2025", "31/12/2025");
  const TnCasoPeriodo casos[] = {
      {"PR", "1", "01/06/2026", "31/05/2026", kMsgDataFinalMenorInicial},
      {"PR", "1", "01/12/2025", "31/01/2026", kMsgPeriodoConflita},
      {"PR", "1", "01/01/2024", "01/01/2025", kMsgPeriodoConflita},  // touching on one day
      {"PR", "1", "01/02/2025", "28/02/2025", kMsgPeriodoConflita},  // inside the period
      {"PR", "2", "01/01/2025", "31/12/2025", ""},                   // another category
      {"SC", "1", "01/01/2025", "31/12/2025", ""},                   // another state
      {"PR", "1", "01/01/2026", "01/01/2026", ""},                   // a single day
  };
  auto& dm = Abrir("TnRuvDMSalarioMinReg");
  for (const TnCasoPeriodo& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + c.categoria + " " + c.de + "-" + c.ate);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"SIGLAESTADO", c.uf}, {"CODIGOCATEG", c.categoria}, {"DATAINICIAL", c.de},
                             {"DATAFINAL", c.ate}, {"VALORSALREG", "2.000,00"}});
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(PegarQtdRegistro("SALARIOMINREG", "*"), 4);
}

TEST_P(SalarioMinRegTeste, AlterarOValorNaoConflitaComOProprioPeriodo) {
  Periodo("PR", 1, "01/01/2025", "31/12/2025");
  Periodo("PR", 1, "01/01/2026", "31/12/2026");
  auto& dm = Abrir("TnRuvDMSalarioMinReg");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("SIGLAESTADO;CODIGOCATEG;DATAINICIAL", {"PR", std::int16_t(1), Data("01/01/2025")}));
  ds.Edit();
  ds.FieldByName("VALORSALREG").DefinirTexto("2.105,34");
  ds.Post();
  dm.Gravar();
  // Stretching it over the next one still conflicts.
  ds.Edit();
  ds.FieldByName("DATAFINAL").DefinirTexto("31/01/2026");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), kMsgPeriodoConflita);
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, VALORSALREG FROM SALARIOMINREG ORDER BY 1"),
            "01/01/2025,31/12/2025,2105.34;01/01/2026,31/12/2026,1984.16;");
}

TEST_P(SalarioMinRegTeste, CategoriaComEstadoDaListaETwinComSeuIndice) {
  auto& dm = Abrir("TnRuvDMCategMinReg");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"SIGLAESTADO", "XX"}, {"CODIGOCATEG", "1"}, {"DESCRCATEG", "Outra"}}); }),
            "SIGLAESTADO: Valor inválido para SIGLAESTADO!");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"SIGLAESTADO", "RS"}, {"CODIGOCATEG", "1"}, {"DESCRCATEG", "Faixa 1"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADO, CODIGOCATEG FROM CATEGMINREG WHERE SIGLAESTADO = 'RS'"), "RS,1;");
  auto& dc = Abrir<TnRuvDCCategMinReg>("TnRuvDCCategMinReg");
  EXPECT_EQ(dc.nClientDataSet().FieldCount(), 3);
  EXPECT_EQ(dc.nClientDataSet().IndexNames(), (std::vector<std::string>{"Descrição"}));
  auto categorias = ExecutarSQL(Conexao(), kSQLCategMinReg02, {{"SIGLAESTADO", "PR"}});
  EXPECT_EQ(categorias->RecordCount(), 2);
}

TAVIREL_NOS_DOIS_MOTORES(SalarioMinRegTeste);

}  // namespace
}  // namespace nRuvDMSalarioMinReg_U_test
}  // namespace corvane
