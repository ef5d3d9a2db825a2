/*
 * Tests the account tables through opened modules on the demo company, with three accounting
 * tables seeded to cover the combinations of side and level. One test saves rows and compares the
 * error or the stored accounts, another calls the expression functions directly, and the remaining
 * two check the visibility of the apportionment flags and the class facts. The save and function
 * tests share the seeded tables, so changing a posting type or level in SetUp changes the expected
 * values of both.
 */
#include "nRuvDMTabCtb_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTabCtb_U_test {

using namespace fw;
namespace {

// Fixture for all the tests here; it seeds the tables and gives them one way to attempt a save.
class TabCtbTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base's SetUp returns from that function alone, so without this test the
    // seeding would go on in a skipped test.
    if (IsSkipped()) return;
    SelecionarDemo();
    // 201: both sides, debit in total and credit per location; 202: both at
    // location level; 203: credit only, per location.
    for (const auto& [codigo, tipo, debito, credito] :
         {std::tuple{201, 3, 2, 1}, std::tuple{202, 3, 1, 1}, std::tuple{203, 2, 0, 1}})
      Semear("TABELACONTABIL", {{"CODIGOTABCTB", TnValor(codigo)},
                                {"DESCRTABCTB", TnValor(std::string("Tabela"))},
                                {"CODIGOGRUPOTABELACONTABIL", TnValor(0)},
                                {"FORMACTB", TnValor(1)},
                                {"TIPOLCTO", TnValor(tipo)},
                                {"NIVELLCTODEBITO", TnValor(debito)},
                                {"NIVELLCTOCREDITO", TnValor(credito)}});
  }
  // An empty erro means the save went through; contas is filled only in that case.
  struct Resultado {
    std::string erro;
    std::string contas;  // "debit/credit" as saved
  };
  // Appends a row, types the owner columns and codes, sets the accounts and saves, returning the
  // outcome instead of throwing. An empty account text leaves the field as it is, while "0" stores
  // a zero, so a missing account and a zero one can be tried apart.
  Resultado Gravar(const char* classe, const TnParesCampo& dono, int tabela, const char* debito,
                   const char* credito) {
    auto& dm = Abrir(classe);
    Resultado r;
    // Erro runs the steps and gives back the failure as text, the field's name before the message,
    // as in "CONTADEB: ...".
    r.erro = Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Append();
      for (const auto& [campo, texto] : dono) DigitarCampo(dm, campo, texto);
      DigitarCampo(dm, "CODIGOTABCTB", std::to_string(tabela));
      DigitarCampo(dm, "CODIGOGRUPOTABELACONTABIL", "0");
      DigitarCampo(dm, "CODIGOHIST", "1");
      // The accounts are written as stored, whatever the screen enables.
      if (*debito) ds.FieldByName("CONTADEB").DefinirValor(TnValor(std::stoll(debito)));
      if (*credito) ds.FieldByName("CONTACRED").DefinirValor(TnValor(std::stoll(credito)));
      dm.Gravar();
      // Read after the save, so an account the check cleared shows as empty: 3101 and 2101 on
      // table 201 in the company table give "3101/". If the save throws, this line is not reached.
      r.contas = ds.FieldByName("CONTADEB").ComoString() + "/" + ds.FieldByName("CONTACRED").ComoString();
    });
    return r;
  }
};

// Runs each class against a table that fits, one that doesn't, or a missing account, so the order
// of the checks shows: with both accounts of 202 missing, the credit is the one reported.
TEST_P(TabCtbTeste, ContasPorNivelETipo) {
  struct Caso {
    const char* classe;
    int tabela;
    const char* debito;
    const char* credito;
    const char* erro;
    const char* contas;
  };
  const Caso casos[] = {
      // Company (level 2): table 201 fits by its debit side; the credit goes.
      {"TnRuvDMTabCtbEmp", 201, "3101", "2101", "", "3101/"},
      {"TnRuvDMTabCtbEmp", 201, "", "2101", "CONTADEB: Conta Contábil a Débito Inválida!", ""},
      {"TnRuvDMTabCtbEmp", 201, "0", "", "CONTADEB: Conta Contábil a Débito Inválida!", ""},
      {"TnRuvDMTabCtbEmp", 202, "3101", "2101", "CODIGOTABCTB: Código Tabela Contábil inválido!", ""},
      // Location (level 1): 202 requires both, the credit first.
      {"TnRuvDMTabCtbLocalCtb", 202, "", "", "CONTACRED: Conta Contábil a Crédito Inválida!", ""},
      {"TnRuvDMTabCtbLocalCtb", 202, "3101", "2101", "", "3101/2101"},
      // Contract (any level): a credit-only table clears the debit.
      {"TnRuvDMTabCtbFunc", 203, "3101", "", "CONTACRED: Conta Contábil a Crédito Inválida!", ""},
      {"TnRuvDMTabCtbFunc", 203, "3101", "2101", "", "/2101"},
      // Third parties: both sides of 202, whatever their level.
      {"TnRuvDMTabCtbTerc", 202, "3101", "2101", "", "3101/2101"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.tabela) + " " + c.debito + "/" + c.credito);
    // Holds the key column a class needs beyond table and group. The company class has none, so
    // its list stays empty.
    TnParesCampo dono;
    const std::string classe = c.classe;
    if (classe == "TnRuvDMTabCtbLocalCtb") dono = {{"CODIGOLOCALCTB", "0"}};
    if (classe == "TnRuvDMTabCtbFunc") dono = {{"CODIGOFUNCCONTR", "1"}};
    if (classe == "TnRuvDMTabCtbTerc") dono = {{"CODIGOTERC", "1"}};
    // Emptied before each case, so a row saved by an earlier one can't cause the error seen.
    // TABCTBEMP is left alone; just one of its cases saves a row.
    Esvaziar({"TABCTBLOCALCTB", "TABCTBFUNC", "TABCTBTERC"});
    const Resultado r = Gravar(c.classe, dono, c.tabela, c.debito, c.credito);
    EXPECT_EQ(r.erro, c.erro);
    // After a refusal contas is empty and says nothing, so it is compared for saved rows only.
    if (r.erro.empty()) {
      EXPECT_EQ(r.contas, c.contas);
    }
  }
}

// The enabling functions say what the save check requires.
TEST_P(TabCtbTeste, FuncoesDeCampo) {
  // The arguments are the group and then the table code, as text.
  struct Caso {
    const char* funcao;
    std::vector<std::string> args;
    TnValor esperado;
  };
  // Table 201 has its debit at level 2 and its credit at level 1: the plain NVLLCTO functions,
  // which ask at level 2, give true for debit and false for credit, and the LOCALCTB ones, at
  // level 1, give the reverse. The TIPOLCTO functions ignore the level, so 203, credit only,
  // answers for its credit alone. CONTADEBCRED gives the posting type, 2 for 203 and 3 for 201, or
  // 0 when the table doesn't exist.
  const Caso casos[] = {
      {"VALIDARTABCTBNVLLCTODEB", {"0", "201"}, TnValor(true)},
      {"VALIDARTABCTBNVLLCTOCRED", {"0", "201"}, TnValor(false)},
      {"VALIDARTABCTBNVLLCTOCREDLOCALCTB", {"0", "201"}, TnValor(true)},
      {"VALIDARTABCTBNVLLCTODEBLOCALCTB", {"0", "201"}, TnValor(false)},
      {"VALIDARTABCTBTIPOLCTODEB", {"0", "203"}, TnValor(false)},
      {"VALIDARTABCTBTIPOLCTOCRED", {"0", "203"}, TnValor(true)},
      {"CONTADEBCRED", {"0", "203"}, TnValor(2)},
      {"CONTADEBCRED", {"0", "999"}, TnValor(0)},
      // Not a number: 0, the demo's group 0 with no table 0.
      {"CONTADEBCRED", {"x", "201"}, TnValor(3)},
      {"CONTADEBCRED", {"0", "abc"}, TnValor(0)},
  };
  // A row with no field values and no module state: the functions can draw on nothing but their
  // arguments and the host context, which gives them the connection. It keeps a reference, so the
  // context must outlive it.
  class Linha : public ITnLinhaExpressao {
   public:
    explicit Linha(TnContextoHost& c) : c_(c) {}
    TnValor ValorCampo(std::string_view) const override { return {}; }
    std::string EstadoModulo(std::string_view) const override { return {}; }
    TnContextoHost* ContextoHost() const override { return &c_; }

   private:
    TnContextoHost& c_;
  } linha(Contexto());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.funcao) + " " + c.args[0] + "," + c.args[1]);
    auto funcao = FieldExpressionFunctions().PegarFuncao(c.funcao);
    // ASSERT rather than EXPECT, since the next line dereferences the pointer; an unregistered
    // name ends the whole test here.
    ASSERT_NE(funcao, nullptr);
    EXPECT_EQ((*funcao)(c.args, linha), c.esperado);
  }
}

// The flags of the contract, other-company and third parties' forms follow
// the company's managerial apportionment; the company's always show.
TEST_P(TabCtbTeste, RateioGerencial) {
  // The outer loop changes the setting and the inner one opens each form under it, so both values
  // are seen by all four classes.
  for (const char* valor : {"0", "1"}) {
    // Set before the forms are opened, because they read it while being configured.
    Contexto().SetarValorExternalVar("gRateioGerencial", valor);
    for (const char* classe : {"TnRuvDMTabCtbFunc", "TnRuvDMTabCtbOutraEmp", "TnRuvDMTabCtbTerc", "TnRuvDMTabCtbEmp"}) {
      SCOPED_TRACE(std::string(classe) + " " + valor);
      auto& dm = Abrir(classe);
      // The company form is expected to show the flags even at "0", as it doesn't call
      // MostrarRateioSeGerencial.
      const bool esperado = std::string(valor) == "1" || std::string(classe) == "TnRuvDMTabCtbEmp";
      EXPECT_EQ(dm.EstadoCampo("RATEIOGERENCIALDEB").visible, esperado);
      EXPECT_EQ(dm.EstadoCampo("RATEIOGERENCIALCRE").visible, esperado);
      // Without this the second round could meet an instance configured under the earlier value.
      DestruirDMDefinitivo(classe);
    }
  }
}

// Compares the facts as the opened modules report them: class, menu path, caption, order, right, a
// number and, for the editable ones, the key columns.
TEST_P(TabCtbTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  auto& dm = ConferirFatos({"TnRuvDMTabCtbEmp", "10 Configurações\\105 Contas Contábeis\\010 Empresas",
                            "Tabelas Contábeis por Empresa", 10, D::Proprio, 1,
                            "CODIGOEMPRESA;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL"});
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  ConferirFatos({"TnRuvDMTabCtbCompensacao", "10 Configurações\\105 Contas Contábeis", "Compensação INSS", 50,
                 D::Proprio, 1, "CODIGOEMPRESA;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL;TIPOLCTO"});
  auto& twin = ConferirFatos({"TnRuvDCTabCtbCompensacao", "10 Configurações\\99 Contas Contábeis\\000 Consulta",
                              "Compensação INSS", 40, D::NaoControlado, 2});
  // The lookup's replaced list has three kinds; the editable module's must still have four, which
  // shows the replacement doesn't leak into it.
  EXPECT_EQ(twin.GetDefinicao("TIPOLCTO").NomesValores().Itens().size(), 3u);
  EXPECT_EQ(Abrir("TnRuvDMTabCtbCompensacao").GetDefinicao("TIPOLCTO").NomesValores().Itens().size(), 4u);
  ConferirFatos({"TnRuvDCTabCtbOutraEmp", "01 Cadastros\\00 Consultas\\10 Configurações\\99 Contas Contábeis",
                 "Contas Contábeis por Outra Emp.", 50, D::NaoControlado, 2});
  // The demo company's accounts of table 102.
  EXPECT_EQ(Linhas("SELECT CODIGOTABCTB, CONTADEB FROM TABCTBEMP WHERE CODIGOEMPRESA = 1"), "102,3101;");
}

// TEST_P bodies run only for an instantiated suite; this line instantiates it for the two engines,
// so each test above runs once on each.
TAVIREL_NOS_DOIS_MOTORES(TabCtbTeste);

}  // namespace
}  // namespace nRuvDMTabCtb_U_test
}  // namespace corvane
