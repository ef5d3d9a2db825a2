#include "nRuvDMImpXMLGravar_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {
namespace nRuvDMImpXMLGravar_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;

namespace {

// Ana (contract 1 of the demo company, registration DEMO0001, admitted
// 2024-02-01) and Bruno (contract 2, DEMO0002, 2024-06-03), both written.
constexpr const char* kCpfAna = "12345678909";
constexpr const char* kCpfBruno = "98765432100";

TnValor Empresa(int codigo) { return TnValor(static_cast<std::int16_t>(codigo)); }
TnData Dia(int ano, int mes, int dia) { return TnData::DeAnoMesDia(ano, mes, dia); }

class ImpXMLGravarTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const std::string& t : TabelasGravadasPelaImportacao()) Esvaziar({t});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Admissao(1, kCpfAna, "ANA SOUZA", Dia(2024, 2, 1));
    Admissao(1, kCpfBruno, "BRUNO LIMA", Dia(2024, 6, 3));
  }

  void Admissao(int empresa, const char* cpf, const char* nome, TnData data, int contratual = 3) {
    Semear("IMPXML", {{"CODIGOEMPRESA", Empresa(empresa)},
                      {"CPF", TnValor(cpf)},
                      {"COLABORADOR", TnValor(nome)},
                      {"DATAADM", TnValor(data)},
                      {"ADMISSAO", Pequeno(4)},
                      {"S2206E2306", Pequeno(contratual)}});
  }
  // An S-2206 of the worker's registration on a date; its groups follow.
  void Alteracao2206(const std::string& id, const char* cpf, const char* matricula, TnData data,
                     TnValor dtEf = TnValor::Nulo()) {
    Semear("XML2206EVTALTCONTRATUAL",
           {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(id)}, {"CPFTRAB", TnValor(cpf)}, {"MATRICULA", TnValor(matricula)}});
    Semear("XML2206ALTCONTRATUAL",
           {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(id)}, {"DTALTERACAO", TnValor(data)}, {"DTEF", dtEf}});
  }
  void Alteracao2306(const std::string& id, const char* cpf, const char* matricula, TnData data) {
    Semear("XML2306IDETRABSEMVINCULO",
           {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(id)}, {"CPFTRAB", TnValor(cpf)}, {"MATRICULA", TnValor(matricula)}});
    Semear("XML2306INFOTSVALTERACAO", {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(id)}, {"DTALTERACAO", TnValor(data)}});
  }
  void Grupo(const char* tabela, const std::string& id, std::map<std::string, TnValor> colunas) {
    colunas["CODIGOEMPRESA"] = Empresa(1);
    colunas["IDEVENTO"] = TnValor(id);
    Semear(tabela, colunas);
  }
  void RelacaoCargo(int seq, const char* codigoXml, const char* cbo, TnValor codigoCargo) {
    Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", Empresa(1)},
                                {"SEQ", Pequeno(seq)},
                                {"CODCARGOXML", codigoXml ? TnValor(codigoXml) : TnValor::Nulo()},
                                {"CODIGOCBO", cbo ? TnValor(cbo) : TnValor::Nulo()},
                                {"CODIGOCARGO", codigoCargo}});
  }
  TnRuvDMImpXMLGravar& Pagina(const char* classe) { return Abrir<TnRuvDMImpXMLGravar>(classe); }
};

// ---------------------------------------------------------------- job page

constexpr const char* kCargos =
    "SELECT SEQ, CODIGOFUNCCONTR, DATAINICIAL, CODCARGOXML, NMCARGOXML, CBOCARGOXML, STATUS, CODIGOCARGO "
    "FROM IMPXMLCARGOGRAVAR ORDER BY SEQ";

// The status of each staged job alteration: the previous imported row is the
// last one given 2, a code of 0 or below is not related, a job without code
// and CBO stages nothing.
TEST_P(ImpXMLGravarTeste, JobAlterationsStagedWithTheirStatus) {
  struct Alteracao {
    const char* codigo;  // by code, or by name and CBO when null
    const char* cbo;
  };
  struct Caso {
    const char* nome;
    std::vector<Alteracao> alteracoes;  // Ana's, one a month from March 2024
    const char* esperado;               // SEQ, contract, date, code, name, CBO, status, job
  } casos[] = {
      {"three naming the same related job: 2, 3, 3",
       {{"C1", nullptr}, {"C1", nullptr}, {"C1", nullptr}},
       "1,1,01/03/2024,C1,ANALISTA,252210,2,1;2,1,01/04/2024,C1,ANALISTA,252210,3,1;"
       "3,1,01/05/2024,C1,ANALISTA,252210,3,1;"},
      {"A, B, A: each differs from the previous imported row",
       {{"C1", nullptr}, {"C2", nullptr}, {"C1", nullptr}},
       "1,1,01/03/2024,C1,ANALISTA,252210,2,1;2,1,01/04/2024,C2,GERENTE,142105,2,2;"
       "3,1,01/05/2024,C1,ANALISTA,252210,2,1;"},
      {"not related (code 0, no relation row): 1 and no job; a related one after them is 2",
       {{"C3", nullptr}, {"C9", nullptr}, {"C1", nullptr}},
       "1,1,01/03/2024,C3,AUXILIAR,411010,1,;2,1,01/04/2024,C9,,,1,;3,1,01/05/2024,C1,ANALISTA,252210,2,1;"},
      {"by name and CBO, the imported job title's code when one carries them",
       {{nullptr, "252210"}, {nullptr, "999999"}},
       "1,1,01/03/2024,C1,ANALISTA,252210,2,1;2,1,01/04/2024,,ANALISTA,999999,1,;"},
      {"neither code nor CBO: no row, no number used",
       {{nullptr, nullptr}, {"C1", nullptr}},
       "1,1,01/04/2024,C1,ANALISTA,252210,2,1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"IMPXMLCARGOGRAVAR", "XML2206INFOCONTRATOVIN", "XML2206INFOCONTRATO", "XML2206ALTCONTRATUAL",
              "XML2206EVTALTCONTRATUAL", "XML1030INFOCARGOI", "IMPXMLCARGORELAC"});
    for (const auto& [codigo, nome, cbo] : {std::tuple{"C1", "Analista", "252210"}, {"C2", "Gerente", "142105"},
                                            {"C3", "Auxiliar", "411010"}})
      Semear("XML1030INFOCARGOI", {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(std::string("S1030") + codigo)},
                                   {"CODCARGO", TnValor(codigo)}, {"INIVALID", TnValor(Dia(2020, 1, 1))},
                                   {"NMCARGO", TnValor(nome)}, {"CODCBO", TnValor(cbo)}});
    RelacaoCargo(1, "C1", "252210", TnValor(1));
    RelacaoCargo(2, "C2", "142105", TnValor(2));
    RelacaoCargo(3, "C3", "411010", TnValor(0));
    int mes = 3;
    for (const Alteracao& a : c.alteracoes) {
      const std::string id = "ID" + std::to_string(mes);
      Alteracao2206(id, kCpfAna, "DEMO0001", Dia(2024, mes++, 1));
      if (a.codigo)
        Grupo("XML2206INFOCONTRATOVIN", id, {{"CODCARGO", TnValor(a.codigo)}});
      else
        Grupo("XML2206INFOCONTRATO", id, {{"NMCARGO", TnValor("analista")}, {"CBOCARGO", a.cbo ? TnValor(a.cbo) : TnValor::Nulo()}});
    }
    Pagina("TnRuvDMImpXMLCargoGravar").Show();
    EXPECT_EQ(Linhas(kCargos), c.esperado);
  }
}

// The imported job titles as they stand: an altered title shows as altered,
// an excluded one gives no name or CBO (and, without a code's relation, 1).
TEST_P(ImpXMLGravarTeste, JobNamesComeFromTheImportedJobTitlesAsTheyStand) {
  const auto cargo = [&](const char* tabela, const char* id, const char* codigo, const char* nome, const char* cbo) {
    std::map<std::string, TnValor> colunas{{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor(id)},
                                           {"CODCARGO", TnValor(codigo)}, {"INIVALID", TnValor(Dia(2020, 1, 1))}};
    if (nome) colunas["NMCARGO"] = TnValor(nome);
    if (cbo) colunas["CODCBO"] = TnValor(cbo);
    Semear(tabela, colunas);
  };
  cargo("XML1030INFOCARGOI", "I1", "C1", "Analista", "252210");
  cargo("XML1030INFOCARGOA", "A1", "C1", "Analista Senior", "252215");
  cargo("XML1030INFOCARGOI", "I2", "C2", "Gerente", "142105");
  cargo("XML1030INFOCARGOE", "E2", "C2", nullptr, nullptr);
  RelacaoCargo(1, "C1", nullptr, TnValor(1));
  int mes = 3;
  for (const char* codigo : {"C1", "C2"}) {
    const std::string id = std::string("J") + codigo;
    Alteracao2206(id, kCpfAna, "DEMO0001", Dia(2024, mes++, 1));
    Grupo("XML2206INFOCONTRATOVIN", id, {{"CODCARGO", TnValor(codigo)}});
  }
  Pagina("TnRuvDMImpXMLCargoGravar").Show();
  EXPECT_EQ(Linhas(kCargos), "1,1,01/03/2024,C1,ANALISTA SENIOR,252215,2,1;2,1,01/04/2024,C2,,,1,;");
}

// Entering again stages nothing twice; a row left in 1 is removed on leaving
// and, once its job is related, staged again as 2.
TEST_P(ImpXMLGravarTeste, JobPageReenteredAfterRelating) {
  Semear("XML1030INFOCARGOI", {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor("S1")}, {"CODCARGO", TnValor("C1")},
                               {"INIVALID", TnValor(Dia(2020, 1, 1))}, {"NMCARGO", TnValor("Analista")},
                               {"CODCBO", TnValor("252210")}});
  RelacaoCargo(1, "C1", "252210", TnValor::Nulo());
  Alteracao2206("A1", kCpfAna, "DEMO0001", Dia(2024, 3, 1));
  Grupo("XML2206INFOCONTRATOVIN", "A1", {{"CODCARGO", TnValor("C1")}});
  Alteracao2306("B1", kCpfBruno, "DEMO0002", Dia(2024, 7, 1));  // an S-2306 of Bruno's registration
  Grupo("XML2306INFOCOMPLEMENTARES", "B1", {{"CODCARGO", TnValor("C1")}});
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLCargoGravar");
  pagina.Show();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, STATUS FROM IMPXMLCARGOGRAVAR ORDER BY SEQ"), "1,1;2,1;");
  EXPECT_EQ(pagina.nClientDataSet().RecordCount(), 2);
  pagina.Hide();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLCARGOGRAVAR"), "0;");
  Conexao().Executar("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = 1, TIPORELACIONAMENTO = 2");
  pagina.Show();
  pagina.Show();
  EXPECT_EQ(Linhas(kCargos), "1,1,01/03/2024,C1,ANALISTA,252210,2,1;2,2,01/07/2024,C1,ANALISTA,252210,2,1;");
}

// Only written admissions whose contractual column is 3, of the active
// company, matched by CPF and registration; a CPF stored with its mask counts.
TEST_P(ImpXMLGravarTeste, JobSelectionKeepsToReadyAdmissionsOfTheCompany) {
  Semear("XML1030INFOCARGOI", {{"CODIGOEMPRESA", Empresa(1)}, {"IDEVENTO", TnValor("S1")}, {"CODCARGO", TnValor("C1")},
                               {"INIVALID", TnValor(Dia(2020, 1, 1))}, {"NMCARGO", TnValor("Analista")},
                               {"CODCBO", TnValor("252210")}});
  RelacaoCargo(1, "C1", "252210", TnValor(1));
  Conexao().Executar("UPDATE IMPXML SET CPF = '123.456.789-09' WHERE CPF = '12345678909'");
  Conexao().Executar("UPDATE IMPXML SET S2206E2306 = 1 WHERE CPF = '98765432100'");
  Alteracao2206("A1", kCpfAna, "DEMO0001", Dia(2024, 3, 1));
  Alteracao2206("A2", kCpfAna, "OUTRA", Dia(2024, 4, 1));   // another registration
  Alteracao2206("B1", kCpfBruno, "DEMO0002", Dia(2024, 7, 1));  // Bruno's admission is not ready
  for (const char* id : {"A1", "A2", "B1"}) Grupo("XML2206INFOCONTRATOVIN", id, {{"CODCARGO", TnValor("C1")}});
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  Pagina("TnRuvDMImpXMLCargoGravar").Show();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLCARGOGRAVAR"), "0;");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Pagina("TnRuvDMImpXMLCargoGravar").Show();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, STATUS FROM IMPXMLCARGOGRAVAR"), "1,01/03/2024,2;");
}

// ---------------------------------------------------------------- leaving

// Leaving a page removes the active company's rows in 1 and 4 only.
TEST_P(ImpXMLGravarTeste, LeavingRemovesNotRelatedAndImportedRowsOfTheCompany) {
  int seq = 1;
  for (int empresa : {1, 2})
    for (int status : {1, 2, 3, 4})
      Semear("IMPXMLCARGOGRAVAR", {{"SEQ", TnValor(seq++)}, {"CODIGOEMPRESA", Empresa(empresa)},
                                   {"CODIGOFUNCCONTR", TnValor(1)}, {"STATUS", Pequeno(status)}});
  Pagina("TnRuvDMImpXMLCargoGravar").Hide();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, STATUS FROM IMPXMLCARGOGRAVAR ORDER BY CODIGOEMPRESA, STATUS"),
            "1,2;1,3;2,1;2,2;2,3;2,4;");
}

// ---------------------------------------------------------------- schedule page

// The schedule of each alteration: related by the five attributes of the
// working time, a repeat of the previous imported description is 3, and an
// alteration already staged (same date and description) is not staged again.
TEST_P(ImpXMLGravarTeste, ScheduleAlterationsStagedWithTheirStatus) {
  Semear("IMPXMLESCALARELAC", {{"CODIGOEMPRESA", Empresa(1)}, {"SEQ", Pequeno(1)}, {"QTDHRSSEM", TnValor(44)},
                               {"TPJORNADA", Pequeno(2)}, {"TMPPARC", Pequeno(0)}, {"DSCJORN", TnValor("Seg a Sex 8h")},
                               {"DETALHEHORARIO", TnValor("H1")}, {"CODIGOESCALA", Pequeno(1)}});
  struct Alteracao {
    const char* descricao;
    const char* horario;  // the smallest of the alteration's timetables decides
  } alteracoes[] = {{"Seg a Sex 8h", "H1"}, {"Seg a Sex 8h", "H1"}, {"Sab 4h", "H1"}, {"Seg a Sex 8h", "H2"}};
  int mes = 3;
  for (const Alteracao& a : alteracoes) {
    const std::string id = "E" + std::to_string(mes);
    Alteracao2206(id, kCpfAna, "DEMO0001", Dia(2024, mes++, 1));
    Grupo("XML2206INFOCELETISTA", id, {{"TPREGJOR", Pequeno(1)}});
    Grupo("XML2206HORCONTRATUAL", id, {{"QTDHRSSEM", TnValor(44)}, {"TPJORNADA", Pequeno(2)}, {"TMPPARC", Pequeno(0)},
                                        {"DSCJORN", TnValor(a.descricao)}});
    Grupo("XML2206HORARIOCONTRATUAL", id, {{"SEQ", Pequeno(1)}, {"CODHORCONTRAT", TnValor("H9")}});
    Grupo("XML2206HORARIOCONTRATUAL", id, {{"SEQ", Pequeno(2)}, {"CODHORCONTRAT", TnValor(a.horario)}});
  }
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLEscalaGravar");
  pagina.Show();
  pagina.Show();
  EXPECT_EQ(Linhas("SELECT SEQ, DATAINICIAL, TIPOJORNADA, REGIMEJORNADA, DSCJORNADA, TEMPOPARCIAL, STATUS, CODIGOESCALA "
                   "FROM IMPXMLESCALAGRAVAR ORDER BY SEQ"),
            "1,01/03/2024,2,1,Seg a Sex 8h,0,2,1;2,01/04/2024,2,1,Seg a Sex 8h,0,3,1;"
            "3,01/05/2024,2,1,Sab 4h,0,1,;4,01/06/2024,2,1,Seg a Sex 8h,0,1,;");
  EXPECT_EQ(pagina.CorDaLinha(0), "#564FC1");
  EXPECT_EQ(pagina.CorDaLinha(1), "#FFC107");
  EXPECT_EQ(pagina.CorDaLinha(2), "#E7505A");
}

// A failing insert (an alteration without its working regime, which the
// table requires) raises the error and leaves nothing of the run.
TEST_P(ImpXMLGravarTeste, FailedRunLeavesNothing) {
  Semear("IMPXMLESCALAGRAVAR", {{"SEQ", TnValor(1)}, {"CODIGOEMPRESA", Empresa(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                                {"DATAINICIAL", TnValor(Dia(2023, 1, 1))}, {"REGIMEJORNADA", Pequeno(1)},
                                {"STATUS", Pequeno(2)}});
  for (int mes : {3, 4}) {
    const std::string id = "E" + std::to_string(mes);
    Alteracao2206(id, kCpfAna, "DEMO0001", Dia(2024, mes, 1));
    Grupo("XML2206INFOCELETISTA", id, {{"TPREGJOR", mes == 3 ? Pequeno(1) : TnValor::Nulo()}});
    Grupo("XML2206HORCONTRATUAL", id, {{"DSCJORN", TnValor("Jornada " + std::to_string(mes))}});
  }
  EXPECT_ANY_THROW(Pagina("TnRuvDMImpXMLEscalaGravar").Show());
  EXPECT_EQ(Linhas("SELECT SEQ, DATAINICIAL FROM IMPXMLESCALAGRAVAR"), "1,01/01/2023;");
}

// ---------------------------------------------------------------- union page

// The union by CNPJ: formatted, the flags "0", related by its digits
// whatever the relation's mask; a repeat of the previous CNPJ is 3.
TEST_P(ImpXMLGravarTeste, UnionAlterationsStagedWithTheirStatus) {
  Semear("IMPXMLSINDICATORELAC", {{"CODIGOEMPRESA", Empresa(1)}, {"SEQ", Pequeno(1)},
                                  {"CNPJSINDCATEGPROF", TnValor("11.222.333/0001-81")}, {"CODIGOSIND", Pequeno(1)}});
  Semear("IMPXMLSINDICATORELAC", {{"CODIGOEMPRESA", Empresa(1)}, {"SEQ", Pequeno(2)},
                                  {"CNPJSINDCATEGPROF", TnValor("11.444.777/0001-61")}, {"CODIGOSIND", Pequeno(-1)}});
  int mes = 3;
  for (const char* cnpj : {"11222333000181", "11222333000181", "11444777000161"}) {
    const std::string id = "S" + std::to_string(mes);
    Alteracao2206(id, kCpfAna, "DEMO0001", Dia(2024, mes++, 1));
    Grupo("XML2206INFOCELETISTA", id, {{"TPREGJOR", Pequeno(1)}, {"CNPJSINDCATEGPROF", TnValor(cnpj)}});
  }
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLSindicatoGravar");
  pagina.Show();
  pagina.Show();
  EXPECT_EQ(Linhas("SELECT SEQ, DATAINICIAL, CNPJSINDICATO, SINDICALIZADO, DESCMENSALSIND, DESCCUSTEIOCONF, "
                   "DESCTAXASSIST, DESCTAXREVERSAL, DESCCONTRIBSIND, DESCCONTRIBSINDANO, STATUS, CODIGOSIND "
                   "FROM IMPXMLSINDICATOGRAVAR ORDER BY SEQ"),
            "1,01/03/2024,11.222.333/0001-81,0,0,0,0,0,0,0,2,1;2,01/04/2024,11.222.333/0001-81,0,0,0,0,0,0,0,3,1;"
            "3,01/05/2024,11.444.777/0001-61,0,0,0,0,0,0,0,1,;");
}

// A union flag takes only "1" or "0".
TEST_P(ImpXMLGravarTeste, UnionFlagsAcceptOnlyYesOrNo) {
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLSindicatoGravar");
  const std::string erro = Erro([&] {
    Digitar(pagina, {{"SEQ", "1"}, {"CODIGOFUNCCONTR", "1"}, {"STATUS", "2"}, {"DESCTAXASSIST", "X"}});
  });
  EXPECT_NE(erro.find("Valor lógico inválido!"), std::string::npos) << erro;
}

// ---------------------------------------------------------------- salary page

// The fixed salary: not above 0 is 1 without a salary, a repeat is 3, the
// date of effect only where the alteration gives one (never for an S-2306).
TEST_P(ImpXMLGravarTeste, SalaryAlterationsStagedWithTheirStatus) {
  struct Alteracao {
    const char* cpf;
    const char* matricula;
    bool s2306;
    TnValor salario;
    TnValor efeito;
  } alteracoes[] = {
      {kCpfAna, "DEMO0001", false, TnValor(TnDecimal::DeTexto("3000.00")), TnValor(Dia(2024, 3, 15))},
      {kCpfAna, "DEMO0001", false, TnValor(TnDecimal::DeTexto("3000")), TnValor::Nulo()},
      {kCpfAna, "DEMO0001", false, TnValor(TnDecimal::DeTexto("0")), TnValor::Nulo()},
      {kCpfAna, "DEMO0001", false, TnValor(TnDecimal::DeTexto("3500.50")), TnValor::Nulo()},
      {kCpfBruno, "DEMO0002", true, TnValor(TnDecimal::DeTexto("2100.00")), TnValor::Nulo()},
  };
  int mes = 3;
  for (const Alteracao& a : alteracoes) {
    const std::string id = "R" + std::to_string(mes);
    if (a.s2306) {
      Alteracao2306(id, a.cpf, a.matricula, Dia(2024, mes++, 1));
      Grupo("XML2306REMUNERACAO", id, {{"VRSALFX", a.salario}});
    } else {
      Alteracao2206(id, a.cpf, a.matricula, Dia(2024, mes++, 1), a.efeito);
      Grupo("XML2206REMUNERACAO", id, {{"VRSALFX", a.salario}});
    }
  }
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLSalarioGravar");
  pagina.Show();
  pagina.Show();
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOFUNCCONTR, DATAINICIAL, DATAEFEITO, STATUS, VALORSAL FROM IMPXMLSALARIOGRAVAR "
                   "ORDER BY SEQ"),
            "1,1,01/03/2024,15/03/2024,2,3000.00;2,1,01/04/2024,,3,3000.00;3,1,01/05/2024,,1,0.00;"
            "4,1,01/06/2024,,2,3500.50;5,2,01/07/2024,,2,2100.00;");
}

// ---------------------------------------------------------------- classes

// The pages and their twins: no menu item, the page's caption, key and
// selection by company; the pages are editing modules, the twins lookups.
TEST_P(ImpXMLGravarTeste, PagesAndTwinsAreRegisteredWithoutAMenuItem) {
  struct Caso {
    const char* pagina;
    const char* twin;
    const char* caption;
  } casos[] = {{"TnRuvDMImpXMLCargoGravar", "TnRuvDCImpXMLCargoGravar", "Cargo - Histórico"},
               {"TnRuvDMImpXMLEscalaGravar", "TnRuvDCImpXMLEscalaGravar", "Escala - Histórico"},
               {"TnRuvDMImpXMLSindicatoGravar", "TnRuvDCImpXMLSindicatoGravar", "Sindicato - Histórico"},
               {"TnRuvDMImpXMLSalarioGravar", "TnRuvDCImpXMLSalarioGravar", "Salário - Histórico"}};
  for (const Caso& c : casos) {
    for (const auto& [classe, tipo] : {std::pair{c.pagina, 1}, std::pair{c.twin, 2}}) {
      TnDMClientDataSet& dm = ConferirFatos(
          {classe, "", c.caption, 0, TnDireitoClasse::Proprio, tipo, "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR"});
      EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA") << classe;
    }
  }
}

// The wizard's control: kept, with the page's (empty) next step registered
// when one is given.
class TnControleWizardTeste : public IWizardControl {
 public:
  void SetValor(std::string_view, std::string) override {}
  const std::string& GetValor(std::string_view) const override { return vazio_; }
  bool TemValor(std::string_view) const override { return false; }
  const TnValoresWizard& GetParams() const override { return valores_; }
  void RegistrarProximo(IWizardItem& item, std::function<void()> verificacao) override {
    registrados.push_back(&item);
    verificacao();
  }
  void RegistrarGravacao(IWizardItem&, std::function<void()>) override {}
  std::vector<IWizardItem*> registrados;

 private:
  std::string vazio_;
  TnValoresWizard valores_;
};

TEST_P(ImpXMLGravarTeste, SetControlKeepsTheControlAndRegistersTheNextStep) {
  TnRuvDMImpXMLGravar& pagina = Pagina("TnRuvDMImpXMLSalarioGravar");
  TnControleWizardTeste controle;
  pagina.SetControl(&controle);
  EXPECT_EQ(pagina.WizardControl(), &controle);
  ASSERT_EQ(controle.registrados.size(), 1u);
  EXPECT_EQ(controle.registrados[0], static_cast<IWizardItem*>(&pagina));
  pagina.SetControl(nullptr);
  EXPECT_EQ(pagina.WizardControl(), nullptr);
  EXPECT_EQ(controle.registrados.size(), 1u);
}

// ---------------------------------------------------------------- demo

// The demo step recomputes the statuses through the work area and shows the
// pages: the written admission's salary alteration is staged once.
TEST_P(ImpXMLGravarTeste, DemoStepStagesTheWrittenAdmissionsAlterations) {
  Conexao().Executar("UPDATE IMPXML SET S2206E2306 = 0");
  Alteracao2206("R1", kCpfAna, "DEMO0001", Dia(2024, 3, 1));
  Grupo("XML2206REMUNERACAO", "R1", {{"VRSALFX", TnValor(TnDecimal::DeTexto("3100.00"))}});
  const auto passos = PassosDemo();
  const auto passo = std::find_if(passos.begin(), passos.end(), [](const TnPassoDemo& p) {
    return p.nome == "Alterações da importação XML de demonstração preparadas";
  });
  ASSERT_NE(passo, passos.end());
  EXPECT_EQ(passo->executar(Conexao()), "Salário - Histórico: 1 alteração(ões) preparada(s).");
  EXPECT_EQ(passo->executar(Conexao()), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, STATUS, VALORSAL FROM IMPXMLSALARIOGRAVAR"), "1,2,3100.00;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLGravarTeste);

}  // namespace
}  // namespace nRuvDMImpXMLGravar_U_test
}  // namespace corvane
