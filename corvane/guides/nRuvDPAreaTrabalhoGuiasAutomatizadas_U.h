#pragma once
// The work area "Guias Automatizadas" (TnRuvDPAreaTrabalhoGuiasAutomatizadas):
// where the guide automation is configured, the guide list asked and its
// transmission followed. Its menu opens, in this order, the configurations
// (TnRuvDMCfgAutomGuias), the execution (TnRuvDPExecucaoGuiaAutomatizada) and
// the transmission control (TnRuvDPControleTransmissaoGuiaAutomatizada); the
// execution and control screens name it as the work area that owns their
// actions. Its help page is an installation setting (TAVIREL_AJUDA_AREA_GUIAS,
// none built in).
#include <string>

#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaGuiasAutomatizadas = "Guias Automatizadas";
inline constexpr const char* kDescricaoAreaGuiasAutomatizadas =
    "Aqui você pode realizar a transmissão da DCTFWeb e a emissão das guias de forma automatizada.";
inline constexpr int kDireitoPadraoAreaGuiasAutomatizadas = 56;
inline constexpr const char* kVarAjudaAreaGuiasAutomatizadas = "TAVIREL_AJUDA_AREA_GUIAS";
// The menu colour as the desktop stores colours (0x00BBGGRR): red 88, green
// 82, blue 182 (11948632).
inline constexpr int kCorMenuAreaGuiasAutomatizadas = 182 << 16 | 82 << 8 | 88;

class TnRuvDPAreaTrabalhoGuiasAutomatizadas : public report::TnDMPowerParamAreaTrabalho {
 public:
  void DataModuleCreate() override;
  // The area shows no message list or tree.
  void DepoisConfigurar() override;
  std::string GetTituloArea() const override { return kTituloAreaGuiasAutomatizadas; }
  int GetMenuColor() const override { return kCorMenuAreaGuiasAutomatizadas; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaGuiasAutomatizadas; }
  std::string GetEnderecoAjuda() const override;
  void CreateMenuItems(report::TnMenu& menu) override;
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoGuiasAutomatizadas_U
