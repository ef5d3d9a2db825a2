#pragma once
// What every user context gets once it has its connection, from the layers
// that are loaded: the eSocial layer that records the saved rows'
// transactions, the companies' certificate signers. A layer's unit keeps one
// static TnRegistroPreparoContexto per preparation; the host runs them for
// each context it connects (a command's, a web user's).
#include <functional>

#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {

class TnContextoHost;

using TnPreparoContexto = std::function<void(TnContextoHost&)>;

class TnRegistroPreparoContexto {
 public:
  explicit TnRegistroPreparoContexto(TnPreparoContexto preparo);

 private:
  TnItemRegistrado<TnPreparoContexto> item_;
};

// Every registered preparation, in the order registered.
void PrepararContextoConectado(TnContextoHost& contexto);

}  // namespace fw
