/*
 * Chooses the generator class for a statement kind and hands it back behind its interface, each
 * call making a new one, so callers depend on neither concrete generator.
 */
#include "nRuvInformeRendimentosFactory_U.h"

#include "nRuvInformeRendimentosAutoRetencao_U.h"
#include "nRuvInformeRendimentosPessoaJuridica_U.h"

namespace ostrel {

std::shared_ptr<IInformeRendimentosFactory> TnRuvInformeRendimentosFactory::New() {
  return std::make_shared<TnRuvInformeRendimentosFactory>();
}

std::shared_ptr<IGerarRelatorioInformeRendimentos> TnRuvInformeRendimentosFactory::CriarGerador(
    TnTipoInformeRendimentos tipo) {
  switch (tipo) {
    case TnTipoInformeRendimentos::tirPessoaJuridica:
      return TnRuvInformeRendimentosBase::New<TnRuvInformeRendimentosPessoaJuridica>();
    case TnTipoInformeRendimentos::tirAutoRetencao:
      return TnRuvInformeRendimentosBase::New<TnRuvInformeRendimentosAutoRetencao>();
  }
  // Reached by a value outside the two enumerators, such as 3 cast to the enum; callers test for
  // null.
  return nullptr;
}

std::shared_ptr<IInformeRendimentosFactory> InformeRendimentosFactory() { return TnRuvInformeRendimentosFactory::New(); }

}  // namespace ostrel
