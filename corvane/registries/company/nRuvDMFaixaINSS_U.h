#pragma once
// INSS contribution brackets: the brackets of one INSS period, edited as a detail page of the
// period and checked against the other brackets of the same table and date.
#include <string>
#include <vector>

#include "nRuvDMFaixaBase_U.h"

namespace corvane {

class TnRuvDMFaixaINSS : public TnRuvDMFaixaBase {
 public:
  void DepoisConfigurar() override;

 protected:
  std::vector<std::string> CamposGrupo() const override { return {"CODIGOTABINSS", "DATAINICIAL"}; }
};

// The lookup twin, without the rows' origin.
class TnRuvDCFaixaINSS : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFaixaINSS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaINSS_U
