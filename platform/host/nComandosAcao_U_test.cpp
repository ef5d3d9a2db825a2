/*
 * Drives the command line through Tavirel() and compares exit codes, printed text and stored rows,
 * mainly for `action` and also for `show`, `insert` and `update`. ComandoAcaoTest builds a
 * temporary Firebird database with four steps and registers a small module over them; the fixtures
 * derived from it register modules that change one behaviour, such as opening empty, leaving a row
 * in edit, opening a process or carrying form extras. GoogleTest builds a new fixture for each
 * test, so the step tests start from the same rows. The last tests use the payroll demo's database
 * instead.
 */
#include "nComandosAcao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "nInterlocutorTerminal_U.h"
#include "nRescisaoDemoHostTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host {
namespace nComandosAcao_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Puts the table in the dictionary, from which the fixture generates its CREATE TABLE. The key
// GRUPO, SEQ is what the command prints after an action and asks for when several rows match.
// ORDEM is outside the key, so two steps may share a value for a moment while Subir exchanges
// them.
const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/comandosacao.tbl", R"(
TABLE TSTACAOPASSO "Passos"
  GRUPO INTEGER NOT NULL "Grupo"
  SEQ INTEGER NOT NULL "Passo"
  ORDEM INTEGER NOT NULL "Ordem"
  BLOQUEADO CHAR(1) "Bloqueado"
  KEY GRUPO, SEQ
)");

// Steps that move up within their group, unless locked, and a reset that asks first.
class TstAcaoPasso : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTACAOPASSO"; }
  // Sorted by ORDEM and not by SEQ, so a step that moves up also changes place in what `show`
  // prints.
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTACAOPASSO T ORDER BY T.GRUPO, T.ORDEM"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // Created as "SubirPasso" but found as "actSubirPasso", as the FindAction below shows; the
    // tests name it both ways.
    fw::CriarToolButton(ActionsDataSet(), "SubirPasso", "Subir Passo",
                        {.shortCut = "Ctrl+Up", .onExecute = [this](fw::TnAction&) { Subir(); }});
    fw::CriarToolButton(ActionsDataSet(), "ZerarOrdem", "Zerar Ordem", {.onExecute = [this](fw::TnAction&) {
                          // Answers count from zero, so 1 is the second one, "Não". Abort leaves
                          // the handler there, before the UPDATE; the command then reports the
                          // cancellation and exits with kSaidaFalha.
                          if (fw::nMessageDlg("Zerar a ordem do passo?", fw::TnTipoDialogo::Confirmacao) == 1)
                            fw::Abort();
                          Gravar("UPDATE TSTACAOPASSO SET ORDEM = 0 WHERE GRUPO = :G AND SEQ = :S", Campo("SEQ"));
                        }});
  }
  // The state follows the current row: on step 3 of group 1, stored with BLOQUEADO '1', the button
  // is off and the command refuses it.
  void AtualizarAcoesModulo() override {
    const bool bloqueado = nClientDataSet().FieldByName("BLOQUEADO").ComoString() == "1";
    ActionsDataSet().FindAction("actSubirPasso")->SetEnabled(!bloqueado);
  }

 private:
  int Campo(const char* nome) { return nClientDataSet().FieldByName(nome).ComoInteger(); }
  // The group comes from the current row and the step from the caller, together the full key, so
  // one row is changed.
  void Gravar(const char* sql, int seq) {
    fw::ExecutarSQLDireto(sql, {{"G", Campo("GRUPO")}, {"S", seq}});
  }
  // Exchanges ORDEM with the step before it in the group; the first stays.
  void Subir() {
    // For step 2 of group 1, `ordem` is 2 and the neighbour holding 1 is step 1: step 1 receives
    // 2, then step 2 receives 1. A step whose ORDEM is 1 looks for 0, finds null and returns,
    // which the command still reports as success.
    const int ordem = Campo("ORDEM");
    const fw::TnValor anterior = fw::PegarValorCampo("TSTACAOPASSO", "SEQ", "GRUPO = :G AND ORDEM = :O",
                                                     {{"G", Campo("GRUPO")}, {"O", ordem - 1}});
    if (anterior.EhNulo()) return;
    // The neighbour is addressed by the SEQ read beforehand. After this update both steps hold the
    // same ORDEM, so ORDEM could no longer tell them apart.
    fw::ExecutarSQLDireto("UPDATE TSTACAOPASSO SET ORDEM = :O WHERE GRUPO = :G AND SEQ = :S",
                          {{"O", ordem}, {"G", Campo("GRUPO")}, {"S", anterior.ComoInteger()}});
    fw::ExecutarSQLDireto("UPDATE TSTACAOPASSO SET ORDEM = :O WHERE GRUPO = :G AND SEQ = :S",
                          {{"O", ordem - 1}, {"G", Campo("GRUPO")}, {"S", Campo("SEQ")}});
  }
};

class ComandoAcaoTest : public ::testing::Test, protected teste::TnHostEmTeste {
 protected:
  // Members are initialised before this body runs, so passo_ is ready when it is registered at the
  // end. The table has to exist before the rows go in.
  ComandoAcaoTest() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    banco_ = fw::teste::BancoFirebirdTemporario();
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    // The statement is generated from the dictionary, so a column added to the declaration above
    // reaches the test database with no change here.
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTACAOPASSO"), 0));
    // Group 1: steps 1, 2 and 3 in that order, the third locked; group 2: one step.
    for (const char* linha : {"1, 1, 1, '0'", "1, 2, 2, '0'", "1, 3, 3, '1'", "2, 1, 1, '0'"})
      conexao->Executar(std::string("INSERT INTO TSTACAOPASSO (GRUPO, SEQ, ORDEM, BLOQUEADO) VALUES (") + linha + ")");
    fw::nRegisterClass(passo_);
  }
  // The body runs before passo_ is destroyed, so the class leaves the registry while its metaclass
  // object still exists.
  ~ComandoAcaoTest() override {
    fw::nUnRegisterClass(passo_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  // "SEQ:ORDEM;" of group 1, by SEQ.
  std::string Ordens() {
    // Returns the CSV of `show`, header included, in the order of ORDEM. It runs another command,
    // which replaces the text in saida_, so output of an earlier command has to be checked before
    // calling this.
    EXPECT_EQ(Tavirel({"show", "TstAcaoPasso", "--where", "GRUPO = 1", "--format", "csv"}), kSaidaSucesso)
        << erros_.str();
    return saida_.str();
  }

  fw::TnMetaClasseDe<TstAcaoPasso> passo_{"TstAcaoPasso"};
};

// Only group 1 as first stored, since Ordens filters on it; the step of group 2 is not covered by
// this comparison.
constexpr const char* kInicio = "GRUPO;SEQ;ORDEM;BLOQUEADO\n1;1;1;0\n1;2;2;0\n1;3;3;1\n";

// Moving step 2 up gives it ORDEM 1 and step 1 ORDEM 2, so step 2 is listed first. In group 2 the
// single step is already at the top: nothing moves, yet the exit code is success.
TEST_F(ComandoAcaoTest, AcaoNoRegistroUnicoDaChave) {
  ASSERT_EQ(Tavirel({"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=1", "SEQ=2"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(), "Ação executada: Subir Passo (GRUPO=1;SEQ=2)\n");
  EXPECT_EQ(Ordens(), CSV("GRUPO;SEQ;ORDEM;BLOQUEADO\n1;2;1;0\n1;1;2;0\n1;3;3;1\n"));
  // Without "act", and by a field that names one row alone.
  ASSERT_EQ(Tavirel({"action", "TstAcaoPasso", "SubirPasso", "GRUPO=2"}), kSaidaSucesso) << erros_.str();
}

// Each case has to fail with its own exit code and message, and the table is compared once after
// all of them.
TEST_F(ComandoAcaoTest, RecusasNaoMudamNada) {
  struct Caso {
    std::vector<std::string> argumentos;
    // The exit code tells the kind of refusal: kSaidaFalha when the row, a value or an answer
    // stops the action, kSaidaArgumentos when the line names something wrong or incomplete, and
    // kSaidaPerguntaSemResposta when a question finds no answer.
    int codigo;
    std::string erro;
  };
  // Two cases are easy to misread. "GRUPO=1" with "grupo=2" is a repeated name because case is
  // ignored, and actDataSetDelete is unknown here because the command accepts just the module's
  // own buttons, the two listed in the message for actDescer.
  for (const Caso& c : std::vector<Caso>{
           {{"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=1", "SEQ=3"}, kSaidaFalha,
            "Ação desabilitada: Subir Passo\n"},
           {{"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=9", "SEQ=1"}, kSaidaFalha,
            "Registro não encontrado: GRUPO=9 SEQ=1"},
           {{"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=1"}, kSaidaFalha,
            "Mais de um registro tem GRUPO=1: informe a chave completa (GRUPO;SEQ)"},
           {{"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=x"}, kSaidaFalha, "Valor inválido para GRUPO"},
           {{"action", "TstAcaoPasso", "actDescer", "GRUPO=1", "SEQ=2"}, kSaidaArgumentos,
            "Ação desconhecida em TstAcaoPasso: actDescer (ações: actSubirPasso, actZerarOrdem)"},
           {{"action", "TstAcaoPasso", "actDataSetDelete", "GRUPO=1", "SEQ=2"}, kSaidaArgumentos,
            "Ação desconhecida"},
           {{"action", "TstAcaoPasso", "actSubirPasso", "CODIGO=1"}, kSaidaArgumentos, "Campo CODIGO não encontrado"},
           {{"action", "TstAcaoPasso", "actSubirPasso", "GRUPO=1", "grupo=2"}, kSaidaArgumentos,
            "informado mais de uma vez"},
           {{"action", "TstAcaoPasso", "actSubirPasso"}, kSaidaArgumentos, "Informe o registro (CAMPO=VALOR ...)"},
           {{"action", "TnNaoExiste", "actSubirPasso", "GRUPO=1"}, kSaidaArgumentos, "Classe não registrada"},
           {{"action", "TstAcaoPasso", "actZerarOrdem", "GRUPO=1", "SEQ=1", "--answer", "Não"}, kSaidaFalha,
            "Operação cancelada pela resposta à pergunta\n"},
           {{"action", "TstAcaoPasso", "actZerarOrdem", "GRUPO=1", "SEQ=1"}, kSaidaPerguntaSemResposta,
            "Zerar a ordem do passo?"},
       }) {
    // Shows the action and the last argument of the failing case. It reads index 2, so a case
    // needs at least three arguments.
    SCOPED_TRACE(c.argumentos[2] + " " + c.argumentos.back());
    EXPECT_EQ(Tavirel(c.argumentos), c.codigo);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
  EXPECT_EQ(Ordens(), CSV(kInicio));
  // The same line with "Sim" goes through, which shows that the answer alone stopped it above.
  // Step 1 falls to ORDEM 0 and stays first in the list.
  ASSERT_EQ(Tavirel({"action", "TstAcaoPasso", "actZerarOrdem", "GRUPO=1", "SEQ=1", "--answer", "Sim"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(Ordens(), CSV("GRUPO;SEQ;ORDEM;BLOQUEADO\n1;1;0;0\n1;2;2;0\n1;3;3;1\n"));
}

// A screen that opens empty and starts its row from a group the person
// picks, as a registration loads an existing record.
class TstAcaoNovoPasso : public TstAcaoPasso {
 public:
  // The condition is never true, so the query brings the columns but no rows. The dataset is then
  // empty, which is what lets ComandoAcao run a button with no row named.
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTACAOPASSO T WHERE 1 = 0"; }
  void DataModuleCreate() override {
    TstAcaoPasso::DataModuleCreate();
    fw::CriarToolButton(ActionsDataSet(), "Comecar", "Começar do Grupo", {.onExecute = [this](fw::TnAction&) {
                          // The choice is an index from zero: "Grupo 2" returns 1 and becomes
                          // GRUPO 2. A negative index means nothing was picked, and the handler
                          // leaves without starting a row.
                          const int grupo = fw::nEscolherDaLista("Grupo", {"Grupo 1", "Grupo 2"});
                          if (grupo < 0) return;
                          // The appended row is left unsaved, so the command prints it as a row in
                          // edit. The UPDATE after it goes straight to the table and leaves a
                          // stored mark by which the test can tell which group was picked.
                          nClientDataSet().Append();
                          nClientDataSet().FieldByName("GRUPO").DefinirValor(grupo + 1);
                          fw::ExecutarSQLDireto("UPDATE TSTACAOPASSO SET BLOQUEADO = '1' WHERE GRUPO = :G",
                                                {{"G", grupo + 1}});
                        }});
  }
  // Emptied because the inherited version reads BLOQUEADO from the current row, and this screen
  // opens without one.
  void AtualizarAcoesModulo() override {}
};

class ComandoAcaoSemRegistroTest : public ComandoAcaoTest {
 protected:
  // The base constructor has already registered TstAcaoPasso, so the tests can read the stored
  // steps through it while running the empty screen.
  ComandoAcaoSemRegistroTest() { fw::nRegisterClass(novo_); }
  ~ComandoAcaoSemRegistroTest() override { fw::nUnRegisterClass(novo_); }
  fw::TnMetaClasseDe<TstAcaoNovoPasso> novo_{"TstAcaoNovoPasso"};
};

// Without a row to name, the button runs on the empty screen and asks as it
// would on the web; a module with rows still needs its row named.
TEST_F(ComandoAcaoSemRegistroTest, TelaVaziaRodaSemRegistro) {
  ASSERT_EQ(Tavirel({"action", "TstAcaoNovoPasso", "Comecar", "--answer", "Grupo 2"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Ação executada: Começar do Grupo"));
  // The row the button left being typed is shown, as its form shows it.
  EXPECT_THAT(saida_.str(), HasSubstr("\nGRUPO: 2\n"));
  // Group 1 has to be unchanged; the mark is looked for in group 2 next, where BLOQUEADO goes from
  // 0 to 1.
  EXPECT_EQ(Ordens(), CSV(kInicio));  // group 2 was the one picked
  ASSERT_EQ(Tavirel({"show", "TstAcaoPasso", "--where", "GRUPO = 2", "--format", "csv"}), kSaidaSucesso);
  EXPECT_THAT(saida_.str(), HasSubstr("2;1;1;1"));
  EXPECT_EQ(Tavirel({"action", "TstAcaoNovoPasso", "Comecar"}), kSaidaPerguntaSemResposta);
  // Group 1 does have rows in the table, but the row is looked up among those of the module's own
  // query, which are none, so it is not found.
  EXPECT_EQ(Tavirel({"action", "TstAcaoNovoPasso", "Comecar", "GRUPO=1"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Registro não encontrado: GRUPO=1"));
}

// A button that leaves the row being typed: its change stands only once
// the row is saved.
class TstAcaoDobrarPasso : public TstAcaoPasso {
 public:
  void DataModuleCreate() override {
    TstAcaoPasso::DataModuleCreate();
    fw::CriarToolButton(ActionsDataSet(), "Dobrar", "Dobrar Ordem", {.onExecute = [this](fw::TnAction&) {
                          // Opens the row for editing and never posts it. That is the state in
                          // which ComandoAcao prints the row and, with --save, calls Gravar.
                          nClientDataSet().Edit();
                          TnField& ordem = nClientDataSet().FieldByName("ORDEM");
                          ordem.DefinirValor(ordem.ComoInteger() * 2);
                        }});
  }
};

class ComandoAcaoGravarTest : public ComandoAcaoTest {
 protected:
  ComandoAcaoGravarTest() { fw::nRegisterClass(dobrar_); }
  ~ComandoAcaoGravarTest() override { fw::nUnRegisterClass(dobrar_); }
  fw::TnMetaClasseDe<TstAcaoDobrarPasso> dobrar_{"TstAcaoDobrarPasso"};
};

TEST_F(ComandoAcaoGravarTest, SaveGravaALinhaDeixadaEmEdicao) {
  // ORDEM 2 is doubled to 4 and printed, but the table still holds 2 because nothing was saved.
  ASSERT_EQ(Tavirel({"action", "TstAcaoDobrarPasso", "Dobrar", "GRUPO=1", "SEQ=2"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("ORDEM: 4"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("Registro gravado")));
  EXPECT_EQ(Ordens(), CSV(kInicio));
  ASSERT_EQ(Tavirel({"action", "TstAcaoDobrarPasso", "Dobrar", "GRUPO=1", "SEQ=2", "--save"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Registro gravado: GRUPO=1;SEQ=2\n"));
  // Saved with ORDEM 4, step 2 now comes after step 3, whose ORDEM is 3.
  EXPECT_EQ(Ordens(), CSV("GRUPO;SEQ;ORDEM;BLOQUEADO\n1;1;1;0\n1;3;3;1\n1;2;4;0\n"));
}

// A process of the steps, and the steps' screen with a button that opens it
// on the row and the totals of each group.
class TstAcaoProcesso : public report::TnDMPowerParam {
 public:
  // The caption given here is the text the command prints after "Processo:" when a button asks to
  // open this class.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstAcaoProcesso").SetCategoria("03 Processos").SetCaption("Renumerar Passos");
  }
};
class TstAcaoPassoProcesso : public TstAcaoPasso {
 public:
  void DataModuleCreate() override {
    TstAcaoPasso::DataModuleCreate();
    // The two lists pair up by position: GRUPO fills pGrupo and SEQ fills pSeq. For the row
    // GRUPO=1, SEQ=2 the command prints `--param pGrupo=1 --param pSeq=2`.
    fw::CriarActAbrirProcesso(*this, {"Renumerar", "Renumerar Grupo", "TstAcaoProcesso", "GRUPO;SEQ", "pGrupo;pSeq"});
  }
};

class ComandoAcaoProcessoTest : public ComandoAcaoTest {
 protected:
  ComandoAcaoProcessoTest() {
    fw::nRegisterClass(processo_);
    fw::nRegisterClass(passoProcesso_);
    fw::RegistrarMetodoCloud("TstAcaoPassoProcesso", "Somar", [](fw::TnDM&, std::string_view argumentos) {
      // Reads the number after the first colon; stoi stops at the first character that is not a
      // digit, so {"GRUPO":1} gives 1. This works because GRUPO is the single argument declared
      // for the totals below.
      const int grupo = std::stoi(std::string(argumentos.substr(argumentos.find(':') + 1)));
      const auto soma = fw::PegarValorCampo("TSTACAOPASSO", "SUM(ORDEM)", "GRUPO = :G", {{"G", grupo}});
      return std::string(R"({"ORDEM":")") + soma.ComoString() + "\"}";
    });
    // NADA is declared but never returned by Somar, so its total is printed with the default text
    // "0,00". ORDEM is replaced by the sum.
    fw::RegistrarTotalizadoresCloud("TstAcaoPassoProcesso",
                                    {"Somar", {"GRUPO"}, {{"ORDEM", "Soma das Ordens", "0"}, {"NADA", "Vazio", "0,00"}}});
  }
  ~ComandoAcaoProcessoTest() override {
    // Undone in the reverse order of the constructor: the totals that refer to Somar go before the
    // method, and the classes go last.
    fw::DesregistrarTotalizadoresCloud("TstAcaoPassoProcesso");
    fw::DesregistrarMetodoCloud("TstAcaoPassoProcesso", "Somar");
    fw::nUnRegisterClass(passoProcesso_);
    fw::nUnRegisterClass(processo_);
  }
  fw::TnMetaClasseDe<TstAcaoProcesso> processo_{"TstAcaoProcesso"};
  fw::TnMetaClasseDe<TstAcaoPassoProcesso> passoProcesso_{"TstAcaoPassoProcesso"};
};

TEST_F(ComandoAcaoProcessoTest, BotaoDeProcessoMostraORunComOsCamposDaLinha) {
  ASSERT_EQ(Tavirel({"action", "TstAcaoPassoProcesso", "Renumerar", "GRUPO=1", "SEQ=2"}), kSaidaSucesso) << erros_.str();
  // Compared as a whole, so any further line would fail the test. The button only prints the `run`
  // line that would open the process.
  EXPECT_EQ(saida_.str(),
            "Ação executada: Renumerar Grupo (GRUPO=1;SEQ=2)\n"
            "Processo: Renumerar Passos\n  tavirel run TstAcaoProcesso --param pGrupo=1 --param pSeq=2\n");
  EXPECT_EQ(Ordens(), CSV(kInicio));  // nothing ran
}

TEST_F(ComandoAcaoProcessoTest, ShowMostraOsTotaisDeCadaLinhaMestre) {
  // The four rows give two lines of totals, one for each GRUPO: 1 + 2 + 3 = 6 for group 1, and 1
  // for group 2.
  ASSERT_EQ(Tavirel({"show", "TstAcaoPassoProcesso"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("4 registros\nTotais (GRUPO=1): Soma das Ordens 6 · Vazio 0,00\n"
                                      "Totais (GRUPO=2): Soma das Ordens 1 · Vazio 0,00\n"));
}

// Steps whose form carries more than their fields: a free input giving the
// new step's order, a coloured text telling whether it is locked, the
// group's steps as a list, and a check-style button.
class TstExtrasPasso : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTACAOPASSO"; }
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTACAOPASSO T ORDER BY T.GRUPO, T.ORDEM"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // Declared disabled, as are the two inputs that follow: they open for typing in
    // nClientDataSetAfterInsert. That is why an update of an existing row that names Lote is
    // refused.
    fw::DeclararEntradaLivre(*this, {.nome = "Lote",
                                     .legenda = "Ordem do Lote",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .depoisDe = "ORDEM",
                                     .habilitada = false});
    // variosValores lets one input take codes and ranges, such as "1-2,5"; "1-" is refused as
    // incomplete. The value is only checked: nothing in this class writes it to the row.
    fw::DeclararEntradaLivre(*this, {.nome = "Grupos",
                                     .legenda = "Grupos",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .variosValores = true,
                                     .habilitada = false});
    fw::DeclararEntradaLivre(*this, {.nome = "Permite",
                                     .legenda = "Permite Erro",
                                     .tipo = fw::TnTipoEntradaLivre::SimNao,
                                     .valorPadrao = "1",
                                     .habilitada = false});
    // The lambda asks for doGrupo_ each time the list is needed. AtualizarLinha replaces that
    // dataset, so a pointer kept from before would refer to a destroyed one.
    fw::OferecerListaFormulario(*this, {.nome = "DoGrupo",
                                        .legenda = "Passos do Grupo",
                                        .colunas = {{"SEQ", "Passo"}, {"ORDEM", "Ordem"}},
                                        .dados = [this] { return doGrupo_.get(); }});
    // The handler is empty because being pressed or not is the button's whole effect; the tests
    // read that state from the command's output.
    fw::CriarToolButton(ActionsDataSet(), "Retroativo", "Inserir anteriores",
                        {.alternavel = true, .onExecute = [](fw::TnAction&) {}});
  }
  // Fills the status text and the list once the module is configured; later moves between rows go
  // through nClientDataSetAfterScroll.
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    AtualizarLinha();
  }
  void nClientDataSetAfterScroll() override {
    fw::TnDMClientDataSet::nClientDataSetAfterScroll();
    AtualizarLinha();
  }
  void nClientDataSetAfterInsert() override {
    fw::TnDMClientDataSet::nClientDataSetAfterInsert();
    for (const char* nome : {"Lote", "Grupos", "Permite"}) fw::HabilitarEntradaLivre(*this, nome, true);
  }
  void nClientDataSetChange(fw::TnField& campo) override {
    fw::TnDMClientDataSet::nClientDataSetChange(campo);
    // Only BLOQUEADO decides the status text, so typing in other fields does not rebuild it.
    if (campo.Nome() == "BLOQUEADO") AtualizarSituacao();
  }
  // The order typed in the free input, and whether an error may pass, go into the row.
  void nClientDataSetBeforePost() override {
    fw::TnDMClientDataSet::nClientDataSetBeforePost();
    // Runs just before the row is stored, so it wins over what was typed in the field: with
    // ORDEM=1 and Lote=7 the row is saved with 7. An empty Lote leaves ORDEM alone.
    if (const std::string& lote = fw::ValorEntradaLivre(*this, "Lote"); !lote.empty())
      nClientDataSet().FieldByName("ORDEM").DefinirTexto(lote);
    // "Não" typed on the line arrives here as "0" and locks the step, even when BLOQUEADO=0 was
    // given.
    if (fw::ValorEntradaLivre(*this, "Permite") == "0") nClientDataSet().FieldByName("BLOQUEADO").DefinirTexto("1");
  }

 private:
  void AtualizarLinha() {
    AtualizarSituacao();
    // A row without a group yet, such as one just started, is queried as group 0, which the test
    // data does not use, so the list comes back empty.
    const fw::TnValor grupo = nClientDataSet().FieldByName("GRUPO").Valor();
    doGrupo_ = fw::ExecutarSQL("SELECT SEQ, ORDEM FROM TSTACAOPASSO WHERE GRUPO = :G ORDER BY ORDEM",
                               {{"G", grupo.EhNulo() ? fw::TnValor(0) : grupo}});
  }
  void AtualizarSituacao() {
    // Anything other than "1" counts as free. The text is tied to the SEQ field, which is why the
    // command prints it as "[SEQ] Passo Livre (verde)".
    const bool bloqueado = nClientDataSet().FieldByName("BLOQUEADO").ComoString() == "1";
    fw::DefinirTextoStatus(*this, "Situacao", "SEQ", bloqueado ? "Passo Bloqueado" : "Passo Livre",
                           bloqueado ? fw::TnCorStatus::Vermelho : fw::TnCorStatus::Verde);
  }
  // Owns the rows behind "Passos do Grupo"; the form only receives a plain pointer to them.
  std::unique_ptr<fw::TnClientDataSet> doGrupo_;
};

class ComandoExtrasTest : public ComandoAcaoTest {
 protected:
  ComandoExtrasTest() { fw::nRegisterClass(extras_); }
  ~ComandoExtrasTest() override { fw::nUnRegisterClass(extras_); }
  fw::TnMetaClasseDe<TstExtrasPasso> extras_{"TstExtrasPasso"};
};

// show prints, after the rows, what the form shows beside the current row.
TEST_F(ComandoExtrasTest, ShowMostraOQueOFormularioMostra) {
  // The filter leaves only step 3 in the module, yet the list shows all three steps of group 1,
  // because it comes from a query of its own by GRUPO.
  ASSERT_EQ(Tavirel({"show", "TstExtrasPasso", "--where", "GRUPO = 1 AND SEQ = 3"}), kSaidaSucesso) << erros_.str();
  const std::string saida = saida_.str();
  EXPECT_THAT(saida, HasSubstr("[SEQ] Passo Bloqueado (vermelho)\n"));
  EXPECT_THAT(saida, HasSubstr("\nEntrada Lote (Ordem do Lote): (desabilitada)\n"));
  EXPECT_THAT(saida, HasSubstr("\nEntrada Permite (Permite Erro): 1 (desabilitada)\n"));
  EXPECT_THAT(saida, HasSubstr("== Passos do Grupo ==\nPasso  Ordem\n1      1\n2      2\n3      3\n3 registros\n"));
  EXPECT_THAT(saida, HasSubstr("\nBotão Inserir anteriores: não pressionado\n"));
  ASSERT_EQ(Tavirel({"show", "TstExtrasPasso", "--where", "GRUPO = 2"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("[SEQ] Passo Livre (verde)\n"));
}

// The free inputs go as NAME=VALUE beside the fields and reach the save;
// one the module keeps off, or a text not of its kind, is refused on the
// input and nothing is written.
TEST_F(ComandoExtrasTest, EntradasLivresNaInclusaoENaAlteracao) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  };
  // The three inserts fail on the form of the value, the update on the input being disabled. In
  // each case the message starts with the name of the input.
  for (const Caso& c : std::vector<Caso>{
           {{"insert", "TstExtrasPasso", "GRUPO=3", "SEQ=1", "ORDEM=1", "Lote=x"}, "Lote: Informe um número inteiro"},
           {{"insert", "TstExtrasPasso", "GRUPO=3", "SEQ=1", "ORDEM=1", "Grupos=1-"}, "Grupos: Informe códigos e faixas"},
           {{"insert", "TstExtrasPasso", "GRUPO=3", "SEQ=1", "ORDEM=1", "Permite=talvez"}, "Permite: Informe 1 (Sim) ou 0"},
           {{"update", "TstExtrasPasso", "GRUPO=2", "SEQ=1", "--set", "Lote=5"},
            "Lote: O campo Ordem do Lote não pode ser alterado"},
       }) {
    SCOPED_TRACE(c.argumentos.back());
    EXPECT_EQ(Tavirel(c.argumentos), kSaidaFalha);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
  // The filter covers both kinds of refusal: no row of group 3 was created, and the step of group
  // 2 still has ORDEM 1 and not 5.
  ASSERT_EQ(Tavirel({"show", "TstAcaoPasso", "--where", "GRUPO >= 2", "--format", "csv"}), kSaidaSucesso);
  EXPECT_EQ(saida_.str(), CSV("GRUPO;SEQ;ORDEM;BLOQUEADO\n2;1;1;0\n"));

  ASSERT_EQ(Tavirel({"insert", "TstExtrasPasso", "GRUPO=3", "SEQ=1", "ORDEM=1", "BLOQUEADO=0", "Lote=7", "Permite=Não",
                     "Grupos=1-2,5"}),
            kSaidaSucesso)
      << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Incluído: GRUPO=3;SEQ=1\n"));
  ASSERT_EQ(Tavirel({"show", "TstAcaoPasso", "--where", "GRUPO = 3", "--format", "csv"}), kSaidaSucesso);
  // ORDEM is 7 from Lote and BLOQUEADO is 1 from Permite=Não, both replacing the 1 and 0 given for
  // the fields themselves.
  EXPECT_EQ(saida_.str(), CSV("GRUPO;SEQ;ORDEM;BLOQUEADO\n3;1;7;1\n"));
}

// action flips a check-style button and prints which way it stands.
TEST_F(ComandoExtrasTest, AcaoAlternaOBotao) {
  // GRUPO=2 is enough to name the row because that group has one step. The button starts out not
  // pressed, so a single run leaves it pressed.
  ASSERT_EQ(Tavirel({"action", "TstExtrasPasso", "Retroativo", "GRUPO=2"}), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Ação executada: Inserir anteriores (GRUPO=2;SEQ=1)\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("\nBotão Inserir anteriores: pressionado\n"));
  EXPECT_THAT(saida_.str(), HasSubstr("[SEQ] Passo Livre (verde)\n"));
}

// A free input named on the line is typed into the form, not taken for a
// key: here through the input's own state (off while browsing).
TEST_F(ComandoExtrasTest, AcaoDigitaAsEntradasLivres) {
  // Typing happens before the action runs, so the refusal ends the command with the button
  // untouched and "Ação executada" never printed.
  EXPECT_EQ(Tavirel({"action", "TstExtrasPasso", "Retroativo", "GRUPO=2", "Permite=0"}), kSaidaFalha);
  EXPECT_THAT(erros_.str(), HasSubstr("Permite: O campo Permite Erro não pode ser alterado\n"));
  EXPECT_THAT(saida_.str(), Not(HasSubstr("Ação executada")));
}

// A module of the payroll library through the command: the demo's
// termination of Daniel (contract 51), its calculation and its FGTS debt.
class ComandoAcaoRescisaoTest : public teste::TnHostRescisaoDemo {};

// Starts with a space because it is appended directly to the SELECT and UPDATE texts below.
constexpr const char* kOndeDaniel = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";

// The calculation's refusals reach the command line as the screen words
// them, exit 1, and leave the termination as it was stored.
TEST_F(ComandoAcaoRescisaoTest, RecusasDoCalculoDaRescisao) {
  struct Caso {
    const char* nota;
    // The SQL that puts the database in the state the calculation has to refuse.
    std::string preparar;
    std::string erro;
  };
  // The period case runs from 27 January to 28 February 2025, both days counted: 5 + 28 = 33, one
  // more than the 32 the message allows.
  const std::vector<Caso> casos = {
      {"causa 99", std::string("UPDATE RESCISAO SET CODIGOCAUSA = 99") + kOndeDaniel,
       "Rescisão com Causa '99 - Transf.Empresa S/Ônus Cedente' não pode ser calculada."},
      {"lote", "INSERT INTO AVISOPREVRESCCOLET (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, DATACADASTRO, ORIGEM, ESTADO, "
               "DATARESC, DATAPGTORESC) VALUES (1, 7, '2025-02-20', 1, 1, '2025-02-28', '2025-03-10')",
       "Funcionário está vinculado ao Lote 7"},
      {"periodo de 33 dias",
       "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
       "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 40, 1, '2025-02-01', '2025-01-27', '2025-02-28', "
       "'2025-03-05', '2025-03-05')",
       " Data Inicial e Final entre a Rescisão e o inicio do último período de cálculo não podem ter mais de 32 dias "
       "de diferença!"},
  };
  // Links the contract to batch 7 once, for the whole test. The batch itself is inserted by its
  // own case and deleted before each one, so the link alone is present in the others.
  Sql("INSERT INTO AVISOPREVRESCCOLETFUNC (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, CODIGOFUNCCONTR, CALCULADO) VALUES "
      "(1, 7, 51, '0')");
  const std::string antes = Linha(std::string("SELECT DIASSALDOSALARIO, CODIGOCAUSA FROM RESCISAO") + kOndeDaniel);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    // These three statements undo what the previous case prepared, so each refusal comes from its
    // own case and not from one left over.
    Sql(std::string("UPDATE RESCISAO SET CODIGOCAUSA = 2") + kOndeDaniel);
    Sql("DELETE FROM AVISOPREVRESCCOLET");
    Sql("DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 40");
    Sql(c.preparar);
    EXPECT_EQ(Acao("nActCalcularRescisao"), kSaidaFalha);
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
    EXPECT_THAT(saida_.str(), Not(HasSubstr("Ação executada")));
  }
  Sql(std::string("UPDATE RESCISAO SET CODIGOCAUSA = 2") + kOndeDaniel);
  // The cause was put back to 2 just above, so equality also requires the stored cause to have
  // been 2 at the start, and DIASSALDOSALARIO not to have been touched by the refused
  // calculations.
  EXPECT_EQ(Linha(std::string("SELECT DIASSALDOSALARIO, CODIGOCAUSA FROM RESCISAO") + kOndeDaniel), antes);
}

// "Reprocessar Débito FGTS Rescisão" writes the debt of the row's FGTS
// (420,00 + 498,00 + 5.967,20) and prints the screen's message; the
// calculation then runs after the row was saved again for its effects.
TEST_F(ComandoAcaoRescisaoTest, DebitoFGTSECalculoPeloComando) {
  // Fixed values, so that the debt checked below is known in advance: the three add up to 6885.20.
  Sql(std::string("UPDATE RESCISAO SET VALORMES = 420, VALORINDEN = 498, VALORMULTA = 5967.20") + kOndeDaniel);
  ASSERT_EQ(Acao("actnActReprocessarDebitoFGTSRescisao"), kSaidaSucesso) << erros_.str();
  EXPECT_THAT(saida_.str(), HasSubstr("Atualização dos Débitos de FGTS da Rescisão executado com sucesso!"));
  EXPECT_THAT(saida_.str(), HasSubstr("Ação executada: Reprocessar Débito FGTS Rescisão"));
  // Linha ends each column with a semicolon, so this reads as TIPOFGTS 3, SEQ 1 and the summed
  // VALORDEVIDO, in a single row.
  EXPECT_EQ(Linha(std::string("SELECT TIPOFGTS, SEQ, VALORDEVIDO FROM DEBITOFGTSFUNC") + kOndeDaniel),
            "3;1;6885.20;");
  // Run in the same test on purpose of order: the calculation has to succeed with the debt row
  // already stored.
  ASSERT_EQ(Acao("nActCalcularRescisao"), kSaidaSucesso) << erros_.str();
  // The re-save before the engine ran was kept.
  EXPECT_EQ(Linha(std::string("SELECT DIASSALDOSALARIO FROM RESCISAO") + kOndeDaniel), "1;");
}

}  // namespace
}  // namespace nComandosAcao_U_test
}  // namespace host

