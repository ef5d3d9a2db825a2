#pragma once
// The intermittent variable entries of one worker ("Eventos Intermitentes
// por Funcionário"): the header holds the contract ("( &1 ) Funcionário",
// a caller's "pCodigoFuncContr" fixing it), the rows are the active
// company's of that contract, and a new row's competence follows its
// convocation. The rules are the base's (nRuvDMEventoIntermitenteVar_U).
#include "nRuvDMEventoIntermitenteVar_U.h"

namespace corvane {

inline constexpr const char* kMsgIndicarFuncionarioIntermitente = "É Necessário indicar o código para funcionário.";

class TnRuvDMEventoIntermitenteVarFuncionario : public TnRuvDMEventoIntermitenteVar {
 public:
  TnRuvDMEventoIntermitenteVarFuncionario();
};

class TnRuvDCEventoIntermitenteVarFuncionario : public TnDMConsultaEventoIntermitente {};

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVarFuncionario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoIntermitenteVarFuncionario_U
