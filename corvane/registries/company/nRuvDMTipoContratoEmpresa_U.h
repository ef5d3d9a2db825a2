#pragma once
// Contract types per company (TIPOCONTRATOEMPRESA): the general contract
// types a company offers its contracts.
#include "nRuvAcoesCadastro_U.h"

namespace corvane {

// The general type's lookup is TIPOCONTRATOEMPRESA's entry in
// schema/contracttypes.tbl.
class TnRuvDMTipoContratoEmpresa : public TnRuvDMCopiaEmpresa {};

class TnRuvDCTipoContratoEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTipoContratoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoContratoEmpresa_U
