#pragma once
// The eSocial list of diagnostic procedures (PROCEDIMENTOSDIAGNOSTICOS, table
// 27), each with its validity dates: DATAFINAL limits the complementary
// examinations that may use a procedure.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMPROCEDIMENTOSDIAGNOSTICOS : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

class TnRuvDCPROCEDIMENTOSDIAGNOSTICOS : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMPROCEDIMENTOSDIAGNOSTICOS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPROCEDIMENTOSDIAGNOSTICOS_U
