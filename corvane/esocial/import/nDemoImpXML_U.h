#pragma once
// Demo step (platform/framework/dictionary/nPassosDemo_U.h), order 60: the
// demo company's import run over the sample event files (nAmostrasImpXML_U),
// with its log. Reads LOGEXECIMPORTACAOXML (whether the company ran one);
// writes what the import writes (TnRuvOImpXMLExecutar) from a temporary
// folder of the samples.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// What it did; empty when the company's import had run. Throws the import's
// errors.
std::string ImportarXMLDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
