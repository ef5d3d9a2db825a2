#pragma once
// The intermittent variable entries of one pay item ("Eventos Intermitentes
// por Evento"): the header holds the item ("( &1 ) Evento", a caller's
// "pCodigoEvento" fixing it), the rows are the active company's of that
// item, a new row's competence follows its convocation, and an empty
// reference (and, leaving the grid, an empty value) is written 0.
// The rules are the base's (nRuvDMEventoIntermitenteVar_U).
#include <string>

#include "nRuvDMEventoIntermitenteVar_U.h"

namespace corvane {

inline constexpr const char* kMsgIndicarEventoIntermitente = "É Necessário indicar o código para evento.";

class TnRuvDMEventoIntermitenteVarEvento : public TnRuvDMEventoIntermitenteVar {
 public:
  TnRuvDMEventoIntermitenteVarEvento();
};

class TnRuvDCEventoIntermitenteVarEvento : public TnDMConsultaEventoIntermitente {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOEVENTO;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET"; }
};

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoIntermitenteVarEvento_U
