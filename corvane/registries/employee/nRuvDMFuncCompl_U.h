#pragma once
// A worker's complementary personal data (FUNCCOMPL), one row per contract:
// spouse's work and pay, housing, the first driving licence, blood group,
// the phones where a message reaches the worker, smoking and drinking. Also
// a detail of the worker's screens, where the contract comes from the
// master and the row is not deleted on its own.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

class TnRuvDMFuncCompl : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ValidarDado() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterRefresh() override;

 private:
  void AplicarMestre();
};

// The complementary data with the worker's name.
class TnRuvDCFuncCompl : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncCompl_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncCompl_U
