/*
 * Checks the two teacher panels of the employee registration against a seeded company: when they
 * show, how they are set up and freed, and what a save writes through them. The fixture seeds one
 * class type and turns teacher calculation on before each test body, and its helpers look up a
 * panel or list the visible ones. Each test opens the registration and starts a new employee; two
 * of them cancel, and the last saves and reads the tables back with SQL.
 */
#include <gtest/gtest.h>

#include <string>

#include "nFuncionarioINSTeste_U.h"
#include "nPaineisProfessorFuncionarioCompleto_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSProfessor_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company calculating teachers, with one class type.
class FuncionarioINSProfessorTeste : public TnFuncionarioINSTeste {
 protected:
  void SetUp() override {
    TnFuncionarioINSTeste::SetUp();
    // A skip raised in the base set-up only leaves that function, so without this return the
    // seeding below would still run for a skipped test.
    if (IsSkipped()) return;
    Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", 1}, {"DESCRPROFTIPOAULA", "Fundamental"},
                            {"INSALUBRE", "0"}});
    CalculaProfessor("1");
  }
  // Sets the company's row and the context variable together, so that code reading either one sees
  // the same setting. The seeding calls it with "1"; a test may switch it again midway.
  void CalculaProfessor(const char* valor) {
    ExecutarSQLDireto(std::string("UPDATE CFGEMPRESARUV SET UTILCALCPROF = '") + valor + "' WHERE CODIGOEMPRESA = 1");
    Contexto().SetarValorExternalVar("gUTILCALCPROF", valor);
  }
  // Finds the detail by its class text; a null result means the registration does not declare that
  // panel.
  static const TnInfoDetalhe* Painel(TnDMClientDataSet& dm, const char* classe) {
    for (const TnInfoDetalhe& d : dm.InfoDetalhes())
      if (d.classe == classe) return &d;
    return nullptr;
  }
  // The text follows the order of the list, contract before schedule, with a semicolon after each
  // class. A panel that is not declared counts as hidden, so no visible panel gives an empty text.
  std::string Visiveis(TnDMClientDataSet& dm) {
    std::string texto;
    for (const char* classe : {kClasseContratoProfINS, kClasseEscalaProfDetINS})
      if (const TnInfoDetalhe* d = Painel(dm, classe); d && dm.DetalheVisivel(*d)) texto += std::string(classe) + ";";
    return texto;
  }
  // The number is one past the company's highest contract, so it must be read before the save adds
  // the new one.
  int ProximoContrato() {
    return PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = 1").ComoInteger() + 1;
  }
};

// The panels hang below the registration on its company, contract and
// admission date, and show only for a teacher's contract (calculated as a
// teacher's or both) of a company calculating teachers.
TEST_P(FuncionarioINSProfessorTeste, PaineisSoParaProfessor) {
  auto& dm = Cadastro();
  const TnInfoDetalhe* contratos = Painel(dm, kClasseContratoProfINS);
  ASSERT_NE(contratos, nullptr);
  // Master and detail fields pair by position: DataAdm here links to DataInicial in the next
  // check.
  EXPECT_EQ(contratos->camposMestre, "CODIGOEMPRESA;CODIGOFUNCCONTR;DataAdm");
  EXPECT_EQ(contratos->camposDetalhe, "CODIGOEMPRESA;CODIGOFUNCCONTR;DataInicial");
  EXPECT_EQ(contratos->nome, "_Ins");
  EXPECT_EQ(contratos->titulo, "Contrato Professores");
  ASSERT_NE(Painel(dm, kClasseEscalaProfDetINS), nullptr);
  EXPECT_EQ(Painel(dm, kClasseEscalaProfDetINS)->titulo, "Escala de Professores Detalhamento");
  DigitarNovoFuncionario(dm);
  TnField& forma = dm.nClientDataSet().FieldByName("FORMACALCULO");
  struct Caso {
    const char* calculaProfessor;
    int forma;
    const char* visiveis;
  };
  // The last case keeps form 2, which shows both panels in the second case, so only the company's
  // setting can hide them there.
  const Caso casos[] = {
      {"1", 1, ""},
      {"1", 2, "TnRuvDMFuncContratoProfINS;TnRuvDMFuncEscalaProfDetINS;"},
      {"1", 3, "TnRuvDMFuncContratoProfINS;TnRuvDMFuncEscalaProfDetINS;"},
      {"0", 2, ""},
  };
  // The cases run on the same unsaved row, so visibility has to follow each change without
  // reopening the registration.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.forma) + c.calculaProfessor);
    CalculaProfessor(c.calculaProfessor);
    forma.DefinirValor(static_cast<std::int16_t>(c.forma));
    EXPECT_EQ(Visiveis(dm), c.visiveis);
  }
  dm.Cancelar();
}

// The contract panel hides its end date and keeps only the editing actions;
// turning the contract into a normal one frees both panels' modules.
TEST_P(FuncionarioINSProfessorTeste, PainelPreparadoELiberado) {
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm, {{"FORMACALCULO", "2"}});
  TnDMClientDataSet& contratos = dm.CriarDetalhe(kClasseContratoProfINS);
  dm.CriarDetalhe(kClasseEscalaProfDetINS);
  EXPECT_FALSE(contratos.GetDefinicao("DATAFINAL").Visible());
  EXPECT_EQ(contratos.ActionsDataSet().FindAction("InserirContratoRetroativo"), nullptr);
  // An action the panel does not have is passed over; only those found must be enabled.
  for (const char* acao : {"actDataSetInsert", "actDataSetDelete", "actDataSetEdit", "actDataSetPost"})
    if (const TnAction* a = contratos.ActionsDataSet().FindAction(acao)) EXPECT_TRUE(a->Enabled()) << acao;
  // Counts the open modules carrying the panels' suffix afresh at each call, so the same lambda
  // serves before and after the change.
  auto abertos = [&] {
    int n = 0;
    for (TnDM* m : InstanciasDM(Contexto()).InstanciasAbertas())
      if (m->Sufixo() == kSufixoPainelProfessor) ++n;
    return n;
  };
  EXPECT_EQ(abertos(), 2);
  // The contratos reference must not be used after this line, since the change frees its module.
  DigitarCampo(dm, "FORMACALCULO", "1");
  EXPECT_EQ(abertos(), 0);
  dm.Cancelar();
}

// A new teacher with one class-type row and one schedule line: the save
// writes both through the writing instances, the class value on the
// admission's salary row, and the schedule itself.
TEST_P(FuncionarioINSProfessorTeste, NovoProfessorGravaLinhasDosPaineis) {
  const std::string c = std::to_string(ProximoContrato());
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm, {{"FORMACALCULO", "2"}});
  TnDMClientDataSet& contratos = dm.CriarDetalhe(kClasseContratoProfINS);
  // Erro gives the message raised while typing, so an empty text means the row was accepted.
  ASSERT_EQ(Erro(contratos, [&] {
              Digitar(contratos, {{"CODIGOPROFTIPOAULA", "1"}, {"QTDEHORADIURNA", "20:00"}, {"QTDEHORANOTURNA", "0"},
                                  {"CODIGOMOTIVO", "1"}, {"ValorAula", "30,00"}});
            }),
            "");
  TnDMClientDataSet& escala = dm.CriarDetalhe(kClasseEscalaProfDetINS);
  ASSERT_EQ(Erro(escala, [&] {
              Digitar(escala, {{"DIASEMANA", "2"}, {"CODIGOPROFTIPOAULA", "1"}, {"CODIGOHORARIO", "1"},
                               {"QTDEHORADIURNA", "20:00"}, {"QTDEHORANOTURNA", "0"}});
            }),
            "");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  const std::string doContrato = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c;
  // The start date was not typed in the panel, yet the row must carry it. The 20:00 typed is
  // stored as minutes: 20 x 60 = 1200.
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA, DATAINICIAL, QTDEHORADIURNA, STATUS, ORIGEMDADO FROM FUNCCONTRATOPROF" +
                   doContrato),
            "1,02/03/2026,1200,1,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIOPROF" + doContrato + " AND VALORAULA = 30"), "1;");
  // Only a schedule line was typed; the schedule row above it must come from the save.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCESCALAPROF" + doContrato), "02/03/2026;");
  EXPECT_EQ(Linhas("SELECT DIASEMANA, CODIGOPROFTIPOAULA, CODIGOHORARIO, QTDEHORADIURNA FROM FUNCESCALAPROFDET" +
                   doContrato),
            "2,1,1,1200;");
  // After the save the panel must hold no pending change, or a later save could send the row
  // again.
  EXPECT_EQ(contratos.nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATOPROF WHERE CODIGOFUNCCONTR = " + c), "1;");
}

// A TEST_P suite runs only once it is instantiated with its parameters.
TAVIREL_NOS_DOIS_MOTORES(FuncionarioINSProfessorTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSProfessor_U_test
}  // namespace corvane::teste
