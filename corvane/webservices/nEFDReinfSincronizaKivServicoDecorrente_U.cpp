/*
 * Delivers derived-service notices to whichever implementation the container resolves, and
 * supplies a default that does nothing. The unit object registers that default at start-up and
 * removes it at shutdown, so a notice has to be sent between the two. The sender knows only the
 * interface name and the kind of handler it wants.
 */
#include "nEFDReinfSincronizaKivServicoDecorrente_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

// The installation's implementation: every kind's notice is taken and
// nothing is sent.
class TnServicoDecorrenteReinfSemEnvio : public ITnServicoDecorrenteReinf {
 public:
  void Executar(const TnDadosServDecorrente&) override {}
};

class TnEFDReinfSincronizaKivServicoDecorrentePadrao : public fw::ITnObjetoContainer,
                                                       public IEFDReinfSincronizaKivServicoDecorrente {
 public:
  // Gives a fresh handler whatever the kind, never nullptr, so callers of this default always have
  // something to execute.
  std::unique_ptr<ITnServicoDecorrenteReinf> Handler(int) override {
    return std::make_unique<TnServicoDecorrenteReinfSemEnvio>();
  }
};

void RegistrarServicoDecorrentePadrao() {
  fw::TContainerDependencia::Instancia().Registrar(
      kInterfaceEFDReinfServicoDecorrente, kClasseEFDReinfServicoDecorrentePadrao,
      [] { return std::make_shared<TnEFDReinfSincronizaKivServicoDecorrentePadrao>(); });
}

void RemoverServicoDecorrentePadrao() {
  // Removes by interface and class name, the same pair used to register, which leaves the key
  // specific to this default.
  fw::TContainerDependencia::Instancia().Remover(kInterfaceEFDReinfServicoDecorrente,
                                                 kClasseEFDReinfServicoDecorrentePadrao);
}

}  // namespace

void NotificarServicoDecorrenteReinf(const TnDadosServDecorrente& dados) {
  auto servico = fw::TContainerDependencia::Instancia().Resolver<IEFDReinfSincronizaKivServicoDecorrente>(
      kInterfaceEFDReinfServicoDecorrente);
  // Another implementation may return nullptr for this kind; the notice is then dropped silently.
  if (auto handler = servico->Handler(kTipoServicoDecorrenteTerceiros)) handler->Executar(dados);
}

}  // namespace corvane

namespace nEFDReinfSincronizaKivServicoDecorrente_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarServicoDecorrentePadrao,
                                    .aoFinalizar = corvane::RemoverServicoDecorrentePadrao});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nEFDReinfSincronizaKivServicoDecorrente_U
