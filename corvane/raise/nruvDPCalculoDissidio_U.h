#pragma once
// The provisional calculation of a collective-agreement raise
// (TnruvDPCalculoDissidio, "Utilitário de Cálculo de Dissídio - Rascunho"):
// for the raise of the panel and the companies linked to it, it lists the
// selected companies the raise does not reach and lays out, per linked
// company, the raise's grouping period (type 9, of the homologation date's
// competence, its payroll the homologation month, paid on the month's last
// day) with its other information, written
// through the period modules so that their rules apply; a company that has
// one keeps it. A raise's period whose debts were settled or filed stops
// the run before any is touched. Then, in one transaction, each month of the raise gets its
// complementary period (type 5) under the grouping period, complementing
// the month's monthly period; a month that has one has its debts and
// worker rows of the selected contracts cleared, and so has the grouping
// period. The step of the raise's calculation wizard, it takes the
// raise from the wizard's shared values.
//
// The command line: `tavirel run TnruvDPCalculoDissidio --param
// pCodigoSindDissidio=1`.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TBlockCommand;
class TnFraProgresso;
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
inline constexpr const char* kMsgCriadoPeriodosComplementares = "Criado Períodos de Cálculo Complementares";
inline constexpr const char* kMsgExcluidoDadosComplementares =
    "Excluído dados do cálculo dos Períodos de Cálculo Complementares";
inline constexpr const char* kMsgPeriodoCompl = "Período de Cálculo Compl.: ";
inline constexpr const char* kMsgRecibosBaixadosDissidio =
    "Período de cálculo possui recibos já baixados ou com protocolo.\r\nNão é possível recalcular.";
inline constexpr const char* kFmtCompetenciaSemPeriodo = "Competência: %0:s - Período de cálculo não encontrado.";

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
  void CriarPeriodoAgrupador();
  void GravarPeriodoAgrupador(int empresa, int codigo);
  // A raise's period of a linked company, under that company's own grouping
  // period, whose debts were settled or filed stops the run.
  void VerificarDebitos();
  void CriarPeriodosComplementares();
  // The sub-select of the selected contracts of the company in force within
  // [inicio, fim], its values bound into `parametros`.
  std::string MontarCondicaoFuncionarios(int empresa, fw::TnData inicio, fw::TnData fim,
                                         fw::TnParametros& parametros) const;
  // Queues the clearing of a period's debts and worker rows of those contracts.
  void LimparPeriodo(fw::TBlockCommand& bloco, int empresa, int periodo, fw::TnData inicio, fw::TnData fim) const;
  // The company's grouping period of the raise, -1 when none.
  int PegarPeriodoAgrupador(int empresa) const;
  // The first free period code of the company from `inicio` (its grouping
  // period when below 0; its next free code when it has none).
  int PegarProximoCodigoPeriodo(int empresa, int inicio) const;
  // " AND <coluna> ..." of the company selection, its codes bound.
  std::string FiltrarEmpresas(const std::string& coluna, fw::TnParametros& parametros) const;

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
  int FCodigoPerCalculoAgrupador = -1;
  int FCodigoPerCalculoIni = -1;
};

}  // namespace corvane

namespace nruvDPCalculoDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPCalculoDissidio_U
