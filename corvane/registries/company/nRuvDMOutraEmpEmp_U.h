#pragma once
// The other companies registered for a company (OUTRAEMPEMP with the suite's
// OUTRAEMPRESA): service takers, construction works, apportionment
// departments... Read only here: the rows are kept by the suite's registry of
// other companies; the histories and benefits look them up by these names.
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMOutraEmpEmp : public TnDMConsultaDaEmpresa {
 public:
  // The other company's name comes from OUTRAEMPRESA.
  void ConfigurarCampo(fw::TnField* campo) override;
};
class TnRuvDCOutraEmpEmp : public TnRuvDMOutraEmpEmp {};

}  // namespace corvane

namespace nRuvDMOutraEmpEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOutraEmpEmp_U
