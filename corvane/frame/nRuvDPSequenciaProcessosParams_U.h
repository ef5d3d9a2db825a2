#pragma once
// The editor of a sequence step's stored parameters, and the text they are
// stored in. A step keeps its values as initialisation-file text under the
// section "SP" + sequence code + class name ("SP3TnRuvDPGerarDebitoGPS"):
//   [SP3TnRuvDPGerarDebitoGPS]
//   pCompetencia=01/03/2025
// Values are the texts a person types; a line break or backslash in a value
// is written as \n or \\.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {

std::string SecaoSequencia(int codigoSequencia, std::string_view action);

// The panel's values (items with a value; separators and result parameters
// left out) as the section's text.
std::string GetParamsToIni(const report::TnpqPowerParam& painel, std::string_view secao);
// The "alias=value" pairs of one section of the text; none when absent.
fw::TnParesCampo LerSecaoIni(std::string_view texto, std::string_view secao);
// Loads the section's values into the panel; aliases the panel no longer
// holds are passed over, a value that does not fit its item throws EnParam.
void LoadParamFromText(report::TnpqPowerParam& painel, std::string_view texto, std::string_view secao);

class TnRuvDPSequenciaProcessosParams : public report::TnDMPowerParam {
 public:
  using TnAoGravarParams = std::function<void(const std::string& texto)>;

  // Rebuilds the panel from a copy of the step process's parameters, every
  // one optional, remembers the section and loads the stored values.
  void MakeParams(const report::TnpqPowerParam& aParams, std::string_view aIniParams, std::string_view aSectionSequencia);
  // Hides the panel and forgets the section.
  void ClearParams();
  const std::string& PegarSectionAtual() const { return secaoSequencia_; }
  // The panel being edited; nullptr when cleared.
  report::TnpqPowerParam* Painel() { return painel_.get(); }

  // Receives the text to store when the values are saved.
  void SetOnSaveParams(TnAoGravarParams v) { onSaveParams_ = std::move(v); }

  // Stores the panel's values through OnSaveParams.
  void Executar() override;

  // Screens fill the step's panel, not the editor's own items.
  std::vector<fw::TnDescricaoParam> DescreverPainel() const override;
  void DefinirParametro(std::string_view alias, std::string_view texto) override;
  std::vector<fw::TnEstadoOpcaoParam> EstadoOpcoes(std::string_view alias) const override;

 private:
  std::unique_ptr<report::TnpqPowerParam> painel_;
  std::string secaoSequencia_;
  TnAoGravarParams onSaveParams_;
};

}  // namespace corvane

namespace nRuvDPSequenciaProcessosParams_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPSequenciaProcessosParams_U
