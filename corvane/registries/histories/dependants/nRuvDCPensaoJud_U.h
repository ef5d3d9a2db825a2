#pragma once
// The lookup twin of the judicial alimonies: each beneficiary with the
// worker's name, by company, contract and beneficiary.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

class TnRuvDCPensaoJud : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDCPensaoJud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCPensaoJud_U
