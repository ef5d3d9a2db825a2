#pragma once
// Vacation-entitlement tables (DIREITOFERIAS): the days earned per twelfth
// and the most days of right, with the days of right by absences as the
// detail (TnRuvDMDirFeriasDet). A contract type names the table that applies
// to its contracts; the payroll rules read it (DiasDirFerias).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMDireitoFerias : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCDireitoFerias : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDireitoFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDireitoFerias_U
