#pragma once
// The lookup of the normal and collective vacation receipts (TIPORECIBO 1
// and 2) with the worker's name, keyed without the receipt's sequence.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaReciboFeriasNormColet = "Recibo de Férias - Coletivo";
inline constexpr const char* kChaveReciboFeriasNormColet = "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;DATAINICIALFERIAS";

class TnRuvDCReciboFeriasNormColet : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveReciboFeriasNormColet; }
  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;DataFinalFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
  }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDCReciboFeriasNormColet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCReciboFeriasNormColet_U
