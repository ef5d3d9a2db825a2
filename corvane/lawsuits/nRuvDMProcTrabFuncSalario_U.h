#pragma once
// The salary history of a lawsuit contract (PROCTRABFUNCSALARIO), the
// contract form's page "Histórico Salarial"; the right is the lawsuit
// header's. It is copied once from the payroll's history when the contract
// is saved (nCompetenciasProcTrab_U.h) and then edited here. The salary's
// unit takes the choices of TIPOSALARIO; with unit 7 (only variable) the
// salary is closed at 0, with 2 or 6 the description is required; the
// description is saved without surrounding blanks.
// The field rules are the PROCTRABFUNCSALARIO entries of schema/proctrab_campos.tbl.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

class TnRuvDMProcTrabFuncSalario : public TnDMDetalheContratoProcTrab {
 public:
  void ConfigurarTabela() override;
  void ValidarDado() override;
};

class TnRuvDCProcTrabFuncSalario : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProcTrabFuncSalario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabFuncSalario_U
