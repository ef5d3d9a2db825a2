#pragma once
// The provisions work area: where the vacation and 13th-salary provisions
// are calculated and checked, their reports printed and the accounting
// integration run. The provision modules name it as the work area that owns
// their actions. Its menu opens each class by name; a class this
// installation lacks answers as any class not registered does
// (ERegistroClasse), the menu itself stays.
#include <string>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kTituloAreaProvisoes = "Provisões";
inline constexpr const char* kDescricaoAreaProvisoes =
    "Aqui você pode realizar o cálculo e conferência das Provisões de Férias e 13o Salário, emitir relatórios e "
    "gerar a integração contábil.";
// The right the action takes by default.
inline constexpr int kDireitoPadraoAreaProvisoes = 56;
// The documentation page: installation settings, one for the desktop and
// one for the web host.
inline constexpr const char* kVarAjudaAreaProvisoes = "TAVIREL_AJUDA_AREA_PROVISOES";
inline constexpr const char* kVarAjudaAreaProvisoesWeb = "TAVIREL_AJUDA_AREA_PROVISOES_WEB";

// The menu colour as the desktop stores colours (0x00BBGGRR): red 220,
// green 93, blue 52.
inline constexpr int kCorMenuAreaProvisoes = 52 << 16 | 93 << 8 | 220;

class TnRuvDPAreaTrabalhoProvisao : public report::TnDMPowerParamAreaTrabalho {
 public:
  std::string GetTituloArea() const override { return kTituloAreaProvisoes; }
  int GetMenuColor() const override { return kCorMenuAreaProvisoes; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaProvisoes; }
  // The setting of the face that runs; empty when the installation sets none.
  std::string GetEnderecoAjuda() const override;
  void CreateMenuItems(report::TnMenu& menu) override;
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoProvisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoProvisao_U
