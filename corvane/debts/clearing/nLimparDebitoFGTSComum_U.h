#pragma once
// The FGTS tables the two FGTS clearings work on; FGTS has no undue credits.
#include <string>

#include "nRuvDPLimparDebitoBase_U.h"

namespace corvane {

class TnLimparDebitoFGTSComum : public TnRuvDPLimparDebitoBase {
 public:
  std::string GetNomeTabelaDebito() const override { return "DEBITOFGTS"; }
  std::string GetNomeTabelaCredito() const override { return "CREDITOFGTS"; }
  std::string GetNomeTabelaCreditoIndev() const override { return {}; }
  std::string GetCampoChaveDebito() const override { return "CHAVEDEBITOFGTS"; }
};

}  // namespace corvane
