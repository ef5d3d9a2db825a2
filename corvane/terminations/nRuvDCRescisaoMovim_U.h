#pragma once
// The lookup twin of the termination movements (RESCISAOMOVIM): the typed
// pay items of every termination, read only. It shows every worker's
// termination pay: the termination's right is checked, as for the
// movements themselves.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaRescisaoMovim = "Movimento da Rescisão";

class TnRuvDCRescisaoMovim : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override;
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCRescisaoMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCRescisaoMovim_U
