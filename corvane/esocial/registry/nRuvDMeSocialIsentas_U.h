#pragma once
// The exemption certificates of an exempt or philanthropic company
// (ESOCIALISENTAS), date-effective: the data the employer event carries for
// such entities. A row whose data already went out to eSocial is not changed.
#include "platform/framework/modules/nFatosClasse_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMeSocialIsentas : public TnDMDaEmpresa {
 public:
  void nClientDataSetBeforePost() override;
};

class TnRuvDCeSocialIsentas : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMeSocialIsentas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialIsentas_U
