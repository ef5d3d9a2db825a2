#pragma once
// The categories of the regional minimum wage of each state; their periods
// of validity and values (nRuvDMSalarioMinReg_U) open under them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The categories of a state (:SIGLAESTADO): SIGLAESTADO, CODIGOCATEG,
// DESCRCATEG by category. A row means the state has a regional minimum wage.
inline constexpr const char* kSQLCategMinReg02 = "CategMinReg02";
// The registry and its lookup twin, by the names other modules bind to.
inline constexpr const char* kClasseCategMinReg = "TnRuvDMCategMinReg";
inline constexpr const char* kClasseConsultaCategMinReg = "TnRuvDCCategMinReg";

class TnRuvDMCategMinReg : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCCategMinReg : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMCategMinReg_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCategMinReg_U
