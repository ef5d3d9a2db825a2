#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 65, after
// the demo import, its relations and the company's certificate; before the
// import's S-1210 payments (they need the contracts) and the staging of the
// later alterations: the demo company's ready imported admissions written
// into persons and contracts as the person does it: "ATUALIZAR" in the
// import's work area (TnRuvDMImpXML), then "GRAVAR ADMISSÕES". Reads IMPXML
// (ADMISSAO: 2 ready, 4 written); writes the persons and contracts through
// the import's action. Admissions still waiting for their relations stay.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// The admissions written, one "name, CPF and date" line each; empty when
// none was pending.
std::string GravarAdmissoesImpXMLDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
