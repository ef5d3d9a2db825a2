#include "platform/framework/interface/nErrosCampos_U.h"

#include <utility>

namespace fw {

EnCampos::EnCampos(std::vector<TnErroCampo> erros)
    : EnField(erros.at(0).campo, erros.at(0).mensagem), erros_(std::move(erros)) {}

void LancarErrosCampos(std::vector<TnErroCampo> erros) {
  if (erros.empty()) return;
  if (erros.size() == 1) throw EnField(erros[0].campo, erros[0].mensagem);
  throw EnCampos(std::move(erros));
}

}  // namespace fw
