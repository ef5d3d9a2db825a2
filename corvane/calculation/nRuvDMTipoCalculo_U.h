#pragma once
// The calculation types (TIPOCALCULO) that calculation periods and pay items
// refer to by code. The system delivers its own types (schema/periods.tbl);
// what the engine makes of each is in platform/payroll/engine/nTipoCalculo_U.h.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgTipoCalculoCodigoInvalido = "Código do Tipo de Cálculo Inválido!";
inline constexpr const char* kMsgTipoCalculoDescricaoNula = "Descrição do Tipo de Cálculo não pode ser nula!";

class TnRuvDMTipoCalculo : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
};

// Every type, whatever its code: a module that offers fewer filters it
// (the pay items' calculation types leave out 22, 70 and 71).
class TnRuvDCTipoCalculoMenor70 : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMTipoCalculo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoCalculo_U
