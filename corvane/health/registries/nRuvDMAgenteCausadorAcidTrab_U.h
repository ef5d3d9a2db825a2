#pragma once
// The causing agents of work accidents (eSocial tables 14 and 15, table
// ESOCIALUNIFTAB14E15), read with the names the accident screens use:
// CODIGOSITUACAO as CODIGOAGENTECAUSADOR and DESCRICAO as
// DESCRICAOCAUSADORACIDTRAB. The list is read only: the form offers no
// insertion, editing, posting, deletion or cancelling, and a save through
// any face is refused.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMAgenteCausadorAcidTrab : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return "CODIGOAGENTECAUSADOR"; }
  void DepoisConfigurar() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
};

class TnRuvDCAgenteCausadorAcidTrab : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOSITUACAO"; }
};

}  // namespace corvane

namespace nRuvDMAgenteCausadorAcidTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAgenteCausadorAcidTrab_U
