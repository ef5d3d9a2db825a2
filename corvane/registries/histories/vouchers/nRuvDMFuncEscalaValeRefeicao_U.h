#pragma once
// The meal scales a contract is bound to by date (FUNCESCALAVALEREFEICAO):
// several may start on one day. A new binding ends the contract's open ones
// that started earlier on the day before it starts, whatever their scale; a
// change or a deletion ends nothing. The dates are the payroll package's
// history-date check's (TnRuvUtilValidarDataHist).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kTabelaFuncEscalaValeRefeicao = "FuncEscalaValeRefeicao";

// Ends the contract's open bindings that start before :pDataFinal on that
// day (parameters pDataFinal, pCodigoEmpresa, pCodigoFuncContr).
inline constexpr const char* kSQLFuncEscalaValeRefeicaoFechar = "FuncEscalaValeRefeicaoFechar";

class TnRuvDMFuncEscalaValeRefeicao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

// The lookup twin, with the worker's name.
class TnRuvDCFuncEscalaValeRefeicao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncEscalaValeRefeicao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEscalaValeRefeicao_U
