#pragma once
// "Duplicar Configurações": copies the payroll codes related to imported
// codes (job titles, schedules, unions, situations, rubrics, dismissal
// motives) from one company's relation rows to another's, the chosen tables
// all in one transaction.
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TBlockCommand;
}  // namespace fw

namespace corvane {

class TnRuvDPDuplicaConfigXML : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // Queues the copy of every chosen table, in the order chosen.
  void ExecutarDuplicacao(fw::TBlockCommand& bloco);
};

}  // namespace corvane

namespace nRuvDPDuplicaConfigXML_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDuplicaConfigXML_U
