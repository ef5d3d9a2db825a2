#pragma once
// "Solicitações não Gerados do FGTS Rescisório"
// (TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio): the terminations that
// should have produced a termination-guide request (a guide-list row of
// FGTS Digital, apuração 43) and did not, and the requests created on demand.
// The guide control screen opens it; it has no menu item of its own but its
// own right.
//
// A termination is listed once when: its company opted for the automated
// termination guide (CFGEMPRESARUV.UTILIZAGUIARESCISORIAAUTO "1"); it is the
// first termination of the contract (COMPLEMENTAR 1); its cause emits the
// FGTS termination guide (CAUSADEMISSAO.EMITEGRFC "1"); its S-2299 is
// processed (status 8 or 15) and was generated on or after the company's
// option date (DATAOPCAOUTILGUIARESCAUTO); it has an FGTS debt on the
// termination date (DEBITOFGTSFUNC, whatever the number of debt rows); and
// no guide-list row of it exists (company, termination date as competence,
// contract and sequence).
//
// "Gerar Solicitação de Guia" writes one request per ticked row
// (payroll::TnRuvGuiasAutomatizadasRescisao::InsertGuiaAutomatizada), each
// in its own transaction: a failing request stops the loop and the requests
// written before stay. The grid is filled again in every case: the
// terminations just requested leave it.
//
//   tavirel run TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio --company 1
//   tavirel action TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio ActionGravar --tick 1
#include <string>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kCaptionSolicitacoesNaoGeradosFGTSRescisorio =
    "Solicitações não Gerados do FGTS Rescisório";

// The listing's statement and its eight bound values.
std::string SqlSolicitacoesNaoGeradosFGTSRescisorio();
fw::TnParametros ParametrosSolicitacoesNaoGeradosFGTSRescisorio();

class TnRuvDPSolicitacoesNaoGeradosFGTSRescisorio : public report::TnDMPowerParamcxGrid {
 public:
  static constexpr const char* kGrade = "SolicitacoesNaoGerados";

  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  // A tick of the grid also sets the row's SELECAO (the cloud's selection).
  void MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) override;

  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  // "Gerar Solicitação de Guia".
  void ActionGravarExecute();

 private:
  void Preencher();
};

}  // namespace corvane

namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPSolicitacoesNaoGeradosFGTSRescisorio_U
