#pragma once
// The salary-adjustment conference (REAJUSTESALCONF): one row per
// adjustment code, contract and salary sequence with the salary, advance and
// complement before and after, the percentage, the motive and whether the
// adjustment is to be effected. The adjustment writes the rows; the module
// lets them be checked and corrected, its twin lists them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionReajusteSalConf = "Reajuste de salário e conferência";
inline constexpr const char* kCaptionConsultaReajusteSalConf = "Reajuste de Salário e conferência";

class TnruvDMReajusteSalConf : public fw::TnDMClientDataSet {};

class TnruvDCReajusteSalConf : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMReajusteSalConf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMReajusteSalConf_U
