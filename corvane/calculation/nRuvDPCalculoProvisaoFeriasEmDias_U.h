#pragma once
// The vacation provision in days of a competence (PROVISAOFERIASEMDIAS and
// its apportionment): for the selected company, every contract of the
// competence (or those of "pContratos", an interval list "1,3-5") and each
// acquisition period open at it, the rows are calculated again and replace
// the competence's rows (payroll::CalcularProvisaoFeriasEmDias tells how).
// One line per contract and period; a contract that cannot be provisioned
// (no salary in force) is an error line and keeps no row of the competence,
// the others are written. The open provision screens of the company are
// refreshed afterwards.
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoProvisaoFeriasEmDias = "Cálculo Provisão Férias em Dias";
inline constexpr const char* kParamCompetProvisao = "pCompetencia";
inline constexpr const char* kParamContratosProvisao = "pContratos";

class TnRuvDPCalculoProvisaoFeriasEmDias : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPCalculoProvisaoFeriasEmDias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCalculoProvisaoFeriasEmDias_U
