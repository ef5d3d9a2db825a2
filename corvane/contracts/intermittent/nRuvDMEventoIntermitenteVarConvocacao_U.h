#pragma once
// The intermittent variable entries of one convocation ("Convocação"): the
// header holds the convocation ("( &1 ) Convocação", a caller's
// "pCodigoConvocacao" fixing it), the rows are the active company's of that
// convocation, a new row's competence follows its worker and an empty
// reference is written 0.
// The rules are the base's (nRuvDMEventoIntermitenteVar_U).
#include <string>

#include "nRuvDMEventoIntermitenteVar_U.h"

namespace corvane {

inline constexpr const char* kSeletorConvocacaoIntermitente = "pCodigoConvocacao";
inline constexpr const char* kLegendaSeletorConvocacao = "( &1 ) Convocação";
inline constexpr const char* kMsgIndicarConvocacaoIntermitente = "É Necessário indicar o código para convocação.";

class TnRuvDMEventoIntermitenteVarConvocacao : public TnRuvDMEventoIntermitenteVar {
 public:
  TnRuvDMEventoIntermitenteVarConvocacao();
};

class TnRuvDCEventoIntermitenteVarConvocacao : public TnDMConsultaEventoIntermitente {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOCONVOCACAO;CODIGOFUNCCONTR;CODIGOEVENTO;COMPET"; }
};

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarConvocacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoIntermitenteVarConvocacao_U
