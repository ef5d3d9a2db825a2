#pragma once
// The EFD-Reinf side of the companion portal's derived services, reached
// through the dependency container by interface name: the package that has
// the portal registers its implementation; this installation registers, at
// start-up, one that sends nothing, so that a payment that notifies it (a
// cooperative's, GPS origin 4) is saved whether or not the portal exists.
// Its kind-2 handler takes the company, establishment and competence whose
// derived services changed.
#include <memory>

#include "platform/framework/modules/nContainerDependencia_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kInterfaceEFDReinfServicoDecorrente = "IEFDReinfSincronizaKivServicoDecorrente";
inline constexpr const char* kClasseEFDReinfServicoDecorrentePadrao = "TnEFDReinfSincronizaKivServicoDecorrentePadrao";
inline constexpr int kTipoServicoDecorrenteTerceiros = 2;

struct TnDadosServDecorrente {
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  fw::TnData Competencia;
};

// One kind of derived-service notice.
class ITnServicoDecorrenteReinf {
 public:
  virtual ~ITnServicoDecorrenteReinf() = default;
  virtual void Executar(const TnDadosServDecorrente& dados) = 0;
};

class IEFDReinfSincronizaKivServicoDecorrente {
 public:
  virtual ~IEFDReinfSincronizaKivServicoDecorrente() = default;
  // The handler of a kind; nullptr: none.
  virtual std::unique_ptr<ITnServicoDecorrenteReinf> Handler(int tipo) = 0;
};

// The notice of a company's derived services of a competence (kind 2),
// through the class the container gives for the interface.
void NotificarServicoDecorrenteReinf(const TnDadosServDecorrente& dados);

}  // namespace corvane

namespace nEFDReinfSincronizaKivServicoDecorrente_U {
void Inicializar();
void Finalizar();
}  // namespace nEFDReinfSincronizaKivServicoDecorrente_U
