#pragma once
// A termination's items per class type: the parts of the termination's pay
// items the calculation split over a teacher's class types (CALCULOPROF rows
// of the termination, by COMPLEMENTAR), with their earnings and deductions.
// The termination's form creates it by name, refreshes it after each
// calculation and destroys it with the form.
#include <string>

#include "nEventosProfCalculados_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoEventoProf = "Detalhamento Eventos por Tipo Aula - Rescisão";
inline constexpr const char* kChaveRescisaoEventoProf =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO;CODIGOPROFTIPOAULA";

class TnRuvDMRescisaoEventoProf : public TnDMEventosProfCalculados {
 public:
  std::string ChavePrimaria() const override { return kChaveRescisaoEventoProf; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL"; }
};

}  // namespace corvane

namespace nRuvDMRescisaoEventoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoEventoProf_U
