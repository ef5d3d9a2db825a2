#pragma once
// What the staff platform's exchanges share: the JSON form of a date and the
// data groups of the payroll the platform takes (the kinds of record it
// keeps, by their names).
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// "yyyy-MM-dd"; a null (zero) date gives "", which the record models leave
// out of the body.
std::string GetDateToJson(const fw::TnData& data);

class TnVexAPIFuncoes {
 public:
  // "Admissao;Afastamento": the registry export's data groups.
  static std::string GetGruposDeDadosFolhaPagamento();
  static std::vector<std::string> GruposDeDadosFolhaPagamento();
};

}  // namespace corvane
