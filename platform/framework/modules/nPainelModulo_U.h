#pragma once
// A parameter panel a registry shows beside its grid for the current row
// (a step's stored parameters): the screens draw it as they draw a
// process's panel, fill it item by item and have the module store it.
#include <string>

namespace fw {

class ITnProcessoExecutavel;

class ITnPainelModulo {
 public:
  virtual ~ITnPainelModulo() = default;
  // The panel shown now (its items, and DefinirParametro to fill them);
  // nullptr while hidden.
  virtual ITnProcessoExecutavel* PainelVisivel() = 0;
  // The text shown above it.
  virtual std::string LegendaPainel() const = 0;
  // Stores the panel's values in the current row and saves the row.
  virtual void GravarPainel() = 0;
};

}  // namespace fw
