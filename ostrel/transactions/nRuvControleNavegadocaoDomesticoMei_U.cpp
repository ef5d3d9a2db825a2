/*
 * Hands out the portal controller from a process-wide factory slot guarded by a mutex, falling
 * back to the base class, which sends nothing and only reports a missing guide.
 */
#include "nRuvControleNavegadocaoDomesticoMei_U.h"

#include <mutex>
#include <utility>

#include "platform/framework/interface/nMensagem_U.h"

namespace ostrel {

namespace {

struct TnFabricaInstalada {
  std::mutex trava;
  TnFabricaControlePortal fabrica;
};

TnFabricaInstalada& Instalada() {
  static TnFabricaInstalada instalada;
  return instalada;
}

}  // namespace

TnRuvControleNavegadocaoDomesticoMei* TnRuvControleNavegadocaoDomesticoMei::Create() {
  // The factory is copied under the lock and called after its release; std::mutex is not
  // recursive, so a factory that itself called InstalarControlePortal would otherwise deadlock.
  TnFabricaControlePortal fabrica;
  {
    std::lock_guard<std::mutex> trava(Instalada().trava);
    fabrica = Instalada().fabrica;
  }
  if (fabrica)
    if (auto controle = fabrica()) return controle.release();
  return new TnRuvControleNavegadocaoDomesticoMei();
}

void TnRuvControleNavegadocaoDomesticoMei::EnviarDados(fw::TnClientDataSet&) {}

void TnRuvControleNavegadocaoDomesticoMei::EnviarVanta() { fw::nShowMessage(kTextoGuiaDomesticaNaoEncontrada); }

void InstalarControlePortal(TnFabricaControlePortal fabrica) {
  std::lock_guard<std::mutex> trava(Instalada().trava);
  Instalada().fabrica = std::move(fabrica);
}

}  // namespace ostrel
