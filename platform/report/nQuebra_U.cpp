/*
 * Extends a break key by copying its pairs into a new object, so the shorter key stays unchanged
 * for its level.
 */
#include "nQuebra_U.h"

namespace report {

std::unique_ptr<TnQuebra> TnQuebra::NewQuebra(std::string_view campo, const fw::TnValor& valor) const {
  auto nova = std::make_unique<TnQuebra>(valores_);
  nova->Adicionar(campo, valor);
  return nova;
}

std::string TnQuebra::GetIndexFieldNames() const {
  std::string nomes;
  for (const TnPar& p : valores_) nomes += (nomes.empty() ? "" : ";") + p.first;
  return nomes;
}

}  // namespace report
