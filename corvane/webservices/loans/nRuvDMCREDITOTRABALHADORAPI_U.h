#pragma once
// The log of the payroll-loan queue requests (CREDITOTRABALHADORAPI): one row
// per company and competence with the module's and the service's status,
// the last reply's messages and the last request sent. Opened from the loan
// import screen, not from the menu, by anyone who may run the import.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kCaptionLogsAPIeConsignado = "Logs da API Empréstimo Crédito Trabalhador";

class TnRuvDMCREDITOTRABALHADORAPI : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnRuvDCCREDITOTRABALHADORAPI : public fw::TnDMConsulta {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace corvane

namespace nRuvDMCREDITOTRABALHADORAPI_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCREDITOTRABALHADORAPI_U
