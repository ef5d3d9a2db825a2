#pragma once
// The pay items the companion portal offers (EVENTOKIV) with their registry
// data (EVENTO): one row per portal row, so that a pay item enabled for
// several establishments is listed once per establishment. A lookup of the
// selected company's rows; the variable entries of the portal choose their
// pay item from it by company and pay item.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoKIVWeb = "TnRuvDCEventoKIVWeb";

class TnRuvDCEventoKIVWeb : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCEventoKIVWeb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCEventoKIVWeb_U
