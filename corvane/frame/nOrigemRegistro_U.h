#pragma once
// Where a calculated or entered row came from (the ORIGEM column of the
// calculated items, advances, vacation and termination rows): the same codes
// in every table that keeps them. A table with a fourth kind of its own
// names it beside its module.

namespace corvane {

inline constexpr int kOrigemCalculado = 1;
inline constexpr int kOrigemDigitado = 2;
inline constexpr int kOrigemImportado = 3;

}  // namespace corvane
