#pragma once
// The manual validation of a transaction: the person types the receipt the
// government gave for an event that went out another way, and the
// transaction is recorded as processed (8) with that receipt and send date.
// Only a transaction not processed yet takes it (scheduled 0, on demand 1,
// rejected 3, pending 6, rejected as duplicate 10, rejected at query 18).
#include "platform/report/nDMPowerParam_U.h"

namespace bookkeeping {

class TnRuvDPeSocialValidarManualmente : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

// Whether a transaction in the status may be validated by hand.
bool PodeValidarManualmente(int status);

}  // namespace bookkeeping

namespace nRuvDPeSocialValidarManualmente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialValidarManualmente_U
