#pragma once
// The statements of the payroll-loan automation run: the companies whose
// head office (establishment 1) is still active at a date (:pDataAtual), and
// the first advance type kept for worker-credit loans (TPDESC 1).
#include <string>

namespace corvane {

class TnRuvSqlPirleConsignado {
 public:
  static std::string GetSqlSelectEmpresasAtivas();
  static std::string GetSqlSelectTipoVale();
};

}  // namespace corvane
