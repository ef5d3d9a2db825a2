#pragma once
// The commands a layer adds to the host's command line (`tavirel calc`,
// `tavirel esocial ...`). The unit that runs a command keeps one static
// TnRegistroComando for it, so the command is there while its library is
// loaded and gone before its code is unloaded. The host looks a command up
// here after its own, with the plug-ins (which load the layers) loaded, and
// lists these in its help after its own. A command names the host's common
// options it takes (nLinhaComando_U.h); its own options, arguments and
// summary give its help as for any command.
#include <string>
#include <vector>

#include "nLinhaComando_U.h"
#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {

class TnRegistroComando {
 public:
  explicit TnRegistroComando(TnComando comando);

 private:
  TnItemRegistrado<TnComando> item_;
};

// The registered commands, by name.
std::vector<TnComando> ComandosRegistrados();

}  // namespace fw
