#pragma once
// The factory of the income-statement generators: the legal-entity one for
// kind 1, the self-withholding one for kind 2, none for any other kind.
#include <memory>

#include "nRuvInformeRendimentosInterfaces_U.h"

namespace ostrel {

class TnRuvInformeRendimentosFactory : public IInformeRendimentosFactory {
 public:
  static std::shared_ptr<IInformeRendimentosFactory> New();
  std::shared_ptr<IGerarRelatorioInformeRendimentos> CriarGerador(TnTipoInformeRendimentos tipo) override;
};

std::shared_ptr<IInformeRendimentosFactory> InformeRendimentosFactory();

}  // namespace ostrel
