#pragma once
// The apportionment of the vacation provision rows (PROVISAOFERRAT): the
// detail of TnRuvDMProvisaoFerias on
// CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET, with its right, and its
// lookup twin. A new row starts with zeros in every amount. The rules both
// apportionment modules share: nRuvDMProvisaoRateio_U.h.
#include <string>

#include "nRuvDMProvisaoRateio_U.h"

namespace corvane {

class TnRuvDMProvisaoFerRat : public TnDMProvisaoRateio {
 public:
  std::string PegarVerificaSelecao() const override;

 protected:
  bool TemDataInicial() const override { return true; }
};

class TnRuvDCProvisaoFerRat : public TnDCProvisaoRateio {
 public:
  std::string PegarVerificaSelecao() const override;
};

}  // namespace corvane

namespace nRuvDMProvisaoFerRat_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProvisaoFerRat_U
