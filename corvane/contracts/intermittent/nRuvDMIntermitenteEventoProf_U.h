#pragma once
// The teachers' breakdown of an intermittent receipt's items per class type
// ("Detalhar Professores"): the receipt's CALCULOPROF rows (CODIGOPERCALCULO
// 0, keyed by the receipt's convocation and competence), read only, with
// the class type's description and the earnings and deductions of each row.
#include "corvane/contracts/teachers/nEventosProfCalculados_U.h"

namespace corvane {

class TnRuvDMIntermitenteEventoProf : public TnDMEventosProfCalculados {
 public:
  std::string ChavePrimaria() const override {
    return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET;CODIGOTIPOCALC;SEQRECIBOINTERMITENTE;CODIGOEVENTO;"
           "CODIGOPROFTIPOAULA";
  }
};

}  // namespace corvane

namespace nRuvDMIntermitenteEventoProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntermitenteEventoProf_U
