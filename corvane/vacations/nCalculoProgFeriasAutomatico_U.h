#pragma once
// The scheduled-vacation calculation driven by code (an automation): made by
// class name with its form, its five parameters set, run (the period's
// schedule rows listed), every listed row marked ("Marcar Todos os
// Lançamentos") and calculated into its receipt ("Calcular"), then freed,
// also when it fails. Its messages go into the tree given.
#include <string>

namespace fw {
class TnControleMensagem;
}

namespace corvane {

struct TnCalculoProgFeriasAutomatico {
  std::string processar;      // pProcessar
  std::string empresas;       // pEmpresas
  std::string grupoProc;      // pCodigoGrupoProc
  std::string competInicial;  // pCompet, dd/mm/yyyy
  std::string competFinal;    // pCompetFinal, dd/mm/yyyy
};

void CalcularProgFeriasAutomatico(const TnCalculoProgFeriasAutomatico& parametros, fw::TnControleMensagem* mensagens);

}  // namespace corvane
