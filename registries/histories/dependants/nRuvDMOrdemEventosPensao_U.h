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

namespace corvane {

using namespace fw;

// "Usuário 'ana' está alterando o cadastro de eventos, aguarde..."
std::string MensagemOrdemEventosOcupada(const std::string& usuario);

// The marker as one read gives it: ORDEMEVENTO 0 is a re-ordering due, by
// the user named (empty: nobody).
struct TnMarcaOrdemEventos {
  bool pendente = false;
  std::string usuario;
};
TnMarcaOrdemEventos LerMarcaOrdemEventos();

class TnRuvDMOrdemEventosPensao : public TnDMClientDataSetRescisao {
 public:
  // A re-ordering this user left pending is run when the module closes.
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;

  // "Ordenar Eventos" (F6): the re-ordering now, which releases the marker.
  void OrdenarEventos();
  // This module caused a re-ordering still to be run.
  bool OrdenarEventosPendente() const { return ordenarEventos_; }

 protected:
  // Before a change that decides the order is posted: refused while another
  // user holds the marker, else recorded for this user.
  void MarcarOrdemEventos();

 private:
  bool ordenarEventos_ = false;
};

}  // namespace corvane
