#include "nRuvDMOrdemEventosPensao_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMOrdemEventosPensao::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  ordem_.Carregar();
}

void TnRuvDMOrdemEventosPensao::DataModuleDestroy() {
  ordem_.ProcessarAoFechar(NomeClasse());
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMOrdemEventosPensao::OrdenarEventos() { ordem_.OrdenarAgora(); }

void TnRuvDMOrdemEventosPensao::MarcarOrdemEventos() {
  ordem_.ChecarLivre();
  ordem_.Marcar();
}

}  // namespace corvane
