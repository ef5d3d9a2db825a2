/*
 * Exercises the accounting table modules against the demo database: class facts, level checks,
 * automatic values, replication to groups, deletion and the assignment of tables to pay items.
 * Cases drive the modules as a user would, by typing fields and saving, then compare either the
 * error text or the rows read back by SQL. In these comparisons an empty error text means the
 * operation went through. Expected rows depend on the demo's tables 101 and 102 and its groups 0
 * and 1.
 */
#include "nRuvDMTabelaContabil_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMEventoTabelaContabil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTabelaContabil_U_test {

using namespace fw;
namespace {

class TabelaContabilTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be tested here
    // before the demo company is selected.
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // Gives the code's rows as one string, fields split by commas and each row closed by a
  // semicolon, as in "0,Férias,1;1,Férias,1;". A code without rows gives an empty string.
  std::string Tabelas(int codigo) {
    return Linhas("SELECT CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO FROM TABELACONTABIL WHERE CODIGOTABCTB = " +
                  std::to_string(codigo) + " ORDER BY CODIGOGRUPOTABELACONTABIL");
  }
  // Fields are typed in the order of the list, and the append, the typing and the save all sit
  // inside Erro, so a refusal at any of these steps is what comes back.
  std::string NovaTabela(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
  std::string Excluir(TnDMClientDataSet& dm, int codigo, int grupo) {
    auto& ds = dm.nClientDataSet();
    // The text differs from the empty string of a successful delete, so a missing row cannot pass
    // for one.
    if (!ds.Locate("CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL", {TnValor(codigo), TnValor(grupo)})) return "not found";
    // Both calls are wrapped because a refusal can come from either: the web host's group check
    // acts on Delete, the usage check when the change is saved.
    return Erro(dm, [&] {
      ds.Delete();
      dm.Gravar();
    });
  }
};

TEST_P(TabelaContabilTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  ConferirFatos({"TnRuvDMGrupoTabelaContabil", "01 Cadastros\\090 Contábeis", "Grupo Tabela Contábil", 10, D::Proprio,
                 1, "CODIGOGRUPOTABELACONTABIL"});
  ConferirFatos({"TnRuvDMTabelaContabil", "01 Cadastros\\090 Contábeis", "Tabela Contábil", 20, D::Proprio, 1,
                 "CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL"});
  // The grid has the same caption order and key as the main module would suggest, but its right is
  // borrowed rather than its own.
  ConferirFatos({"TnruvDMTabelaContabilGrid", "01 Cadastros\\090 Contábeis", "Tabela Contábil Grid", 20,
                 D::EmprestadoDe, 1, "CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL"});
  ConferirFatos({"TnRuvDCTabelaContabilEmpresa", "01 Cadastros\\00 Consultas\\090 Contábeis",
                 "Tabela Contábil da Empresa", 20, D::NaoControlado, 2});
  ConferirFatos({"TnRuvDCTabelaContabilLocal", "01 Cadastros\\00 Consultas\\090 Contábeis", "Local Tabela Contábil", 20,
                 D::NaoControlado, 2});
  ConferirFatos({"TnRuvDMEventoTabelaContabil", "01 Cadastros\\030 Eventos", "Tabela Contábil do Evento", 0,
                 D::EmprestadoDe, 1, "CODIGOEVENTO;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL"});
  ConferirFatos({"TnRuvDCEventoTabelaContabil", "01 Cadastros\\00 Consultas\\030 Eventos",
                 "Evento/Seleção da Tabela Contábil", 0, D::NaoControlado, 2});
  ConferirFatos({"TnRuvDMServicoTercCtb", "01 Cadastros\\150 Terceiros", "Serviço Terceiro Contábil", 0, D::Proprio, 1,
                 "CODIGOSERVICO;CODIGOGRUPOTABELACONTABIL"});
  ConferirFatos({"TnRuvDCServicoTercCtb", "01 Cadastros\\150 Terceiros\\000 Consulta", "Serviço Terceiro Contábil", 0,
                 D::Proprio, 2});
  // The lookups list the levels without "Nenhum".
  auto& consulta = Abrir("TnRuvDCTabelaContabilLocal");
  // Read through the Local class, which has no code of its own, so this also shows that the level
  // names are inherited from the base lookup.
  EXPECT_EQ(consulta.GetDefinicao("NIVELLCTODEBITO").NomesValores().Escrever(" | "), "Local Contábil=1 | Total=2");
}

// The save checks of the main module and of its grid of other groups.
TEST_P(TabelaContabilTeste, NiveisDeLancamento) {
  struct Caso {
    const char* classe;
    const char* tipo;
    const char* debito;
    const char* credito;
    const char* erro;
  };
  // Type 3 with levels 0 and 0 expects the credit message because credit is checked first. Type 1
  // with levels 1 and 1 appears twice: the main module accepts it, while the grid refuses a credit
  // level on a debit type.
  const Caso casos[] = {
      {"TnRuvDMTabelaContabil", "3", "1", "2", ""},
      {"TnRuvDMTabelaContabil", "3", "0", "0", kMsgNivelCreditoInvalido},
      {"TnRuvDMTabelaContabil", "3", "0", "1", kMsgNivelDebitoInvalido},
      {"TnRuvDMTabelaContabil", "2", "0", "0", kMsgNivelCreditoInvalido},
      {"TnRuvDMTabelaContabil", "1", "1", "1", ""},
      {"TnruvDMTabelaContabilGrid", "1", "1", "1", kMsgCreditoEmTipoDebito},
      {"TnruvDMTabelaContabilGrid", "2", "2", "1", kMsgDebitoEmTipoCredito},
      {"TnruvDMTabelaContabilGrid", "2", "0", "1", ""},
      {"TnruvDMTabelaContabilGrid", "1", "0", "0", kMsgNivelDebitoInvalido},
  };
  // Incremented before each use, so the five cases of the main module type codes 501 to 505 and
  // none collides with a row saved by an earlier case.
  int codigo = 500;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.tipo + c.debito + c.credito);
    auto& dm = Abrir(c.classe);
    const bool grade = std::string(c.classe) == "TnruvDMTabelaContabilGrid";
    // The levels as stored: a side the type does not post is not typed,
    // but may hold what was typed before the type changed.
    EXPECT_EQ(Erro(dm, [&] {
                auto& ds = dm.nClientDataSet();
                // The grid's rows come from the replication: its cases edit
                // group 1's row of table 101.
                if (grade) {
                  ASSERT_TRUE(ds.Locate("CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL", {TnValor(101), TnValor(1)}));
                  ds.Edit();
                  DigitarCampo(dm, "TIPOLCTO", c.tipo);
                } else {
                  ds.Append();
                  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOTABCTB", std::to_string(++codigo)},
                                                                 {"DESCRTABCTB", "Caso"},
                                                                 {"FORMACTB", "1"},
                                                                 {"TIPOLCTO", c.tipo}})
                    DigitarCampo(dm, campo, texto);
                }
                // Assigned directly and after the type, so that anything typing the type does to
                // the levels is overwritten and the save sees exactly the case's values.
                ds.FieldByName("NIVELLCTODEBITO").DefinirValor(TnValor(std::stoi(c.debito)));
                ds.FieldByName("NIVELLCTOCREDITO").DefinirValor(TnValor(std::stoi(c.credito)));
                dm.Gravar();
              }),
              c.erro);
  }
}

// A new row of the main module is group 0, its empty levels 0, and a
// complement loses a trailing bar only.
TEST_P(TabelaContabilTeste, ValoresAutomaticos) {
  // Opened by its concrete type because DescricaoHistorico is not a member of the base module.
  auto& dm = Abrir<TnRuvDMTabelaContabil>("TnRuvDMTabelaContabil");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  // Nothing has been typed yet: these zeros come from the automatic values applied on Append.
  EXPECT_EQ(ds.FieldByName("CODIGOGRUPOTABELACONTABIL").ComoInteger(), 0);
  EXPECT_EQ(ds.FieldByName("NIVELLCTODEBITO").ComoInteger(), 0);
  EXPECT_EQ(ds.FieldByName("NIVELLCTOCREDITO").ComoInteger(), 0);
  // "Mês||" is the case that guards against trimming twice: only the last bar may go, although the
  // trim itself changes the field again.
  const std::pair<const char*, const char*> complementos[] = {
      {"Folha|", "Folha"}, {"Folha|Mês", "Folha|Mês"}, {"Mês||", "Mês|"}, {"Mês", "Mês"}};
  for (const auto& [digitado, fica] : complementos) {
    DigitarCampo(dm, "COMPLHIST", digitado);
    EXPECT_EQ(ds.FieldByName("COMPLHIST").ComoString(), fica) << digitado;
  }
  // The complement's aid offers the chosen history's description.
  DigitarCampo(dm, "COMPLHIST", "");
  // No history has been chosen on the new row, so there is no description to offer.
  EXPECT_EQ(dm.DescricaoHistorico(), "");
  DigitarCampo(dm, "CODIGOHIST", "1");
  EXPECT_EQ(dm.DescricaoHistorico(), "Vlr. ref. folha de pagamento");
  // The complement was cleared beforehand, so after the insertion it must equal the description
  // exactly.
  InserirItemMenu(dm, "Historico", "DescrHistCtb", 0, 0);
  EXPECT_EQ(ds.FieldByName("COMPLHIST").ComoString(), "Vlr. ref. folha de pagamento");
  // Discards the appended row, which was never saved.
  dm.Cancelar();
}

// A new code is repeated in every other group, and the open grid shows it.
TEST_P(TabelaContabilTeste, NovaTabelaReplicadaNosGrupos) {
  auto& dm = Abrir("TnRuvDMTabelaContabil");
  // Opened before the save, so the Locate at the end succeeds only if the insert made the open
  // grid read its rows again.
  auto& grade = Abrir("TnruvDMTabelaContabilGrid");
  // The credit level is not typed: it stays 0, which type 1 accepts because it posts no credit.
  EXPECT_EQ(NovaTabela(dm, {{"CODIGOTABCTB", "300"},
                            {"DESCRTABCTB", "Férias"},
                            {"FORMACTB", "2"},
                            {"TIPOLCTO", "1"},
                            {"NIVELLCTODEBITO", "1"}}),
            "");
  // One row was typed, for group 0; group 1's comes from the replication with the same description
  // and type.
  EXPECT_EQ(Tabelas(300), "0,Férias,1;1,Férias,1;");
  EXPECT_TRUE(grade.nClientDataSet().Locate("CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL", {TnValor(300), TnValor(1)}));
}

// A new group takes group 0's tables and the pay items' group-0 tables;
// the open grid and assignment modules read their rows again.
TEST_P(TabelaContabilTeste, NovoGrupoReplicaTabelasEEventos) {
  // Gives pay item 10 a table in group 0 only. The result for group 3 should then hold this pair
  // next to the demo's own, item 1 with table 101.
  Semear("EVENTOTABELACONTABIL", {{"CODIGOEVENTO", TnValor(10)}, {"CODIGOTABCTB", TnValor(102)},
                                  {"CODIGOGRUPOTABELACONTABIL", TnValor(0)}});
  // Both modules are open before the group is created, so finding group 3's rows in them later
  // proves they were refreshed.
  auto& grade = Abrir("TnruvDMTabelaContabilGrid");
  auto& eventos = Abrir("TnRuvDMEventoTabelaContabil");
  auto& grupos = Abrir("TnRuvDMGrupoTabelaContabil");
  EXPECT_EQ(Erro(grupos, [&] { Digitar(grupos, {{"CODIGOGRUPOTABELACONTABIL", "3"}, {"DESCRICAO", "Grupo 3"}}); grupos.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOTABCTB, DESCRTABCTB FROM TABELACONTABIL WHERE CODIGOGRUPOTABELACONTABIL = 3 "
                   "ORDER BY CODIGOTABCTB"),
            "101,Salários por funcionário;102,Encargos no total;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOTABCTB FROM EVENTOTABELACONTABIL WHERE CODIGOGRUPOTABELACONTABIL = 3 "
                   "ORDER BY CODIGOEVENTO"),
            "1,101;10,102;");
  EXPECT_TRUE(grade.nClientDataSet().Locate("CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL", {TnValor(102), TnValor(3)}));
  EXPECT_TRUE(eventos.nClientDataSet().Locate("CODIGOEVENTO;CODIGOGRUPOTABELACONTABIL", {TnValor(10), TnValor(3)}));
  // A group has one digit.
  EXPECT_EQ(Erro(grupos, [&] { Digitar(grupos, {{"CODIGOGRUPOTABELACONTABIL", "10"}, {"DESCRICAO", "Dez"}}); }),
            "CODIGOGRUPOTABELACONTABIL: Somente é permitido uma valor com 1 dígito");
}

// A table a pay item uses stays, naming the group of the first use.
TEST_P(TabelaContabilTeste, ExclusaoDeTabelaEmUso) {
  auto& dm = Abrir("TnRuvDMTabelaContabil");
  // Table 101 is used by pay item 1 in group 0, hence the "0" that closes the message.
  EXPECT_EQ(Excluir(dm, 101, 0), std::string(kMsgTabelaContabilEmUso) + "0");
  EXPECT_EQ(Tabelas(101), "0,Salários por funcionário,3;1,Salários por funcionário,3;");
  // Table 102 has no use, and outside the web host a row of group 1 may be deleted alone; group
  // 0's row remains.
  EXPECT_EQ(Excluir(dm, 102, 1), "");
  EXPECT_EQ(Tabelas(102), "0,Encargos no total,1;");
}

// In the web host a row of another group is not deleted on its own; the
// default group's row takes the others with it, and a refused delete keeps
// them all.
TEST_P(TabelaContabilTeste, ExclusaoNaNuvem) {
  // Turns on the web host mode that EhCloud reports to the module's delete hooks.
  ModosHost(Contexto()).cloud = true;
  auto& dm = Abrir("TnRuvDMTabelaContabil");
  auto& roteiro = Responder({"OK"});
  // The same delete that succeeds outside the web host ends here as cancelled, because the module
  // aborts after its message.
  EXPECT_EQ(Excluir(dm, 102, 1), kCancelado);
  // An ASSERT, since the next line reads the first question and needs it to exist.
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgRegistroNaoEncontrado);
  EXPECT_EQ(Tabelas(102), "0,Encargos no total,1;1,Encargos no total,1;");
  // The usage check throws before the other groups' rows are removed, so both rows of 101 must
  // still be there.
  EXPECT_EQ(Excluir(dm, 101, 0), std::string(kMsgTabelaContabilEmUso) + "0");
  EXPECT_EQ(Tabelas(101), "0,Salários por funcionário,3;1,Salários por funcionário,3;");
  // Only group 0's row is deleted by hand; group 1's must disappear with it, leaving no row of
  // 102.
  EXPECT_EQ(Excluir(dm, 102, 0), "");
  EXPECT_EQ(Tabelas(102), "");
  ModosHost(Contexto()).cloud = false;
}

// One table per pay item and group, and group 0's first.
TEST_P(TabelaContabilTeste, TabelaDoEvento) {
  struct Caso {
    const char* evento;
    const char* tabela;
    const char* grupo;
    const char* erro;
  };
  // The order matters. The second and fourth cases type the same values: the first attempt fails
  // because item 10 has no table in group 0, and the third case saves one, which lets the last
  // succeed.
  const Caso casos[] = {
      {"1", "102", "0", "CODIGOTABCTB: Não é permitido selecionar duas ou mais Tabelas para o mesmo Grupo."},
      {"10", "102", "1", "CODIGOTABCTB: È necessário Informar a Tabela Contábil do Grupo da Tabela Padrão."},
      {"10", "102", "0", ""},
      {"10", "102", "1", ""},
  };
  auto& dm = Abrir("TnRuvDMEventoTabelaContabil");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + "/" + c.grupo);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOEVENTO", c.evento}, {"CODIGOTABCTB", c.tabela},
                             {"CODIGOGRUPOTABELACONTABIL", c.grupo}});
                dm.Gravar();
              }),
              c.erro);
  }
}

// The posting screens add their action whatever modules run.
TEST_P(TabelaContabilTeste, LancamentosContabeis) {
  for (const char* classe : {"TnRuvDMLctoCtb", "TnRuvDMLctoGer", "TnRuvDMListaErro"}) {
    SCOPED_TRACE(classe);
    const TnMetaClasse* meta = nFindClass(classe);
    ASSERT_NE(meta, nullptr);
    // Starts empty, so the action found below can only have been added by the class's own
    // GerarPrincAction.
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {});
    TnAction* acao = lista.FindAction(std::string("act") + classe);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Caption(), "Lançamentos Contábeis");
    EXPECT_EQ(acao->Categoria(), "02 Movimentos");
    EXPECT_FALSE(acao->ControlaDireito());
  }
}

// The TEST_P cases above run only once the suite is instantiated with parameters, so this line has
// to stay for any of them to execute.
TAVIREL_NOS_DOIS_MOTORES(TabelaContabilTeste);

}  // namespace
}  // namespace nRuvDMTabelaContabil_U_test
}  // namespace corvane
