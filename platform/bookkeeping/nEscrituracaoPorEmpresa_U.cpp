#include "nEscrituracaoPorEmpresa_U.h"

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

const TnEscrituracaoPorEmpresa* DoContextoAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? &EscrituracaoPorEmpresa(*contexto) : nullptr;
}

}  // namespace

TnEscrituracaoPorEmpresa::TnEscrituracaoPorEmpresa()
    : eSocial(ChaveLigadaNoAmbiente("TAVIREL_ESOCIAL_POR_EMPRESA")),
      efdReinf(ChaveLigadaNoAmbiente("TAVIREL_EFDREINF_POR_EMPRESA")) {}

TnEscrituracaoPorEmpresa& EscrituracaoPorEmpresa(TnContextoHost& contexto) {
  return contexto.Servico<TnEscrituracaoPorEmpresa>();
}

bool FeSocialPorEmpresa() {
  const TnEscrituracaoPorEmpresa* s = DoContextoAtual();
  return s && s->eSocial;
}

bool FEFDReinfPorEmpresa() {
  const TnEscrituracaoPorEmpresa* s = DoContextoAtual();
  return s && s->efdReinf;
}

}  // namespace bookkeeping
