#include "nPainelPerguntado_U.h"

#include <optional>

#include "nDMPowerParam_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"

namespace report {

using namespace fw;

bool PerguntarPainel(TnDMPowerParam& processo, const std::string& titulo) {
  for (const TnDescricaoParam& item : processo.DescreverPainel()) {
    if (!item.enabled || !item.visible || !item.valor.empty()) continue;
    const std::optional<std::string> valor = nPerguntarTexto(titulo + "\n" + item.caption + ":");
    if (!valor) return false;
    processo.DefinirParametro(item.alias, *valor);
  }
  return true;
}

}  // namespace report
