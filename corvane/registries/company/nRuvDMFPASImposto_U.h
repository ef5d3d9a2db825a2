#pragma once
// The taxes of an FPAS code: per tax and variation, apuration, cooperative
// indicator and start, the entity that receives the contribution and its
// rate. A detail of the FPAS code, under its right.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kSelecaoFPASImposto =
    "CODIGOFPAS,CODIGOIMPOSTO,VARIACAOIMPOSTO,INDAPURACAO,INDCOOPERATIVA,DATAINICIAL";

class TnRuvDMFPASImposto : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return kSelecaoFPASImposto; }
  void nClientDataSetBeforePost() override;
};

class TnRuvDCFPASImposto : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFPASImposto; }
};

}  // namespace corvane

namespace nRuvDMFPASImposto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFPASImposto_U
