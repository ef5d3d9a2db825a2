/*
 * Exercises the IRRF conference screen through its registered class name, as a host does, without
 * building the module directly. The actions are read from the class registry, while the panel, the
 * grids and the runs go through a report::TnSubProcesso. The tests that open the screen set the
 * external variable gCodigoEmpresa first, because the panel takes its default company from it when
 * it is created. Results are flattened into delimited text, so one comparison covers both content
 * and order.
 */
#include "nRuvDPConsultaIRRFTrab_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvConsultaIRRFTrabParams_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {
namespace nRuvDPConsultaIRRFTrab_U_test {
namespace {

// Serves both to find the class in the registry and to create the process, so the screen has to be
// registered under exactly this name.
constexpr const char* kClasse = "TnRuvDPConsultaIRRFTrab";

class ConsultaIRRFTrabTelaTeste : public fw::teste::TnTesteModulo {
 protected:
  // Joins the field names in dataset order with a semicolon between them and none at the end, so a
  // moved column fails the comparison just as a missing one does.
  static std::string Colunas(const fw::TnClientDataSet& ds) {
    std::string s;
    for (int i = 0; i < ds.FieldCount(); ++i) s += (i ? ";" : "") + ds.Fields(i).Nome();
    return s;
  }
};

// "name|category|caption|class|rights;" of the actions the class adds.
std::string Acoes(const fw::TnModulos& rodando) {
  // The list starts empty for each call, so the text holds only what this class adds for the given
  // modules. The empty callback is enough because the actions are read here and not executed.
  fw::TnActionList lista;
  const fw::TnMetaClasse* classe = fw::TnRegistroClasse::Processo().Encontrar(kClasse);
  // A missing registration gives a readable text that matches no expected value, instead of a null
  // dereference.
  if (!classe) return "(não registrada)";
  classe->GerarPrincAction(lista, {}, rodando);
  std::string s;
  for (const fw::TnAction& a : lista)
    s += a.Nome() + "|" + a.Categoria() + "|" + a.Caption() + "|" + a.ClasseDM() + "|" +
         (a.ControlaDireito() ? "1" : "0") + ";";
  return s;
}

// The payroll's action checks rights, the fiscal module's has a name of its
// own and none; with neither module, no action.
TEST_P(ConsultaIRRFTrabTelaTeste, AcoesPorModulo) {
  const std::string folha =
      "actTnRuvDPConsultaIRRFTrab|06 Consultas|Conferência DIRF eSocial/EFD-Reinf|TnRuvDPConsultaIRRFTrab|1;";
  const std::string fiscal =
      "actTnRuvDPConsultaIRRFTrabFiscal|06 Consultas|Conferência DIRF eSocial/EFD-Reinf|TnRuvDPConsultaIRRFTrab|0;";
  // With both modules running the two actions must come out together, payroll first, which the
  // concatenated text checks. The last case has no module and expects an empty text.
  const struct {
    fw::TnModulos rodando;
    std::string esperado;
  } casos[] = {{{fw::kModuloFolha, fw::kModuloFiscal}, folha + fiscal},
               {{fw::kModuloFolha}, folha},
               {{fw::kModuloFiscal}, fiscal},
               {{}, ""}};
  for (const auto& c : casos) EXPECT_EQ(Acoes(c.rodando), c.esperado);
}


// The panel's items in order with their defaults: the active company, the
// reprocessing forced to yes; the three grids with the lists' columns.
TEST_P(ConsultaIRRFTrabTelaTeste, PainelEGrades) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");  // the active company
  report::TnSubProcesso p(kClasse);
  std::string itens;
  for (const report::TnpqParamItem* item : p->Params().Itens()) itens += item->Alias() + "=" + item->Texto() + ";";
  EXPECT_EQ(itens,
            "pCompet=;pIndicativo=1;pTipoConsulta=1;pCodigoFuncPessoa=;pListar=1;pCodigoEmpresa=1;pReprocessar=1;");
  // Nothing has been executed yet at this point, so the three datasets must already have their
  // columns once the process is created.
  auto& grade = dynamic_cast<report::TnDMPowerParamcxGrid&>(*p);
  EXPECT_EQ(Colunas(grade.Tab(kGradeReceitaPessoaIRRF)),
            "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;CODIGO;NOME;TIPOPESSOA;STATUS;NOMEEMPRESA;INSCRFEDERAL;"
            "CODIGOCPF");
  EXPECT_EQ(Colunas(grade.Tab(kGradeGruposValoresIRRF)),
            "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;DESCRVALOR;VALORTAVIREL;VALORESOCIAL");
  EXPECT_EQ(Colunas(grade.Tab(kGradeSubGruposValoresIRRF)),
            "ESCRITURACAO;CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;SUBGRUPO;SUBORDEM;DESCRVALOR;VALORTAVIREL;"
            "VALORESOCIAL");
  // Panel text goes in and typed values come out: 04/2025 becomes 1 April 2025, while the
  // contracts keep their text 1-3;5 unparsed. The message tree must be the process's own object,
  // so that messages written through the parameters appear with those of the run.
  auto& tela = dynamic_cast<TnRuvDPConsultaIRRFTrab&>(*p);
  p->DefinirParametro("pCompet", "04/2025");
  p->DefinirParametro("pTipoConsulta", "2");
  p->DefinirParametro("pCodigoFuncPessoa", "1-3;5");
  const auto parametros = tela.PegarParametros();
  EXPECT_EQ(parametros->CodigoEmpresa(), 1);
  EXPECT_EQ(parametros->Compet(), fw::TnData::DeAnoMesDia(2025, 4, 1));
  EXPECT_EQ(parametros->Consulta(), 2);
  EXPECT_EQ(parametros->CodigosPessoa(), "1-3;5");
  EXPECT_EQ(parametros->Reprocessar(), 1);
  EXPECT_EQ(parametros->MsgTreeLista(), p->GetMsgTreeLista());
}

// A run over the demo's 04/2025 fills the three grids: each worker with
// receita 056107; a second run replaces the rows.
TEST_P(ConsultaIRRFTrabTelaTeste, ExecutarPreencheAsTresGrades) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");  // the active company
  report::TnSubProcesso p(kClasse);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCompet", "04/2025");
  ASSERT_TRUE(p->ExecutarProcesso());
  auto& grade = dynamic_cast<report::TnDMPowerParamcxGrid&>(*p);
  fw::TnClientDataSet& pessoas = grade.Tab(kGradeReceitaPessoaIRRF);
  // Only the rows with ESCRITURACAO 1 are collected, so receitas from other rows of the same grid
  // cannot disturb the expected text.
  std::string receitas;
  for (pessoas.First(); !pessoas.Eof(); pessoas.Next())
    if (pessoas.FieldByName("ESCRITURACAO").ComoString() == "1")
      receitas += pessoas.FieldByName("CODIGORECEITA").ComoString() + ";";
  EXPECT_EQ(receitas, "056107;056107;056107;");
  // The count is kept for the second run: rows appended instead of replaced would raise it. The
  // check above zero keeps that later equality from passing on two empty grids.
  const int grupos = grade.Tab(kGradeGruposValoresIRRF).RecordCount();
  EXPECT_GT(grupos, 0);
  EXPECT_GT(grade.Tab(kGradeSubGruposValoresIRRF).RecordCount(), 0);
  ASSERT_TRUE(p->ExecutarProcesso());
  EXPECT_EQ(grade.Tab(kGradeGruposValoresIRRF).RecordCount(), grupos);
}

// Contracts typed as anything but codes and ranges are refused before any
// statement runs.
TEST_P(ConsultaIRRFTrabTelaTeste, ContratosSoCodigosEIntervalos) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");  // the active company
  report::TnSubProcesso p(kClasse);
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCompet", "04/2025");
  // Pasted into a statement as typed, this text would close a bracket and add a condition that is
  // true for every row. The run must raise an error, and the grid must still be empty afterwards.
  p->DefinirParametro("pCodigoFuncPessoa", "1) OR (1=1");
  EXPECT_NE(Erro([&] { p->ExecutarProcesso(); }), "");
  EXPECT_EQ(dynamic_cast<report::TnDMPowerParamcxGrid&>(*p).Tab(kGradeReceitaPessoaIRRF).RecordCount(), 0);
}

// TEST_P cases need an instantiation of their suite to run, so this line has to name the fixture.
TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabTelaTeste);

}  // namespace
}  // namespace nRuvDPConsultaIRRFTrab_U_test
}  // namespace ostrel
