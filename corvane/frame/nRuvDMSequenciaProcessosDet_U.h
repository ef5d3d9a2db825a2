#pragma once
// The steps of a process sequence: their execution order (SEQUENCIA, kept
// 1, 2, 3, ... within the sequence), the status each step had in the run of
// the active company and competence, and the editor of a step's stored
// parameters. ACTION (the step's process) and SEQUENCIA are not typed: a step
// is added with IncluirPasso (the picker of ACTION's button) and reordered
// with SubirSequencia and DescerSequencia (the tool buttons
// "actUpSeqProcessDet" and "actDownSeqProcessDet").
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nPainelModulo_U.h"
#include "nRuvDPSequenciaProcessosParams_U.h"

namespace corvane {

// A status row of the run log as loaded for the list.
struct TnEstatusPassoLido {
  int codigoSequencia = 0;
  int seq = 0;
  char estatus = 0;
};
// In execution order within each sequence: once a step is 'R', every later
// 'E' of that sequence becomes 'R' (its result no longer follows).
void PropagarRecalcular(std::vector<TnEstatusPassoLido>& linhas);
// "Executando", "Recalcular", "Finalizado"; anything else "Liberado".
std::string TextoEstatus(char estatus);

// The locked and hidden columns and the captions of the computed ones are
// the entries of schema/processos.tbl.
class TnRuvDMSequenciaProcessosDet : public fw::TnDMClientDataSet, public fw::ITnCoresGrade, public fw::ITnPainelModulo {
 public:
  static constexpr const char* kAcaoSubir = "actUpSeqProcessDet";
  static constexpr const char* kAcaoDescer = "actDownSeqProcessDet";
  static constexpr const char* kAcaoGerarParams = "actGerarParams";

  static constexpr const char* kLegendaParams =
      "Preencher os que são comuns a todas as empresas. Serão preenchidos no momento da execução.";

  TnRuvDMSequenciaProcessosDet();
  ~TnRuvDMSequenciaProcessosDet() override;

  void AntesConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void nClientDataSetBeforeOpen() override;
  void nClientDataSetBeforeRefresh() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;

  // Appends a step running the registered process or report and posts it;
  // ACTION is locked again whatever happens.
  void IncluirPasso(const std::string& classe);
  // The picker of ACTION's button: the registered processes and reports of
  // the kind the sequence's "Filtro Processos/Relatórios" lets through; the
  // chosen one becomes a new step. Nothing when the person cancels.
  void EscolherProcesso();
  // Exchanges the current step's order with its neighbour and saves; the
  // first step up and the last step down change nothing.
  void SubirSequencia();
  void DescerSequencia();

  // "Recalcular" red, "Executando" blue, "Finalizado" green.
  std::string CorDaLinha(int linha) const override;

  // The status text of a step in the loaded run log.
  std::string EstatusDoPasso(int codigoSequencia, int seq) const;
  // Reads the run log of gCodigoEmpresaAtiva and gCompetCalculo again.
  void CarregarEstatus();

  // The tool buttons follow the row and the state: moves need a step in
  // browse, the typing toggle a sequence that keeps parameters.
  void AtualizarAcoesModulo() override;
  // Whether the step's sequence keeps parameters per step (USARPARAMS "1"):
  // the master's row when there is one, else the stored sequence.
  bool UsaParams() const;

  // Parameter typing: unlocked shows the current step's parameters in the
  // editor, locked clears it.
  bool GerarParams() const { return gerarParams_; }
  void SetGerarParams(bool liberado);
  TnRuvDPSequenciaProcessosParams& Editor() { return *editor_; }
  // Stores the editor's values in the current step's PARAMS and posts.
  void GravarParams();
  // The editor as the screen's panel: shown while typing is unlocked.
  fw::ITnProcessoExecutavel* PainelVisivel() override;
  std::string LegendaPainel() const override { return kLegendaParams; }
  void GravarPainel() override;
  // The current step's parameters into the editor (typing unlocked, list not
  // empty nor being edited).
  void MostrarParamsPasso();

 private:
  void AdicionarCamposCalculados();
  void CriarAcoes();
  void NumerarPasso();
  void RenumerarSequencia(int codigoSequencia);
  void TrocarComVizinho(int direcao);
  void CalcularCampos();
  std::string DescricaoDoPasso(const std::string& action) const;
  // (SEQ, SEQUENCIA) of the sequence's shown steps, in execution order.
  std::vector<std::pair<int, int>> PassosDaSequencia(int codigoSequencia) const;

  std::map<std::pair<int, int>, char> estatus_;
  std::unique_ptr<TnRuvDPSequenciaProcessosParams> editor_;
  bool gerarParams_ = false;
  int excluindoSequencia_ = 0;
};

// The lookup twin: the steps without their parameters, read only.
class TnRuvDCSequenciaProcessosDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSequenciaProcessosDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSequenciaProcessosDet_U
