#pragma once
// Which of a list of fields a table declares, read from the dictionary.
#include <string>
#include <string_view>

namespace payroll {

// The fields of `campos` (";"-joined) that the dictionary declares for the
// table, ";"-joined in the order given, each once and as the dictionary
// spells it; "" when the table is not declared or declares none of them.
// Names are compared without regard to case or surrounding blanks.
std::string VerificarExisteCamposNaTabela(std::string_view tabela, std::string_view campos);

}  // namespace payroll
