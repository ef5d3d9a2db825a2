/*
 * Exercises the first step's checks against a database with demo rows, through a plain module that
 * stands for the step. Each test puts a row in edit or insert, changes fields with Por, queues the
 * answers to the questions with Responder and reads the outcome of Validar as text from Checar.
 * The rows are then cancelled, so what the checks wrote stays out of the table. Data seeded with
 * Semear stands for job titles, conventions, contract types and the admission sent to eSocial. The
 * exclusion is followed one step further, into a transaction that is rolled back.
 */
#include "nRuvValidarDadosAdmissao_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corvane/registries/employee/nPessoasContratosTeste_U.h"
#include "corvane/registries/employee/nPreliminarFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nReacoesFuncionarioCompleto_U.h"
#include "platform/bookkeeping/nCadastroPreliminarESocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvValidarDadosAdmissao_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
namespace {

// A plain module over the preliminary rows, standing for "Dados Iniciais".
class TnDadosIniciaisChecagem : public TnDMClientDataSet {};
// The name is selected twice so that NOMEFUNCGRAVA can be changed alone: the reconciliation
// compares it, while the person registry's check reads NOMEFUNC.
constexpr TnFatosClasse kFatosDadosIniciaisChecagem{
    .tabela = "FUNCCONTRATOPRE",
    .sql = "SELECT P.*, P.NOMEFUNC AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE P"};

// The demo's preliminary admission: Elisa, contract 90, admitted on 01/04/2026.
constexpr const char* kCPFElisa = "456.123.789-55";
using Tela = TnPreliminarFuncionarioCompleto;

class ValidarDadosIniciaisTeste : public teste::TnTestePessoasContratos {
 protected:
  void SetUp() override {
    TnTestePessoasContratos::SetUp();
    // A skip inside the base's SetUp only leaves that function, so it has to be tested here before
    // going on without a database.
    if (IsSkipped()) return;
    nRegisterClass(meta_);
  }
  // Runs also after a skipped SetUp, when the class was never registered, hence the search before
  // the removal.
  void TearDown() override {
    if (nFindClass("TnDadosIniciaisChecagem")) nUnRegisterClass("TnDadosIniciaisChecagem");
    // Puts the cloud mode back even when a test stopped while it was on.
    ModosHost(Contexto()).cloud = false;
    TnTestePessoasContratos::TearDown();
  }
  // Elisa's row in edit, as the step leaves it before saving, headless.
  TnDMClientDataSet& Elisa() {
    auto& dm = Abrir<TnDMClientDataSet>("TnDadosIniciaisChecagem");
    // Without a screen, CancelarGravacao throws its message instead of aborting, and a test can
    // tell the two apart.
    dm.SetSemForm(true);
    dm.Refresh();
    auto& ds = dm.nClientDataSet();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method must give back
    // a reference.
    EXPECT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(90)}));
    // Edit keeps the saved values as OldValue, which is what ChecarPreliminar compares with to
    // find a change.
    ds.Edit();
    return dm;
  }
  // A new row of contract 91 with Elisa's data, not sent to eSocial.
  TnDMClientDataSet& Nova(const TnValor& cpf = TnValor(kCPFElisa), int contrato = 91) {
    // The defaults are chosen to pass all checks without a question: a registration of its own
    // ("M91"), a category that is not intermittent and GERARPRELIMINAR "0", which skips the
    // reconciliation. A test then breaks one thing at a time.
    auto& dm = Abrir<TnDMClientDataSet>("TnDadosIniciaisChecagem");
    dm.SetSemForm(true);
    dm.Refresh();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    const std::pair<const char*, TnValor> valores[] = {
        {"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)}, {"CPFFUNC", cpf},
        {"MATRICULAESOCIAL", TnValor("M" + std::to_string(contrato))}, {"GERARPRELIMINAR", TnValor("0")},
        {"NOMEFUNC", TnValor("Nova")}, {"NOMEFUNCGRAVA", TnValor("Nova")}, {"DATANASC", TnValor(Data("23/07/1999"))},
        {"DATAADM", TnValor(Data("01/04/2026"))}, {"CODIGOTIPOCONTR", TnValor(2)}, {"CATEGESOCIAL", TnValor(101)},
        {"DIACONTREXP", TnValor(45)}, {"DIAPRORROGCONTREXP", TnValor(45)}, {"CODIGOCARGO", TnValor(2)},
        {"TIPOSALARIO", TnValor(1)}};
    // Goes through Por so that each value takes the type of its field.
    for (const auto& [campo, valor] : valores) Por(dm, campo, valor);
    // The row is left in insert and never posted, so the table does not know contract 91; the
    // caller cancels it.
    return dm;
  }
  static void Por(TnDMClientDataSet& dm, const char* campo, const TnValor& valor) {
    TnField& f = dm.nClientDataSet().FieldByName(campo);
    // A null is passed on unconverted, which lets a test empty a field with TnValor().
    f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
  }
  // The check's outcome: "" passed, "CAMPO: message", kCancelado or the
  // exception's message.
  std::string Checar(TnDMClientDataSet& dm, TnRuvValidarDadosIniciais* fora = nullptr) {
    // A new checker for each call, as in the real use, so no decision is carried over from an
    // earlier run.
    TnRuvValidarDadosIniciais checagem;
    checagem.FFormAdmissao = &dm;
    const std::string erro = Erro([&] { checagem.Validar(); });
    // Copied after the run, and also when it failed, so a test can look at the exclusion that was
    // decided.
    if (fora) *fora = checagem;
    return erro;
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    // The marker keeps a null apart from an empty text in a failed comparison.
    return f.EhNulo() ? std::string("(nulo)") : f.ComoString();
  }
  // Elisa's preliminary admission sent and processed on the simplified layout.
  void EnviarPreliminar(std::int64_t transacao, const char* dataAdm = "01/04/2026") {
    // The two rows belong together by CODIGOESOCIALTRANSACAO: this one says the event was
    // processed, the next carries what was sent.
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", transacao},
                                {"EVENTO", std::string("S-2190")}, {"STATUS", kStatusProcessado},
                                {"RECIBO", std::string("1.1.000000000000000") + std::to_string(transacao)},
                                {"VERSAOLEIAUTEESOCIAL", 0}, {"OPERACAO", 1}});
    // The identifiers and the default date repeat Elisa's saved row, so a difference appears only
    // where a test makes one.
    Semear("ESOCIALDADOSS2190", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", transacao},
                                 {"CPFFUNC", std::string(kCPFElisa)}, {"DATAADM", Data(dataAdm)},
                                 {"MATRICULAESOCIAL", std::string("DEMO0090")}, {"CODIGOFUNCCONTR", 90}});
  }
  int Exclusoes() {
    // Counts the exclusions of company 1 whatever their status, so a test must start with none for
    // its numbers to hold.
    return ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-3000'")
        ->Fields(0)
        .ComoInteger();
  }
  static std::string Divergencia(const std::string& blocos) {
    // Repeats the way ConciliarPreliminar joins its question, line break included; a change there
    // has to be made here too.
    return Tela::kPerguntaDivergenciaPreliminar + blocos + "\r\n" + Tela::kPerguntaConfirmaRetificacao;
  }

  // A member, so it lives until after TearDown has taken the class out of the registry.
  const TnMetaClasseDe<TnDadosIniciaisChecagem> meta_{"TnDadosIniciaisChecagem", &kFatosDadosIniciaisChecagem};
};

// The row's own checks: a table of what is typed and what each gives.
TEST_P(ValidarDadosIniciaisTeste, ChecagensDoRegistro) {
  // Title 7 is made inactive for company 1; Nova uses title 2, so only the case that asks for 7
  // meets it.
  Semear("CARGOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOCARGO", 7}, {"DATAINICIAL", Data("01/01/2020")}, {"STATUS", 2}});
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, TnValor>> valores;
    const char* resultado;
  };
  // The first case changes nothing and shows that the defaults pass; without it an error in the
  // others could come from the base row.
  const Caso casos[] = {
      {"as saved", {}, ""},
      {"zero CPF", {{"CPFFUNC", TnValor("000.000.000-00")}}, "CPFFUNC: CPF inválido!"},
      {"CPF with letters", {{"CPFFUNC", TnValor("456.123.78A-55")}}, "CPFFUNC: CPF inválido!"},
      {"wrong digits", {{"CPFFUNC", TnValor("456.123.789-56")}}, "CPFFUNC: CPF inválido!"},
      {"born 31/12/1889", {{"DATANASC", TnValor(Data("31/12/1889"))}},
       "DATANASC: A data de nascimento não pode ser inferior a 01/01/1890"},
      {"born 01/01/1890", {{"DATANASC", TnValor(Data("01/01/1890"))}}, ""},
      // The person registry's checks come first.
      {"name with digits", {{"NOMEFUNC", TnValor("Elisa 2")}}, "NOMEFUNC: O nome não pode conter números."},
      {"born tomorrow", {{"DATANASC", TnValor(TnData::Hoje().SomarDias(1))}},
       "DATANASC: A Data de Nascimento não pode ser posterior à data atual."},
      {"inactive job title", {{"CODIGOCARGO", TnValor(7)}}, "CODIGOCARGO: Código do cargo inativo na empresa!"},
      {"salary account", {{"CODIGOTABSAL", TnValor("A1")}}, "CODIGOTABSAL: Conta deve ser do Tipo Analítica!"},
      {"category of the simplified layout on S-1.3", {{"CATEGESOCIAL", TnValor(501)}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // No answers are queued, since these checks must decide without asking; the expectation after
    // Checar confirms that no question came up.
    auto& roteiro = Responder();
    auto& dm = Nova();
    for (const auto& [campo, valor] : c.valores) Por(dm, campo, valor);
    EXPECT_EQ(Checar(dm), c.resultado);
    EXPECT_TRUE(roteiro.Perguntas().empty());
    // The same class is opened again in the next round, so the pending insert is dropped first.
    dm.Cancelar();
  }
}

// A registration another contract uses: "Sim" takes the contract's code,
// "Não" is the field's error; the contract's own code taken is refused.
TEST_P(ValidarDadosIniciaisTeste, MatriculaUnica) {
  struct Caso {
    const char* resposta;
    const char* resultado;
    const char* matricula;
  };
  // DEMO0001 belongs to another contract. "Sim" replaces it with "90", Elisa's contract code, and
  // the second pass of the loop finds that free; "Não" leaves the typed number in the row along
  // with the error.
  for (const Caso& c : {Caso{"Sim", "", "90"},
                        Caso{"Não", "MATRICULAESOCIAL: Matrícula eSocial já utilizada. Revise", "DEMO0001"}}) {
    SCOPED_TRACE(c.resposta);
    auto& roteiro = Responder({c.resposta});
    auto& dm = Elisa();
    Por(dm, "MATRICULAESOCIAL", TnValor("DEMO0001"));
    EXPECT_EQ(Checar(dm), c.resultado);
    // ASSERT, because the next line reads the first question and would run past the end of an
    // empty list.
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaMatriculaUnica);
    EXPECT_EQ(Texto(dm, "MATRICULAESOCIAL"), c.matricula);
    dm.Cancelar();
  }
}

// Union 0 or a convention of 0 days asks nothing; other days than the
// convention's ask, and "Não" writes the convention's days and cancels.
TEST_P(ValidarDadosIniciaisTeste, DiasDaConvencao) {
  // Whichever union has the lowest code will do; its own conventions are removed next so that only
  // the two seeded ones count.
  const int sindicato = ExecutarSQL("SELECT MIN(CODIGOSIND) FROM SINDICATO")->Fields(0).ComoInteger();
  Conexao().Executar("DELETE FROM SINDCONVENCAO WHERE CODIGOSIND = " + std::to_string(sindicato));
  // An older convention of 20 days beside a newer one of 30: the cases below expect 30, so they
  // also show that the one starting in 2024 is used and not the first found.
  Semear("SINDCONVENCAO", {{"CODIGOSIND", sindicato}, {"DATAINICIAL", Data("01/01/2020")}, {"DIACONTREXP", 20},
                           {"DIAPRORROGCONTREXP", 0}});
  Semear("SINDCONVENCAO", {{"CODIGOSIND", sindicato}, {"DATAINICIAL", Data("01/01/2024")}, {"DIACONTREXP", 30},
                           {"DIAPRORROGCONTREXP", 0}});
  struct Caso {
    int sindicato;
    int dias;
    const char* resposta;  // nullptr: no question
    const char* resultado;
    int diasDepois;
  };
  // In order: no union, the same days as the convention, other days confirmed, and other days
  // refused. Only the last changes the row, from 45 to 30, and it ends with the cancel's message
  // because Elisa opens without a screen.
  const Caso casos[] = {
      {0, 45, nullptr, "", 45},
      {sindicato, 30, nullptr, "", 30},
      {sindicato, 45, "Sim", "", 45},
      {sindicato, 45, "Não", kMsgCanceladoAdmissao, 30},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.sindicato) + "/" + std::to_string(c.dias));
    auto& roteiro = Responder(c.resposta ? std::vector<std::string>{c.resposta} : std::vector<std::string>{});
    auto& dm = Elisa();
    Por(dm, "CODIGOSIND", TnValor(c.sindicato));
    Por(dm, "DIACONTREXP", TnValor(c.dias));
    Por(dm, "DIAPRORROGCONTREXP", TnValor(45));  // the convention has none: never asked
    EXPECT_EQ(Checar(dm), c.resultado);
    // Exactly one question shows as well that the extension's 45 days, against a convention of 0,
    // stayed silent.
    ASSERT_EQ(roteiro.Perguntas().size(), c.resposta ? 1u : 0u);
    if (c.resposta) EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaDiasExperienciaConvencao);
    EXPECT_EQ(Texto(dm, "DIACONTREXP"), std::to_string(c.diasDepois));
    dm.Cancelar();
  }
  // With a screen the "Não" stops the save silently.
  Responder({"Não"});
  auto& dm = Elisa();
  // The only change from the last case above: with a screen, CancelarGravacao takes the Abort
  // branch and the outcome is kCancelado instead of the message.
  dm.SetSemForm(false);
  Por(dm, "CODIGOSIND", TnValor(sindicato));
  Por(dm, "DIACONTREXP", TnValor(45));
  EXPECT_EQ(Checar(dm), kCancelado);
  dm.Cancelar();
}

// An intermittent contract without a code takes the next free one of the
// convocations.
TEST_P(ValidarDadosIniciaisTeste, IntermitenteSemContratoRecebeOProximo) {
  Responder({"Sim"});  // paid by the month: the salary-type question
  auto& dm = Nova();
  // 111 is the category that ChecarIntermitente reacts to; with 101 the empty code would be left
  // alone.
  Por(dm, "CATEGESOCIAL", TnValor(111));
  Por(dm, "CODIGOFUNCCONTR", TnValor());
  EXPECT_EQ(Checar(dm), "");
  // Asking again gives the same number, since the check only writes it in the unsaved row and adds
  // nothing to FUNCCONTRINTERMITENTE.
  EXPECT_EQ(Texto(dm, "CODIGOFUNCCONTR"),
            std::to_string(PegarProximoCodigoSomente("FUNCCONTRINTERMITENTE", "CODIGOFUNCCONTR",
                                                     "CODIGOEMPRESA = :CODIGOEMPRESA", {{"CODIGOEMPRESA", 1}})));
  dm.Cancelar();
}

// An intermittent contract paid otherwise than by the hour asks; "Não"
// stops silently, also without a screen.
TEST_P(ValidarDadosIniciaisTeste, SalarioDoIntermitente) {
  for (const char* resposta : {"Sim", "Não"}) {
    SCOPED_TRACE(resposta);
    auto& roteiro = Responder({resposta});
    auto& dm = Elisa();
    // Only the category changes; the salary type stays as saved, and the contract code is already
    // filled, so this question is the only one expected.
    Por(dm, "CATEGESOCIAL", TnValor(111));
    // Although the row has no screen, "Não" gives kCancelado and not the cancel's message, because
    // ChecarSalarioIntermitente calls Abort directly.
    EXPECT_EQ(Checar(dm), std::string(resposta) == "Sim" ? "" : kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaSalarioIntermitente);
    dm.Cancelar();
  }
}

// The reconciliation with the preliminary admission sent to eSocial.
TEST_P(ValidarDadosIniciaisTeste, ConciliacaoComOPreliminarEnviado) {
  EnviarPreliminar(9001);
  struct Caso {
    const char* nome;
    bool nuvem;
    std::vector<std::pair<const char*, TnValor>> valores;
    std::vector<std::string> respostas;
    std::vector<std::string> perguntas;
    const char* resultado;
  };
  // The expected blocks are compared to the last character, with their spaces and line breaks, so
  // they follow the texts built by the difference routines.
  const std::string nome = "\r\nNome Cadastro: Elisa Nova \r\nNome Preliminar: Elisa Rocha\r\n";
  const std::string salario =
      "\r\nValor Salário Cadastro: R$ 2.600,00 \r\nValor Salário Preliminar: R$ 2.500,00\r\n";
  // A named string and not a temporary: the cases keep only its c_str(), which must stay valid
  // through the loop.
  const std::string recusa = std::string("DATANASC: ") + Tela::kMsgMesmosDadosPreliminar;
  // VALORSAL is what starts the reconciliation, as the name is not a watched field. Outside the
  // cloud, name and salary differ together but only the name is asked, because differences in the
  // identification stop the contract's terms from being compared.
  const Caso casos[] = {
      // Nothing watched changed: no reconciliation, whatever the name.
      {"unchanged", false, {{"NOMEFUNCGRAVA", TnValor("Elisa Nova")}}, {}, {}, ""},
      {"not asked to send", false, {{"GERARPRELIMINAR", TnValor("0")}, {"VALORSAL", TnValor(fw::teste::Dec("2600.00"))}}, {}, {}, ""},
      // In the cloud the name is not compared: the contract's list decides.
      {"cloud, name and salary", true,
       {{"NOMEFUNCGRAVA", TnValor("Elisa Nova")}, {"VALORSAL", TnValor(fw::teste::Dec("2600.00"))}},
       {"Sim"}, {Divergencia(salario)}, ""},
      {"cloud, salary refused", true, {{"VALORSAL", TnValor(fw::teste::Dec("2600.00"))}}, {"Não"},
       {Divergencia(salario)}, recusa.c_str()},
      {"name refused", false,
       {{"NOMEFUNCGRAVA", TnValor("Elisa Nova")}, {"VALORSAL", TnValor(fw::teste::Dec("2600.00"))}},
       {"Não"}, {Divergencia(nome)}, recusa.c_str()},
      {"name confirmed, exclusion refused", false,
       {{"NOMEFUNCGRAVA", TnValor("Elisa Nova")}, {"VALORSAL", TnValor(fw::teste::Dec("2600.00"))}},
       {"Sim", "Não"}, {Divergencia(nome), Tela::kPerguntaForaDoPrazo}, recusa.c_str()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Set before the run, since the checker reads the mode at the moment it compares the names.
    ModosHost(Contexto()).cloud = c.nuvem;
    auto& roteiro = Responder(c.respostas);
    auto& dm = Elisa();
    for (const auto& [campo, valor] : c.valores) Por(dm, campo, valor);
    EXPECT_EQ(Checar(dm), c.resultado);
    // Back to normal before the expectations, so the next round opens its row in the usual mode.
    ModosHost(Contexto()).cloud = false;
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    // Comparing the whole list checks the order and the number of questions at once, including
    // that none was asked in the first two cases.
    EXPECT_EQ(perguntas, c.perguntas);
    dm.Cancelar();
  }
}

// An admission dated tomorrow is reported on time: no exclusion asked.
// Otherwise "Sim" to the exclusion only decides it: no S-3000 exists until
// the save prepares it in its transaction, and none when that is undone.
TEST_P(ValidarDadosIniciaisTeste, ExclusaoDoPreliminarSoNaGravacao) {
  const TnData amanha = TnData::Hoje().SomarDias(1);
  // Written straight to the table before the row is opened, so DATAADM has the same old and
  // current value and does not itself count as a change.
  ExecutarSQLDireto("UPDATE FUNCCONTRATOPRE SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 90",
                    {{"D", amanha}});
  // The sent record gets the same date, leaving the name as the only difference in the
  // identification.
  EnviarPreliminar(9002, amanha.ParaTextoBR().c_str());
  {
    // Only one answer is queued: after the name is confirmed, a date after today returns before
    // the question on the deadline.
    auto& roteiro = Responder({"Sim"});
    auto& dm = Elisa();
    Por(dm, "NOMEFUNCGRAVA", TnValor("Elisa Nova"));
    // Needed only to start the reconciliation; with the name alone changed, ChecarPreliminar would
    // return without comparing.
    Por(dm, "VALORSAL", TnValor(fw::teste::Dec("2600.00")));
    TnRuvValidarDadosIniciais checagem;
    EXPECT_EQ(Checar(dm, &checagem), "");
    EXPECT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_FALSE(checagem.FExcluiuContratoPreliminar);
    dm.Cancelar();
  }
  // The saved row and the sent record move together, so that the date does not become a new
  // difference.
  for (const char* tabela : {"FUNCCONTRATOPRE", "ESOCIALDADOSS2190"})
    ExecutarSQLDireto(std::string("UPDATE ") + tabela + " SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 90",
                      {{"D", Data("01/04/2026")}});
  // One answer for the name's difference and one for the exclusion, in the order in which
  // ConciliarPreliminar asks.
  auto& roteiro = Responder({"Sim", "Sim"});
  auto& dm = Elisa();
  Por(dm, "NOMEFUNCGRAVA", TnValor("Elisa Nova"));
  Por(dm, "VALORSAL", TnValor(fw::teste::Dec("2600.00")));
  TnRuvValidarDadosIniciais checagem;
  EXPECT_EQ(Checar(dm, &checagem), "");
  EXPECT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_TRUE(checagem.FExcluiuContratoPreliminar);
  EXPECT_EQ(checagem.FCPFContratoPreliminar, "");
  // Stops the test here if nothing was kept, as the value is dereferenced further down.
  ASSERT_TRUE(checagem.preliminarAExcluir.has_value());
  // Validar has finished with the exclusion confirmed and still no S-3000 is in the table: the
  // decision lives only in the checker.
  EXPECT_EQ(Exclusoes(), 0);
  dm.Cancelar();
  // The save that is undone leaves none; the one that goes through, one.
  Conexao().StartTransaction(1);
  // Answers 1 because one processed S-2190, transaction 9002, matches the identifiers kept.
  EXPECT_EQ(PrepararExclusaoPreliminar(1, *checagem.preliminarAExcluir), 1);
  // Counted before the rollback, to show that the event really was written and that the 0
  // afterwards comes from undoing it.
  EXPECT_EQ(Exclusoes(), 1);
  Conexao().RollBack(1);
  EXPECT_EQ(Exclusoes(), 0);
}

// The base's routines: the saved row's admission date and kind, the yes/no flag.
TEST_P(ValidarDadosIniciaisTeste, RotinasDaBase) {
  // The routines are protected and the base is abstract: the using lines open them to the test,
  // and the empty Validar makes the class usable.
  class TnBase : public TnRuvValidarDadosAdmissao {
   public:
    void Validar() override {}
    using TnRuvValidarDadosAdmissao::PegarDataAdmissaoPreliminar;
    using TnRuvValidarDadosAdmissao::PegarTipoContrPreliminar;
    using TnRuvValidarDadosAdmissao::ValidarCampoSimNao;
  };
  auto& dm = Elisa();
  TnBase base;
  base.FFormAdmissao = &dm;
  // Only the day is compared, as the routine answers a date with time.
  EXPECT_EQ(base.PegarDataAdmissaoPreliminar().Data(), Data("01/04/2026"));
  // The expected kind is looked up from contract type 2 instead of being fixed, so the test holds
  // whatever kind the demo data gives that type.
  EXPECT_EQ(base.PegarTipoContrPreliminar(), TneSocialUtil::PegarTipoContrTipoContrato(2));
  for (const char* texto : {"0", "1"}) {
    Por(dm, "GERARPRELIMINAR", TnValor(texto));
    EXPECT_EQ(Erro([&] { base.ValidarCampoSimNao(dm.nClientDataSet().FieldByName("GERARPRELIMINAR")); }), "");
  }
  Por(dm, "GERARPRELIMINAR", TnValor("2"));
  const TnField& gerar = dm.nClientDataSet().FieldByName("GERARPRELIMINAR");
  // The label is taken from the field, so the expectation does not depend on how the field is
  // titled.
  EXPECT_EQ(Erro([&] { base.ValidarCampoSimNao(gerar); }),
            "GERARPRELIMINAR: Verificar o preenchimento do campo " + gerar.Rotulo() + ", realizar a correção.");
  dm.Cancelar();
  // Contract 999 exists only in the unsaved insert. Both routines query the table, find nothing
  // and give their fallbacks: kind 1 and the present moment.
  auto& nova = Nova(TnValor(kCPFElisa), 999);
  base.FFormAdmissao = &nova;
  EXPECT_EQ(base.PegarTipoContrPreliminar(), 1);
  EXPECT_GE(base.PegarDataAdmissaoPreliminar().Data(), TnData::Hoje());
  nova.Cancelar();
}

// The layer's answers the checks lean on.
TEST_P(ValidarDadosIniciaisTeste, TipoECategoriaDoTipoDeContrato) {
  // The kind is stored as text, "01", and must come back as the number 1, which is what
  // AjustarTipoFato compares with.
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 701}, {"DESCRTIPOCONTR", "Prazo"}, {"TIPOCONTR", "01"}});
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 702}, {"DESCRTIPOCONTR", "Aprendiz"}, {"TIPOCONTR", "10"},
                          {"CATEGESOCIAL", 103}});
  EXPECT_EQ(TneSocialUtil::PegarTipoContrTipoContrato(701), 1);
  EXPECT_EQ(TneSocialUtil::PegarTipoContrTipoContrato(702), 10);
  // A contract type that is not registered gives 0, which differs from the fallback 1 used when
  // the preliminary row itself is missing.
  EXPECT_EQ(TneSocialUtil::PegarTipoContrTipoContrato(7099), 0);
  // Type 701 was seeded without a category and answers 101, while 702 answers the 103 it was
  // given.
  EXPECT_EQ(TneSocialUtil::PegarCategeSocialTipoContrato(701), 101);
  EXPECT_EQ(TneSocialUtil::PegarCategeSocialTipoContrato(702), 103);
  // A company on no layout lacks the simplified layout's categories.
  EXPECT_TRUE(NotificaLeiauteAntigo01_00_00(501, 9));
  EXPECT_FALSE(NotificaLeiauteAntigo01_00_00(101, 9));
  // The same category 501 passes for company 1, so the refusal above depends on the company's
  // layout and not on the category alone.
  EXPECT_FALSE(NotificaLeiauteAntigo01_00_00(501, 1));
}

// Cases written with TEST_P run only when their fixture is instantiated, so a new fixture in this
// style needs a line like this one.
TAVIREL_NOS_DOIS_MOTORES(ValidarDadosIniciaisTeste);

}  // namespace
}  // namespace nRuvValidarDadosAdmissao_U_test
}  // namespace corvane
