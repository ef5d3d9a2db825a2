#pragma once
// The company's seniority add-on rule (EMPRESAANUIDADE): one rule of
// percentage or value per block of years, with its ceiling, the month a
// completed block counts from and a second percentage with its own block.
// Kept while the company does not use the seniority tables
// (gSistemaAnuidade other than "1"; nRuvMenuSwitches_U switches the menu).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMEmpresaAnuidade : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
};

class TnRuvDCEmpresaAnuidade : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMEmpresaAnuidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEmpresaAnuidade_U
