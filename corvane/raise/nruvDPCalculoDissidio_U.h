#pragma once
// The provisional calculation of a collective-agreement raise
// (TnruvDPCalculoDissidio, "Utilitário de Cálculo de Dissídio - Rascunho"):
// for the raise of the panel and the companies linked to it, it lists the
// selected companies the raise does not reach and lays out, per linked
// company, the raise's grouping period (type 9, of the homologation date's
// competence, its payroll the homologation month, paid on the month's last
// day) with its other information, written through the period modules so
// that their rules apply; a company that has one keeps it. A raise's period
// of a company whose debts were settled or filed stops the run before any is
// touched; the GPS debts earlier runs left in the raise's periods are listed
// in a question and, answered "Sim", cleared per company (only the raise's);
// "Não" cancels the run. Then, in one transaction, each month of the raise
// gets per company its complementary period (type 5) and, where the company
// does not calculate its employer contributions for eSocial, its scratch
// period (type 6), both under the grouping period and of the month's
// monthly period; a month that has them has their debts and worker rows of
// the selected contracts cleared, and so has the grouping period.
//
// Then the run: the raise's complementary terminations of the selected
// contracts are deleted through the termination module (a date whose
// monthly period is closed refuses the whole run first), and every period
// of the raise but the grouping one is cleared and calculated by the engine,
// in order of company, competence and type (scratch first); a period the
// engine refuses is an error line and the next is calculated. The scratch
// periods are removed at the end, per company (kept in the internal-use
// installation). Given a period and the separate-competence switch, and the
// first company calculating its employer contributions for eSocial, only that
// period is calculated.
//
// The step of the raise's calculation wizard, it takes the raise from the
// wizard's shared values. The command line: `tavirel run
// TnruvDPCalculoDissidio --param pCodigoSindDissidio=1 [--answer Sim]`.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nCalculoPeriodosDissidio_U.h"
#include "nDebitosDissidio_U.h"
#include "nSelecaoDissidio_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TBlockCommand;
class TnFraProgresso;
class TnNoMensagem;
}  // namespace fw

namespace corvane {

inline constexpr const char* kClasseCalculoDissidio = "TnruvDPCalculoDissidio";
inline constexpr const char* kInstanciaPeriodoDissidioAgrupador = "PeriodoCalculoDissidioAgrupador";

inline constexpr const char* kMsgEmpresasNaoVinculadasDissidio =
    "Empresa selecionadas não está vinculada ao díssidio, no cadastro de Empresas, Passo 4 da Etapa: "
    "\"Cadastro do Dissídio\"";
inline constexpr const char* kMsgCriadoPeriodoAgrupador = "Criado Período de Cálculo Agrupador";
inline constexpr const char* kMsgPeriodoAgrupador = "Período de Cálculo Agrupador: ";
inline constexpr const char* kMsgDissidioNaoEncontrado = "Dissídio não encontrado: ";
inline constexpr const char* kMsgExcluidoDadosComplementares =
    "Excluído dados do cálculo dos Períodos de Cálculo Complementares";
inline constexpr const char* kFmtCompetenciaSemPeriodo = "Competência: %0:s - Período de cálculo não encontrado.";
inline constexpr const char* kMsgCriadoPeriodosFolhaDissidio = "Criado Períodos de Cálculo Complementares Dissidio";
inline constexpr const char* kMsgExcluidoDadosFolhaDissidio =
    "Excluído dados do cálculo dos Períodos de Cálculo Complementares Dissidio";
inline constexpr const char* kMsgPeriodoFolhaDissidioCriado = "Período de Cálculo Folha Complementar de  Dissidio.: ";
inline constexpr const char* kMsgPeriodoFolhaDissidio = "Período de Cálculo Compl Dissidio.: ";
inline constexpr const char* kMsgFalhaCursorRescisao = "Falha ao carregar cursor da Rescisão!";
inline constexpr const char* kMsgExcluindoRescisoes = "Excluindo Rescisão Complementares";

// A complementary termination of the raise.
struct TnRescisaoDissidio {
  int empresa = 0, contrato = 0, complementar = 0;
  fw::TnData dataResc;
};

class TnruvDPCalculoDissidio : public report::TnDMPowerParam, public report::IWizardItem {
 public:
  void CriarParametros() override;
  void DataModuleCreate() override;
  void Executar() override;

  // The page of the calculation wizard: the raise of the shared values.
  void SetWizardControl(report::IWizardControl* controle) override { wizard_ = controle; }
  void Show() override;
  void Hide() override {}

 private:
  void CarregarParametros();
  void CarregarDissidio();
  void AvisarEmpresasNaoVinculadas();
  void CarregarEmpresas();
  void ProcessarCalculo();
  // The separate-competence mode: a period given, the switch on and the
  // first linked company calculating its employer contributions for eSocial.
  bool CalcularCompetSeparada() const;
  // Whether the company calculates its employer contributions for eSocial
  // at the competence of its grouping period of the raise.
  bool UsaCalculoPatronal(int empresa) const;
  void CriarPeriodoAgrupador();
  void GravarPeriodoAgrupador(int empresa, int codigo);
  // A raise's period of a linked company, under that company's own grouping
  // period, whose debts were settled or filed stops the run.
  void VerificarDebitos();
  void CriarPeriodosComplementares();
  void CarregarPeriodosCalculo();
  // The raise's complementary terminations of the selection.
  void CarregarRescisoes();
  // Whether every such termination may still be deleted (its month's
  // monthly period open); the first refusal is shown and stops the run.
  bool PodeExcluirRescisoes();
  void ExcluirRescisoesComplementares();
  void CalcularPeriodos();
  // Removes each company's scratch periods of the raise with their debts
  // and worker rows.
  void ExcluirFolhaDissidio();
  // The sub-select of the selected contracts of the company in force within
  // [inicio, fim], its values bound into `parametros`.
  std::string MontarCondicaoFuncionarios(int empresa, fw::TnData inicio, fw::TnData fim,
                                         fw::TnParametros& parametros) const;
  // Queues the clearing of a period's debts and worker rows of those contracts.
  void LimparPeriodo(fw::TBlockCommand& bloco, int empresa, int periodo, fw::TnData inicio, fw::TnData fim) const;
  // The raise and the panel's intervals.
  TnSelecaoDissidio Selecao() const;
  // The company's grouping period of the raise, -1 when none.
  int PegarPeriodoAgrupador(int empresa) const { return Selecao().PegarPeriodoAgrupador(empresa); }
  // The first free period code of the company from `inicio` (its grouping
  // period when below 0; its next free code when it has none).
  int PegarProximoCodigoPeriodo(int empresa, int inicio) const {
    return Selecao().PegarProximoCodigoPeriodo(empresa, inicio);
  }
  // " AND <coluna> ..." of the company selection, its codes bound.
  std::string FiltrarEmpresas(const std::string& coluna, fw::TnParametros& parametros) const {
    return Selecao().FiltrarEmpresas(coluna, parametros);
  }

  void MostrarProgresso(const std::string& texto);

  report::IWizardControl* wizard_ = nullptr;
  fw::TnFraProgresso* FProgresso = nullptr;  // the run's display, while it runs

  // The panel.
  std::int64_t FCodigoSindDissidio = 0;
  std::string FEmpresas, FEstabs, FOrgans, FFuncs, FTiposContrs;
  int FCodigoPerCalculo = 0;
  bool FCalcularCompetSeparada = false;
  // The raise.
  fw::TnData FCompetIni, FCompetFim, FDataHomolg, FDataAlteracaoSal, FDataPgto, FDataPgtoDiret;
  int FTipoApuracaoAnterior = 0;
  std::string FProcesso, FVara, FObservacao, FSinds;
  int FProcessoAno = 0;
  static constexpr int FTipoDctoCompl = 3;
  static constexpr int FTipoIntegracao = 3;
  static constexpr int FTipoRegraTribCompl = 1;
  // The linked companies within the selection, and the run's state.
  std::vector<int> FcurEmpresa;
  std::vector<TnRescisaoDissidio> FCurRescisao;
  std::vector<TnMapPeriodoCalculo> FCurPeriodoCalculo;
  int FCodigoPerCalculoAgrupador = -1;
  int FCodigoPerCalculoIni = -1;
};

}  // namespace corvane

namespace nruvDPCalculoDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPCalculoDissidio_U
