#pragma once
// The preparation of a multi-competence run, before anything is calculated:
// the lawsuit's grouping period found (asked whether to use it) or created
// with its other information through the period modules, in a transaction
// of its own that stays when a later step fails; a grouping whose periods
// belong to a collective agreement stops the run before anything is
// cleared; a settled or filed debt of
// the grouping or of its complementary periods in the range stops the run;
// the company GPS debts of the lawsuit's calculations are listed in a
// question and cleared on "Sim"; then, in one transaction, every month of
// the range gets its complementary period (type 7) and, with discount type
// 3, its collective-agreement run (type 6) under the grouping, or has the
// existing ones cleared of the selected workers' results; the saved variable
// entries of a month are imported into its new complementary period when the
// person asks; with the monthly separate integration and the payment in the
// first month, the closed eSocial competences of the range are reopened.
// True when the calculation may run; a refusal that returns false leaves
// its line in the process's tree.
#include <vector>

#include "nParametrosMultiCompet_U.h"

namespace fw {
class TBlockCommand;
class TnNoMensagem;
}  // namespace fw

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kMsgAgrupadorEncontradoMC = "Encontrado um Período de Cálculo Agrupador para este processo ";
inline constexpr const char* kMsgDesejaUtilizarMC = " . Desejar utiliza-lo para o cálculo?";
inline constexpr const char* kMsgProcessoCanceladoMC = "Processo cancelado pelo usuário.";
inline constexpr const char* kMsgPeriodosJaCriadosMC = "Encontrado Períodos de Cálculo já criados para este processo";
inline constexpr const char* kMsgPeridoCalculoMC = "Perído de Cálculo: ";
inline constexpr const char* kMsgAgrupadorNaoEncontradoMC = "Codigo Período de Cálculo Agrupador não encontrado.";
inline constexpr const char* kMsgImportarBackupMC =
    "Importar backup de eventos variáveis?\r\n\r\nSe clicar em \"Não\" o backup será descartado!";
inline constexpr const char* kMsgDissidioPresenteMC =
    "Dissídio presente no Cálculo. O Cálculo deve ser realizado pela Área de Trabalho de Dissídio.";
inline constexpr const char* kMsgPeriodosReabertosMC = "Os períodos \r\n";
inline constexpr const char* kMsgForamReabertosMC =
    " Foram reabertos. Após gerar a rescisão complementar, \r\n deverá ser FECHADO esta competência manualmente!";

class TnPreparacaoMultiCompet {
 public:
  TnPreparacaoMultiCompet(report::TnDMPowerParam& processo, TnParametrosMultiCompet& parametros)
      : processo_(processo), p_(parametros) {}

  bool Preparar();

  // After a true Preparar: the grouping, its periods and terminations.
  const TnAgrupadorMC& Agrupador() const { return agrupador_; }
  const std::vector<TnMapPeriodoCalculo>& Periodos() const { return periodos_; }
  const std::vector<TnRescisaoMC>& Rescisoes() const { return rescisoes_; }

  // The first code from `inicio` no period of the company has (the next
  // free code when `inicio` is negative).
  int ProximoCodigoLivre(int inicio) const;

 private:
  bool ResolverAgrupador();
  // False (a line per period) when the grouping or a period of types 5, 7
  // or 9 under it belongs to a collective agreement: its calculation is the
  // agreement's work area's, and nothing of it is touched here.
  bool SemDissidio();
  void CriarAgrupador();
  void VerificarDebitosBaixados();
  bool LimparDebitosGPS();
  void CriarPeriodosComplementares();
  void ReabrirCompetencias();
  // Queues the clearing of a period's debts and worker rows of the workers
  // selected in force in `mes` (its first to its last day).
  void LimparPeriodo(fw::TBlockCommand& bloco, int periodo, fw::TnData mes) const;

  report::TnDMPowerParam& processo_;
  TnParametrosMultiCompet& p_;
  TnAgrupadorMC agrupador_;
  std::vector<TnMapPeriodoCalculo> periodos_;
  std::vector<TnRescisaoMC> rescisoes_;
};

}  // namespace corvane
