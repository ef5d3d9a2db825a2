#pragma once
// Family-allowance brackets: the brackets of one INSS period, edited as a detail page of the
// period and checked against the other brackets of the same table and date.
#include <string>
#include <vector>

#include "nRuvDMFaixaBase_U.h"

namespace corvane {

class TnRuvDMFaixaSalFam : public TnRuvDMFaixaBase {
 public:
  void DepoisConfigurar() override;

 protected:
  std::vector<std::string> CamposGrupo() const override { return {"CODIGOTABINSS", "DATAINICIAL"}; }
  bool OrigemAutomaticaSoNaInsercao() const override { return true; }
};

// The lookup twin, without the rows' origin.
class TnRuvDCFaixaSalFam : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFaixaSalFam_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaSalFam_U
