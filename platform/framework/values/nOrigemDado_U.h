#pragma once
// ORIGEMDADO, the column many tables keep to say where a row came from: put
// there by the system (official tables the suite delivers, calculated
// results, automatic transactions), typed by a person, or imported.
namespace fw {

inline constexpr int kOrigemAutomatico = 1;
inline constexpr int kOrigemDigitado = 2;
inline constexpr int kOrigemImportado = 3;

}  // namespace fw
