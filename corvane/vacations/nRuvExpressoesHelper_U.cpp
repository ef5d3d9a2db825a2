#include "nRuvExpressoesHelper_U.h"

#include <utility>

namespace corvane {

using namespace fw;

TnRuvExpressoesHelper& TnRuvExpressoesHelper::Definir(TnSlotExpressao slot, std::string expressao) {
  definicao_.SetExpressao(slot, std::move(expressao));
  return *this;
}

TnRuvExpressoesHelper& TnRuvExpressoesHelper::SetExpressaoValue(std::string expressao) {
  return Definir(TnSlotExpressao::Valor, std::move(expressao));
}

TnRuvExpressoesHelper& TnRuvExpressoesHelper::SetExpressaoEnabled(std::string expressao) {
  return Definir(TnSlotExpressao::Enabled, std::move(expressao));
}

TnRuvExpressoesHelper& TnRuvExpressoesHelper::SetExpressaoRequired(std::string expressao) {
  return Definir(TnSlotExpressao::Required, std::move(expressao));
}

TnRuvExpressoesHelper& TnRuvExpressoesHelper::SetExpressaoClear(std::string expressao) {
  return Definir(TnSlotExpressao::Clear, std::move(expressao));
}

TnRuvExpressoesHelper& TnRuvExpressoesHelper::SetPermiteAlterarValorCloud(bool permite) {
  definicao_.SetForcarValor(!permite);
  return *this;
}

}  // namespace corvane
