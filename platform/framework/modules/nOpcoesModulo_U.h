#pragma once
// The drop-downs a registry's form adds beside its fields, kept by the module
// instance rather than by a row (a picker's filter): the screens show them
// and hand back the value chosen. A module implements it beside its base.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"

namespace fw {

struct TnOpcaoModulo {
  std::string nome;
  std::string legenda;
  std::string hint;
  TnNomesValores valores;
  std::string valor;  // the chosen one, among `valores`
};

class ITnOpcoesModulo {
 public:
  virtual ~ITnOpcoesModulo() = default;
  virtual std::vector<TnOpcaoModulo> OpcoesModulo() const = 0;
  // std::invalid_argument for a name the module has not, or a value not in its list.
  virtual void DefinirOpcaoModulo(std::string_view nome, std::string_view valor) = 0;
};

}  // namespace fw
