#pragma once
// The official IRRF reduction brackets: shown read only, filled only by the
// suite's table updates.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFaixaIRRFReducao : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCFaixaIRRFReducao : public fw::TnDMConsulta {
 public:
  // The twin is looked up by date: its key is the date alone, not the
  // table's date and lower limit.
  std::string ChavePrimaria() const override { return "DATAINICIAL"; }
  void DataModuleCreate() override;
};

// Read only, every field too.
void ConfigurarFaixasReducao(fw::TnDMClientDataSet& dm);

}  // namespace corvane

namespace nRuvDMFaixaIRRFReducao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaIRRFReducao_U
