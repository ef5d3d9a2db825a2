/*
 * Lists the consigned-loan discounts of one competence in two grids, one of employees and one of
 * their instalments. The panel's values are gathered into a filter object, and an assembler reads
 * that object to fill both tables. The parameter and grid names tie the steps together: a table or
 * panel item must be added under the same name by which the run later reads it. The overrides call
 * the base class first and then add their own part.
 */
#include "nRuvDPRelacaoDescontosConsignados_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/loans/nFiltrosParamseConsignadoRelatorios_U.h"
#include "corvane/webservices/loans/nPainelRelatoriosConsignado_U.h"
#include "corvane/webservices/loans/nRuvORelacaoDescontosConsignados_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosRelacaoDescontosConsignados{.categoria = menu::kConsultasGerais,
                                                          .caption = "Relação Descontos Consignados"};

constexpr const char* kParamListarDemitidos = "pListarDemitidos";
constexpr const char* kParamListar = "pListar";

}  // namespace

void TnRuvDPRelacaoDescontosConsignados::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPRelacaoDescontosConsignados::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // ConfigurarCxGrid and Executar reach these tables by name through the same two constants, so
  // both must be added here.
  CriarCamposRelacaoPrincipal(AddTab(kGradeRelacaoPrincipal, "Funcionários"));
  CriarCamposRelacaoParcelas(AddTab(kGradeRelacaoParcelas, "Parcelas"));
}

void TnRuvDPRelacaoDescontosConsignados::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  // Required, because the run has no competence of its own to fall back on.
  p.AddItemEntrada(kParamConsignadoCompetencia, "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  p.AddItemEntrada(kParamListarDemitidos, "Funcionários Demitidos", "DICSIMNAO").SetRequired(true);
  // The run receives the number after the equals sign: "Somente com diferença" arrives in Listar
  // as 2, and an untouched panel sends 1.
  p.AddItem(kParamListar, "Listar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Todos os Empregados=1;Somente com diferença=2")
      .SetValorPadrao("1")
      .SetRequired(true);
  // Executar reads both a group and a company parameter, and neither is added by name in this
  // method.
  AdicionarGrupoOuEmpresas(p, "Código Empresa");
  AdicionarSelecao(p, kParamConsignadoFilial, "Filial");
  p.AddItem(kParamConsignadoOrg, "Organograma", {TnTipoCampo::String, 20});
  AdicionarSelecao(p, kParamConsignadoContrato, "Contrato do Empregado");
  // Not marked as required; the default 0 orders by employee code.
  p.AddItem(kParamConsignadoOrdenar, "Ordenar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Código Funcionário=0;Nome Funcionário=1;Sem Ordenar=2")
      .SetValorPadrao("0");
}

void TnRuvDPRelacaoDescontosConsignados::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  ConfigurarGradeRelatorio(*this, kGradeRelacaoPrincipal);
  ConfigurarGradeRelatorio(*this, kGradeRelacaoParcelas);
}

// The filter object and the assembler live for this run only.
void TnRuvDPRelacaoDescontosConsignados::Executar() {
  TnDMPowerParamcxGrid::Executar();
  TnDMConexao& conexao = Contexto().Conexao();
  // Declared before the assembler and so destroyed after it, which keeps the filters valid for as
  // long as the assembler may use them.
  TFiltrosParamseConsignadoRelatorios filtros(conexao);
  // Company, branch, organisation and contract go in as the panel's text, the other panel choices
  // as integers. TipoVale has no panel item and is fixed at 0.
  filtros.OrigemFiltrosConsulta(TEnumFiltrosConsulta::fcConsultaDesconto)
      .Compet(CompetenciaDoParametro(*this, kParamConsignadoCompetencia))
      .ListarDemitidos(InteiroDoParametro(*this, kParamListarDemitidos))
      .Listar(InteiroDoParametro(*this, kParamListar))
      .GrupoProcessamento(InteiroDoParametro(*this, kParamConsignadoGrupo))
      .CodigoEmpresa(GetControlValues(kParamConsignadoEmpresa))
      .Filial(GetControlValues(kParamConsignadoFilial))
      .ClassiForgan(GetControlValues(kParamConsignadoOrg))
      .CodigoFuncContr(GetControlValues(kParamConsignadoContrato))
      .Ordenar(InteiroDoParametro(*this, kParamConsignadoOrdenar))
      .TipoVale(0);
  TnRuvORelacaoDescontosConsignados relacao(conexao);
  // The order of the chain counts: the filters come first, then the preliminary data, and only
  // then the two tables are filled.
  relacao.FiltrosParamseConsignadoRelatorios(filtros)
      .CarregarDadosPreliminares()
      .CarregarDadosRelatorioPrincipal(Tab(kGradeRelacaoPrincipal))
      .CarregarDadosValesParcelas(Tab(kGradeRelacaoParcelas));
  // Both grids open on their first row, wherever the filling left the cursors.
  Tab(kGradeRelacaoPrincipal).First();
  Tab(kGradeRelacaoParcelas).First();
}

}  // namespace corvane

namespace nRuvDPRelacaoDescontosConsignados_U {
namespace {
// Joins the class to the menu category and caption declared at the top, for the unit routines
// below.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPRelacaoDescontosConsignados>(
                                           corvane::kFatosRelacaoDescontosConsignados));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRelacaoDescontosConsignados_U
