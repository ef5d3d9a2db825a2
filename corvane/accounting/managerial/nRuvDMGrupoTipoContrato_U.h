#pragma once
// Contract-type groups (GRUPOTIPOCONTRATO) and their members
// (GRUPOTIPOCONTRATODET, the group's detail): a statement's line may be
// restricted to one group.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMGrupoTipoContrato : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};
class TnRuvDCGrupoTipoContrato : public fw::TnDMConsulta {};

class TnRuvDMGrupoTipoContratoDet : public fw::TnDMClientDataSet {};
class TnRuvDCGrupoTipoContratoDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMGrupoTipoContrato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMGrupoTipoContrato_U
