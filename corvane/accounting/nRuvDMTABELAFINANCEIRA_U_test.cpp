/*
 * Exercises the financial table module and its two item modules through the framework's test
 * harness, against the demo company's data. The fixture selects that company first, and its helper
 * turns an attempt to add an item into the error text it gave, empty for a row that was saved.
 * Several tests follow the messages with an SQL read, so a row written in spite of its refusal
 * would show. Rows of a second company are seeded where the uniqueness of an item has to stop at
 * the company.
 */
#include "nRuvDMTABELAFINANCEIRA_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMTABELAFINANCEIRAEVENTO_U.h"
#include "nRuvDMTABELAFINANCEIRASERVICOTERC_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTABELAFINANCEIRA_U_test {

using namespace fw;
namespace {

// Compared whole, accents and full stop included, so a change of wording in the module has to be
// made here too.
constexpr const char* kEditada =
    "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e não pode ser editada.";
constexpr const char* kExcluida =
    "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e não pode ser excluída.";

class TabelaFinanceiraTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this test the
    // selection would still run for a skipped case.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // A new item row of the demo company's table, typed as a person does.
  std::string NovoItem(const char* classe, int tabela, const TnParesCampo& campos) {
    auto& dm = Abrir(classe);
    return Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Append();
      // Company and table are set straight on the fields; the rest goes through DigitarCampo in
      // the order given, so the item code comes before its sign.
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(fw::teste::kEmpresaDemo));
      ds.FieldByName("CODIGOTABFINANC").DefinirValor(TnValor(tabela));
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
};

TEST_P(TabelaFinanceiraTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  auto& dm = ConferirFatos({"TnRuvDMTABELAFINANCEIRA", "10 Configurações\\95 Integração Tavirel Negócio",
                            "Cadastro Tabela Financeira", 10, D::Proprio, 1, "CODIGOEMPRESA;CODIGOTABFINANC"});
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  auto& consulta = Abrir("TnRuvDCTABELAFINANCEIRACONSULTA");
  EXPECT_EQ(consulta.PegarVerificaSelecao(), "");
  EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
  EXPECT_EQ(Abrir("TnRuvDMTABELAFINANCEIRAEVENTO").ChavePrimaria(), "CODIGOEMPRESA;CODIGOTABFINANC;CODIGOEVENTO");
  EXPECT_EQ(Abrir("TnRuvDMTABELAFINANCEIRASERVICOTERC").ChavePrimaria(),
            "CODIGOEMPRESA;CODIGOTABFINANC;CODIGOSERVICO");
  EXPECT_EQ(Abrir("TnRuvDMPLANOCONTASJX").ChavePrimaria(), "CODIGOEMPRESA;IDPLANOCONTAJX");
  EXPECT_EQ(Abrir("TnRuvDMTABFINANCFG").ChavePrimaria(), "CODIGOEMPRESA;CODIGOLOCALCTB;CODIGOTABFINANC");
  EXPECT_EQ(Abrir("TnRuvDMJXPLANOFINANCEIROAPI").ChavePrimaria(), "CODIGOEMPRESA;CODIGOTABFINANC");
  // The chart's lookup lists the accounts by their code.
  auto& plano = Abrir("TnRuvDCPLANOCONTASJX").nClientDataSet();
  std::string contas;
  // The codes are joined in the order the lookup yields them, so the comparison below fails on a
  // wrong order as well as on a missing or extra account.
  for (plano.First(); !plano.Eof(); plano.Next()) contas += plano.FieldByName("CODIGOCONTA").ComoString() + ";";
  EXPECT_EQ(contas, "2101;4100;4101;4199;");
  // Copying to another company opens the duplication with the row's key.
  TnAction* duplicar = dm.ActionsDataSet().FindAction("actDuplicarOutraEmpresa");
  // ASSERT and not EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(duplicar, nullptr);
  EXPECT_EQ(duplicar->Caption(), "Duplicar para outra Empresa");
  EXPECT_EQ(duplicar->Categoria(), "Processos");
  EXPECT_EQ(duplicar->Hint(), "Copia a configuração atual para outra empresa");
}

// Table 2000 is the system's own: neither typed in nor deleted.
TEST_P(TabelaFinanceiraTeste, Tabela2000NaoSeEditaNemExclui) {
  auto& dm = Abrir("TnRuvDMTABELAFINANCEIRA");
  // The refusal depends on the number: the same two fields typed with 30 at the end of this test
  // give no error.
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOTABFINANC", "2000"}, {"DESCTABELAFINANCEIRA", "Outra"}}); }),
            kEditada);
  auto& ds = dm.nClientDataSet();
  // Delete acts on the current row, so the test stops here if table 2000 was not found.
  ASSERT_TRUE(ds.Locate("CODIGOTABFINANC", {TnValor(2000)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kExcluida);
  // Neither the typed description "Outra" nor the deletion may have touched the stored row.
  EXPECT_EQ(Linhas("SELECT DESCTABELAFINANCEIRA FROM TABELAFINANCEIRA WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOTABFINANC = 2000"),
            "INSS Parte Empresa;");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOTABFINANC", "30"}, {"DESCTABELAFINANCEIRA", "Benefícios"}}); }), "");
}

// One pay item or service, one financial table of the company; none by
// hand in table 2000.
TEST_P(TabelaFinanceiraTeste, ItemNumaSoTabelaDaEmpresa) {
  Semear("TABELAFINANCEIRA", {{"CODIGOEMPRESA", TnValor(20)}, {"CODIGOTABFINANC", TnValor(30)},
                              {"DESCTABELAFINANCEIRA", TnValor("Escola")}});
  // Company 20 has item 12 in its table 30. The second case below adds item 12 to table 10 of
  // company 1, which must work because the rule looks at one company at a time.
  Semear("TABELAFINANCEIRAEVENTO", {{"CODIGOEMPRESA", TnValor(20)}, {"CODIGOTABFINANC", TnValor(30)},
                                    {"CODIGOEVENTO", TnValor(12)}, {"SINALEVENTO", TnValor("1")}});
  const std::string evento =
      "CODIGOEVENTO: O Evento selecionado (10) já está vinculado a outra Tabela Financeira. Regra: Um mesmo Evento "
      "não pode pertencer a mais de uma classificação.";
  struct Caso {
    const char* classe;
    int tabela;
    TnParesCampo campos;
    std::string erro;
  };
  // The cases share one database, so their order matters. Service 13101 is refused in table 2000
  // and later accepted in table 10, which would fail as a duplicate if the refused attempt had
  // left a row.
  const Caso casos[] = {
      // pay item 10 is in table 20 of the demo company
      {"TnRuvDMTABELAFINANCEIRAEVENTO", 10, {{"CODIGOEVENTO", "10"}, {"SINALEVENTO", "1"}}, evento},
      // pay item 12 is in a table of another company only
      {"TnRuvDMTABELAFINANCEIRAEVENTO", 10, {{"CODIGOEVENTO", "12"}, {"SINALEVENTO", "0"}}, ""},
      {"TnRuvDMTABELAFINANCEIRAEVENTO", 2000, {{"CODIGOEVENTO", "13"}, {"SINALEVENTO", "1"}},
       "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e não aceita vínculo manual de Eventos."},
      {"TnRuvDMTABELAFINANCEIRASERVICOTERC", 2000, {{"CODIGOSERVICO", "13101"}, {"SINALEVENTO", "1"}},
       "A Tabela Financeira 2000 (INSS Parte Empresa) é padrão do sistema e não aceita vínculo manual de Serviços."},
      {"TnRuvDMTABELAFINANCEIRASERVICOTERC", 10, {{"CODIGOSERVICO", "13102"}, {"SINALEVENTO", "1"}},
       "CODIGOSERVICO: O Serviço selecionado (13102) já está vinculado a outra Tabela Financeira. Regra: Um mesmo "
       "Serviço não pode pertencer a mais de uma classificação."},
      {"TnRuvDMTABELAFINANCEIRASERVICOTERC", 10, {{"CODIGOSERVICO", "13101"}, {"SINALEVENTO", "0"}}, ""},
  };
  for (const Caso& c : casos) {
    // The first field is the item code, so a failure names the item, such as 13102.
    SCOPED_TRACE(c.campos[0].second);
    EXPECT_EQ(NovoItem(c.classe, c.tabela, c.campos), c.erro);
  }
  // The cases add one pay item row, 10,12,0. Item 10 was refused and stays in table 20 alone, and
  // item 13 is in no table.
  EXPECT_EQ(Linhas("SELECT CODIGOTABFINANC, CODIGOEVENTO, SINALEVENTO FROM TABELAFINANCEIRAEVENTO "
                   "WHERE CODIGOEMPRESA = 1 ORDER BY 1, 2"),
            "10,1,1;10,12,0;10,60,0;20,10,1;20,11,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOTABFINANC, CODIGOSERVICO FROM TABELAFINANCEIRASERVICOTERC "
                   "WHERE CODIGOEMPRESA = 1 ORDER BY 1, 2"),
            "10,13101;20,13102;");
}

// A saved row keeps its pay item; its sign may change.
TEST_P(TabelaFinanceiraTeste, SinalMudaEventoNao) {
  auto& dm = Abrir("TnRuvDMTABELAFINANCEIRAEVENTO");
  auto& ds = dm.nClientDataSet();
  // Both key parts are needed to land on row 20,10, whose sign is 1 before the change.
  ASSERT_TRUE(ds.Locate("CODIGOTABFINANC;CODIGOEVENTO", {TnValor(20), TnValor(10)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "SINALEVENTO", "0");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SINALEVENTO FROM TABELAFINANCEIRAEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOTABFINANC = 20 "
                   "AND CODIGOEVENTO = 10"),
            "0;");
  // A second edit of the same row, after the save. The error comes on typing the code, before any
  // Gravar, so Cancelar is what ends the edit.
  ds.Edit();
  EXPECT_NE(Erro(dm, [&] { DigitarCampo(dm, "CODIGOEVENTO", "12"); }), "");
  dm.Cancelar();
  // The zero needs fresh demo data: ItemNumaSoTabelaDaEmpresa adds item 12 to table 10 of this
  // company, so the tests must not see each other's rows.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TABELAFINANCEIRAEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = 12"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(TabelaFinanceiraTeste);

}  // namespace
}  // namespace nRuvDMTABELAFINANCEIRA_U_test
}  // namespace corvane
