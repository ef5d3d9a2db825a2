#include "nImpXMLAltCadastralGravar_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "nRuvDPWizardImpXMLGravarDados_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {
namespace nImpXMLAltCadastralGravar_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Ana (contract 1 of the demo company, admitted 2024-02-01), her admission
// imported with the CPF's mask and written, both cadastral columns ready.
constexpr const char* kCpfAna = "12345678909";

TnValor Dia(int ano, int mes, int dia) { return TnValor(TnData::DeAnoMesDia(ano, mes, dia)); }

class AltCadastralGravarTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Semear("IMPXML", {{"CODIGOEMPRESA", Pequeno(1)},
                      {"CPF", TnValor("123.456.789-09")},
                      {"COLABORADOR", TnValor("ANA SOUZA")},
                      {"DATAADM", Dia(2024, 2, 1)},
                      {"ADMISSAO", Pequeno(4)},
                      {"S2206E2306", Pequeno(-1)},
                      {"S2205FUNC", Pequeno(3)},
                      {"S2205DEP", Pequeno(3)}});
  }

  // An S-2205 of a company for a CPF on a day of 2025.
  void Evento(const std::string& id, int mes, int dia, int empresa = 1, const char* cpf = kCpfAna) {
    Semear("XML2205EVTALTCADASTRAL", {{"CODIGOEMPRESA", Pequeno(empresa)},
                                      {"IDEVENTO", TnValor(id)},
                                      {"CPFTRAB", TnValor(cpf)},
                                      {"DTALTERACAO", Dia(2025, mes, dia)}});
  }
  void Grupo(const char* tabela, const std::string& id, std::map<std::string, TnValor> colunas, int empresa = 1) {
    colunas["CODIGOEMPRESA"] = Pequeno(empresa);
    colunas["IDEVENTO"] = TnValor(id);
    Semear(tabela, colunas);
  }
  // The worker's data group and contact of an event.
  void Trabalhador(const std::string& id, const char* email, int empresa = 1) {
    Grupo("XML2205DADOSTRABALHADOR", id,
          {{"NMTRAB", TnValor("ANA SOUZA")}, {"SEXO", TnValor("F")}, {"RACACOR", Pequeno(8)}, {"ESTCIV", Pequeno(2)},
           {"GRAUINSTR", TnValor("07")}},
          empresa);
    Grupo("XML2205CONTATO", id, {{"EMAILPRINC", TnValor(email)}}, empresa);
  }
  void Dependente(const std::string& id, int seq, const char* nome, TnValor nascimento, const char* cpf) {
    Grupo("XML2205DEPENDENTE", id,
          {{"SEQ", Pequeno(seq)}, {"TPDEP", TnValor("03")}, {"NMDEP", TnValor(nome)}, {"DTNASCTO", nascimento},
           {"CPFDEP", *cpf ? TnValor(cpf) : TnValor()}, {"SEXODEP", TnValor("M")}, {"DEPIRRF", TnValor("S")},
           {"DEPSF", TnValor("N")}});
  }
  TnRuvDMImpXMLGravar& Pagina(const char* classe) { return Abrir<TnRuvDMImpXMLGravar>(classe); }
  std::string Status(const char* tabela) {
    return Linhas(std::string("SELECT DATAALTERACAO, STATUS FROM ") + tabela + " ORDER BY DATAALTERACAO, NMDEP");
  }
};

constexpr const char* kFunc =
    "SELECT DATAALTERACAO, STATUS FROM IMPXMLALTFUNCGRAVAR ORDER BY DATAALTERACAO";

// A later alteration that changes the worker's data is offered again; only
// the same data imported twice in a row is the duplicate.
TEST_P(AltCadastralGravarTeste, WorkerAlterationsStagedByTheirData) {
  struct Caso {
    const char* nome;
    std::vector<const char*> emails;  // one alteration a month from March
    const char* esperado;
  } casos[] = {
      {"different data: 2, 2", {"a@x.com", "b@x.com"}, "01/03/2025,2;01/04/2025,2;"},
      {"the same data: 2, 3", {"a@x.com", "a@x.com"}, "01/03/2025,2;01/04/2025,3;"},
      {"back to the first: 2, 2, 2", {"a@x.com", "b@x.com", "a@x.com"}, "01/03/2025,2;01/04/2025,2;01/05/2025,2;"},
      {"a change after a duplicate: 2, 3, 2",
       {"a@x.com", "a@x.com", "b@x.com"},
       "01/03/2025,2;01/04/2025,3;01/05/2025,2;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"IMPXMLALTFUNCGRAVAR", "XML2205CONTATO", "XML2205DADOSTRABALHADOR", "XML2205EVTALTCADASTRAL"});
    int mes = 3;
    for (const char* email : c.emails) {
      const std::string id = "ID" + std::to_string(mes);
      Evento(id, mes++, 1);
      Trabalhador(id, email);
    }
    auto& pagina = Pagina("TnRuvDMImpXMLAltFuncGravar");
    pagina.Show();
    EXPECT_EQ(Linhas(kFunc), c.esperado);
    pagina.Show();  // re-entering stages nothing more
    EXPECT_EQ(Linhas(kFunc), c.esperado);
  }
}

// The values a staged worker row takes; another company's event, another
// CPF and an admission whose column is not 3 stage nothing.
TEST_P(AltCadastralGravarTeste, WorkerRowValuesAndWhatIsLeftOut) {
  Evento("ID1", 3, 1);
  Trabalhador("ID1", "a@x.com");
  Grupo("XML2205INFODEFICIENCIA", "ID1", {{"DEFFISICA", TnValor("S")}, {"DEFVISUAL", TnValor("N")}});
  Grupo("XML2205ENDERECO", "ID1", {{"CEP", TnValor("01310100")}, {"UF", TnValor("SP")}, {"CODMUNIC", TnValor(3550308)}});
  Evento("ID2", 4, 1, 2);
  Trabalhador("ID2", "o@x.com", 2);
  Evento("ID3", 4, 1, 1, "52998224725");
  Trabalhador("ID3", "c@x.com");
  auto& pagina = Pagina("TnRuvDMImpXMLAltFuncGravar");
  pagina.Show();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAALTERACAO, NMTRAB, SEXO, RACACOR, "
                   "ESTADOCIVIL, GRAUINSTR, EMAILPRINC, CEP, CODMUNIC, UF, DEFFISICA, DEFVISUAL, DEFMENTAL, STATUS "
                   "FROM IMPXMLALTFUNCGRAVAR"),
            "1,1,ANA SOUZA,12345678909,01/03/2025,ANA SOUZA,2,8,2,7,a@x.com,01310100,3550308,SP,1,0,0,2;");
  EXPECT_EQ(pagina.nClientDataSet().RecordCount(), 1);  // the grid shows what was staged

  Esvaziar({"IMPXMLALTFUNCGRAVAR"});
  Conexao().Executar("UPDATE IMPXML SET S2205FUNC = 4");
  pagina.Show();
  EXPECT_EQ(Linhas(kFunc), "");
}

// Both dependants of one alteration are staged; the alteration then holds
// itself; the same dependant again in a row is the duplicate.
TEST_P(AltCadastralGravarTeste, DependantsOfAnAlteration) {
  Evento("ID1", 3, 10);
  Dependente("ID1", 1, "JOAO", Dia(2005, 3, 10), "52998224725");
  Dependente("ID1", 2, "MARIA", Dia(2010, 2, 1), "");
  auto& pagina = Pagina("TnRuvDMImpXMLAltDepGravar");
  pagina.Show();
  constexpr const char* kDep =
      "SELECT NMDEP, CPFFUNC, TPDEP, DTNASCTO, SEXODEP, CPFDEP, DEPIRRF, DEPSF, INCTRAB, ENTREGACERT, STATUS "
      "FROM IMPXMLALTDEPGRAVAR ORDER BY DATAALTERACAO, NMDEP";
  const std::string duas = "JOAO,12345678909,03,10/03/2005,1,529.982.247-25,1,0,0,10/03/2025,2;"
                           "MARIA,12345678909,03,01/02/2010,1,0,1,0,0,10/03/2025,2;";
  EXPECT_EQ(Linhas(kDep), duas);
  pagina.Show();
  EXPECT_EQ(Linhas(kDep), duas);

  Esvaziar({"IMPXMLALTDEPGRAVAR"});
  Evento("ID2", 4, 10);
  Dependente("ID2", 1, "MARIA", Dia(2010, 2, 1), "");
  pagina.Show();  // JOAO, MARIA, then MARIA again
  EXPECT_EQ(Status("IMPXMLALTDEPGRAVAR"), "10/03/2025,2;10/03/2025,2;10/04/2025,3;");
}

// Leaving a page removes the active company's rows in 1 and 4 only.
TEST_P(AltCadastralGravarTeste, LeavingRemovesPendingAndImportedRowsOfTheCompany) {
  for (const auto& [empresa, status, dia] : {std::tuple{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {2, 1, 5}, {2, 4, 6}})
    Semear("IMPXMLALTFUNCGRAVAR", {{"CODIGOEMPRESA", Pequeno(empresa)},
                                   {"CODIGOFUNCCONTR", TnValor(1)},
                                   {"DATAALTERACAO", Dia(2025, 3, dia)},
                                   {"STATUS", Pequeno(status)}});
  Pagina("TnRuvDMImpXMLAltFuncGravar").Hide();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, STATUS FROM IMPXMLALTFUNCGRAVAR ORDER BY CODIGOEMPRESA, STATUS"),
            "1,2;1,3;2,1;2,4;");
}

// The wizard hands each page its control, shows a page when it is reached
// and hides the one left: entering the worker's page stages, leaving it
// drops its rows in 1 and 4, the dependants' page then stages its own.
TEST_P(AltCadastralGravarTeste, TheWizardShowsAndHidesThePages) {
  Evento("ID1", 3, 10);
  Trabalhador("ID1", "a@x.com");
  Dependente("ID1", 1, "JOAO", Dia(2005, 3, 10), "");
  auto& w = Abrir<TnRuvDPWizardImpXMLGravarDados>("TnRuvDPWizardImpXMLGravarDados");
  w.Start();
  for (int i = 0; i < 4; ++i) w.Next();
  ASSERT_EQ(w.ClassePasso(w.PassoAtual()), "TnRuvDMImpXMLAltFuncGravar");
  EXPECT_EQ(Linhas(kFunc), "10/03/2025,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLALTDEPGRAVAR"), "0;");  // not reached yet
  auto* item = dynamic_cast<TnRuvDMImpXMLGravar*>(&w.DMPasso(w.PassoAtual()));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->WizardControl(), &w);
  Conexao().Executar("UPDATE IMPXMLALTFUNCGRAVAR SET STATUS = 4");  // imported meanwhile
  w.Next();
  EXPECT_EQ(Linhas(kFunc), "");
  EXPECT_EQ(Status("IMPXMLALTDEPGRAVAR"), "10/03/2025,2;");
}

TAVIREL_NOS_DOIS_MOTORES(AltCadastralGravarTeste);

}  // namespace
}  // namespace nImpXMLAltCadastralGravar_U_test
}  // namespace corvane
