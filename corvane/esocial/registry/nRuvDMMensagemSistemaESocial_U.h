#pragma once
// The occurrence codes of the government's returns (MENSAGEMSISTEMAESOCIAL)
// and the transaction status each one leads to. They are read only: the
// return reader decides a transaction's status by them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMMensagemSistemaESocial : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
};

// The lookup reads the first 200 characters of a message: enough to tell the
// codes apart in a grid.
class TnRuvDCMensagemSistemaESocial : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMMensagemSistemaESocial_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMensagemSistemaESocial_U
