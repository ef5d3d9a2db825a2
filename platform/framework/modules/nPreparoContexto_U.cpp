#include "nPreparoContexto_U.h"

namespace fw {

namespace {

TnListaRegistrada<TnPreparoContexto>& Preparos() {
  static TnListaRegistrada<TnPreparoContexto> lista;
  return lista;
}

}  // namespace

TnRegistroPreparoContexto::TnRegistroPreparoContexto(TnPreparoContexto preparo)
    : item_(Preparos(), std::move(preparo)) {}

void PrepararContextoConectado(TnContextoHost& contexto) {
  for (const TnPreparoContexto& preparo : Preparos().Itens()) preparo(contexto);
}

}  // namespace fw
