#pragma once
// The lookup twin of the vacation movements (FERIASMOVIM): the entries of
// each receipt by pay item, sequence and class type, read only.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

class TnRuvDCFeriasMovim : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override;
};

}  // namespace corvane

namespace nRuvDCFeriasMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFeriasMovim_U
