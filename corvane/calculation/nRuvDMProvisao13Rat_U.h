#pragma once
// The apportionment of the 13th-salary provision rows (PROVISAO13RAT): the
// detail of TnRuvDMProvisao13 on CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET, with
// its right, and its lookup twin. A new row starts with its amounts empty.
// The rules both apportionment modules share: nRuvDMProvisaoRateio_U.h.
#include <string>

#include "nRuvDMProvisaoRateio_U.h"

namespace corvane {

class TnRuvDMProvisao13Rat : public TnDMProvisaoRateio {
 public:
  std::string PegarVerificaSelecao() const override;

 protected:
  bool TemDataInicial() const override { return false; }
};

class TnRuvDCProvisao13Rat : public TnDCProvisaoRateio {
 public:
  std::string PegarVerificaSelecao() const override;
};

}  // namespace corvane

namespace nRuvDMProvisao13Rat_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProvisao13Rat_U
