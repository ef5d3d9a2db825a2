#pragma once
// The worker's dependants named in a lawsuit (PROCTRABDEPENDENTES), under the
// lawsuit header, whose right it takes; the header offers no page for them:
// they open from their own action. A dependant's CPF may not be the
// worker's (the two texts compared as typed); an empty one passes.
// The field rules are the PROCTRABDEPENDENTES entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgCPFDependenteIgualTrabalhador =
    "CPF do dependente inválido. O CPF deve ser diferente do cabeçalho.";

class TnRuvDMProcTrabDependentes : public TnDMDetalheContratoProcTrab {
 public:
  void ValidarDado() override;
};

class TnRuvDCProcTrabDependentes : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProcTrabDependentes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabDependentes_U
