#pragma once
// The company manager's registries that the payroll's rows name: the
// companies (EMPRESA), the banks (BANCO) and their agencies (AGENCIA) and
// the accountants (CONTADOR), each with its lookup twin. They are opened by class name, from the lookups of
// the rows that name them; none has a menu item of its own, since the company
// manager is where companies and banks are kept. The municipalities, the
// establishments (Filial), the accounting places and the street types are
// read only here, through their twins: no menu item shows them, but their
// actions open them as the pickers of the codes that name them, searched by
// code and name (a municipality by its IBGE code too).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnPellDMEmpresa : public fw::TnDMClientDataSet {};
class TnPellDCEmpresa : public fw::TnDMConsulta {};

class TnPellDMBanco : public fw::TnDMClientDataSet {};
class TnPellDCBanco : public fw::TnDMConsulta {};

// The accountants (CONTADOR) who answer for files the payroll generates.
class TnPellDMContador : public fw::TnDMClientDataSet {};
class TnPellDCContador : public fw::TnDMConsulta {};

// An agency is keyed on its bank and number.
class TnPellDMAgencia : public fw::TnDMClientDataSet {};
class TnPellDCAgencia : public fw::TnDMConsulta {};

// Its national (IBGE) code captioned as the person reads it.
class TnPellDCMunicipio : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};
class TnPellDCEstab : public fw::TnDMConsulta {};
class TnPellDCLocalContabil : public fw::TnDMConsulta {};
class TnPellDCTipoLogradouro : public fw::TnDMConsulta {};
// The professional councils (CONSELHOPROFIS) and the bodies that issue
// identity documents (ORGAOEMISSOR), picked by the people's registrations.
class TnPellDCConselhoProfis : public fw::TnDMConsulta {};
class TnPellDCOrgaoEmissor : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nPellDMEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nPellDMEmpresa_U
