/*
 * Runs the optional-data step of the admission wizard against a staged admission and checks which
 * saves are refused, what the user is asked and whether the contract gets written. Passo() stages
 * contract 98, points the shared controller at it and returns the module already in edit; the
 * saving cases then set fields with Por and call Gravar. Dialog answers are scripted with
 * Responder before the save that needs them, and the outcome is read back from the database. The
 * cloud flag outlives a single module, so TearDown turns it off again.
 */
#include "nRuvDMDadosNaoObrigatoriosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nAdmissaoTeste_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvPersistirDadosAdmissao_U.h"
#include "nRuvValidarDadosAdmissao_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {
namespace nRuvDMDadosNaoObrigatoriosAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The SQL texts below spell this number out as 98, so changing it here means changing them too.
constexpr int kContrato = 98;
constexpr const char* kCPF = "529.982.247-25";

class DadosNaoObrigatoriosAdmissaoTeste : public teste::TnAdmissaoTeste {
 protected:
  void TearDown() override {
    // Reset before the base tears down, while Contexto() can still be used; the cloud case would
    // otherwise leave its mode on.
    ModosHost(Contexto()).cloud = false;
    TnAdmissaoTeste::TearDown();
  }
  // The staged admission, the required row complete; the optional row open
  // in edit as the step shows it.
  TnRuvDMDadosNaoObrigatoriosAdmissao& Passo(const TnColunasAdmissao& obrigatorios = {}) {
    TnColunasAdmissao dob = {{"PISFUNC", TnValor("120.54786.58.8")}, {"CODIGOESTAB", TnValor(1)},
                             {"CLASSIFORGAN", TnValor("1")}, {"TEMPOPARCIAL", TnValor(0)}};
    CompletarObrigatoriosDemonstracao(dob);
    // Assigned after the completion, so a caller's column replaces a default of the same name.
    for (const auto& [c, v] : obrigatorios) dob[c] = v;
    Encenar(kContrato, TnValor(0), dob, "", kCPF);
    // The controller must name the company and contract before Show, which opens the row from what
    // is staged there.
    ControleAdmissao().codigoEmpresa = 1;
    ControleAdmissao().codigoFuncContr = kContrato;
    auto& dm = Abrir<TnRuvDMDadosNaoObrigatoriosAdmissao>("TnRuvDMDadosNaoObrigatoriosAdmissao");
    dm.Show();
    // EXPECT rather than ASSERT: googletest's fatal assertions return without a value and so do
    // not compile in a function that returns a reference.
    EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
    return dm;
  }
  // Converts the value to the field's own type, so a case can pass a plain int or text; a null
  // goes in unconverted and empties the field.
  static void Por(TnDMClientDataSet& dm, const char* campo, const TnValor& valor) {
    TnField& f = dm.nClientDataSet().FieldByName(campo);
    f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
  }
  // Tells whether the admission was written: 0 while it is only staged, 1 once the contract row
  // exists.
  int Contratos() { return Um("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 98"); }
};

// An assigned worker's acquisition start comes after the admission at the
// assigning employer; none staged counts as earlier.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, InicioPeriodoAquisitivoDoCedido) {
  auto& dm = Passo();
  Por(dm, "CATEGESOCIAL", TnValor(410));
  Por(dm, "CNPJCEDNT", TnValor("11.222.333/0001-81"));
  Por(dm, "DTADMCED", TnValor(Data("01/02/2020")));
  // A refusal tied to a field carries the field's name before the message, hence the "DTADMCED: "
  // prefix.
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), std::string("DTADMCED: ") + kMsgPeriodoAquisCedido);
  EXPECT_EQ(Contratos(), 0);
  dm.Cancelar();
}

// On the desktop the save writes the admission after the driver's
// question: "Não" keeps the row saved and writes nothing, "Sim" writes it.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, GravarConcluiAAdmissaoNoDesktop) {
  auto& nao = Responder({"Não"});
  auto& dm = Passo();
  Por(dm, "APELIDOFUNC", TnValor("Ju"));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  // Fatal on a wrong count, because the next line indexes the first question.
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, kPerguntaPersistirAdmissao);
  EXPECT_EQ(Contratos(), 0);
  EXPECT_FALSE(ControleAdmissao().integrado);
  EXPECT_EQ(Linhas("SELECT APELIDOFUNC FROM DADOSNAOOBRIGATORIOSADMISSAO WHERE CODIGOFUNCCONTR = 98"), "Ju;");
  // A fresh script for the second save; the first one held a single answer, already used up.
  Responder({"Sim"});
  // The first save posted the row, so it has to go back into edit before a field can be set.
  dm.nClientDataSet().Edit();
  Por(dm, "APELIDOFUNC", TnValor("Jô"));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Contratos(), 1);
  EXPECT_TRUE(ControleAdmissao().integrado);
}

// With staged dependants the review is offered ("NÃO": nothing opens);
// the admission written, its row is refused before any persistence.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, DependentesRascunhoEAdmissaoIntegrada) {
  // Answers are given in the order of the questions: "Sim" writes the admission, "NÃO" declines
  // the review. The second is in capitals like the button captions checked below.
  auto& roteiro = Responder({"Sim", "NÃO"});
  auto& dm = Passo();
  // The draft dependant carries no contract number: company, CPF and admission date are what tie
  // it to this admission.
  Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", std::string(kCPF)},
                                {"DATAADM", TnValor(Data("01/04/2026"))}, {"CODIGODEPEND", 1},
                                {"NOMEDEPEND", "Ana Nova"}, {"DATANASC", TnValor(Data("10/10/2020"))},
                                {"PARENTESCO", "01"}, {"SEXO", 2}});
  Por(dm, "APELIDOFUNC", TnValor("Ju"));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[1].texto, kPerguntaRevisarDependentes);
  EXPECT_EQ(roteiro.Perguntas()[1].legendas, (std::vector<std::string>{"SIM", "NÃO"}));
  EXPECT_TRUE(dm.TemDependenteRascunho());
  EXPECT_EQ(Contratos(), 1);
  // Writing the admission removes the staged optional row, so one is seeded again to have
  // something to edit.
  Semear("DADOSNAOOBRIGATORIOSADMISSAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", kContrato}, {"ORIGEMDADO", 2}});
  dm.AbrirComSQL("SELECT T.* FROM DADOSNAOOBRIGATORIOSADMISSAO T WHERE T.CODIGOFUNCCONTR = 98");
  dm.nClientDataSet().Edit();
  Por(dm, "APELIDOFUNC", TnValor("Jô"));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), std::string("CODIGOFUNCCONTR: ") + kMsgJaIntegradoAdmissao);
  // Still the two questions of the first save: the refusal came before the user was asked
  // anything.
  EXPECT_EQ(roteiro.Perguntas().size(), 2u);
}

// In the cloud the question comes before the post: "Não" saves the row and
// writes nothing.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, NuvemNaoSalvaSemConcluir) {
  // Switched on before the module is opened, so that its creation and its save both run in cloud
  // mode.
  ModosHost(Contexto()).cloud = true;
  auto& roteiro = Responder({"Não"});
  auto& dm = Abrir<TnRuvDMDadosNaoObrigatoriosAdmissao>("TnRuvDMDadosNaoObrigatoriosAdmissao");
  TnColunasAdmissao dob = {{"PISFUNC", TnValor("120.54786.58.8")}};
  CompletarObrigatoriosDemonstracao(dob);
  Encenar(kContrato, TnValor(0), dob, "", kCPF);
  // The row is opened by its own SQL and put in edit by hand; this case does not go through Show.
  dm.AbrirComSQL("SELECT T.* FROM DADOSNAOOBRIGATORIOSADMISSAO T WHERE T.CODIGOFUNCCONTR = 98");
  dm.nClientDataSet().Edit();
  Por(dm, "APELIDOFUNC", TnValor("Ju"));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(Contratos(), 0);
  EXPECT_EQ(Linhas("SELECT APELIDOFUNC FROM DADOSNAOOBRIGATORIOSADMISSAO WHERE CODIGOFUNCCONTR = 98"), "Ju;");
}

// STATUS takes the status field the convocation's situation selects.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, StatusPelaSituacao) {
  struct Caso {
    TnValor situacao;
    std::string esperado;
  };
  // With STATUSNOVO 1, STATUSRECEBIDO 2 and STATUSFECHADO 5 below, situation 1 yields "1" (the new
  // one), 4 yields "5" (the closed one), and both 0 and an empty situation fall to "2" (the
  // received one).
  const Caso casos[] = {{TnValor(1), "1"}, {TnValor(4), "5"}, {TnValor(0), "2"}, {TnValor(), "2"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao.EhNulo() ? std::string("vazia") : c.situacao.ComoString());
    // Each turn stages contract 98 again, so the rows of the turn before must go first.
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE"});
    Responder({"Não"});
    auto& dm = Passo();
    TnClientDataSet& ds = dm.nClientDataSet();
    Por(dm, "CATEGESOCIAL", TnValor(111));
    Por(dm, "SITUACAO", c.situacao);
    // Three different numbers, so that the value found in STATUS shows which field it was taken
    // from.
    for (const auto& [campo, valor] : {std::pair{"STATUSNOVO", 1}, {"STATUSRECEBIDO", 2}, {"STATUSFECHADO", 5}})
      ds.FieldByName(campo).DefinirValor(TnValor(valor).Converter(ds.FieldByName(campo).Tipo()));
    // The handler is called directly: STATUS is examined without posting the row or meeting the
    // save's checks.
    dm.nClientDataSetBeforePost();
    EXPECT_EQ(ds.FieldByName("STATUS").ComoString(), c.esperado);
    dm.Cancelar();
  }
}

// The portal import's instance ("Kiv") skips the step's checker; the
// assigned worker's acquisition start holds there too.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, InstanciaKivSemChecagens) {
  TnColunasAdmissao dob = {{"PISFUNC", TnValor("120.54786.58.8")}, {"CODIGOESTAB", TnValor(1)},
                           {"CLASSIFORGAN", TnValor("1")}, {"TEMPOPARCIAL", TnValor(0)}};
  CompletarObrigatoriosDemonstracao(dob);
  Encenar(kContrato, TnValor(0), dob, "", kCPF);
  ControleAdmissao().codigoEmpresa = 1;
  ControleAdmissao().codigoFuncContr = kContrato;
  // Created by name with the Kiv suffix, which is what marks the instance as having its checks
  // off. The cast to a reference throws if the class were another, so a wrong registration fails
  // here.
  auto& dm = dynamic_cast<TnRuvDMDadosNaoObrigatoriosAdmissao&>(
      InstanciasDM(Contexto()).CriarDM("TnRuvDMDadosNaoObrigatoriosAdmissao", nullptr, kSufixoPassoAdmissaoKiv));
  dm.Show();
  ASSERT_TRUE(dm.nClientDataSet().EmEdicao());
  // An origin category 410: the checker would stop the save after its message.
  Por(dm, "CATEGESOCIAL", TnValor(410));
  Por(dm, "CATEGORIGCEDIDO", TnValor(410));
  Por(dm, "CNPJCEDNT", TnValor("11.222.333/0001-81"));
  Por(dm, "DTADMCED", TnValor(Data("01/02/2020")));
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), std::string("DTADMCED: ") + kMsgPeriodoAquisCedido);
  // Emptying the date lifts the refusal; the category, origin category and CNPJ stay as they were
  // for the second save.
  Por(dm, "DTADMCED", TnValor());
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  // No message at all proves that the checker did not run, since origin category 410 would have
  // made it show one.
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);  // the driver's, answered "Não"
  EXPECT_EQ(Contratos(), 0);
}

// The qualification, council and RG issuer lookups offer the company's
// enabled codes; a company that enabled none is offered every code.
TEST_P(DadosNaoObrigatoriosAdmissaoTeste, FiltrosDasConsultasPelaEmpresa) {
  // The field and the column are kept apart because their names can differ: CODIGOORGAOEMISSORRG
  // is filtered on CODIGOORGAOEMISSOR.
  struct Caso {
    const char* campo;
    const char* tabela;
    const char* coluna;
  };
  const Caso casos[] = {{"CODIGOQUALIF", "QUALIFICACAOEMPRESA", "CODIGOQUALIF"},
                        {"CODIGOCONSELHO", "CONSELHOPROFISEMPRESA", "CODIGOCONSELHO"},
                        {"CODIGOORGAOEMISSORRG", "ORGAOEMISSORRGEMPRESA", "CODIGOORGAOEMISSOR"}};
  auto& dm = Passo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    Esvaziar({c.tabela});
    const TnField& campo = dm.nClientDataSet().FieldByName(c.campo);
    // With no code enabled, a filter that was already there must come back unchanged.
    std::string filtro = "STATUS = 1";
    dm.DepoisCriarFiltro(campo, filtro);
    EXPECT_EQ(filtro, "STATUS = 1");
    // Seeded as 7 then 3 but expected as "IN (3, 7)": the list is in ascending order, whatever the
    // order of insertion.
    for (int codigo : {7, 3}) Semear(c.tabela, {{"CODIGOEMPRESA", 1}, {c.coluna, codigo}});
    // Code 9 belongs to company 2 and must not show up in company 1's list.
    Semear(c.tabela, {{"CODIGOEMPRESA", 2}, {c.coluna, 9}});
    filtro.clear();
    dm.DepoisCriarFiltro(campo, filtro);
    EXPECT_EQ(filtro, std::string(c.coluna) + " IN (3, 7)");
    Esvaziar({c.tabela});
  }
  dm.Cancelar();
}

// TEST_P bodies run only for an instantiated suite; this line supplies the instantiation.
TAVIREL_NOS_DOIS_MOTORES(DadosNaoObrigatoriosAdmissaoTeste);

}  // namespace
}  // namespace nRuvDMDadosNaoObrigatoriosAdmissao_U_test
}  // namespace corvane
