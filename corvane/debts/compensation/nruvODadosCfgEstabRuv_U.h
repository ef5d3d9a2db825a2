#pragma once
// The establishment's payroll configuration the GPS reads: its GPS table.
#include <optional>
#include <utility>

#include "nruvODadosBase_U.h"

namespace corvane {

class TnDadosCfgEstabRuv : public TnDadosConfiguracaoGPS {
 public:
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  void SetCodigoEstab(int v) { codigoEstab_ = v; }
  // CODIGOTABGPS of CFGESTABRUV; 0 when null or not numeric.
  int CodigoTabGPS();
  void GetDados() override;

 private:
  int codigoEmpresa_ = 0, codigoEstab_ = 0;
  std::optional<std::pair<int, int>> carregado_;
  int codigoTabGPS_ = 0;
};

}  // namespace corvane
