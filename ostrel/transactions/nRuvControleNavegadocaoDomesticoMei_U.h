#pragma once
// The government-portal controller of domestic employers and individual
// micro-entrepreneurs, one per user context, reached through the context's
// singleton holder on every use:
//
//   fw::TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::GetInstance()->EnviarDados(ds);
//
// The portal screens install the real controller (InstalarControlePortal)
// when they load; until then the standing one sends nothing: EnviarDados
// leaves the portal alone and EnviarVanta answers as when the last portal
// run left no guide file.
#include <functional>
#include <memory>

namespace fw {
class TnClientDataSet;
}

namespace ostrel {

inline constexpr const char* kTextoGuiaDomesticaNaoEncontrada =
    "Guia Domestica não encontrada para o Pirl publicar no Vanta.";

class TnRuvControleNavegadocaoDomesticoMei {
 public:
  virtual ~TnRuvControleNavegadocaoDomesticoMei() = default;
  // The installed controller, else the standing one (the holder calls it).
  static TnRuvControleNavegadocaoDomesticoMei* Create();

  // Fills the portal with the event of the dataset's current row.
  virtual void EnviarDados(fw::TnClientDataSet& dados);
  // Publishes the guide file the last portal run left.
  virtual void EnviarVanta();
};

using TnFabricaControlePortal = std::function<std::unique_ptr<TnRuvControleNavegadocaoDomesticoMei>()>;
// Process-wide; an empty factory puts the standing controller back. Instances
// already handed out keep working until their context releases them.
void InstalarControlePortal(TnFabricaControlePortal fabrica);

}  // namespace ostrel
