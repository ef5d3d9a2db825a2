#pragma once
// The admission events a previous system sent, by company, eSocial id and
// receipt, with their send date and transaction; and the provisional job
// titles of the imported S-1030 events related to payroll job titles.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

class TnRuvDMDadosXMLAdmissao : public fw::TnDMClientDataSet {};
// The read-only twin, of the editing kind as its menu item says.
class TnRuvDCDadosXMLAdmissao : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
};

class TnRuvDMImpCargoRascunho : public fw::TnDMClientDataSet {};
class TnruvDCImpCargoRascunho : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMDadosXMLAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMDadosXMLAdmissao_U
