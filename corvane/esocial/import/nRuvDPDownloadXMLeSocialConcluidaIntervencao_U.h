#pragma once
// "Download XML eSocial Concluído com Intervenção": concludes download
// periods by hand with a note. The periods are the rows of a dataset handed
// by the control screen, or the ones named by PEMPRESAORIGEM and PCODIGO
// (";"-joined lists of the same length for several periods).
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr std::size_t kTamanhoMaximoObservacao = 450;

class TnRuvDPDownloadXMLeSocialConcluidaIntervencao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The rows to conclude (CODIGO, CODIGOEMPRESA), not owned; nullptr: the panel's.
  void AssociarDataSet(fw::TnClientDataSet* dados) { dados_ = dados; }

 private:
  fw::TnClientDataSet* dados_ = nullptr;
};

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialConcluidaIntervencao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDownloadXMLeSocialConcluidaIntervencao_U
