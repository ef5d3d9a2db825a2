#pragma once
// Whether an installation works its eSocial (and domestic-employer) and its
// EFD-Reinf transactions one company at a time: the transaction lists then
// ask for a company and leave its column out; otherwise they list every
// company's rows. Installation settings, off unless the environment turns
// them on (TAVIREL_ESOCIAL_POR_EMPRESA, TAVIREL_EFDREINF_POR_EMPRESA with
// "1", "S", "sim" or "true", any case); read once per user context, when a
// list first asks, and changeable for that context (tests, a settings page).
namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

struct TnEscrituracaoPorEmpresa {
  TnEscrituracaoPorEmpresa();
  bool eSocial = false;
  bool efdReinf = false;
};

// The context's switches (read from the environment on first use).
TnEscrituracaoPorEmpresa& EscrituracaoPorEmpresa(fw::TnContextoHost& contexto);

// Of the current context; off when there is none.
bool FeSocialPorEmpresa();
bool FEFDReinfPorEmpresa();

}  // namespace bookkeeping
