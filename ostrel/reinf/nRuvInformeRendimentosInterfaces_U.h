#pragma once
// The income-statement generator and its factory as the screens use them:
// a generator takes the run's parameters and fills the targets the
// parameters name (load the sources, copy them, free them, the sources
// freed also when the load or the copy fails); the factory answers the
// generator of a statement kind, none for a kind it does not know.
#include <memory>

#include "nRuvInformeRendimentosEnum_U.h"
#include "nRuvInformeRendimentosRecord_U.h"

namespace ostrel {

class IGerarRelatorioInformeRendimentos {
 public:
  virtual ~IGerarRelatorioInformeRendimentos() = default;
  // Copies the parameters; the same generator back.
  virtual IGerarRelatorioInformeRendimentos& Parametros(const TnRecParametros& parametros) = 0;
  virtual void Gerar() = 0;
};

class IInformeRendimentosFactory {
 public:
  virtual ~IInformeRendimentosFactory() = default;
  // nullptr for a kind without generator.
  virtual std::shared_ptr<IGerarRelatorioInformeRendimentos> CriarGerador(TnTipoInformeRendimentos tipo) = 0;
};

}  // namespace ostrel
