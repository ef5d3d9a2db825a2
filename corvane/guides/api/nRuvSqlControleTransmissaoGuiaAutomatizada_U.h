#pragma once
// The statements the guide screens read from the guide list and the
// companies' powers of attorney. Each binds its values:
//
//   GetSqlListaGuiaTotalizador(): one row per guide-list row with its STATUS
//     (the status cards count them).
//   GetSQLInscrFederalOutorga(): the powers of attorney of :CODIGOEMPRESA in
//     force in the competence :COMPETINICIO .. :COMPETFIM (its first and last
//     day), with the certificate's INSCRFEDERAL. In force: the power of
//     attorney has begun by the competence's last day (INICIOVIGENCIA empty
//     or not after it) and its certificate has not expired before the
//     competence's first day (CERTIFDIGITALVENC empty or not before it).
#include <string>

namespace corvane {

class TnRuvSqlControleTransmissaoGuiaAutomatizada {
 public:
  static std::string GetSqlListaGuiaTotalizador();
  static std::string GetSQLInscrFederalOutorga();
};

}  // namespace corvane
