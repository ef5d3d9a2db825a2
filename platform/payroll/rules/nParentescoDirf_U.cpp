#include "nParentescoDirf_U.h"

#include <charconv>

#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

std::optional<int> PegarParentescoDirf(std::string_view parentesco) {
  const std::string_view texto = ApararEspacos(parentesco);
  if (texto.empty()) return std::nullopt;
  int codigo = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), codigo);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return kParentescoDirfAgregado;
  switch (codigo) {
    case 2: case 16: case 22: return kParentescoDirfConjuge;
    case 1: case 13: case 17: case 18: return kParentescoDirfFilho;
    case 11: return kParentescoDirfEnteado;
    case 3: return kParentescoDirfPais;
    default: return kParentescoDirfAgregado;
  }
}

}  // namespace payroll
