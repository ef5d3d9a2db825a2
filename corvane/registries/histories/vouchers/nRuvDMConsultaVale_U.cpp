#include "nRuvDMConsultaVale_U.h"

namespace corvane {

using namespace fw;

void TnDMConsultaChave::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceChave, ChavePrimaria());
}

}  // namespace corvane
