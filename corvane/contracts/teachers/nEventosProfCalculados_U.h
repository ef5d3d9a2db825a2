#pragma once
// What the two modules of a receipt's items per class type share (a
// vacation receipt's, a termination's): the rows of CALCULOPROF the
// calculation split over the class types, read only, with the class type's
// description and the earnings and deductions of each row by its pay item's
// kind (1, 2, 4, 5 earn; 3, 6 deduct; any other neither; not while the
// module imports). Their statements keep the ordinary pay items (below 5000)
// with a value above 0.
#include "corvane/vacations/nRuvDMFeriasEvento_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionDescricaoTipoAula = "Descrição Tipo Aula";

class TnDMEventosProfCalculados : public fw::TnDMClientDataSetRescisao {
 public:
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  void nClientDataSetCalcFields() override;

 private:
  TnEventosDoRecibo eventos_;
};

}  // namespace corvane
