#pragma once
// Tells the open pay-items-under-process detail that its master row, or the
// master's kind of incidence, changed, so that it sets its columns up again.
// One per user context, reached through TnSingleton: the first notification
// (or the detail's attachment) makes it, the detail's closing releases it.
#include "platform/framework/modules/nObserverControl_U.h"

namespace corvane {

class TnRuvNotificarDetalheSingleton {
 public:
  fw::TObserverControl& ObserverControl() { return FObserverControl; }
  // Every attached observer, in the order attached.
  void Notificar() { FObserverControl.Notificar(); }

 private:
  fw::TObserverControl FObserverControl;
};

}  // namespace corvane
