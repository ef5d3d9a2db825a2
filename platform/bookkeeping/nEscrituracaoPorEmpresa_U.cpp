#include "nEscrituracaoPorEmpresa_U.h"

#include <cstdlib>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  if (!valor) return false;
  const std::string texto(ApararEspacos(valor));
  for (const char* sim : {"1", "s", "sim", "true"})
    if (IguaisSemCaixa(texto, sim)) return true;
  return false;
}

const TnEscrituracaoPorEmpresa* DoContextoAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? &EscrituracaoPorEmpresa(*contexto) : nullptr;
}

}  // namespace

TnEscrituracaoPorEmpresa::TnEscrituracaoPorEmpresa()
    : eSocial(Ligado("TAVIREL_ESOCIAL_POR_EMPRESA")), efdReinf(Ligado("TAVIREL_EFDREINF_POR_EMPRESA")) {}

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

}  // namespace fw
