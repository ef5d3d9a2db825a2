#pragma once
// The longest a critical process may be waited for (PROCESSOCRITICO), in
// minutes, with the user who saved it.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMProcessoCritico : public fw::TnDMClientDataSet {
 public:
  void nClientDataSetBeforePost() override;
};

class TnRuvDCProcessoCritico : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMProcessoCritico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcessoCritico_U
