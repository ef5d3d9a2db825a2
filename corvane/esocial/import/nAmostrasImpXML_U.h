#pragma once
// The sample event files of the demo company (testdata/), embedded in the
// build for the demo database's import run.
#include <vector>

namespace corvane {

struct TnAmostraImpXML {
  const char* nome;
  const char* conteudo;
};

const std::vector<TnAmostraImpXML>& AmostrasImpXML();

}  // namespace corvane
