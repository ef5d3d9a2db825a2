#include "nProcessosReinf_U.h"

#include "platform/bookkeeping/nESocialCfg_U.h"

namespace ostrel {

void AtualizarConfiguracoesReinf() {
  constexpr int kAmbienteTodasEmpresas = 4;
  constexpr int kUltimaEmpresa = 32767;
  bookkeeping::eSocialRuv().AtualizarEmpresas(kAmbienteTodasEmpresas, 0, kUltimaEmpresa);
}

}  // namespace ostrel
