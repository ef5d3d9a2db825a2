#pragma once
// The lookup other screens pick a user pay item from: the pay items below
// 5000 (its caption is older than the ceiling), with their incidences,
// nature, structure, reference and kind.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

// The suite's adjustment of a pay-item statement before its rows are
// posted; the catalogue's statements need none today, so it changes nothing.
void ArrumarSQLEventos(fw::TnClientDataSet& ds);

class TnRuvDCEventoMenor1000 : public fw::TnDMConsulta {
 public:
  void nClientDataSetBeforePost() override;
};

}  // namespace corvane

namespace nRuvDCEventoMenor1000_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCEventoMenor1000_U
