#pragma once
// A report's named datasets read from the database: the rows of a query
// (every value bound as a parameter) as records whose fields print in the
// pt-BR forms: exact decimals with two places and thousands ("1.234,56"),
// dates "dd/mm/aaaa", texts without their padding, a null as empty. The rows
// of a query over many keys are split by a key field, so that one query
// serves every page of a report.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "nModeloRelatorio_U.h"

namespace fw {
class TnDMConexao;
class TnParametros;
class TnField;
}  // namespace fw

namespace report {

// A field's value as a report prints it.
std::string TextoCampoRelatorio(const fw::TnField& campo);

std::vector<TnRegistroRelatorio> LerConjunto(fw::TnDMConexao& conexao, std::string_view sql,
                                             const fw::TnParametros& parametros);

// The rows by the text of their `campo`, each key's rows in their order.
std::map<std::string, std::vector<TnRegistroRelatorio>, std::less<>> AgruparPor(
    const std::vector<TnRegistroRelatorio>& linhas, std::string_view campo);

}  // namespace report
