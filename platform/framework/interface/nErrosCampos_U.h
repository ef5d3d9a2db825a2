#pragma once
// A save refused on several fields at once: every field's message, so that
// the person sees them all. It is an EnField of the first, so that whoever
// reports one field only still reports it.
#include <string>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"

namespace fw {

struct TnErroCampo {
  std::string campo;
  std::string mensagem;
};

class EnCampos : public EnField {
 public:
  explicit EnCampos(std::vector<TnErroCampo> erros);  // at least one
  const std::vector<TnErroCampo>& Erros() const { return erros_; }

 private:
  std::vector<TnErroCampo> erros_;
};

// Throws what was gathered: nothing for none, the EnField for one, EnCampos for more.
void LancarErrosCampos(std::vector<TnErroCampo> erros);

}  // namespace fw
