#pragma once
// The accounting location of a contract (FUNCLOCALCTB): from each option
// date the company's accounting location (LOCALCONTABIL) and the
// apportionment location under which the contract's payroll is posted to
// accounting. The complete registration writes a contract's first row and
// refreshes the open screens of both classes by name; the row of the
// admission date can be edited here, not deleted.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSelecaoLocalCtb = "CodigoEmpresa";

// LOCALCTBRATEIO of a contract's first row: the worker's own location.
inline constexpr int kRateioFuncionario = 1;

// The contract's latest LOCALCTBRATEIO (greatest DATAOPCAO), or
// kRateioFuncionario when the contract has no row or the latest has none.
int RateioDoUltimoLocalCtb(int codigoEmpresa, int codigoFuncContr);

class TnRuvDMFuncLocalCtb : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoLocalCtb; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;

 private:
  void ProporRateio();
};

}  // namespace corvane

namespace nRuvDMFuncLocalCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncLocalCtb_U
