#include "nruvODadosCfgEstabRuv_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

int TnDadosCfgEstabRuv::CodigoTabGPS() {
  if (carregado_ != std::pair{codigoEmpresa_, codigoEstab_}) GetDados();
  return codigoTabGPS_;
}

void TnDadosCfgEstabRuv::GetDados() {
  codigoTabGPS_ = InteiroDoValor(PegarValorCampo("CFGESTABRUV", "CODIGOTABGPS",
                                                 "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
                                                 {{"CODIGOEMPRESA", codigoEmpresa_}, {"CODIGOESTAB", codigoEstab_}}));
  carregado_ = std::pair{codigoEmpresa_, codigoEstab_};
}

}  // namespace corvane
