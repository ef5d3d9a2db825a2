#pragma once
// ORIGEMDADO, the column many tables keep to say where a row came from: put
// there by the system (official tables the suite delivers, calculated
// results, automatic transactions), typed by a person, or imported.
#include <cstdint>
#include <string_view>

namespace fw {

inline constexpr int kOrigemAutomatico = 1;
inline constexpr int kOrigemDigitado = 2;
inline constexpr int kOrigemImportado = 3;

// The origin as the screens show it beside a row.
inline constexpr const char* kTextoOrigemAutomatico = "Automático";
inline constexpr const char* kTextoOrigemDigitado = "Digitado";
inline constexpr const char* kTextoOrigemImportado = "Importado";
// 1 Automático, 2 Digitado, 3 Importado; "" for any other.
constexpr std::string_view TextoOrigemLancamento(std::int64_t origem) {
  switch (origem) {
    case kOrigemAutomatico: return kTextoOrigemAutomatico;
    case kOrigemDigitado: return kTextoOrigemDigitado;
    case kOrigemImportado: return kTextoOrigemImportado;
    default: return {};
  }
}

}  // namespace fw
