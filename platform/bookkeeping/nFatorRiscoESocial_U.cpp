#include "nFatorRiscoESocial_U.h"

#include <algorithm>
#include <array>

#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

bool DescricaoFatorRiscoObrigatoria(std::string_view codigo) {
  static constexpr std::array<std::string_view, 18> kCodigos = {
      "01.01.001", "01.02.001", "01.03.001", "01.04.001", "01.05.001", "01.06.001",
      "01.07.001", "01.08.001", "01.09.001", "01.10.001", "01.12.001", "01.13.001",
      "01.14.001", "01.15.001", "01.16.001", "01.17.001", "01.18.001", "05.01.001"};
  const std::string_view c = fw::ApararEspacos(codigo);
  return std::find(kCodigos.begin(), kCodigos.end(), c) != kCodigos.end();
}

}  // namespace bookkeeping
