#pragma once
// The tax recalculation of a period's contracts: the engine's monthly
// calculation of the selected period, run again for the contracts given in
// "Funcs" (an interval list, "1,3-5"), which recomputes their taxes with
// the rest of their pay. The company is the one the call names
// (PCODIGOEMPRESA, the web grid's row) or the selection's; the period is
// the selection's. A contract without a record in that period is not
// calculated (the recalculation only redoes what was calculated); each
// contract's result or failure is a line of the messages. The calculated
// items' open screens of the company are refreshed afterwards.
//
// "OpcoesFiltro" carries the selection filters the caller offers ("1;2;4;8"
// from the per-contract record); the contracts come from "Funcs" alone.
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace payroll {
class TCalculoFolha;
}

namespace corvane {

inline constexpr const char* kCaptionRecalculoImpostos = "Recálculo Impostos";
inline constexpr const char* kParamOpcoesFiltro = "OpcoesFiltro";
inline constexpr const char* kParamFuncs = "Funcs";
inline constexpr const char* kParamCodigoEmpresaRecalculo = "PCODIGOEMPRESA";
inline constexpr const char* kOpcoesFiltroFicha = "1;2;4;8";
inline constexpr const char* kMsgRecalculoSemContratos = "Informe os contratos a recalcular.";
inline constexpr const char* kMsgRecalculoSemFicha =
    "Nenhum dos contratos informados foi calculado neste período de cálculo.";

class TnruvDPRecalculoImp : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;

 private:
  int Empresa();
  // The contracts of the list that have a record in the period, as an
  // interval text.
  std::string ContratosComFicha(int empresa, int periodo, const std::string& lista);
  void ListarResultado(payroll::TCalculoFolha& calculo, int empresa);
};

}  // namespace corvane

namespace nRuvDPRecalculoImp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRecalculoImp_U
