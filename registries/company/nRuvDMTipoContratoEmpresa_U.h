#pragma once
// Contract types per company (TIPOCONTRATOEMPRESA): the general contract
// types a company offers its contracts.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "nRuvAcoesCadastro_U.h"

namespace corvane {

using namespace fw;

// The general type's lookup is TIPOCONTRATOEMPRESA's entry in
// schema/contracttypes.tbl.
class TnRuvDMTipoContratoEmpresa : public TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
};

class TnRuvDCTipoContratoEmpresa : public TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTipoContratoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoContratoEmpresa_U
