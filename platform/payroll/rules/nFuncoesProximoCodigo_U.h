#pragma once
// The field-expression function of the registries' new codes:
//   PEGARPROXIMOCODIGO(table, column)  the next free code of the column
//       (MAX + 1, or the first gap once the column's type is full), 1 in an
//       empty table
// The table and the column are names of the data dictionary, an integer
// column of a declared table; any other text is refused before a statement
// is built from it. Units whose expressions use it call the registration at
// start-up and the removal at shut-down.
#include <cstdint>
#include <string_view>

namespace payroll {

void RegistrarFuncoesProximoCodigo();
void RemoverFuncoesProximoCodigo();

// What PEGARPROXIMOCODIGO answers. Throws std::invalid_argument naming the
// text when the table is not declared or the column is not an integer
// column of it.
std::int64_t ProximoCodigoDoDicionario(std::string_view tabela, std::string_view coluna);

}  // namespace payroll
