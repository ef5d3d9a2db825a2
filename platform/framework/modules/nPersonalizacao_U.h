#pragma once
// The installation's customer code, a setting of the host: the environment's
// TAVIREL_CODIGO_CLIENTE, "0" when unset. It names folders, so it is kept to
// letters, digits, "-" and "_" (anything else is refused as unset).
// The installation's federal inscription: TAVIREL_INSCRICAO_CLIENTE, trimmed,
// empty when unset.
// The installation's option flags: TAVIREL_OPCOES_CLIENTE, a text of "1"
// (on) and "0" (off) by position, the first flag first ("001": only the
// third on); a position the text does not reach, or any other character,
// is off.
#include <string>

namespace fw {

class TnDMPersonalizacao {
 public:
  static std::string GetPersoCodigo();
  static std::string GetPersoIncrFed();
  // The flag at this position (from 1).
  static bool GetPersoOpcao(int posicao);
};

}  // namespace fw
