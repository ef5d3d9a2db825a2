#pragma once
// The pay items the companion portal offers (EVENTOKIV, kept by the portal
// integration), one row per company and pay item, with the highest branch
// under which the company enables the item. A lookup of the selected
// company's rows; its columns are the pay item's (EVENTO: captions, value
// lists), the company's and the branch's.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCEventoKIVWebPorFilial : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOEVENTO"; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCEventoKIVWebPorFilial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCEventoKIVWebPorFilial_U
