#pragma once
// Tests only: a companion portal that writes down the records it receives
// and answers each as told (a success by default), given to the context
// with UsarClienteKiv.
#include <vector>

#include "corvane/webservices/portal/nWebServiceKivServicoDecorrente_U.h"

namespace corvane {

class TnPortalKivFalso : public ITnClienteKivServicoDecorrente {
 public:
  std::vector<TnDadosEnvio> recebidos;
  TnRetornoKiv resposta{"OK", true, {}};
  TnRetornoKiv Enviar(const TnDadosEnvio& dados) override {
    recebidos.push_back(dados);
    return resposta;
  }
};

}  // namespace corvane
