#pragma once
// The relationship of a dependant or an alimony beneficiary as the annual
// income statement (DIRF) codes it, from the worker's own relationship code
// (the PARENTESCO entry of the dictionary).
#include <optional>
#include <string_view>

namespace payroll {

// DIRF relationship codes.
inline constexpr int kParentescoDirfConjuge = 3;   // spouse or partner
inline constexpr int kParentescoDirfFilho = 4;     // child
inline constexpr int kParentescoDirfEnteado = 6;   // stepchild
inline constexpr int kParentescoDirfPais = 8;      // father or mother
inline constexpr int kParentescoDirfAgregado = 10; // anyone else

// Spouses, partners and former spouses 3; children (adopted, students,
// disabled) 4; stepchildren 6; parents 8; any other code 10. An empty text
// has no code.
std::optional<int> PegarParentescoDirf(std::string_view parentesco);

}  // namespace payroll
