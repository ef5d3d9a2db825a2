#pragma once
// Tests only: a leave of demo contract 1 as the cases type it.
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

// The key and the situation of a leave (the losses, open to absences only,
// start as "Não"), then `mais`.
inline fw::TnParesCampo LicencaContrato1(const char* inicio, const char* situacao, fw::TnParesCampo mais = {}) {
  fw::TnParesCampo pares{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAAFAST", inicio},
                         {"SEQ", "1"},           {"CODIGOSIT", situacao}};
  pares.insert(pares.end(), mais.begin(), mais.end());
  return pares;
}

}  // namespace corvane
