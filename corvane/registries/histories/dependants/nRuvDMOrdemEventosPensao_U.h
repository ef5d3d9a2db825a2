#pragma once
// What the alimony registry and its pay-item tabs share about the order in
// which the calculation evaluates pay items (EVENTO.ORDEMCALCULO). A change of
// the alimony's payment type or of a base's pay item makes a new order due:
// the module records it in OPCAOSISTEMA (ORDEMEVENTO 0 and the user's name)
// and runs the re-ordering when it closes (the web client's form, the end of
// a command) or at once from "Ordenar Eventos". While another user's name is
// recorded, such a change is refused; only the row being saved is refused,
// the other unsaved rows of the screen are kept.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace corvane {

using payroll::MensagemOrdemEventosOcupada;

class TnRuvDMOrdemEventosPensao : public fw::TnDMClientDataSetRescisao {
 public:
  // A re-ordering this user left pending is run when the module closes.
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;

  // "Ordenar Eventos" (F6): the re-ordering now, which releases the marker.
  void OrdenarEventos();
  // This module caused a re-ordering still to be run.
  bool OrdenarEventosPendente() const { return ordem_.Pendente(); }

 protected:
  // Before a change that decides the order is posted: refused while another
  // user holds the marker, else recorded for this user.
  void MarcarOrdemEventos();

 private:
  payroll::TnOrdemEventosPendente ordem_;
};

}  // namespace corvane
