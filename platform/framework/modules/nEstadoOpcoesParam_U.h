#pragma once
// The entries of a panel's check list beyond their captions and values: a
// heading is shown apart and never checked; an entry switched off is never
// checked while off. A process whose panel marks entries answers per alias.
#include <string_view>
#include <vector>

namespace fw {

struct TnEstadoOpcaoParam {
  bool cabecalho = false;
  bool habilitada = true;
};

class ITnEstadoOpcoesPainel {
 public:
  virtual ~ITnEstadoOpcoesPainel() = default;
  // One state per entry of the item's choices; empty when none is marked.
  virtual std::vector<TnEstadoOpcaoParam> EstadoOpcoes(std::string_view alias) const = 0;
};

}  // namespace fw
