#pragma once
// The lookup twin of the dependants: each dependant with the worker's name,
// as the health plans and the dependants' screens look them up by company,
// contract and dependant (result NOMEDEPEND).
#include <optional>
#include <string>

#include "nRuvDMDependente_U.h"

namespace corvane {

class TnRuvDCDependente : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoDependentes; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDCDependente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCDependente_U
