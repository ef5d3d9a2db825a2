#pragma once
// The calculation of the selected company's period as a process: the web
// client's and `tavirel run`'s face of the engine (`tavirel calc` prints the
// same run). Inside the process's transaction the engine joins it and takes
// the period's lock on a connection of its own; a run refused whole raises
// its message, which the process shows; each contract's result or failure is
// a line of the process's messages.
#include "platform/report/nDMPowerParam_U.h"

namespace payroll {
class TCalculoFolha;
}

namespace corvane {

class TnRuvDPCalculoFolha : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;

 private:
  void ListarResultado(payroll::TCalculoFolha& calculo, int empresa);
};

}  // namespace corvane

namespace nRuvDPCalculoFolha_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPCalculoFolha_U
