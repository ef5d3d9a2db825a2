#pragma once
// Functions (FUNCAO): the functions and positions of trust that job-title
// histories may name beside the job title, each with its CBO code.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Its captions and the CBO lookup are FUNCAO's in schema/cargos.tbl.
class TnRuvDMFuncao : public fw::TnDMClientDataSet {
 public:
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDCFuncao : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncao_U
