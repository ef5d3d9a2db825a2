#pragma once
// The class types a teacher's contract uses: each class type of the
// contract's rows per class type (FUNCCONTRATOPROF) once, however many dated
// rows it has. A list to choose from, never edited.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncContratoProfTipoAula = "TnRuvDMFuncContratoProfTipoAula";

class TnRuvDMFuncContratoProfTipoAula : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncContratoProfTipoAula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoProfTipoAula_U
