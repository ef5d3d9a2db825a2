#pragma once
// The notification grids of the collective processes: each check of a
// notification manager that has rows is shown as a read-only grid under the
// check's caption (TnFraGrid), one below the other, on the page the grids
// are put on (a wizard's "Notificações" page). The page shows them as its
// form's lists, so the web client and the command line see them as every
// screen's lists.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/payroll/engine/nRuvGerenteNotificacao_U.h"

namespace fw {
class TnClientDataSet;
class TnDMClientDataSet;
}  // namespace fw

namespace corvane {

// One grid: a bold caption over a grid of a dataset's visible fields.
class TnFraGrid {
 public:
  TnFraGrid();
  ~TnFraGrid();
  TnFraGrid(const TnFraGrid&) = delete;
  TnFraGrid& operator=(const TnFraGrid&) = delete;

  // The grid's data source: the dataset it shows, shared with its owner.
  void SetDataSet(std::shared_ptr<fw::TnClientDataSet> ds) { dataSet_ = std::move(ds); }
  fw::TnClientDataSet* DataSet() const { return dataSet_.get(); }
  const std::shared_ptr<fw::TnClientDataSet>& DataSetCompartilhado() const { return dataSet_; }
  bool ReadOnly = false;
  std::string Name;

  // The caption over the grid and the grid's columns: the dataset's visible
  // fields with their display labels.
  void Configurar(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  const std::vector<fw::TnColunaListaFormulario>& Colunas() const { return colunas_; }

 private:
  std::shared_ptr<fw::TnClientDataSet> dataSet_;
  std::string caption_;
  std::vector<fw::TnColunaListaFormulario> colunas_;
};

class TnScrollBoxGridNotif {
 public:
  // The page the grids show on; none: the grids are only kept (a run
  // without a screen).
  explicit TnScrollBoxGridNotif(fw::TnDMClientDataSet* pagina = nullptr);
  ~TnScrollBoxGridNotif();
  TnScrollBoxGridNotif(const TnScrollBoxGridNotif&) = delete;
  TnScrollBoxGridNotif& operator=(const TnScrollBoxGridNotif&) = delete;

  payroll::TnRuvGerenteNotificacao& GerenteNotificacao() { return *FNotGerente; }
  // Frees the manager held (its grids with it) and keeps this one.
  void SetGerenteNotificacao(std::unique_ptr<payroll::TnRuvGerenteNotificacao> gerente);

  // The manager's checks with a dataset, as grids in the checks' order (the
  // grids of an earlier call are dropped first).
  void Notificar();
  // The manager's notifications are dropped, and the grids that showed them.
  void LimparNotificacoes();
  // The notifications as an XML file offered through the session, its id
  // answered; "Não há notificações a salvar." when the manager has no check.
  std::string SalvarXLM();

  // The grids, top to bottom.
  const std::vector<std::unique_ptr<TnFraGrid>>& Grades() const { return grades_; }
  // The name of the page's list of the grid at that place (from 0).
  static std::string NomeLista(std::size_t indice);

 private:
  void LiberarGrades();
  void MostrarGrades();

  fw::TnDMClientDataSet* pagina_;
  std::unique_ptr<payroll::TnRuvGerenteNotificacao> FNotGerente;
  std::vector<std::unique_ptr<TnFraGrid>> grades_;
};

}  // namespace corvane
