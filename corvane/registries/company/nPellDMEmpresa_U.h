#pragma once
// The company manager's registries that the payroll's rows name: the
// companies (EMPRESA), the banks (BANCO) and their agencies (AGENCIA), each
// with its lookup twin. They are opened by class name, from the lookups of
// the rows that name them; none has a menu item of its own, since the company
// manager is where companies and banks are kept.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnPellDMEmpresa : public fw::TnDMClientDataSet {};
class TnPellDCEmpresa : public fw::TnDMConsulta {};

class TnPellDMBanco : public fw::TnDMClientDataSet {};
class TnPellDCBanco : public fw::TnDMConsulta {};

// An agency is keyed on its bank and number.
class TnPellDMAgencia : public fw::TnDMClientDataSet {};
class TnPellDCAgencia : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nPellDMEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nPellDMEmpresa_U
