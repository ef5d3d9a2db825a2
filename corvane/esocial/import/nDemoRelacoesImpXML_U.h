#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 61, after
// the demo import (its relation rows): the demo company's imported job title,
// union and work schedule related by hand to the payroll's own, through the
// relation screens. Reads IMPXMLCARGORELAC, IMPXMLESCALARELAC,
// IMPXMLSINDICATORELAC and the payroll's CARGO, ESCALA and SINDICATO; writes
// the relations as a person types them.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it related, one line each; empty without relation rows.
std::string RelacionarImpXMLDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
