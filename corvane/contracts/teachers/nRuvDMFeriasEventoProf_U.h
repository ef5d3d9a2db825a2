#pragma once
// A vacation receipt's items per class type: the parts of the receipt's pay
// items the calculation split over a teacher's class types (CALCULOPROF rows
// of a receipt, DATAINICIALFERIAS filled), with their earnings and
// deductions. Created by name by the receipt's "Detalhar Professores".
#include <string>

#include "nEventosProfCalculados_U.h"

namespace corvane {

inline constexpr const char* kCaptionFeriasEventoProf = "Detalhamento Eventos por Tipo Aula - Férias";
inline constexpr const char* kChaveFeriasEventoProf =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTO;CODIGOPROFTIPOAULA";

class TnRuvDMFeriasEventoProf : public TnDMEventosProfCalculados {
 public:
  std::string ChavePrimaria() const override { return kChaveFeriasEventoProf; }
  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;DataInicialFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
  }
};

}  // namespace corvane

namespace nRuvDMFeriasEventoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFeriasEventoProf_U
