// The termination kinds the eSocial services ask about.
#include "nRuvDMRescisao_U.h"

namespace corvane {

bool TnRuvDMRescisao::EhComplementarDissidio() { return Int("TIPORESCISAO") == 5; }

bool TnRuvDMRescisao::PagamentoNoMesDaRescisao() {
  const TnData resc = Data("DATARESC"), pgto = Data("DATAPGTORESC");
  return !resc.EhZero() && !pgto.EhZero() && pgto >= resc.InicioDoMes() && pgto <= resc.FimDoMes();
}

}  // namespace corvane
