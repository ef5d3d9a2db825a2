#pragma once
// The frame's units reach the context's singleton holder under their own
// namespace; the holder itself is the framework's (both libraries use it).
#include "platform/framework/modules/nSingleton_U.h"

namespace corvane {

using fw::TnSingleton;

}  // namespace corvane
