/*
 * Each test gets a database of its own with three job titles and their history, a context on it,
 * and a worker and API built over that context. Api sends a body as text and parses the reply;
 * when the reply is a question, Responder answers it and AguardarFim polls to the end. Teardown
 * order matters: the worker lets go of the context first, then the modules are destroyed, and the
 * classes are unregistered after that. A test that ends the context early must call Encerrar
 * before resetting contexto_.
 */
#pragma once
// The module API's tests' common ground: the registry of job titles
// (TSTWEBCARGO, with its history as a detail) that asks before a high
// salary, the salary-raise process, and the fixture that opens a context
// on a temporary database with them and runs operations through
// TnApiModulos as the web routes do, answering the questions asked. Each
// family's test file (nApiCadastro_U_test.cpp, nApiGradeProcesso_U_test.cpp, ...)
// builds its cases on it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nOperacaoWeb_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "nApiModulos_U.h"

namespace host::teste {

using json = nlohmann::json;

// The captions of a grid's columns, in order.
inline std::vector<std::string> LegendasDaGrade(const json& grade) {
  // The grid must have "columns": on a const json, [] with a missing key is undefined behaviour.
  std::vector<std::string> legendas;
  for (const json& c : grade["columns"]) legendas.push_back(c["caption"]);
  return legendas;
}

// Being inline, this is a single object however many test files include the header, so the tables
// are declared once per program. The fixture creates both tables from the dictionary by these
// names.
inline const fw::TnRegistroDeclaracoes kTabelaApiModulos("platform/host", "tests/apimodulos.tbl", R"tbl(
ENTRY TSTWEBCODIGO INTEGER "Código" AUTOINC MIN 1 MAX 999 END
ENTRY TSTWEBCARGO_TIPO CHAR(1) "Tipo"
  VALUES "Mensalista=M" "Horista=H"
  DEFAULT 'M'
END
ENTRY TSTWEBCARGO_VALORHORA NUMERIC(18,2) "Valor da hora"
  EXPRESSION ENABLED "IGUAL(TIPO, 'H')"
  RANGE MIN 0 MAX 100
END
TABLE TSTWEBCARGO "Cargos"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTWEBCODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  TIPO CHAR(1)
  SALARIO NUMERIC(18,2) "Salário"
  VALORHORA NUMERIC(18,2)
  ADMISSAO DATE "Admissão"
  KEY CODIGOCARGO
TABLE TSTWEBHIST "Histórico dos cargos"
  CODIGOCARGO INTEGER NOT NULL
  DATAHIST DATE NOT NULL "Data"
  SALARIO NUMERIC(18,2) "Salário"
  KEY CODIGOCARGO, DATAHIST
)tbl");

// The detail of TstWebCargo, which links it by CODIGOCARGO in DataModuleCreate.
class TstWebHistorico : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTWEBHIST"; }
};

// A registry that asks before a high salary.
class TstWebCargo : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    // The numbers in the category do not reach the user: the menu's search answers this action
    // with the path "Cadastros\Testes Web".
    lista.Adicionar("actTstWebCargo").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos");
    // A support tool on the same class, kept out of the web client.
    lista.Adicionar("actTstWebCargoSuporte")
        .SetCategoria("01 Cadastros\\010 Testes Web")
        .SetCaption("Suporte de Cargos")
        .SetClasseDM("TstWebCargo")
        .SetControlaDireito(false)
        .SetCriarHTTP(false);
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // Joins history to job by code: with the fixture's rows, job 1 has two history rows, job 2 has
    // one and job 3 has none.
    AddInfoDetalhe({.classe = "TstWebHistorico",
                    .camposMestre = "CODIGOCARGO",
                    .camposDetalhe = "CODIGOCARGO",
                    .nome = "",
                    .titulo = "Histórico"});
  }
  void ValidarDado() override {
    fw::TnDMClientDataSet::ValidarDado();
    // The limit itself passes: 10000.00 asks nothing, 10000.01 asks, and a null salary is never
    // compared. An answer of 1 aborts; another answer lets the validation go on.
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    if (!salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("10000") &&
        fw::nMessageDlg("Salário acima de 10.000,00. Confirma?", fw::TnTipoDialogo::Confirmacao) == 1)
      fw::Abort();
  }
};

class TstWebReajuste : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebReajuste").SetCategoria("03 Processos").SetCaption("Reajuste");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    // The only parameter Executar reads. pTipo below starts disabled and has no effect on the
    // update.
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
    Params().AddSeparador("Opções");
    Params()
        .AddItem("pTipo", "Tipo de cargo", {fw::TnTipoCampo::String, 1}, report::TnControleParam::Combo)
        .SetNomesValores("Mensalista=M;Horista=H")
        .SetEnabled(false);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(2);
    progresso.IncProgressoTotal("Reajustando cargos");
    // There is no WHERE, so every job is raised: with 10 percent, 800.00 * 110 / 100 gives 880.00.
    // A null salary would stay null.
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTWEBCARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    // Asked after the UPDATE, so an answer of 1 aborts with the change already issued but not yet
    // reported in the messages.
    if (fw::nMessageDlg("Confirma o reajuste?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
  }
};

// Ten minutes outlast an ordinary test, so a question stays open until answered; pass a short
// limit to see one expire.
inline TnConfiguracaoOperacoesWeb Configuracao(std::chrono::milliseconds limitePergunta = std::chrono::minutes(10)) {
  return {.esperaResposta = std::chrono::seconds(10), .limitePergunta = limitePergunta};
}

class ApiModulosTest : public ::testing::Test {
 protected:
  // The classes are registered before the context is made, because its menu is built from the
  // classes known at that time.
  explicit ApiModulosTest(int tipoCon = fw::teste::kFirebird) {
    fw::nRegisterClass(cargo_);
    fw::nRegisterClass(reajuste_);
    fw::nRegisterClass(historico_);
    const auto banco = fw::teste::BancoTemporario(tipoCon);
    // Leaves banco_ empty and the context, worker and API null. GTEST_SKIP only works from SetUp
    // here, which tells this case by the empty banco_.
    if (!banco) return;  // no PostgreSQL server: SetUp skips
    banco_ = *banco;
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTWEBCARGO"), 0));
    // Values go by position and must follow the column order of the declaration. The salaries all
    // lie below the limit that makes TstWebCargo ask, so a test has to raise one to get the
    // question.
    for (const char* linha : {"1, 'Analista', 'M', 1234.56, NULL, '2025-03-15'", "2, 'Auxiliar', 'H', 800.00, 10.50, NULL",
                              "3, 'Gerente', 'M', 2500.00, NULL, NULL"})
      conexao->Executar(std::string("INSERT INTO TSTWEBCARGO VALUES (") + linha + ")");
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTWEBHIST"), 0));
    for (const char* linha : {"1, '2024-01-01', 1000", "1, '2025-01-01', 1234.56", "2, '2025-01-01', 800"})
      conexao->Executar(std::string("INSERT INTO TSTWEBHIST VALUES (") + linha + ")");
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
  void SetUp() override {
    if (banco_.empty()) GTEST_SKIP() << "TAVIREL_TEST_PG not set";
  }
  ~ApiModulosTest() override {
    // The context is null when no database was opened or when the test has already ended it.
    if (contexto_) Encerrar(*contexto_);
    fw::nUnRegisterClass(cargo_);
    fw::nUnRegisterClass(reajuste_);
    fw::nUnRegisterClass(historico_);
  }

  std::unique_ptr<fw::TnContextoHost> NovoContexto() {
    return std::make_unique<fw::TnContextoHost>(fw::TnDMConexao::Conectar(banco_));
  }
  void Encerrar(fw::TnContextoHost& contexto) {
    // The worker must be done with the context before its modules are destroyed from this thread.
    // The scope makes the context the current one meanwhile. The context object itself stays, for
    // the caller to reset or replace.
    operacoes_->EncerrarContexto(contexto);
    fw::TnEscopoContexto escopo(contexto);
    fw::InstanciasDM(contexto).DestruirDMDefinitivo("TstWebCargo");
    fw::InstanciasDM(contexto).DestruirDMDefinitivo("TstWebReajuste");
  }
  // A new worker for the context with other limits; the open instances stay.
  void Reconfigurar(const TnConfiguracaoOperacoesWeb& configuracao) {
    // On the constructor's first call there is no worker to end. Later, the API goes before the
    // worker it was built over, and both are made anew.
    if (operacoes_) operacoes_->EncerrarContexto(*contexto_);
    api_.reset();
    operacoes_ = std::make_unique<TnOperacoesWeb>(configuracao);
    api_ = std::make_unique<TnApiModulos>(*operacoes_);
  }

  json Api(const std::string& operacao, const json& corpo = json::object(), fw::TnContextoHost* contexto = nullptr) {
    return json::parse(api_->Executar(contexto ? *contexto : *contexto_, operacao, corpo.dump()));
  }
  // The result of an operation that must end well.
  json Resultado(const std::string& operacao, const json& corpo = json::object()) {
    // A failed expectation is recorded but does not stop the test; the caller then gets null when
    // the reply has no "result".
    const json r = Api(operacao, corpo);
    EXPECT_EQ(r["state"], "done") << r.dump();
    return r.value("result", json());
  }
  // Takes the reply that carried the question, for its "operation". What comes back may be the
  // end, another question or a still running state.
  json Responder(const json& pergunta, int indice) {
    return json::parse(operacoes_->Responder(*contexto_, pergunta["operation"].get<std::string>(), indice));
  }
  // Polls until the operation ends (a question past its limit runs on to its end).
  json AguardarFim(const json& r) {
    // The loop has no limit of its own, so a question left unanswered keeps it polling until the
    // operation itself ends.
    for (;;) {
      json c = json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
      if (c["state"] != "question" && c["state"] != "running") return c;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // If opening fails the result is null, and converting its "instance" to a string throws.
  std::string Abrir() { return Resultado("module.open", {{"action", "actTstWebCargo"}})["instance"]; }
  // Counted on a connection of its own, so that only committed rows show.
  std::int64_t ContarNoBanco(const std::string& condicao = "1 = 1", const std::string& tabela = "TSTWEBCARGO") {
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    return fw::PegarQtdRegistro(*conexao, tabela, "*", condicao);
  }
  void NegarAction(const std::string& nome) {
    // Submitted as an operation, so the check is changed where operations run. The name is
    // captured by value because the check outlives this call. The whole check is replaced: a
    // second call allows the first action again.
    operacoes_->Submeter(*contexto_, [this, nome] {
      fw::VerificadorDireitos(*contexto_).podeExecutar = [nome](const fw::TnAction& a) { return a.Nome() != nome; };
      return json();
    });
  }

  // Members die in reverse order: API, worker, context, and only then the class objects and the
  // database path. Keep the API after the worker and both after the context.
  std::string banco_;
  fw::TnMetaClasseDe<TstWebCargo> cargo_{"TstWebCargo"};
  fw::TnMetaClasseDe<TstWebReajuste> reajuste_{"TstWebReajuste"};
  fw::TnMetaClasseDe<TstWebHistorico> historico_{"TstWebHistorico"};
  std::unique_ptr<fw::TnContextoHost> contexto_;
  std::unique_ptr<TnOperacoesWeb> operacoes_;
  std::unique_ptr<TnApiModulos> api_;
};

inline json Campo(const json& modulo, const std::string& nome) {
  for (const json& c : modulo["fields"])
    if (c["name"] == nome) return c;
  return nullptr;
}

// Looks at one level only, so "Testes Web" is found by a second call on the children of
// "Cadastros". A missing caption gives null.
inline json Filho(const json& nos, const std::string& caption) {
  for (const json& no : nos)
    if (no["caption"] == caption) return no;
  return nullptr;
}

// One more class of the tests (with its facts, when given), registered for
// the fixture's life; the context starts again so that its menu carries it.
template <class T>
class ApiComClasseTest : public ApiModulosTest {
 protected:
  explicit ApiComClasseTest(const char* nome, const fw::TnFatosClasse* fatos = nullptr) : classe_(nome, fatos) {
    fw::nRegisterClass(classe_);
    // The base has already built a context without this class. It is ended through the old worker
    // before being replaced, and the new context then gets a new worker.
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
  ~ApiComClasseTest() override {
    if (contexto_) {
      Encerrar(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      // Encerrar destroys only the modules of the base's own classes, and its scope is over by
      // now, so this class needs both steps again.
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo(classe_.Nome());
    }
    // The context goes before the class it may still use. Being null afterwards, it also makes the
    // base's destructor skip Encerrar.
    contexto_.reset();
    fw::nUnRegisterClass(classe_);
  }

  fw::TnMetaClasseDe<T> classe_;
};

}  // namespace host::teste
