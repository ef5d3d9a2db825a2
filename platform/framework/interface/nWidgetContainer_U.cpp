#include "nWidgetContainer_U.h"

#include <exception>

#include "platform/framework/values/nLog_U.h"

namespace fw {

bool TnWidgetContainer::TryRebuild() {
  if (!montar_) return false;
  try {
    widgets_ = montar_();
  } catch (const std::exception& e) {
    LogarExcecao("TnWidgetContainer", e);
    return false;
  }
  return true;
}

}  // namespace fw
