#include "nRuvSqlPirleConsignado_U.h"

namespace corvane {

// An establishment without an end-of-activity date is not active: the
// comparison with a null does not hold.
std::string TnRuvSqlPirleConsignado::GetSqlSelectEmpresasAtivas() {
  return " SELECT CODIGOEMPRESA   FROM ESTAB  WHERE CODIGOESTAB = 1    AND DATAENCERATIV > :pDataAtual"
         " ORDER BY CODIGOEMPRESA";
}

std::string TnRuvSqlPirleConsignado::GetSqlSelectTipoVale() {
  return " SELECT {LIMIT(1)} CODIGOTIPOVALE, DESCRTIPOVALE   FROM TIPOVALE  WHERE TPDESC = 1 ORDER BY CODIGOTIPOVALE";
}

}  // namespace corvane
