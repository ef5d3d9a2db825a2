#pragma once
// The installation's customer code, a setting of the host: the environment's
// TAVIREL_CODIGO_CLIENTE, "0" when unset. It names folders, so it is kept to
// letters, digits, "-" and "_" (anything else is refused as unset).
// The installation's federal inscription: TAVIREL_INSCRICAO_CLIENTE, trimmed,
// empty when unset.
#include <string>

namespace fw {

class TnDMPersonalizacao {
 public:
  static std::string GetPersoCodigo();
  static std::string GetPersoIncrFed();
};

}  // namespace fw
