#pragma once
// "Domésticas Concluído com Intervenção": concludes domestic control rows
// by hand with a note (at most 450 characters), stored as "Concluído com
// Intervenção: " and the note as typed, with the current date and time and
// status 3. The rows are those of a dataset handed by the control screen
// (CODEXECESOCIALDOM, CODIGOEMPRESA), or the ones named by PEMPRESAORIGEM and
// PCODEXECESOCIALDOM (";"-joined lists of the same length). It runs under
// the control screen's right.
#include <cstddef>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr std::size_t kTamanhoMaximoObservacaoDomesticas = 450;

class TnRuvDPDomesticasConcluidaIntervencao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The rows to conclude, not owned; nullptr: the panel's.
  void AssociarDataSet(fw::TnClientDataSet* dados) { FClientDataSet = dados; }

 private:
  fw::TnClientDataSet* FClientDataSet = nullptr;
};

}  // namespace corvane

namespace nRuvDPDomesticasConcluidaIntervencao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDomesticasConcluidaIntervencao_U
