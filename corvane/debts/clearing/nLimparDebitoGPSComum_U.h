#pragma once
// What the three GPS clearings share: the GPS tables and, after the
// clearing, the refresh of the open screens that show what was cleared.
#include <string>
#include <vector>

#include "nRuvDPLimparDebitoBase_U.h"

namespace corvane {

class TnLimparDebitoGPSComum : public TnRuvDPLimparDebitoBase {
 public:
  // The clearing, then the open instances of ModulosAtualizados refreshed
  // in one transaction 1, in their order.
  void Executar() override;

  std::string GetNomeTabelaDebito() const override { return "DEBITOGPS"; }
  std::string GetNomeTabelaCredito() const override { return "CREDITOGPS"; }
  std::string GetNomeTabelaCreditoIndev() const override { return "CREDITOINDEVGPS"; }
  std::string GetCampoChaveDebito() const override { return "CHAVEDEBITOGPS"; }

 protected:
  virtual std::vector<const char*> ModulosAtualizados() const = 0;
};

}  // namespace corvane
