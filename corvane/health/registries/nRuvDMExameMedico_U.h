#pragma once
// The company-independent medical examinations (EXAMEMEDICO): description,
// renewal months and the examination's type (TIPOEXAMEMED, the values of
// the examination types); a new one saved without a type is an admission
// examination (1).
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMExameMedico : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
};

class TnRuvDCExameMedico : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMExameMedico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMExameMedico_U
