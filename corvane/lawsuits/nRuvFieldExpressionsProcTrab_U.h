#pragma once
// The labour-lawsuit functions field expressions call by name (EXTERNO("NAME",
// [fields])): from the lawsuit tables (ESOCIALPROCTRAB, PROCTRABINFOCONTRATO,
// the S-2501 IRRF rows), the revenue codes, the suite's suspension processes
// and the company's eSocial layout, which lawsuit fields are enabled,
// required or filled. Every value goes into its statement as a bound
// parameter. Registered once per process when the library starts, forgotten
// when it stops.
//
// Every function but GETALIQUOTARECEITARECLAMATORIA answers its default at
// once, without reading anything, for an incomplete call: one whose list holds
// an empty text (a text of blanks counts as typed). Whole numbers that do not
// parse count as 0; dates are "dd/mm/yyyy", with or without a time of day.
// VALIDARDEPOSITOMONT on an incomplete call, and GETALIQUOTARECEITARECLAMATORIA
// for a code that is no whole number, answer null (no value): a value slot
// then proposes nothing, an enabled or required slot counts it as false.
#include <string_view>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

// The date FGTS Digital replaced the old collection: 01/03/2024.
fw::TnData InicioFGTSDigital();

class TnRuvFieldExpressionsProcTrab {
 public:
  // The names in their registration order.
  static const std::vector<std::string_view>& Nomes();
  static void Registrar();
  static void DesRegistrar();
};

}  // namespace corvane

namespace nRuvFieldExpressionsProcTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvFieldExpressionsProcTrab_U
