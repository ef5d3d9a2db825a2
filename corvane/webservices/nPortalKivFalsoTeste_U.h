#pragma once
// Tests only: a companion portal that writes down the records it receives
// and answers each as told (a success by default), given to the context
// with UsarClienteKiv.
#include <vector>

#include "nRuvSincronizaKivFerias_U.h"

namespace corvane {

class TnPortalKivFalso : public ITnClienteKivServicoDecorrente {
 public:
  std::vector<TnRegistroKivFerias> recebidos;
  TnRetornoKiv resposta{"OK", true, {}};
  TnRetornoKiv Enviar(const TnRegistroKivFerias& registro) override {
    recebidos.push_back(registro);
    return resposta;
  }
};

}  // namespace corvane
