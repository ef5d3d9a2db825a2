#include "nRuvDMConsultaChave_U.h"

namespace corvane {

void TnDMConsultaChave::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceChave, ChavePrimaria());
}

}  // namespace corvane
