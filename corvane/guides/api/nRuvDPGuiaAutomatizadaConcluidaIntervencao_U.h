#pragma once
// Closes guide rows by hand as "Concluído com Intervenção"
// (TnRuvDPGuiaAutomatizadaConcluidaIntervencao), with the observation typed
// (POBSERVACAO, at most 450 characters): status 4, value 0, now, the text
// "Concluído com Intervenção: " + the observation.
//
// The rows: those of the dataset the control screen hands (SetDataSet), each
// from the first; in the cloud build, or when none was handed (the command
// line, the web client), the one row the hidden parameters name
// (PEMPRESAORIGEM, PTIPOGUIA, PTIPOAPURACAO, PCOMPET "MM/YYYY", PCODIGOAPI,
// PTIPOENVIOAPI). A row with a service id (CODIGOAPI above 0) is found by it
// and its route, any other by company, competence, family and apuração. Each
// row in a transaction of its own: a failure stops the run and the rows
// closed before stay closed. "Processo concluído" ends the run.
//
//   tavirel run TnRuvDPGuiaAutomatizadaConcluidaIntervencao --param PEMPRESAORIGEM=1
//     --param PTIPOGUIA=0 --param PTIPOAPURACAO=40 --param PCOMPET=04/2025
//     --param "POBSERVACAO=Guia paga pelo portal"
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kCaptionGuiaConcluidaIntervencao = "Guias Automatizadas Concluído com Intervenção";
inline constexpr const char* kMsgObservacaoExcede450 = "A observação excede 450 caracteres.";
inline constexpr const char* kPrefixoConcluidoIntervencao = "Concluído com Intervenção: ";
inline constexpr std::size_t kMaxObservacaoIntervencao = 450;

class TnRuvDPGuiaAutomatizadaConcluidaIntervencao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The selected rows of the caller's list dataset (not owned).
  void SetDataSet(fw::TnClientDataSet* ADataSet) { FClientDataSet = ADataSet; }

 private:
  void Concluir();
  void ConcluirLinha(int codigoApi, const fw::TnValor& tipoEnvioApi, int empresa, const std::string& compet,
                     int tipoGuia, int tipoApuracao);

  fw::TnClientDataSet* FClientDataSet = nullptr;
  bool FConclusaoPendente = false;
};

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGuiaAutomatizadaConcluidaIntervencao_U
