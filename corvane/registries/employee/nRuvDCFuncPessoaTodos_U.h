#pragma once
// Every person of the base (FUNCPESSOA) with its name, social name, CPF and
// PIS, whether or not a contract points to it: the lookup the contract's and
// the complete registration's person code type against. Its menu item keeps
// a right of its own: it shows every person's documents, whatever the
// company.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCFuncPessoaTodos : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCFuncPessoaTodos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFuncPessoaTodos_U
