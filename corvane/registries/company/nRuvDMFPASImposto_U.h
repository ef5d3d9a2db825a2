#pragma once
// The taxes of an FPAS code: per tax and variation, apuration, cooperative
// indicator and start, the entity that receives the contribution and its
// rate. A detail of the FPAS code, under its right.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kSelecaoFPASImposto =
    "CODIGOFPAS,CODIGOIMPOSTO,VARIACAOIMPOSTO,INDAPURACAO,INDCOOPERATIVA,DATAINICIAL";

class TnRuvDMFPASImposto : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return kSelecaoFPASImposto; }
  void nClientDataSetBeforePost() override;
};

class TnRuvDCFPASImposto : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFPASImposto; }
};

}  // namespace corvane

namespace nRuvDMFPASImposto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFPASImposto_U
