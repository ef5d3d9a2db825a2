#pragma once
// The persons holding a running contract (no termination date) in the
// selected company, once per such contract: a person with two running
// contracts there is listed twice. A lookup of the desktop only; like every
// list of the persons' documents, its menu item keeps a right of its own.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncPessoaContratoAtivo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  // The company is the contract's: the persons carry none.
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

}  // namespace corvane

namespace nRuvDCFuncPessoaContratoAtivo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncPessoaContratoAtivo_U
