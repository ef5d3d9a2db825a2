#pragma once
// The admission's acquisition periods (PERIODOAQUIS): reads the staged row
// (company, contract, DATAINPERAQUIS, DATAADM) and the vacation right the
// controller holds for the staged contract type. Without that right nothing
// is written; otherwise one period of a year from the start and one more for
// every anniversary before today (a 29 February start counting as the 28th),
// through the contract registry's one
// routine. A contract that already existed keeps its periods and gets only
// those it lacks.
#include "nRuvPersistirAdmissaoAbstract_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TPersistirPeriodoAquisAdmissao : public TPersistirAdmissao {
 public:
  using TPersistirAdmissao::TPersistirAdmissao;
  // The periods' start: the staged DATAINPERAQUIS when given and less than
  // ten years back, else the admission date.
  fw::TnData AjustarDataInicialPeriodo(fw::TnData hoje);

 protected:
  void Inserir() override;
  void Alterar() override {}
  bool ExisteCadastro() override { return false; }
};

}  // namespace corvane
