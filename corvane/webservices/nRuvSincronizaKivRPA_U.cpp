#include "nRuvSincronizaKivRPA_U.h"

#include <string>

namespace corvane {

// The key is the third party and the sequence: the batch's worker key of a
// "contract" that is the third party and a "name" that is the sequence.
void TnRuvSincronizaKivRPA::Add(const TnRPA& rpa) {
  const std::string terceiro = rpa.CodigoTerceiro.empty() ? "0" : rpa.CodigoTerceiro;
  Adicionar(kTipoRegistroKivRPA, rpa.CodigoEmpresa, rpa.CodigoEstab, std::stoi(terceiro), rpa.NumeroRPA,
            rpa.Competencia, rpa.Vencimento);
}

}  // namespace corvane
