#pragma once
// What the raise registry asks of the rest of the payroll: the single
// instalment of a raise paid at once, and the removal of everything a raise
// produced (its calculation periods through the period deletion, its
// calculated instalments, its complementary terminations, its code on the
// salary rows and, for all companies, the agreement's normative rows).
// Both run on the current context's connection, inside the caller's
// transaction when there is one.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnRuvDissidioUtil {
 public:
  // Instalment 1 of the raise, 100 %, competence the homologation month,
  // paid by `dataLimite`. Replaces an instalment 1 already there.
  static void InserirParcelaUnicaDissidio(std::int64_t codigo, const fw::TnData& dataLimite);
  // Removes what the raise produced in company `empresa` (0: every company).
  // A period the period deletion refuses stops the removal with its message.
  static void RemoverDissidio(std::int64_t codigo, const std::string& descricao, int empresa);
};

}  // namespace corvane
