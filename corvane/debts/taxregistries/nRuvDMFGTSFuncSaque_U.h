#pragma once
// The withdrawals from a contract's FGTS account, by date.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoFGTSFuncSaque = "CodigoEmpresa;DataSaque_MAIORIGUAL";

class TnRuvDMFGTSFuncSaque : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFGTSFuncSaque; }
  void DepoisConfigurar() override;
};

class TnRuvDCFGTSFuncSaque : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFGTSFuncSaque; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFGTSFuncSaque_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFGTSFuncSaque_U
