#include "nMesAno_U.h"

#include <string>

namespace fw {

std::optional<TnData> LerMesAno(std::string_view t) {
  if (t.size() != 7 || t[2] != '/') return std::nullopt;
  for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  const int mes = (t[0] - '0') * 10 + (t[1] - '0');
  const int ano = std::stoi(std::string(t.substr(3)));
  return TnData::Validar(ano, mes, 1);
}

}  // namespace fw
