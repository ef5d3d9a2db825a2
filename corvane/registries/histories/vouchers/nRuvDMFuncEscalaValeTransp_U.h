#pragma once
// A contract's transport-voucher scale by date (FUNCESCALAVALETRANSP). A
// binding whose period the voucher calculation already covered is kept as
// it is (editing module and lookup twin alike), and a binding starts between
// the admission and the termination.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nRuvUtilValidarDataHist_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncEscalaValeTransp01 = "FuncEscalaValeTransp01";

inline constexpr const char* kMsgHistoricoVTCalculado =
    "Não é possível alterar o histórico de Vale Transporte, este funcionário já possui Cálculo de VT.";
// The limits every voucher history shares.
inline constexpr const char* kMsgHistoricoVTAntesAdmissao = payroll::kMsgHistoricoAntesAdmissao;
inline constexpr const char* kMsgHistoricoVTAposRescisao = payroll::kMsgHistoricoAposRescisao;

// Refuses a change or deletion of the current row of `dm` (FUNCESCALAVALETRANSP
// columns) when quantities of its saved scale were calculated for the
// contract over its saved period: the saved start not before the quantity
// period's start nor the admission, the saved end inside the quantity
// period. A new row, or one saved without an end, is never held.
void VerificarEscalaVTCalculada(fw::TnDMClientDataSet& dm);

class TnRuvDMFuncEscalaValeTransp : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ChecarAdmissaoERescisao();
};

// The bindings with the worker's name.
class TnRuvDCFuncEscalaValeTransp : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMFuncEscalaValeTransp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEscalaValeTransp_U
