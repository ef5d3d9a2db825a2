#pragma once
// The receipt of an EFD-Reinf transaction typed by hand: the status lists
// fill company, transaction and layout version from their current row and
// the person types the receipt number and its send date.
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

class TnRuvDPEFDReinfIncluirReciboCloud : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace ostrel

namespace nRuvDPEFDReinfIncluirReciboCloud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfIncluirReciboCloud_U
