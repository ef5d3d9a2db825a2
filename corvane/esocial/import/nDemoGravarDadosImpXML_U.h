#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 69, after
// the demo import, its relations and the write of its ready admission: the
// demo company's later imported alterations staged for review, as the person
// does it: "ATUALIZAR" in the import's work area (TnRuvDMImpXML), then each
// page of the "Gravar Dados" wizard shown. Reads IMPXML (the admissions
// written, ADMISSAO 4); writes the wizard's staging tables (IMPXMLCARGOGRAVAR,
// IMPXMLESCALAGRAVAR, IMPXMLSINDICATOGRAVAR, IMPXMLSALARIOGRAVAR,
// IMPXMLALTFUNCGRAVAR, IMPXMLALTDEPGRAVAR) through their screens.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it staged, one line per page; empty when no admission was written
// or nothing was left to stage.
std::string PrepararAlteracoesImpXMLDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
