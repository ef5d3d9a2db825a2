#pragma once
// Tests only: the engine's termination cases on a copy of the demo database
// (Daniel's termination of contract 51 saved and calculated there), with
// the engine's warnings as one text.
#include <optional>
#include <string>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "nCalculoContratoTeste_U.h"

namespace payroll::teste {

inline std::string TextoAvisos(const fw::TnAviso& avisos) {
  std::string t;
  for (const fw::TnItemAviso& i : avisos.Itens()) t += fw::TextoItemAviso(i) + "\n";
  return t;
}

class TnRescisaoDemoBanco : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
};

}  // namespace payroll::teste
