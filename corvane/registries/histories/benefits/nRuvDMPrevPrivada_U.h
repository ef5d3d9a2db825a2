#pragma once
// The complementary-pension plans (PREVPRIVADA), shared by every company:
// each an entity of private pension or FAPI with its CNPJ. The companies'
// plan configurations and the contracts' complementary-pension rows name one.
//
// The CNPJ is kept in its mask ("11.222.333/0001-81", letters allowed in the
// first twelve places); one with a wrong check digit is refused as the field
// is left, an empty one only by the save (a required column).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMPrevPrivada : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void FormatarCNPJ();
  void ChecarCNPJ();
};

class TnRuvDCPrevPrivada : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMPrevPrivada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPrevPrivada_U
