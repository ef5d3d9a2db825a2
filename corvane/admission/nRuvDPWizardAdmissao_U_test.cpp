/*
 * Walks the admission wizard over the demo database, on its own and through the interface that the
 * faces use. Wizard opens it and fills the hidden company and contract, Start shows the first
 * page, and Next leaves that page, which passes its values on and updates the rows of the later
 * steps. The cases then compare the shared values with the tables. ControleAdmissao is state
 * shared beyond the wizard, so SetUp clears it before each case.
 */
#include "nRuvDPWizardAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/registries/employee/nRuvUtilAdmissao_U.h"
#include "nMenusWizardAdmissaoEnum_U.h"
#include "nRuvDMFuncContratoPre_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvRepasseDadosIniciaisAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPWizardAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The demo company is on the simplified layout; Elisa's admission (contract
// 90) is staged without step rows, Paulo's (901) with both.
class RuvDPWizardAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // What an earlier case left in the shared control is cleared, so that the contract 901 checked
    // after a walk can only come from that walk.
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    // The active company has to be set before the wizard is opened, because its eSocial layout
    // decides whether there are any pages.
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  // Only opens the wizard and fills the panel; the case calls Start or Processar itself, so it can
  // look at the state before the pages run.
  TnRuvDPWizardAdmissao& Wizard(const char* contrato) {
    auto& w = Abrir<TnRuvDPWizardAdmissao>("TnRuvDPWizardAdmissao");
    w.SetControlValues("pCodigoEmpresa", "1");
    w.SetControlValues("pCodigoFuncContr", contrato);
    return w;
  }
  int Um(const std::string& sql) { return ExecutarSQL(sql)->Fields(0).ComoInteger(); }
  // A null reads "(nulo)", so that a failed comparison tells it apart from an empty text.
  std::string Texto(const std::string& sql) {
    auto ds = ExecutarSQL(sql);
    return ds->Fields(0).EhNulo() ? "(nulo)" : ds->Fields(0).ComoString();
  }
};

TEST_P(RuvDPWizardAdmissaoTeste, PaginasDoLeiauteSimplificadoEValoresIniciais) {
  auto& w = Wizard("90");
  // The pages are already listed before Start, because the list is built when the wizard is
  // opened.
  ASSERT_EQ(w.QuantidadePassos(), 4);
  const std::vector<std::pair<std::string, std::string>> esperado = {
      {"TnRuvDMFuncContratoPreAreaTrab", "Dados Iniciais"},
      {"TnRuvDMDadosObrigatoriosAdmissao", "Dados Obrigatórios"},
      {"TnRuvDMDadosNaoObrigatoriosAdmissao", "Dados Não Obrigatórios"},
      {"TnruvDPDadosComplementaresAdmissao", "Cadastros Complementares"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.ClassePasso(i), esperado[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(w.CaptionPasso(i), esperado[static_cast<std::size_t>(i)].second);
    // Only the last page is a process; the first three are data modules.
    EXPECT_EQ(w.PassoEhProcesso(i), i == 3);
  }
  // A menu entry that is not a page of the wizard gives an empty class name.
  EXPECT_EQ(TnMenusWizardAdmissaoEnum::GetName(TnMenusWizardAdmissao::tMenuRelatorios), "");
  w.Start();
  EXPECT_EQ(w.GetValor("pCodigoEmpresa"), "1");
  EXPECT_EQ(w.GetValor("pCodigoFuncContr"), "90");
  // The first page shows the rows of that company and contract only.
  auto& pagina = dynamic_cast<TnRuvDMFuncContratoPre&>(w.DMPasso(0));
  EXPECT_EQ(pagina.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(pagina.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 90);
}

// Leaving "Dados Iniciais" hands the later pages their values and refreshes
// the staged rows with those that have a column there; of the import JSON
// only the members the pages know are taken, a blank one kept out of the rows.
TEST_P(RuvDPWizardAdmissaoTeste, SairDosDadosIniciaisRepassaValoresEAtualizaOsPassos) {
  // Paulo's admission (contract 901), left in the wizard with both step rows; no union.
  ExecutarSQLDireto(
      "UPDATE FUNCCONTRATOPRE SET JSONIMPORTACOES = :J, CODIGOSIND = NULL WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 901",
      {{"J", std::string(R"({"SIGLAESTADO":"SP","SEXO":"  ","RACACOR":"2","OUTRO":"x"})")}});
  // Both columns get a known value first, so that an update can be told from a column left alone:
  // SIGLAESTADO must go from RJ to SP, while SEXO must keep its 1 because the import brought only
  // blanks.
  ExecutarSQLDireto("UPDATE DADOSNAOOBRIGATORIOSADMISSAO SET SIGLAESTADO = 'RJ', SEXO = 1 "
                    "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 901");
  // The contract type and the category are read from the staged row and not written down, so the
  // case follows the demo data.
  const std::string tipoContr = Texto(
      "SELECT T.TIPOCONTR FROM FUNCCONTRATOPRE P JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = P.CODIGOTIPOCONTR "
      "WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOFUNCCONTR = 901");
  const int categoria =
      Um("SELECT CATEGESOCIAL FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 901");
  auto& w = Wizard("901");
  w.Start();
  // This single step does the whole hand-over: leaving page 0 sets the shared values and updates
  // the two step rows.
  w.Next();
  EXPECT_EQ(w.PassoAtual(), 1);
  EXPECT_EQ(w.GetValor("SINDDESCONTAMES"), "1");  // no union
  EXPECT_EQ(w.GetValor("CPFFUNC"), "74185296355");
  EXPECT_EQ(w.GetValor("CATEGESOCIAL"), std::to_string(categoria));
  EXPECT_EQ(w.GetValor("FUNCINTEGRADO"), "0");
  EXPECT_EQ(w.GetValor("TIPOCONTR"), tipoContr);
  EXPECT_EQ(w.GetValor("SIGLAESTADO"), "SP");
  // The blank text is still handed on as a value; it is only kept out of the row, where SEXO stays
  // 1, as checked below.
  EXPECT_EQ(w.GetValor("SEXO"), "  ");
  EXPECT_EQ(w.GetValor("RACACOR"), "2");
  EXPECT_FALSE(w.TemValor("OUTRO"));
  // Only its presence is checked, since the user depends on who runs the case.
  EXPECT_TRUE(w.TemValor("CODIGOUSUARIO"));
  const std::string onde = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 901";
  EXPECT_EQ(Texto("SELECT CPFFUNC FROM DADOSOBRIGATORIOSADMISSAO" + onde), "74185296355");
  EXPECT_EQ(Um("SELECT SINDDESCONTAMES FROM DADOSOBRIGATORIOSADMISSAO" + onde), 1);
  EXPECT_EQ(Texto("SELECT TIPOCONTR FROM DADOSNAOOBRIGATORIOSADMISSAO" + onde), tipoContr);
  EXPECT_EQ(Texto("SELECT SIGLAESTADO FROM DADOSNAOOBRIGATORIOSADMISSAO" + onde), "SP");
  EXPECT_EQ(Um("SELECT SEXO FROM DADOSNAOOBRIGATORIOSADMISSAO" + onde), 1);
  // The staged admission is Paulo's.
  EXPECT_EQ(ControleAdmissao().codigoFuncContr, 901);
  EXPECT_TRUE(ControleAdmissao().obrigatorioGravado);
}

// The union's discount month: its latest kind-2 row, else "1".
TEST_P(RuvDPWizardAdmissaoTeste, MesDeDescontoDoSindicato) {
  // With the table empty, code 0 and a union without rows both fall back to "1".
  Esvaziar({"SINDCONTRIB"});
  EXPECT_EQ(MesDescontoSindicalAdmissao(0), "1");
  EXPECT_EQ(MesDescontoSindicalAdmissao(2), "1");
  Semear("SINDCONTRIB", {{"CODIGOSIND", 2}, {"CONTRIBSIND", 2}, {"DATAINICIAL", Data("01/01/2023")},
                         {"DESCONTADMASSISTENCIAL", std::string("3")}});
  Semear("SINDCONTRIB", {{"CODIGOSIND", 2}, {"CONTRIBSIND", 2}, {"DATAINICIAL", Data("01/01/2025")},
                         {"DESCONTADMASSISTENCIAL", std::string("5")}});
  // This row is the newest of the three but of kind 1, so it must be passed over. Among the kind-2
  // rows 2025 is later than 2023, which gives "5" and neither "7" nor "3".
  Semear("SINDCONTRIB", {{"CODIGOSIND", 2}, {"CONTRIBSIND", 1}, {"DATAINICIAL", Data("01/01/2026")},
                         {"DESCONTADMASSISTENCIAL", std::string("7")}});
  EXPECT_EQ(MesDescontoSindicalAdmissao(2), "5");
}

// A staged contract without step rows: none is made by the hand-over.
TEST_P(RuvDPWizardAdmissaoTeste, SemLinhasDosPassosNenhumaECriada) {
  // The contract is staged alone, with no row in either step table and no union code, which is why
  // the discount month below is "1".
  Semear("FUNCCONTRATOPRE",
         {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 9401}, {"CPFFUNC", std::string("529.982.247-25")},
          {"MATRICULAESOCIAL", std::string("M9401")}, {"GERARPRELIMINAR", std::string("0")},
          {"TERMOCONSENTIMENTO", 2}, {"NOMEFUNC", std::string("Nova")}, {"DATANASC", Data("23/07/1999")},
          {"DATAADM", Data("01/04/2026")}, {"CODIGOTIPOCONTR", 1}, {"CATEGESOCIAL", 101}, {"DIACONTREXP", 0},
          {"DIAPRORROGCONTREXP", 0}, {"CODIGOCARGO", 2}, {"INTEGRADOFUNCCONTRATO", std::string("0")},
          {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"ORIGEMDADO", 2}, {"ORIGEMADMISSAO", 0}});
  auto& w = Wizard("9401");
  w.Start();
  w.DMPasso(0).SetSemForm(true);
  w.Next();
  // Leaving the first page updates step rows that exist and inserts none, so both counts stay at
  // 0.
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DADOSOBRIGATORIOSADMISSAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9401"),
            0);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DADOSNAOOBRIGATORIOSADMISSAO WHERE CODIGOEMPRESA = 1 AND "
               "CODIGOFUNCCONTR = 9401"),
            0);
  EXPECT_EQ(w.GetValor("SINDDESCONTAMES"), "1");
}

// Run from a face, the wizard starts its pages and the face walks them.
TEST_P(RuvDPWizardAdmissaoTeste, FacesPercorremAsPaginas) {
  auto& w = Wizard("901");
  // There is nothing for a face to walk until the wizard has been run: Processar starts the pages
  // and creates the object returned here.
  EXPECT_EQ(w.WizardAtivo(), nullptr);
  ASSERT_TRUE(w.Processar());
  ITnWizard* faces = w.WizardAtivo();
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(faces->CaptionsPaginas(), (std::vector<std::string>{"Dados Iniciais", "Dados Obrigatórios",
                                                                "Dados Não Obrigatórios", "Cadastros Complementares"}));
  TnVistaPaginaWizard pagina = faces->VistaAtual();
  EXPECT_EQ(pagina.indice, 0);
  ASSERT_NE(pagina.formulario, nullptr);
  EXPECT_EQ(pagina.formulario->NomeClasse(), "TnRuvDMFuncContratoPreAreaTrab");
  // Going back from the first page throws; it does not merely return false.
  EXPECT_THROW(faces->Pressionar(TnBotaoWizard::Back), EWizard);
  // The face's button goes through the same hand-over as Next on the wizard itself, so the CPF of
  // contract 901 is among the shared values afterwards.
  EXPECT_TRUE(faces->Pressionar(TnBotaoWizard::Next));
  EXPECT_EQ(faces->VistaAtual().indice, 1);
  EXPECT_EQ(w.GetValor("CPFFUNC"), "74185296355");
  EXPECT_TRUE(faces->Pressionar(TnBotaoWizard::Back));
  EXPECT_EQ(faces->VistaAtual().indice, 0);
  EXPECT_FALSE(faces->Terminado());
}

// A company before the simplified layout gets the guard's question and no page.
TEST_P(RuvDPWizardAdmissaoTeste, LeiauteAntigoPerguntaENaoMontaPaginas) {
  // The stored version is the number of the enumeration value, written as text.
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1",
                    {{"V", std::to_string(EnumToValue(bookkeeping::TneSocialVersaoLeiaute::nvl02_05_00))}});
  // The company's settings are fetched again after the update and before the wizard is opened,
  // which is when the layout is checked.
  bookkeeping::eSocialRuv().PegarCFGEmpresa(1, {}, true);
  auto& roteiro = Responder({"Não"});
  // The page list is built while the wizard opens, so the stop comes out of Abrir itself, as an
  // EAbort, after the guard's one question was answered with "Não".
  EXPECT_THROW(Abrir<TnRuvDPWizardAdmissao>("TnRuvDPWizardAdmissao"), EAbort);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgLeiauteAreaContratos);
}

// Instantiates the suite; without it the TEST_P cases above would not run.
TAVIREL_NOS_DOIS_MOTORES(RuvDPWizardAdmissaoTeste);

}  // namespace
}  // namespace nRuvDPWizardAdmissao_U_test
}  // namespace corvane
