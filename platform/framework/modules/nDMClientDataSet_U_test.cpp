/*
 * Runs data modules built on TnDMClientDataSet against a real test database and checks what they
 * show, what they refuse and what reaches the tables. Small module classes over the test tables
 * are registered by name, created through InstanciasDM and driven either through their dataset or
 * through the helpers that act as a person would. Edits stay in the dataset until Gravar sends the
 * module and its details to the database in one transaction, where a provider hook also writes
 * history rows. The modules log their hooks through a global pointer that the fixture aims at its
 * own vector. Classes must be registered before a module is created, and instances destroyed
 * before their class is unregistered.
 */
#include "nDMClientDataSet_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include <functional>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nCursorCompartilhado_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "nInstanciasDM_U.h"
#include "nOperacoesModulo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {
namespace nDMClientDataSet_U_test {
namespace {

// A job-title registry of the tests' own, with its salary bands as a
// detail and a history table its save writes.
const TnRegistroDeclaracoes kTabelasTeste("platform/framework", "tests/dmclientdataset.tbl", R"(
ENTRY TSTSITUACAO CHAR(1) "Situação"
  VALUES "Ativo=A" "Inativo=I"
  DEFAULT 'A'
END
ENTRY TSTCODIGO INTEGER "Código" AUTOINC MIN 1 MAX 9999 END
TABLE TSTCARGO "Cargos de teste"
  CODIGOEMPRESA SMALLINT NOT NULL "Empresa"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTCODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  SITUACAO CHAR(1) ENTRY TSTSITUACAO
  PISO NUMERIC(18,2) "Piso"
  SALARIO NUMERIC(18,2) "Salário"
  CODIGOUSUARIO INTEGER
  DATAHORALCTO TIMESTAMP
  KEY CODIGOEMPRESA, CODIGOCARGO
TABLE TSTCARGOFAIXA "Faixas de teste"
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOCARGO INTEGER NOT NULL
  SEQ SMALLINT NOT NULL
  VALOR NUMERIC(18,2) NOT NULL "Valor"
  KEY CODIGOEMPRESA, CODIGOCARGO, SEQ
SEQUENCE TSTGENCREDITO
ENTRY TSTCODIGOCREDITO BIGINT "Crédito" AUTOINC SEQUENCE TSTGENCREDITO END
TABLE TSTCREDITO
  CODIGOEMPRESA SMALLINT NOT NULL "Empresa"
  CODIGOCREDITO BIGINT NOT NULL ENTRY TSTCODIGOCREDITO
  VALOR NUMERIC(18,2) "Valor"
  KEY CODIGOEMPRESA, CODIGOCREDITO
TABLE TSTHISTCARGO
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOCARGO INTEGER NOT NULL
  OPERACAO CHAR(1) NOT NULL
  KEY CODIGOEMPRESA, CODIGOCARGO, OPERACAO
)");

// Set at the end of SetUp and cleared at the start of TearDown. It points into the fixture object,
// so it must not stay set once the fixture is gone.
std::vector<std::string>* gPassos = nullptr;  // the hook order of the test being run
// Does nothing while no log is attached, so a module hook that runs outside a test body is
// harmless.
void Passo(const std::string& p) {
  if (gPassos) gPassos->push_back(p);
}

// Each logging hook calls the framework's version first and logs afterwards. A derived module that
// calls this class before logging itself therefore leaves its entry after the "base." one, which
// is the order the tests compare.
class TstDMCargoBase : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCARGO"; }
  // Ties the rows to the company held in the external variable pCodigoEmpresa. With the fixture's
  // value of 1, two of the three seeded titles are loaded, and an appended row starts with company
  // 1.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  // No company filter is written here, because the selection above supplies it. The ordering
  // matters to the tests: First lands on Analista (1), Next on Auxiliar (2), and Last on the
  // highest code.
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTCARGO T ORDER BY T.CODIGOCARGO"; }
  void AntesConfigurar() override {
    TnDMClientDataSet::AntesConfigurar();
    Passo("base.AntesConfigurar");
  }
  void ConfigurarTabela() override {
    TnDMClientDataSet::ConfigurarTabela();
    Passo("base.ConfigurarTabela");
  }
  // The hook can be called with a null field, so the pointer is tested before its name is read.
  // Such a call is logged as "*", which is the form seen when the module is created.
  void ConfigurarCampo(TnField* campo) override {
    TnDMClientDataSet::ConfigurarCampo(campo);
    Passo(std::string("base.ConfigurarCampo:") + (campo ? campo->Nome() : "*"));
  }
  void DepoisConfigurar() override {
    TnDMClientDataSet::DepoisConfigurar();
    Passo("base.DepoisConfigurar");
  }
  void ValidarDado() override {
    TnDMClientDataSet::ValidarDado();
    Passo("base.ValidarDado");
  }
  void nClientDataSetDefIntButtonClick(TnField& campo) override {
    TnDMClientDataSet::nClientDataSetDefIntButtonClick(campo);
    Passo("base.botao:" + campo.Nome());
  }
};

// The module most tests use. It adds to the base a detail, a rule on a field, a history row for
// each record saved, and a question asked during validation.
class TstDMCargo : public TstDMCargoBase {
 public:
  void DataModuleCreate() override {
    TstDMCargoBase::DataModuleCreate();
    Passo("DataModuleCreate");
    // In order, the values are the detail's class, the master's fields, the matching detail
    // fields, the detail's name and its title. Company and code are both linked, so the bands
    // listed are exactly those of the current title.
    AddInfoDetalhe({"TstDMCargoFaixa", "CODIGOEMPRESA;CODIGOCARGO", "CODIGOEMPRESA;CODIGOCARGO", "DET", "Faixas"});
    // PISO can be edited only while the row is active. Of the seeded rows, Analista ('A') has it
    // enabled and Auxiliar ('I') has it disabled, and many tests below rely on that difference.
    GetDefinicao("PISO").SetExpressao(TnSlotExpressao::Enabled, "IGUAL(SITUACAO, 'A')");
    // Called for each record during Gravar, inside the save's transaction. Whatever it writes is
    // committed or rolled back together with the titles, and an exception raised here makes the
    // whole save fail.
    nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind,
                                         bool&) {
      // Gives the tests a row that passes Post but fails in the save. It is refused before its own
      // history row is written, while rows handled earlier may already have theirs, which the
      // rollback must remove.
      if (PegarValorDelta(delta, "NOMECARGO").ComoString() == "Recusado")
        throw EnField("NOMECARGO", "Nome de cargo recusado");
      ExecutarSQLDireto("INSERT INTO TSTHISTCARGO VALUES (:E, :C, :O)",
                        {{"E", PegarValorDelta(delta, "CODIGOEMPRESA")},
                         {"C", PegarValorDelta(delta, "CODIGOCARGO")},
                         {"O", kind == TnUpdateKind::ukInsert ? "I" : (kind == TnUpdateKind::ukDelete ? "E" : "A")}});
    };
  }
  void ConfigurarTabela() override {
    TstDMCargoBase::ConfigurarTabela();
    Passo("ConfigurarTabela");
  }
  // Logs an entry of its own for NOMECARGO alone. A click on another field leaves just the base's
  // entry, which lets a test tell the two levels apart.
  void nClientDataSetDefIntButtonClick(TnField& campo) override {
    TstDMCargoBase::nClientDataSetDefIntButtonClick(campo);
    if (campo.Nome() == "NOMECARGO") Passo("botao:NOMECARGO");
  }
  // Runs as part of Post, before the row is accepted. The framework's own checks come first, so
  // the question is not asked about a row they already refuse.
  void ValidarDado() override {
    TstDMCargoBase::ValidarDado();
    Passo("ValidarDado");
    const TnField& salario = nClientDataSet().FieldByName("SALARIO");
    // The conditions are tested from left to right, so the dialog appears only for a salary that
    // is set and above the limit: 10000 passes silently, 12000 asks. A result of 1 is the "Não"
    // answer, and Abort then raises EAbort, which stops the Post.
    if (!salario.EhNulo() && salario.ComoDecimal() > TnDecimal::DeTexto("10000") &&
        nMessageDlg("Salário acima de 10.000,00. Confirma?", TnTipoDialogo::Confirmacao) == 1)
      Abort();
  }
};

// Works both as a detail of a title and as a module opened alone. Its CODIGOCARGO is checked by
// looking the title up through another module.
class TstDMCargoFaixa : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCARGOFAIXA"; }
  void DataModuleCreate() override {
    TnDMClientDataSet::DataModuleCreate();
    // The lookup goes through the class registered as TstDMCargo, so that class must be registered
    // too. Both key fields are needed because a code repeats between companies: code 1 is Analista
    // in company 1 and Outra in company 2. The result is the title's name, and the message below
    // is raised when no title matches.
    GetDefinicao("CODIGOCARGO").SetLinkLookupCadastro("TstDMCargo");
    GetDefinicao("CODIGOCARGO").SetLinkKeyFields("CODIGOEMPRESA;CODIGOCARGO");
    GetDefinicao("CODIGOCARGO").SetLinkLookupResultField("NOMECARGO");
    GetDefinicao("CODIGOCARGO").SetMensagemValorInvalido("Cargo não cadastrado!");
  }
};

// The same job titles, each showing every band of its company but owning
// only its own.
class TstDMCargoFaixasDaEmpresa : public TstDMCargoBase {
 public:
  void DataModuleCreate() override {
    TstDMCargoBase::DataModuleCreate();
    // Two pairs of fields do different jobs here. The company pair decides which bands are listed,
    // and the ownership pair narrows them to those that belong to the current title and are
    // deleted with it.
    AddInfoDetalhe({.classe = "TstDMCargoFaixa",
                    .camposMestre = "CODIGOEMPRESA",
                    .camposDetalhe = "CODIGOEMPRESA",
                    .nome = "EMPRESA",
                    .titulo = "Faixas",
                    .camposMestrePosse = "CODIGOCARGO",
                    .camposDetalhePosse = "CODIGOCARGO"});
  }
};

// Credits numbered by a database sequence.
class TstDMCredito : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTCREDITO"; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

// One metaclass object per module class, kept at namespace scope so that registering and
// unregistering use the same object. The fixture registers the first two; the third is registered
// by the one test that needs it.
const TnMetaClasseDe<TstDMCargo> kMetaCargo("TstDMCargo");
const TnMetaClasseDe<TstDMCargoFaixa> kMetaFaixa("TstDMCargoFaixa");
const TnMetaClasseDe<TstDMCargoFaixasDaEmpresa> kMetaFaixasDaEmpresa("TstDMCargoFaixasDaEmpresa");

// Gives each test fresh tables, three seeded titles, a company and user in the context, and the
// registered module classes. No module is created here, so a test can still change rows before its
// module opens.
class DMClientDataSetTeste : public teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    // The base fixture may skip the test, and a skip does not leave this method by itself. Without
    // the return, the statements below would run with no database prepared.
    if (IsSkipped()) return;
    CriarTabelas({"TSTCARGO", "TSTCARGOFAIXA", "TSTHISTCARGO"});
    // The three rows are chosen to differ where it matters: an active and an inactive title in
    // company 1, and a title in company 2 that reuses code 1. Code that ignored the company would
    // load or number the wrong rows.
    ExecutarSQLDireto("INSERT INTO TSTCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SITUACAO) VALUES (1, 1, 'Analista', 'A')");
    ExecutarSQLDireto("INSERT INTO TSTCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SITUACAO) VALUES (1, 2, 'Auxiliar', 'I')");
    ExecutarSQLDireto("INSERT INTO TSTCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, SITUACAO) VALUES (2, 1, 'Outra', 'A')");
    // Company and user have to be in the context before a module is created, since the module
    // loads its rows by the first. User 7 is the value later found in CODIGOUSUARIO on the rows a
    // save writes.
    Contexto().SetarValorExternalVar("pCodigoEmpresa", "1");
    Contexto().DefinirUsuario(7, "teste");
    nRegisterClass(kMetaCargo);
    nRegisterClass(kMetaFaixa);
    gPassos = &passos;
  }
  void TearDown() override {
    // The log is detached first, so hooks that run while modules are being destroyed add nothing
    // to it.
    gPassos = nullptr;
    if (!IsSkipped()) {
      // Detail modules are destroyed before the master, and both before their classes are
      // unregistered. A test that registers another class must do the same for it, because this
      // method knows just these two.
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDMCargoFaixa");
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDMCargo");
      nUnRegisterClass(kMetaCargo);
      nUnRegisterClass(kMetaFaixa);
    }
    TnTesteBanco::TearDown();
  }
  // Asks for the module by its registered name, as an application would. The cast to a reference
  // throws std::bad_cast if the class registered under that name is another one.
  TstDMCargo& Cargo() { return dynamic_cast<TstDMCargo&>(InstanciasDM(Contexto()).CriarDM("TstDMCargo")); }
  std::string Linhas(const char* tabela, const char* colunas) {
    // Sorting is by column position, so a caller must list at least three columns, and their order
    // decides the order of the rows. In the result columns are parted by commas, each row ends
    // with a semicolon and a null is left blank, as in "1,50,;". The base's method is named in
    // full because this one hides it.
    return TnTesteBanco::Linhas(std::string("SELECT ") + colunas + " FROM " + tabela + " ORDER BY 1, 2, 3");
  }
  // Sets just the name, since Append already fills in company, code and situation. The row is
  // posted to the dataset and is still pending: nothing reaches the table until Gravar.
  void NovoCargo(TstDMCargo& dm, const std::string& nome) {
    auto& ds = dm.nClientDataSet();
    ds.Append();
    ds.FieldByName("NOMECARGO").DefinirValor(nome);
    ds.Post();
  }
  std::vector<std::string> passos;
};

// Besides the query, the definition names the table it reads. That name is what links the cached
// copy to saves of TSTCARGO, so it has to match the table in the SQL.
constexpr TnDefCursorCompartilhado kCursorCargos{"SELECT T.NOMECARGO FROM TSTCARGO T WHERE T.CODIGOEMPRESA = 1 "
                                                 "ORDER BY T.CODIGOCARGO",
                                                 "TSTCARGO"};

// Goes through the dataset from its first row and leaves it at the end. Each name is followed by a
// semicolon, so an empty dataset gives an empty string.
std::string Nomes(TnClientDataSet& ds) {
  std::string r;
  for (ds.First(); !ds.Eof(); ds.Next()) r += ds.FieldByName("NOMECARGO").ComoString() + ";";
  return r;
}

// A cached cursor is read again once a save of its table commits: at once
// for a save of its own, after the outermost commit for a save inside a
// process, never after a rollback; another user's copy too.
TEST_P(DMClientDataSetTeste, CursorCompartilhadoLidoDeNovoQuandoAGravacaoConfirma) {
  EXPECT_EQ(Nomes(*CursorCompartilhado(kCursorCargos)), "Analista;Auxiliar;");
  // A second context with its own connection stands for another user. While a TnEscopoContexto is
  // alive, the cursor calls use that context's copy, which is filled here so there is something to
  // discard later.
  TnContextoHost outro(OutraConexao());
  {
    TnEscopoContexto escopo(outro);
    EXPECT_EQ(Nomes(*CursorCompartilhado(kCursorCargos)), "Analista;Auxiliar;");
  }
  TstDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  // Each title once: the module writes a history row per title changed.
  auto renomear = [&](int codigo, const char* nome) {
    // ASSERT_TRUE returns from the lambda alone, not from the test. If the title is not found, the
    // rename is skipped, the failure is recorded and the test goes on.
    ASSERT_TRUE(ds.Locate("CODIGOCARGO", {TnValor(codigo)}));
    ds.Edit();
    ds.FieldByName("NOMECARGO").DefinirValor(std::string(nome));
    ds.Post();
    dm.Gravar();
  };
  renomear(1, "Analista Sênior");
  // The save discards the copy without loading a new one. The reading happens in the next call to
  // CursorCompartilhado, which is why this check has to come before it.
  EXPECT_FALSE(TemCursorCompartilhado(kCursorCargos));
  EXPECT_EQ(Nomes(*CursorCompartilhado(kCursorCargos)), "Analista Sênior;Auxiliar;");
  {
    TnEscopoContexto escopo(outro);
    EXPECT_FALSE(TemCursorCompartilhado(kCursorCargos));
    EXPECT_EQ(Nomes(*CursorCompartilhado(kCursorCargos)), "Analista Sênior;Auxiliar;");
  }

  // With a transaction already open, Gravar joins it and its changes are not final when it
  // returns. The cached copy must therefore outlive the save and depend on how this outer
  // transaction ends.
  Conexao().StartTransaction(1);
  renomear(2, "Auxiliar Pleno");
  EXPECT_TRUE(TemCursorCompartilhado(kCursorCargos)) << "not before the process commits";
  Conexao().RollBack(1);
  EXPECT_TRUE(TemCursorCompartilhado(kCursorCargos)) << "nothing changed";
  // The module considers its rename saved, but the rollback took it out of the table. Reading
  // again brings back "Auxiliar", so the next rename starts from what is stored. The history row
  // was rolled back as well, so its key is free to be written again.
  dm.Refresh();

  Conexao().StartTransaction(1);
  renomear(2, "Auxiliar Pleno");
  Conexao().Commit(1);
  EXPECT_FALSE(TemCursorCompartilhado(kCursorCargos));
  EXPECT_EQ(Nomes(*CursorCompartilhado(kCursorCargos)), "Analista Sênior;Auxiliar Pleno;");
}

TEST_P(DMClientDataSetTeste, GanchosNaOrdemComABasePrimeiro) {
  Cargo();
  // ConfigurarTabela is the one configuration hook both classes override, so it appears twice,
  // base first. DataModuleCreate is logged last, after its base call has returned, so what it adds
  // comes on top of a configured module.
  EXPECT_EQ(passos, (std::vector<std::string>{"base.AntesConfigurar", "base.ConfigurarTabela", "ConfigurarTabela",
                                              "base.ConfigurarCampo:*", "base.DepoisConfigurar", "DataModuleCreate"}));
}

TEST_P(DMClientDataSetTeste, EventosDaDefinicaoDoCampo) {
  TstDMCargo& dm = Cargo();
  std::vector<std::string> vistos;
  // The events belong to the field's definition in the module, and the listeners are called as the
  // field is entered, changed and left.
  auto& ev = dm.EventosDefinicao("NOMECARGO");
  ev.DefIntEnter += [&](TnField& f) { vistos.push_back("enter:" + f.Nome()); };
  ev.DefIntChange += [&](TnField& f) { vistos.push_back("change:" + f.ComoString()); };
  ev.DefIntExit += [&](TnField&) { vistos.push_back("exit"); };
  dm.EntrarCampo("NOMECARGO");
  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("NOMECARGO").DefinirTexto("Analista Sênior");
  dm.SairCampo("NOMECARGO");
  dm.nClientDataSet().Cancel();
  // One change is expected, carrying the new text. The Cancel that follows restores the old value
  // and must not add a second one.
  EXPECT_EQ(vistos, (std::vector<std::string>{"enter:NOMECARGO", "change:Analista Sênior", "exit"}));
  EXPECT_THROW(dm.EventosDefinicao("NAOEXISTE"), EDatabaseError);
}

// A field's button runs the module's hook, its base first, before the
// listeners of the definition's event.
TEST_P(DMClientDataSetTeste, BotaoDoCampoChamaOGanchoAntesDosOuvintes) {
  TstDMCargo& dm = Cargo();
  // The listener writes to the same log as the hooks, so a single comparison shows which ran
  // first.
  dm.EventosDefinicao("NOMECARGO").DefIntButtonClick += [&](TnField& f) { passos.push_back("ouvinte:" + f.Nome()); };
  // Creating the module has already logged its configuration steps, which are dropped so that the
  // clicks stand alone.
  passos.clear();
  dm.ClicarBotaoCampo("NOMECARGO");
  // SITUACAO has no listener and the derived hook ignores it, so this click must leave the base's
  // entry and nothing else.
  dm.ClicarBotaoCampo("SITUACAO");
  EXPECT_EQ(passos, (std::vector<std::string>{"base.botao:NOMECARGO", "botao:NOMECARGO", "ouvinte:NOMECARGO",
                                              "base.botao:SITUACAO"}));
}

TEST_P(DMClientDataSetTeste, SelecaoDefinicoesEValoresAutomaticos) {
  TstDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.RecordCount(), 2);  // company 1 only
  EXPECT_EQ(ds.FieldByName("NOMECARGO").DisplayLabel, "Nome");
  EXPECT_TRUE(ds.FieldByName("NOMECARGO").Required);
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);  // from the selection
  // Codes 1 and 2 are taken in company 1, which makes the next one 3.
  EXPECT_EQ(ds.FieldByName("CODIGOCARGO").ComoInteger(), 3);    // next free code in the company
  EXPECT_EQ(ds.FieldByName("SITUACAO").ComoString(), "A");      // the entry's default
  EXPECT_FALSE(ds.HouveAlteracoes());                           // automatic values are no change
  ds.Cancel();
  // The last entry is still the one from creation, so appending and cancelling did not run
  // ValidarDado, which would have logged after it.
  EXPECT_EQ(passos.back(), "DataModuleCreate");
}

TEST_P(DMClientDataSetTeste, CodigoTiradoDaSequenceDoBanco) {
  CriarTabelas({"TSTCREDITO"});
  // The sequence is created from its dictionary entry, in the SQL of the engine this run is for,
  // which GetParam gives.
  Conexao().Executar(SQLCriarSequence(*TnDicionario::Instancia()->Sequence("TSTGENCREDITO"), GetParam()));
  // The hand-typed code is far above the sequence on purpose. Numbering by the highest code would
  // give 51, while the sequence gives 1.
  ExecutarSQLDireto("INSERT INTO TSTCREDITO (CODIGOEMPRESA, CODIGOCREDITO) VALUES (1, 50)");  // typed by hand
  const TnMetaClasseDe<TstDMCredito> meta("TstDMCredito");
  nRegisterClass(meta);
  {
    auto& dm = dynamic_cast<TstDMCredito&>(InstanciasDM(Contexto()).CriarDM("TstDMCredito"));
    auto& ds = dm.nClientDataSet();
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CODIGOCREDITO").ComoInt64(), 1);  // the sequence's, not MAX + 1
    ds.FieldByName("VALOR").DefinirValor(TnDecimal(10));
    ds.Post();
    dm.Gravar();
    // Taking a number on a second connection uses up 2, so the module's next row must get 3. This
    // shows that the module draws a new number for each row and does not count on from its own
    // last one.
    EXPECT_EQ(PegarProximaSequence(*OutraConexao(), "TSTGENCREDITO"), 2);  // another writer's
    ds.Append();
    EXPECT_EQ(ds.FieldByName("CODIGOCREDITO").ComoInt64(), 3);
    ds.Cancel();
    // The metaclass is local to this test, so the module must be gone and the class unregistered
    // before the test ends. The inner block keeps the references from being used after the module
    // is destroyed.
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDMCredito");
  }
  nUnRegisterClass(meta);
  // The row numbered 3 was cancelled and is absent: a sequence number once drawn is not handed
  // back. The hand-typed row has no VALOR, hence the blank before its semicolon.
  EXPECT_EQ(Linhas("TSTCREDITO", "CODIGOEMPRESA, CODIGOCREDITO, VALOR"), "1,1,10.00;1,50,;");
}

TEST_P(DMClientDataSetTeste, RegrasDeCampoObrigatorioListaEExpressoes) {
  TstDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  EXPECT_TRUE(dm.EstadoCampo("PISO").enabled);
  ds.Next();  // Auxiliar, inactive
  EXPECT_FALSE(dm.EstadoCampo("PISO").enabled);
  ds.Edit();
  ds.FieldByName("SITUACAO").DefinirValor("A");
  EXPECT_TRUE(dm.EstadoCampo("PISO").enabled);  // re-evaluated as the field changes

  struct Caso {
    std::string campo;
    TnValor valor;
    std::string mensagem;
  };
  // A missing required value, a value outside the entry's list (A or I) and a change to a key
  // column. The label in the third message, "Código", comes from the entry TSTCODIGO, because the
  // column declares none of its own.
  for (const Caso& c : std::vector<Caso>{{"NOMECARGO", TnValor(), "O campo Nome é obrigatório"},
                                         {"SITUACAO", "X", "Valor inválido para SITUACAO!"},
                                         {"CODIGOCARGO", 9, "O campo Código não pode ser alterado"}}) {
    // The previous case leaves the row in edit with a bad value. Cancelling first gives each case
    // an untouched row.
    ds.Cancel();
    ds.Edit();
    try {
      // A rule may refuse at the assignment or at Post. Both are inside the try, so the test fixes
      // the field and the message but not the moment.
      ds.FieldByName(c.campo).DefinirValor(c.valor);
      ds.Post();
      ADD_FAILURE() << c.campo;
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campo);
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    // A refusal must not close the edit, so that the person can correct the value and post again.
    EXPECT_EQ(ds.State(), TnDataSetState::dsEdit);
  }
  ds.Cancel();
}

TEST_P(DMClientDataSetTeste, GravarComPassosQueEscrevemOutraTabelaECarimbos) {
  TstDMCargo& dm = Cargo();
  NovoCargo(dm, "Gerente");
  // The first row is Analista. The pending changes are now one insert and one delete, and a single
  // Gravar sends both.
  dm.nClientDataSet().First();
  dm.nClientDataSet().Delete();
  dm.Gravar();
  // The new row carries user 7, while the seeded ones, written without the module, have no user.
  // The stamp goes on rows the save writes and leaves untouched rows as they were.
  EXPECT_EQ(Linhas("TSTCARGO", "CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, CODIGOUSUARIO"),
            "1,2,Auxiliar,;1,3,Gerente,7;2,1,Outra,;");
  // The deleted title is logged under its own key, so the hook can still read the key values of a
  // record being removed.
  EXPECT_EQ(Linhas("TSTHISTCARGO", "CODIGOEMPRESA, CODIGOCARGO, OPERACAO"), "1,1,E;1,3,I;");
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
}

TEST_P(DMClientDataSetTeste, UmaLinhaRecusadaDesfazTudoEGuardaAsAlteracoes) {
  TstDMCargo& dm = Cargo();
  NovoCargo(dm, "Gerente");
  NovoCargo(dm, "Recusado");
  try {
    dm.Gravar();
    FAIL();
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "NOMECARGO");
  }
  // With the code as first column, the sort mixes the companies: both rows with code 1 come before
  // code 2. The result is the seeded data, with no trace of Gerente, which was acceptable by
  // itself.
  EXPECT_EQ(Linhas("TSTCARGO", "CODIGOCARGO, NOMECARGO, CODIGOEMPRESA"), "1,Analista,1;1,Outra,2;2,Auxiliar,1;");
  EXPECT_EQ(PegarQtdRegistro("TSTHISTCARGO", "*"), 0);
  // Both new titles are still pending, including the one that was not at fault, and the save has
  // left no transaction open. A second Gravar can therefore send them again.
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 2);
  EXPECT_FALSE(Conexao().InTransaction(1));
  // Corrected, the same changes save.
  dm.nClientDataSet().Last();
  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("NOMECARGO").DefinirValor("Diretor");
  dm.Gravar();
  // Three seeded titles plus Gerente and Diretor make five.
  EXPECT_EQ(PegarQtdRegistro("TSTCARGO", "*"), 5);
}

TEST_P(DMClientDataSetTeste, DentroDeUmaTransacaoExternaTudoOuNada) {
  TstDMCargo& dm = Cargo();
  Conexao().StartTransaction(1);
  NovoCargo(dm, "Gerente");
  dm.Gravar();  // joins the outer transaction
  // The statement repeats the key (1, 1) and fails inside the open transaction. The rollback that
  // follows must still work and also remove what Gravar had written before the failure.
  EXPECT_THROW(
      ExecutarSQLDireto("INSERT INTO TSTCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (1, 1, 'Duplicado')"),
      EnBancoDados);
  Conexao().RollBack(1);
  EXPECT_FALSE(PegarTemRegistro("TSTCARGO", "NOMECARGO", "NOMECARGO = 'Gerente'"));
  EXPECT_EQ(PegarQtdRegistro("TSTHISTCARGO", "*"), 0);
}

TEST_P(DMClientDataSetTeste, MestreDetalheGravaJuntoEConsultaOCargo) {
  TstDMCargo& dm = Cargo();
  // The detail is created before the new title, so it follows the master when the new row becomes
  // current.
  TnDMClientDataSet& faixas = dm.CriarDetalhe("TstDMCargoFaixa");
  NovoCargo(dm, "Gerente");
  auto& f = faixas.nClientDataSet();
  for (int seq : {1, 2}) {
    f.Append();
    f.FieldByName("SEQ").DefinirValor(seq);
    f.FieldByName("VALOR").DefinirValor(1000 * seq);
    f.Post();
  }
  // The loop above set SEQ and VALOR alone. Company and code were copied from the master's row,
  // which has code 3 although it is not yet in the table.
  EXPECT_EQ(f.FieldByName("CODIGOCARGO").ComoInteger(), 3);  // the master's key
  EXPECT_TRUE(faixas.EdFindValueDataSetLookup("CODIGOCARGO").empty());  // not saved yet
  dm.Gravar();
  const TnValores nome = faixas.EdFindValueDataSetLookup("CODIGOCARGO");  // the lookup reads it again
  ASSERT_EQ(nome.size(), 1u);
  EXPECT_EQ(nome.front(), TnValor("Gerente"));
  // Master and bands are saved by the one Gravar on the master; the detail's own is not called.
  EXPECT_EQ(Linhas("TSTCARGOFAIXA", "CODIGOCARGO, SEQ, VALOR"), "3,1,1000.00;3,2,2000.00;");
  // Each master row shows its own details.
  dm.nClientDataSet().First();
  // First is Analista, for which no bands exist. Last goes back to Gerente and its two.
  EXPECT_EQ(f.RecordCount(), 0);
  dm.nClientDataSet().Last();
  EXPECT_EQ(f.RecordCount(), 2);
  // Deleting the master takes its details.
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(PegarQtdRegistro("TSTCARGOFAIXA", "*"), 0);

  // On its own, a band pointing at a job title that does not exist is refused.
  auto& avulso = dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDM("TstDMCargoFaixa", nullptr, "Avulso"));
  // This instance was created under its own name and without a master, so no key is copied into
  // its rows. The company and the code have to be set by hand.
  auto& a = avulso.nClientDataSet();
  a.Append();
  a.FieldByName("CODIGOEMPRESA").DefinirValor(1);
  // Code 99 exists in no company, so the lookup finds nothing and the definition's own message is
  // expected from Post.
  a.FieldByName("CODIGOCARGO").DefinirValor(99);
  a.FieldByName("SEQ").DefinirValor(1);
  a.FieldByName("VALOR").DefinirValor(1);
  try {
    a.Post();
    FAIL();
  } catch (const EnField& e) {
    EXPECT_STREQ(e.what(), "Cargo não cadastrado!");
  }
  a.Cancel();
}

// A detail that lists more rows than the master's row owns: deleting the
// row takes its own with it and leaves the others, and the question counts
// only its own.
TEST_P(DMClientDataSetTeste, ExclusaoDoMestreLevaSoAsLinhasQueLhePertencem) {
  // Title 1 has two bands and title 2 has one, all in company 1. The fourth belongs to title 1 of
  // company 2 and would be lost if ownership went by code alone.
  for (const char* faixa : {"(1, 1, 1, 10)", "(1, 1, 2, 20)", "(1, 2, 1, 30)", "(2, 1, 1, 40)"})
    ExecutarSQLDireto(std::string("INSERT INTO TSTCARGOFAIXA (CODIGOEMPRESA, CODIGOCARGO, SEQ, VALOR) VALUES ") + faixa);
  nRegisterClass(kMetaFaixasDaEmpresa);
  auto& dm = dynamic_cast<TstDMCargoFaixasDaEmpresa&>(InstanciasDM(Contexto()).CriarDM("TstDMCargoFaixasDaEmpresa"));
  TnDMClientDataSet& faixas = dm.CriarDetalhe("TstDMCargoFaixa");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", {TnValor(1), TnValor(2)}));
  EXPECT_EQ(faixas.nClientDataSet().RecordCount(), 3);  // every band of company 1 is listed
  // Three bands are listed for title 2 but one is its own, and the question must give that number.
  EXPECT_NE(dm.PerguntaExclusao("Auxiliar").find("1 registro(s) de Faixas"), std::string::npos);
  ds.Delete();
  dm.Gravar();
  // Gone is band (1, 2, 1), the only one of title 2. The two of title 1 were on the list when the
  // master was deleted and are still in the table.
  EXPECT_EQ(Linhas("TSTCARGOFAIXA", "CODIGOEMPRESA, CODIGOCARGO, SEQ"), "1,1,1;1,1,2;2,1,1;");
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOCARGO", {TnValor(1), TnValor(1)}));
  EXPECT_NE(dm.PerguntaExclusao("Analista").find("2 registro(s) de Faixas"), std::string::npos);
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("TSTCARGOFAIXA", "CODIGOEMPRESA, CODIGOCARGO, SEQ"), "2,1,1;");
  // TearDown does not know this master class, so the test removes it here: detail first, then
  // master, then the registration.
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDMCargoFaixa");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDMCargoFaixasDaEmpresa");
  nUnRegisterClass(kMetaFaixasDaEmpresa);
}

TEST_P(DMClientDataSetTeste, DetalheQueFalhaDesfazOMestre) {
  TstDMCargo& dm = Cargo();
  TnDMClientDataSet& faixas = dm.CriarDetalhe("TstDMCargoFaixa");
  NovoCargo(dm, "Gerente");
  auto& f = faixas.nClientDataSet();
  // Both rows pass Post, since the repeated key (1, 3, 1) is not checked in memory. The failure
  // comes from the database in the middle of Gravar, after the master's part of the save.
  for (int i = 0; i < 2; ++i) {  // the same key twice: the database refuses the second
    f.Append();
    f.FieldByName("SEQ").DefinirValor(1);
    f.FieldByName("VALOR").DefinirValor(1);
    f.Post();
  }
  try {
    dm.Gravar();
    ADD_FAILURE() << "a chave repetida foi gravada";
  } catch (const std::exception& e) {
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada) << e.what();  // said in the framework's words, of the engine's kind
  }
  // The three seeded titles alone remain and no history was kept: a detail's failure also undoes
  // its master's row and what the hook wrote.
  EXPECT_EQ(PegarQtdRegistro("TSTCARGO", "*"), 3);
  EXPECT_EQ(PegarQtdRegistro("TSTHISTCARGO", "*"), 0);
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 1);  // kept for correction
  // Both bands stay pending along with the title, so the module and its detail still hold the
  // complete set of changes.
  EXPECT_EQ(f.ChangeCount(), 2);
}

TEST_P(DMClientDataSetTeste, PerguntaNoMeioDoPostRespondidaRecusadaOuInesperada) {
  TstDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  // Goes over the 10000 limit each time. ValidarDado looks at the value and not at whether it
  // changed, so the question comes up again even after 12000 has been posted once.
  auto alto = [&ds] {
    ds.Edit();
    ds.FieldByName("SALARIO").DefinirValor(TnDecimal::DeTexto("12000"));
    ds.Post();
  };
  {
    // The script gives the answers to questions asked while it is in scope and records each
    // question, so the count shows the dialog appeared exactly once.
    TnEscopoRoteiro roteiro(Contexto(), {"Sim"});
    alto();
    EXPECT_EQ(roteiro->Perguntas().size(), 1u);
    EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  }
  {
    TnEscopoRoteiro roteiro(Contexto(), {"Não"});
    EXPECT_THROW(alto(), EAbort);  // declined: a silent cancel, the row stays in edit
    EXPECT_EQ(ds.State(), TnDataSetState::dsEdit);
    // The refused Post left the row in edit, and cancelling returns it to browse for the next
    // attempt.
    ds.Cancel();
  }
  {
    // No answer is supplied, so the question itself must raise an error instead of being taken as
    // yes or no.
    TnEscopoRoteiro roteiro(Contexto());
    EXPECT_THROW(alto(), EnPerguntaSemResposta);
    ds.Cancel();
  }
}

TEST_P(DMClientDataSetTeste, AtualizarDMReleOsModulosAbertos) {
  TstDMCargo& dm = Cargo();
  ExecutarSQLDireto("INSERT INTO TSTCARGO (CODIGOEMPRESA, CODIGOCARGO, NOMECARGO) VALUES (1, 5, 'Novo')");
  // The row was inserted behind the module's back. The call reports how many open modules of the
  // class it read again, here one, after which the module has its two rows and the new one.
  EXPECT_EQ(InstanciasDM(Contexto()).AtualizarDM("TstDMCargo"), 1);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 3);
  ExecutarSQLDireto("UPDATE TSTCARGO SET NOMECARGO = 'Renomeado' WHERE CODIGOCARGO = 5");
  EXPECT_TRUE(InstanciasDM(Contexto()).AtualizarDMRecord(dm.Nome(), "CODIGOEMPRESA=1;CODIGOCARGO=5"));
  // The field is read from the current row, so this also checks that the call leaves the module on
  // the record it was given, title 5.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("NOMECARGO").ComoString(), "Renomeado");
}

// What a person types and runs goes through the states the module set, as
// a form's controls and buttons do: a field disabled or read only is
// refused on the field, an action switched off is refused, and nothing of
// the attempt is left in the module or the table. A hidden field is typed:
// it carries what the screen does not show.
TEST_P(DMClientDataSetTeste, OQueAPessoaFazRespeitaCamposEAcoesDoModulo) {
  TstDMCargo& dm = Cargo();
  // Taken before any attempt and compared after the last case. The columns are those the cases try
  // to change, plus the key.
  const std::string antes = Linhas("TSTCARGO", "CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, PISO, SALARIO");
  const TnParesCampo auxiliar = {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "2"}};  // inactive: PISO disabled
  const TnParesCampo analista = {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "1"}};
  // Each case first changes the module's state, then makes the attempt, and names the exact
  // refusal it expects.
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::function<void()> fazer;
    std::string erro;
  };
  // The lambdas hold references to the module and to the key lists above, so they are valid only
  // within this test. The first case needs no preparation, because the rule on PISO already
  // disables it for the inactive title. The case with Post switched off gets as far as typing a
  // new row and is refused when it would be saved.
  const std::vector<Caso> casos = {
      {"campo desabilitado pela expressão", [] {}, [&] { AlterarRegistro(dm, auxiliar, {{"PISO", "100"}}); },
       "PISO: O campo Piso não pode ser alterado"},
      {"campo desabilitado pelo módulo", [&] { dm.EdEnabledField("SALARIO", false); },
       [&] { AlterarRegistro(dm, analista, {{"SALARIO", "100"}}); }, "SALARIO: O campo Salário não pode ser alterado"},
      {"campo somente leitura", [&] { dm.EdReadOnlyField("NOMECARGO", true); },
       [&] { AlterarRegistro(dm, analista, {{"NOMECARGO", "Outro"}}); }, "NOMECARGO: O campo Nome não pode ser alterado"},
      {"inclusão desligada", [&] { HabilitaDesabilitaActions(dm.ActionsDataSet(), {TnDataSetAction::Insert}, false); },
       [&] { IncluirRegistro(dm, {{"NOMECARGO", "Novo"}}); }, "A ação Incluir está desabilitada em TstDMCargo"},
      {"alteração desligada", [&] { HabilitaDesabilitaActions(dm.ActionsDataSet(), {TnDataSetAction::Edit}, false); },
       [&] { AlterarRegistro(dm, analista, {{"NOMECARGO", "Outro"}}); }, "A ação Alterar está desabilitada em TstDMCargo"},
      {"digitar sem poder alterar",
       [&] { HabilitaDesabilitaActions(dm.ActionsDataSet(), {TnDataSetAction::Edit}, false); },
       [&] { DigitarCampo(dm, "NOMECARGO", "Outro"); }, "A ação Alterar está desabilitada em TstDMCargo"},
      {"exclusão desligada", [&] { HabilitaDesabilitaActions(dm.ActionsDataSet(), {TnDataSetAction::Delete}, false); },
       [&] { ExcluirRegistro(dm, analista); }, "A ação Excluir está desabilitada em TstDMCargo"},
      {"gravação desligada", [&] { HabilitaDesabilitaActions(dm.ActionsDataSet(), {TnDataSetAction::Post}, false); },
       [&] { IncluirRegistro(dm, {{"NOMECARGO", "Novo"}}); }, "A ação Gravar está desabilitada em TstDMCargo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.preparar();
    std::string erro;
    try {
      c.fazer();
    } catch (const EnField& e) {
      // A refusal on a field is written with the field's name in front, while one on an action has
      // its message alone. If nothing is thrown the text stays empty and the comparison fails.
      erro = e.NomeCampo() + ": " + e.what();
    } catch (const EnAcaoDesabilitada& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, c.erro);
    // A refused attempt must also clean up after itself: no row left in edit or insert, and no
    // pending change for a later save to carry along.
    EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
    EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
    // Back as the module had it, for the next case.
    HabilitaDesabilitaActions(dm.ActionsDataSet(),
                              {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                               TnDataSetAction::Post},
                              true);
    dm.EdEnabledField("SALARIO", true);
    dm.EdReadOnlyField("NOMECARGO", false);
  }
  EXPECT_EQ(Linhas("TSTCARGO", "CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, PISO, SALARIO"), antes);
  // The module's own writes are not a person's: its code still sets a field it disabled.
  dm.EdVisibleField("PISO", false);
  dm.EdEnabledField("SALARIO", false);
  // PISO is hidden but not disabled, so it takes the 50. The new title starts as 'A', which
  // satisfies the rule that enables the field.
  IncluirRegistro(dm, {{"NOMECARGO", "Gerente"}, {"PISO", "50"}});
  EXPECT_TRUE(dm.CampoEditavel("PISO"));
  EXPECT_FALSE(dm.CampoEditavel("SALARIO"));
  dm.nClientDataSet().Edit();
  // Assigning to the dataset field is how a module's own code writes, and it passes although
  // CampoEditavel has just answered false for SALARIO.
  dm.nClientDataSet().FieldByName("SALARIO").DefinirValor(TnDecimal::DeTexto("100"));
  dm.Gravar();
  EXPECT_THAT(Linhas("TSTCARGO", "CODIGOCARGO, NOMECARGO, SALARIO, CODIGOEMPRESA"),
              ::testing::HasSubstr("3,Gerente,100.00,1"));
  EXPECT_THAT(Linhas("TSTCARGO", "CODIGOCARGO, NOMECARGO, PISO, CODIGOEMPRESA"), ::testing::HasSubstr("3,Gerente,50.00,1"));
}

// The row a module opens on was current before its hooks were attached: its
// rules must hold before it is first edited, as for any row scrolled to.
TEST_P(DMClientDataSetTeste, PrimeiraLinhaDoModuloSegueAsRegrasDosCampos) {
  // Done before the module is created, so that the row it opens on is already inactive. PISO must
  // then be disabled without any scrolling.
  ExecutarSQLDireto("UPDATE TSTCARGO SET SITUACAO = 'I' WHERE CODIGOEMPRESA = 1 AND CODIGOCARGO = 1");
  const std::string antes = Linhas("TSTCARGO", "CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, PISO");
  TstDMCargo& dm = Cargo();
  std::string erro;
  try {
    // The record asked for is the one the module already stands on. Its rules cannot count on a
    // change of row to be evaluated.
    AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "1"}}, {{"PISO", "100"}});
  } catch (const EnField& e) {
    erro = e.NomeCampo() + ": " + e.what();
  }
  EXPECT_EQ(erro, "PISO: O campo Piso não pode ser alterado");
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(Linhas("TSTCARGO", "CODIGOEMPRESA, CODIGOCARGO, NOMECARGO, PISO"), antes);
}

// A rule taken away stops holding: the field is as its definition has it.
TEST_P(DMClientDataSetTeste, RegraRetiradaDeixaDeValer) {
  TstDMCargo& dm = Cargo();
  auto& ds = dm.nClientDataSet();
  // A rule in the Required slot, true for inactive titles. It makes SALARIO required on Auxiliar
  // although the table allows it to be null.
  dm.GetDefinicao("SALARIO").SetExpressao(TnSlotExpressao::Required, "IGUAL(SITUACAO, 'I')");
  ds.Next();  // Auxiliar, inactive
  ASSERT_FALSE(dm.EstadoCampo("PISO").enabled);
  ASSERT_TRUE(ds.FieldByName("SALARIO").Required);
  dm.GetDefinicao("PISO").SetExpressao(TnSlotExpressao::Enabled, "");
  dm.GetDefinicao("SALARIO").SetExpressao(TnSlotExpressao::Required, "");
  // Both rules are gone by now. Moving off the row and back has its states worked out again, and
  // they must fall back to the definitions.
  ds.First();
  ds.Next();
  EXPECT_TRUE(dm.EstadoCampo("PISO").enabled);
  EXPECT_FALSE(ds.FieldByName("SALARIO").Required);
  // The state is proved in use as well: the same change to title 2 that is refused while the rule
  // is in place now reaches the table.
  AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "2"}}, {{"PISO", "100"}});
  EXPECT_THAT(Linhas("TSTCARGO", "CODIGOCARGO, NOMECARGO, PISO, CODIGOEMPRESA"),
              ::testing::HasSubstr("2,Auxiliar,100.00,1"));
}

// In cloud mode a forced value is the expression's, unless the definition
// lets the person type over it; outside cloud mode it is typed as any field.
TEST_P(DMClientDataSetTeste, ValorForcadoNaNuvemSoComPermissao) {
  TstDMCargo& dm = Cargo();
  TnFieldDefinicao& salario = dm.GetDefinicao("SALARIO");
  // The expression gives 1000 for an active title and 0 for any other, and SetForcarValor makes
  // the result overwrite what the field holds.
  salario.SetExpressao(TnSlotExpressao::Valor, "IF(IGUAL(SITUACAO, 'A'), 1000, 0)");
  salario.SetForcarValor(true);
  struct Caso {
    bool cloud, permite, editavel;
  };
  // The cases are: outside cloud mode, in cloud mode without permission, and in cloud mode with
  // it. Only the middle one locks the field, and ValorSoDaExpressao must answer the opposite of
  // CampoEditavel each time.
  for (const Caso& c : {Caso{false, false, true}, Caso{true, false, false}, Caso{true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.cloud) + std::to_string(c.permite));
    dm.SetCloud(c.cloud);
    salario.SetPermiteAlterarValorCloud(c.permite);
    EXPECT_EQ(dm.CampoEditavel("SALARIO"), c.editavel);
    EXPECT_EQ(dm.ValorSoDaExpressao("SALARIO"), !c.editavel);
  }
  // Typed over where it may be; a change of what the expression reads forces it again.
  AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "1"}}, {{"SALARIO", "1500"}});
  // The last case of the loop left cloud mode on with permission granted, which is why 1500 could
  // be typed over the expression's 1000.
  EXPECT_THAT(Linhas("TSTCARGO", "CODIGOCARGO, SALARIO, CODIGOEMPRESA"), ::testing::HasSubstr("1,1500.00,1"));
  // The expression reads SITUACAO, so turning Auxiliar active works the salary out again and 1000
  // is saved without being typed.
  AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "2"}}, {{"SITUACAO", "A"}});
  EXPECT_THAT(Linhas("TSTCARGO", "CODIGOCARGO, SALARIO, CODIGOEMPRESA"), ::testing::HasSubstr("2,1000.00,1"));
  // Cloud mode is still on, so taking the permission away is enough for the same attempt to be
  // refused.
  salario.SetPermiteAlterarValorCloud(false);
  std::string erro;
  try {
    AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOCARGO", "1"}}, {{"SALARIO", "1500"}});
  } catch (const EnField& e) {
    erro = e.NomeCampo() + ": " + e.what();
  }
  EXPECT_EQ(erro, "SALARIO: O campo Salário não pode ser alterado");
  dm.SetCloud(false);
}

// A value a rule writes reaches the rules that read it, also those of fields
// evaluated before it.
TEST_P(DMClientDataSetTeste, ValorDeUmaRegraAlcancaAsQueOLeem) {
  TstDMCargo& dm = Cargo();
  TnFieldDefinicao& situacao = dm.GetDefinicao("SITUACAO");
  // This builds a chain: SALARIO decides SITUACAO, and SITUACAO decides whether PISO is enabled.
  // SITUACAO comes before SALARIO in the table, so one pass over the fields in order would miss
  // the change.
  situacao.SetExpressao(TnSlotExpressao::Valor, "IF(MAIORQUE(SALARIO, 5000), 'I', 'A')");
  situacao.SetForcarValor(true);
  auto& ds = dm.nClientDataSet();
  ds.First();
  ds.Edit();
  // Typing 6000, above 5000, gives 'I' and disables PISO; 3000 gives 'A' and enables it again. The
  // first element is spelled out as a tuple so that the type of the list can be deduced.
  for (const auto& [salario, situacaoEsperada, piso] : {std::tuple{"6000", "I", false}, {"3000", "A", true}}) {
    SCOPED_TRACE(salario);
    DigitarCampo(dm, "SALARIO", salario);
    EXPECT_EQ(ds.FieldByName("SITUACAO").ComoString(), situacaoEsperada);
    EXPECT_EQ(dm.EstadoCampo("PISO").enabled, piso);
  }
  // The typed values were never meant to be saved. The edit is dropped before the rule is taken
  // off the definition.
  dm.Cancelar();
  situacao.SetExpressao(TnSlotExpressao::Valor, "");
  situacao.SetForcarValor(false);
}

// A rule reading what lies outside the row holds what it read until the
// module evaluates its rules again.
TEST_P(DMClientDataSetTeste, ReavaliarExpressoesRelendoOQueEstaForaDaLinha) {
  bool habilitado = true;
  // The function's answer depends on a local variable and on nothing in the row, so changing the
  // variable does not tell the module that a rule is out of date. The lambda holds a reference to
  // it and must be unregistered before the test ends.
  FieldExpressionFunctions().RegisterFunction("TSTFORADALINHA", [&habilitado](const TnArgumentosExpressao&,
                                                                            ITnLinhaExpressao&) {
    return TnValor(habilitado);
  });
  TstDMCargo& dm = Cargo();
  // EXTERNO calls a registered function by its name, with the list after it as arguments.
  dm.GetDefinicao("NOMECARGO").SetExpressao(TnSlotExpressao::Enabled, "EXTERNO(\"TSTFORADALINHA\", [])");
  auto& ds = dm.nClientDataSet();
  ds.First();
  ds.Edit();
  ASSERT_TRUE(dm.EstadoCampo("NOMECARGO").enabled);
  for (bool valor : {false, true}) {
    habilitado = valor;
    // Called without moving or editing the row. Going to false and then back to true shows that
    // each call reads the function again and that a disabled field can be enabled.
    dm.ReavaliarExpressoes();
    EXPECT_EQ(dm.EstadoCampo("NOMECARGO").enabled, valor);
  }
  dm.Cancelar();
  dm.GetDefinicao("NOMECARGO").SetExpressao(TnSlotExpressao::Enabled, "");
  FieldExpressionFunctions().UnregisterFunction("TSTFORADALINHA");
}

// A function called from a module's rule sees the module the row is of; on a
// row held in memory there is none.
TEST_P(DMClientDataSetTeste, FuncaoDaRegraSabeDeQueModuloEALinha) {
  const TnDM* visto = nullptr;
  // The function keeps the module it was given in a local variable, which the test compares
  // afterwards. As the registry outlasts the test, the function is removed at the end.
  FieldExpressionFunctions().RegisterFunction("TSTMODULODALINHA", [&visto](const TnArgumentosExpressao&,
                                                                           ITnLinhaExpressao& linha) {
    visto = linha.Modulo();
    return TnValor(true);
  });
  TstDMCargo& dm = Cargo();
  dm.GetDefinicao("SALARIO").SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"TSTMODULODALINHA\", [])");
  // Moving to another row has the rules evaluated, and with them the function, so the pointer is
  // set by the time it is compared.
  dm.nClientDataSet().Next();
  EXPECT_EQ(visto, &dm);
  TnLinhaExpressaoValores emMemoria;
  EXPECT_EQ(emMemoria.Modulo(), nullptr);
  dm.GetDefinicao("SALARIO").SetExpressao(TnSlotExpressao::Visible, "");
  FieldExpressionFunctions().UnregisterFunction("TSTMODULODALINHA");
}

// A lookup twin (kind 2) consults only: its editing actions start off.
class TstDCCargo : public TstDMCargoBase {
 public:
  int PegarTipoObjeto() const override { return 2; }
};

TEST_P(DMClientDataSetTeste, ConsultaSemAcoesDeEdicaoELookupSoDeClasseInstalada) {
  const TnMetaClasseDe<TstDCCargo> meta("TstDCCargo");
  nRegisterClass(meta);
  auto& consulta = dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDM("TstDCCargo"));
  // None of the four actions was switched off by the test, so the states come from the kind the
  // class returns.
  for (TnDataSetAction a : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                            TnDataSetAction::Post})
    EXPECT_FALSE(consulta.ActionHabilitada(a)) << NomeDataSetAction(a);
  try {
    // The same helper a person's insert goes through must refuse it, and the message names the
    // module's class.
    IncluirRegistro(consulta, {{"NOMECARGO", "Novo"}});
    ADD_FAILURE();
  } catch (const EnAcaoDesabilitada& e) {
    EXPECT_STREQ(e.what(), "A ação Incluir está desabilitada em TstDCCargo");
  }
  // The fixture does not clean up this class, and its metaclass is local, so the instance and the
  // registration are both removed here.
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TstDCCargo");
  nUnRegisterClass(meta);

  TstDMCargo& dm = Cargo();
  TnDMClientDataSet& faixas = dm.CriarDetalhe("TstDMCargoFaixa");
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes().front()));  // the base shows every detail
  // The link names TstDMCargo, which the fixture registered. The next check uses a field that has
  // no link.
  EXPECT_TRUE(faixas.LookupDisponivel("CODIGOCARGO"));
  EXPECT_FALSE(faixas.LookupDisponivel("VALOR"));  // no lookup at all
  // The lookup can be named by dataset or by registered module class. Each way is pointed in turn
  // at a name nobody registered, and the lookup must be reported as unavailable without raising an
  // error.
  faixas.GetDefinicao("CODIGOCARGO").SetLinkLookupDataSetNome("TnNaoInstalada");
  EXPECT_FALSE(faixas.LookupDisponivel("CODIGOCARGO"));
  faixas.GetDefinicao("CODIGOCARGO").SetLinkLookupDataSetNome("");
  faixas.GetDefinicao("CODIGOCARGO").SetLinkLookupCadastro("TnNaoInstalada");
  EXPECT_FALSE(faixas.LookupDisponivel("CODIGOCARGO"));
}

// A parameterised suite does not run by being declared: this line instantiates it, and each test
// then runs once per engine parameter. It has to stay in the same namespace as the fixture, which
// is local to this source.
TAVIREL_NOS_DOIS_MOTORES(DMClientDataSetTeste);

}  // namespace
}  // namespace nDMClientDataSet_U_test
}  // namespace fw
