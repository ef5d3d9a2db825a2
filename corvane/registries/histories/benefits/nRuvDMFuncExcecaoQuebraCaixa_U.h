#pragma once
// A contract's exceptions to the company's cash-shortfall periods
// (FUNCEXCECAOQUEBRACAIXA): the same columns per contract, with who typed
// the row and when. The periods of each contract form a chain of their own
// (nRuvPeriodosQuebraCaixa_U.h); a new exception also runs the job-selection
// check (TnRuvUtilValidaCargoSelecao), whose cancellation stops the save:
// silently on the desktop, with "Cancelado pelo usuário" in the web modes.
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr const char* kMsgCanceladoPeloUsuario = "Cancelado pelo usuário";

class TnRuvDMFuncExcecaoQuebraCaixa : public TnDMDaEmpresa {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;
  void ValidarDado() override;

 private:
  void ValidarCargoSelecao();
};

class TnRuvDCFuncExcecaoQuebraCaixa : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMFuncExcecaoQuebraCaixa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncExcecaoQuebraCaixa_U
