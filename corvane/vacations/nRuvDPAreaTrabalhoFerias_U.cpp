#include "nRuvDPAreaTrabalhoFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr int kDireitoPadraoAreaTrabalho = 56;
constexpr TnFatosClasse kFatosAreaTrabalhoFerias{.categoria = menu::kAreasTrabalho,
                                                 .caption = kTituloAreaTrabalhoFerias,
                                                 .ordem = 4,
                                                 .direitoPadrao = kDireitoPadraoAreaTrabalho};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDPAreaTrabalhoFerias::DataModuleCreate() {
  TnDMPowerParamAreaTrabalho::DataModuleCreate();
  SetCriadoComoAreaTrabalho(true);
}

std::string TnRuvDPAreaTrabalhoFerias::GetEnderecoAjuda() const {
  return EhWebOrHttp() ? EnderecoConfigurado(kVariavelAjudaFeriasWeb, kAjudaFeriasWebPadrao)
                       : EnderecoConfigurado(kVariavelAjudaFerias, kAjudaFeriasPadrao);
}

std::string TnRuvDPAreaTrabalhoFerias::PegarNomeMenu(TnMenusAreaTrabFerias item) {
  return TnMenusAreaTrabFeriasEnum::GetName(item, TINAME);
}

// ---------------------------------------------------------------- the menu

// The lookups differ by face: the web client lists the acquisition periods
// first and has no termination receipts; the one-third calculation is the
// cloud's only when the installation offers it; the report sequences are the
// desktop's.
void TnRuvDPAreaTrabalhoFerias::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  using M = TnMenusAreaTrabFerias;
  const auto item = [](TnMenu& m, const char* caption, M ordinal) -> TnMenu::TnItemMenu& {
    return m.AddItem(caption, PegarNomeMenu(ordinal));
  };
  const bool cloud = EhCloud() || Cloud();

  menu.Add("Programação");
  item(menu, "Programação", M::tmfProgramacaoProgFerias);
  item(menu, "Cálculo de Férias Programadas", M::tmfProgramacaoCalculoProgFerias);
  item(menu, "Configuração Automatização Cálculo Férias Programadas", M::tmfConfiguracaoFeriasProgramadas);

  menu.Add("Consultas");
  if (cloud) {
    item(menu, "Períodos Aquisitivos", M::tmfConsultasPeriodoAquis);
    item(menu, "Integração Férias / Cálculo", M::tmfConsultasFeriasEvDcto);
  } else {
    item(menu, "Integração Férias / Cálculo", M::tmfConsultasFeriasEvDcto);
    item(menu, "Períodos Aquisitivos", M::tmfConsultasPeriodoAquis);
    item(menu, "Recibo Rescisão", M::tmfConsultasReciboFeriasResc);
  }

  menu.Add("Férias");
  item(menu, "Adiantamento", M::tmfFeriasAdtoFerias);
  item(menu, "Cálculo Normal", M::tmfFeriasReciboFerias);
  item(menu, "Coletivas/Múltiplos Cálculos", M::tmfFeriasCalcFerColet);
  // Items "on the root" close the open group first.
  menu.Add("Simulação", PegarNomeMenu(M::tmfFeriasnruvRRSimulaFerias));
  if (ModosHostAtual().opcoes.habilitaTelaFerias || !cloud)
    menu.Add("Cálculo 1/3 Férias", PegarNomeMenu(M::tmfFeriasCalculoUmTercoFeriasNormal));

  menu.Add("Arquivos");
  item(menu, "Exportação Bancária de Salários", M::tmfArquivosExportSal);
  menu.Add("Relatórios");
  item(menu, "Aviso de Férias", M::tmfRelatoriosAvisoFeriasCRecGraf);
  item(menu, "Aviso de Férias (Manual)", M::tmfRelatoriosAvisoFeriasSRecGraf);
  menu.AddSubitem("Coletivas");
  item(menu, "Aviso Férias Coletivas Funcionários", M::tmfRelatoriosFeriasColetFuncGraf);
  item(menu, "Aviso Férias Coletivas MTE", M::tmfRelatoriosFeriasColetMTEGraf);
  item(menu, "Aviso Férias Coletivas Sindicato", M::tmfRelatoriosFeriasColetSindGraf);
  menu.EndSubitem();
  item(menu, "Líquidos de Férias", M::tmfRelatoriosLiquidoFeriasGraf);
  item(menu, "Médias Férias", M::tmfRelatoriosMediaFerias);
  item(menu, "Períodos Aquisitivos Abertos Férias", M::tmfRelatoriosPeriodoAquisGraf);
  item(menu, "Períodos Aquisitivos X Recibos Férias", M::tmfRelatoriosPeriodoAquisReciboFeriasGraf);
  item(menu, "Perda Período Aquisitivo por Faltas", M::tmfRelatoriosCominicacaoPerdaFerias);
  menu.AddSubitem("Programação");
  item(menu, "Agendar Férias", M::tmfRelatoriosAgendarFeriasGraf);
  item(menu, "Aviso de Férias com Programação", M::tmfRelatoriosAvisoFeriasProgGraf);
  item(menu, "Férias Programadas", M::tmfRelatoriosProgFeriasGraf);
  item(menu, "Solicitação Abono Férias com Programação", M::tmfRelatoriosSolicAbonoProgGraf);
  menu.EndSubitem();
  item(menu, "Prêmio Férias", M::tmfRelatoriosPremioFerias);
  item(menu, "Recibo de Férias", M::tmfRelatoriosReciboFeriasGraf);
  item(menu, "Resumo e Desconto de Férias", M::tmfRelatoriosResumoDescontoFeriasGraf);
  item(menu, "Solicitação Abono Férias", M::tmfRelatoriosSolicAbonoCRecGraf);
  item(menu, "Solicitação Abono Férias (Manual)", M::tmfRelatoriosSolicAbonoSRecGraf);
  item(menu, "Solicitação Adiantamento 13º Salário", M::tmfRelatoriosSolicAdto13SalModGraf);
  if (!cloud) menu.Add("Sequências - Relatórios Férias", PegarNomeMenu(M::tmfRelatoriosSequenciasFerias));
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPAreaTrabalhoFerias>(corvane::kFatosAreaTrabalhoFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoFerias_U
