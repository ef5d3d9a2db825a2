#pragma once
// The labour allocation of a worker contract over time (ALOCACAOMAOOBRA):
// cost centre, other company, organisation-chart unit and establishment
// from a transfer date. Read by other screens by class name, without a menu
// entry; whatever fills the table keeps it.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMAlocacaoMaoObra : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override {
    return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF;DATAINICIAL";
  }
};

// Read as the editing module is, kind and all.
class TnRuvDCAlocacaoMaoObra : public TnRuvDMAlocacaoMaoObra {};

}  // namespace corvane

namespace nRuvDMAlocacaoMaoObra_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAlocacaoMaoObra_U
