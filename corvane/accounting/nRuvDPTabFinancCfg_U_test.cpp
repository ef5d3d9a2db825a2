/*
 * Drives the screen that ties each financial table of a company, per accounting location, to an
 * origin and a destination account, and checks what it leaves in TABFINANCFG. A test opens the
 * screen with a location, calls Processar to fill the grid, types accounts into one row and saves,
 * then compares the error text, the grid and the stored rows as flat strings. Accounts are typed
 * and shown as plan codes but stored as plan ids: 2101 is 9101 and 4101 is 9102. The last test
 * also fetches the plan from a local REST server before it saves.
 */
#include "nRuvDPTabFinancCfg_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "business/nRuvReqAPIPlanoFinanceiroJX_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPTabFinancCfg_U_test {

using namespace fw;
using fw::teste::TnPedidoRecebidoTeste;
using fw::teste::TnRespostaTeste;
namespace {

// The demo company's tables 10, 20 and 2000 and two more; its chart has
// 2101 and 4101 (analytic, active), 4100 (synthetic) and 4199 (inactive).
class TabFinancCfgTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so without this test the seeding
    // below would still run.
    if (IsSkipped()) return;
    for (int t : {30, 40})
      Semear("TABELAFINANCEIRA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOTABFINANC", TnValor(t)},
                                  {"DESCTABELAFINANCEIRA", TnValor("Tabela " + std::to_string(t))}});
    // The only configuration added here, for location 2. The demo data brings another, location 0
    // with table 10, which is why the expected texts start with "0,10,".
    Semear("TABFINANCFG", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOLOCALCTB", TnValor(2)},
                           {"CODIGOTABFINANC", TnValor(20)}, {"IDPLANOCONTAJXORIGEM", TnValor(9101)},
                           {"IDPLANOCONTAJXDESTINO", TnValor(9102)}, {"HISTORICO", TnValor("5")}});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // Sets the location but does not load the grid: the caller runs Processar, so a test can also
  // check a refused location.
  TnRuvDPTabFinancCfg& Tela(const char* local) {
    auto& p = Abrir<TnRuvDPTabFinancCfg>("TnRuvDPTabFinancCfg");
    p.SetControlValues("pCodigoLocalCtb", local);
    return p;
  }
  // One row reads "2,20,2101,4101,5;" and null fields leave their place empty, as in "3,10,,,;".
  // The walk ends past the last row, so code that edits afterwards must locate its row again.
  static std::string LinhasGrade(TnRuvDPTabFinancCfg& p) {
    std::string r;
    auto& g = p.Grade();
    for (g.First(); !g.Eof(); g.Next())
      r += g.FieldByName("CODIGOLOCALCTB").ComoString() + "," + g.FieldByName("CODIGOTABFINANC").ComoString() + "," +
           g.FieldByName("CONTAORIGEM").ComoString() + "," + g.FieldByName("CONTADESTINO").ComoString() + "," +
           g.FieldByName("CODIGOHIST").ComoString() + ";";
    return r;
  }
  // Types the row's accounts and saves, answering "Sim" and "Ok".
  std::string Gravar(TnRuvDPTabFinancCfg& p, int tabela, const char* origem, const char* destino) {
    // The table code alone finds the row, since the grid holds one location at a time with one row
    // per table.
    auto& g = p.Grade();
    EXPECT_TRUE(g.Locate("CODIGOTABFINANC", {TnValor(tabela)}));
    g.Edit();
    // An empty text is written as null, which clears the account. Other texts go through stoll and
    // so must be numeric.
    for (const auto& [campo, texto] : {std::pair{"CONTAORIGEM", origem}, std::pair{"CONTADESTINO", destino}})
      g.FieldByName(campo).DefinirValor(*texto ? TnValor(std::stoll(texto)) : TnValor());
    g.Post();
    // The answers are queued before the action runs because its dialogs ask for them during the
    // call.
    Responder({"Sim", "Ok"});
    return Erro([&] { p.nActGravarCloudExecute(); });
  }
  // Ordered by location and table so that the text can be compared whole. A null HISTORICO shows
  // as nothing before the ";".
  std::string Configuracao() {
    return Linhas("SELECT CODIGOLOCALCTB, CODIGOTABFINANC, IDPLANOCONTAJXORIGEM, IDPLANOCONTAJXDESTINO, HISTORICO "
                  "FROM TABFINANCFG WHERE CODIGOEMPRESA = 1 ORDER BY 1, 2");
  }
};

// Location 0 is refused on the screen even though a stored configuration uses it. For 2 and 3 each
// of the five tables gets a row, configured or not, and the accounts stored under location 0 for
// table 10 do not show in either.
TEST_P(TabFinancCfgTeste, CadaTabelaDaEmpresaParaQualquerLocal) {
  auto& p = Tela("0");
  EXPECT_EQ(Erro([&] { p.Processar(); }), "Selecione um Local Contábil válido!");
  for (const char* local : {"2", "3"}) {
    auto& t = Tela(local);
    ASSERT_EQ(Erro([&] { t.Processar(); }), "");
    const std::string l(local);
    EXPECT_EQ(LinhasGrade(t), l + ",10,,,;" + l + ",20," + (l == "2" ? "2101,4101,5;" : ",,;") + l + ",30,,,;" + l +
                                  ",40,,,;" + l + ",2000,,,;");
  }
}

// A refused save must leave the stored rows as they were, and an accepted one writes ids, not
// codes.
TEST_P(TabFinancCfgTeste, ContasConferidasNoPlanoSincronizado) {
  auto& p = Tela("3");
  ASSERT_EQ(Erro([&] { p.Processar(); }), "");
  struct Caso {
    const char* origem;
    const char* destino;
    std::string erro;
  };
  // The second and third cases pair the bad account with a good one on the other side, so the
  // field named in the error shows which side was refused.
  const std::vector<Caso> casos = {
      {"7777", "", "CONTAORIGEM: A Conta \"7777\" não foi encontrada no plano sincronizado."},
      {"2101", "4100", "CONTADESTINO: Selecione apenas contas ANALÍTICAS."},
      {"4199", "4101", "CONTAORIGEM: Esta conta está INATIVA."},
  };
  const std::string antes = Configuracao();
  // Each round may reuse row 30, because Gravar overwrites both accounts and nothing refused
  // before carries over.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    EXPECT_EQ(Gravar(p, 30, c.origem, c.destino), c.erro);
    EXPECT_EQ(Configuracao(), antes);
  }
  // Only a destination: the origin is written as 0.
  EXPECT_EQ(Gravar(p, 30, "", "4101"), "");
  EXPECT_EQ(Configuracao(), "0,10,9101,9102,1;2,20,9101,9102,5;3,30,0,9102,;");
  // Both cleared: the row's configuration goes.
  EXPECT_EQ(Gravar(p, 30, "", ""), "");
  EXPECT_EQ(Configuracao(), "0,10,9101,9102,1;2,20,9101,9102,5;");
}

// The rows keep the location they were loaded with.
TEST_P(TabFinancCfgTeste, LinhasGuardamOLocalCarregado) {
  auto& p = Tela("3");
  ASSERT_EQ(Erro([&] { p.Processar(); }), "");
  // Changing the location after the load must not move the edits: the save still writes location
  // 3. The grid then shows location 4, so it is loaded again with the new value after saving.
  p.SetControlValues("pCodigoLocalCtb", "4");
  EXPECT_EQ(Gravar(p, 40, "2101", "4101"), "");
  EXPECT_EQ(Configuracao(), "0,10,9101,9102,1;2,20,9101,9102,5;3,40,9101,9102,;");
  EXPECT_EQ(LinhasGrade(p).substr(0, 8), "4,10,,,;");
}

// An account JX has but the copy lacks passes after "Carregar Dados do JX".
TEST_P(TabFinancCfgTeste, ContaNovaDepoisDaSincronizacao) {
  teste::TnAmbienteRestTeste a("cfg");
  const std::string ca = a.pasta + "/ca.pem";
  // The stream is a temporary, so the certificate is flushed and closed at the end of this
  // statement, before anything reads the file.
  std::ofstream(ca) << a.servidor.CertificadoPEM();
  a.variaveis.Definir(kConfigApiJXCA, ca);
  // A path with "Autenticar" gets a token, and other requests get a single page holding one
  // account, code 5100 with id 9200.
  a.servidor.Responder([](const TnPedidoRecebidoTeste& r) -> TnRespostaTeste {
    if (r.caminho.find("Autenticar") != std::string::npos) return {200, R"({"Dados":"tk"})", "application/json"};
    return {200,
            R"({"Sucesso":true,"TotalPaginas":1,"Dados":{"PlanosFinanceiros":[{"PlanoFinanceiro":[)"
            R"({"Id":9200,"Codigo":"5100","Classificacao":"5.1","Descricao":"Nova","Tipo":0,"NaturezaSaldo":1,"Ativo":true}]}]}})",
            "application/json"};
  });
  // The key is stored encrypted under the context of company 1, the same company whose row is
  // updated.
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET APIURLJX = :U, APIKEYJX = :K WHERE CODIGOEMPRESA = 1",
                    {{"U", TnValor(a.servidor.Endereco(""))},
                     {"K", TnValor(bookkeeping::TnCofreLocal::Cifrar("k", ContextoChaveJXEmpresa(1)))}});
  auto& p = Tela("3");
  ASSERT_EQ(Erro([&] { p.Processar(); }), "");
  // The same save is tried before and after the load, which shows that the check reads the local
  // copy and not the server.
  EXPECT_EQ(Gravar(p, 30, "5100", ""), "CONTAORIGEM: A Conta \"5100\" não foi encontrada no plano sincronizado.");
  Responder({"Ok"});
  EXPECT_EQ(Erro([&] { p.nActCarregarJXExecute(); }), "");
  EXPECT_EQ(Gravar(p, 30, "5100", ""), "");
  EXPECT_EQ(Linhas("SELECT IDPLANOCONTAJXORIGEM FROM TABFINANCFG WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 3"),
            "9200;");
}

// The TEST_P bodies above run only through this instantiation.
TAVIREL_NOS_DOIS_MOTORES(TabFinancCfgTeste);

}  // namespace
}  // namespace nRuvDPTabFinancCfg_U_test
}  // namespace corvane
