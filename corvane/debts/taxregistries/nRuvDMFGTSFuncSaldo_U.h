#pragma once
// The opening balance of a contract's FGTS account (one per contract), with
// its interest and monetary correction.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoFGTSFuncSaldo = "CodigoEmpresa;DataSaldo_MAIORIGUAL";

class TnRuvDMFGTSFuncSaldo : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFGTSFuncSaldo; }
};

class TnRuvDCFGTSFuncSaldo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFGTSFuncSaldo; }
};

}  // namespace corvane

namespace nRuvDMFGTSFuncSaldo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFGTSFuncSaldo_U
