#pragma once
// The other company registered under a company (a client, a construction
// work) as the GPS reads it. Every key setter reads again.
#include <memory>
#include <string>

#include "nruvODadosBase_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

class TnDadosOutraEmpresa : public TnDadosConfiguracaoGPS {
 public:
  TnDadosOutraEmpresa();
  ~TnDadosOutraEmpresa() override;

  void SetCodigoEmpresa(int v);
  void SetCodigoOutEmp(int v);
  void GetDados() override;

  bool PossuiGPS() const { return possuiGPS_; }
  int CodigoTabGPS() const { return codigoTabGPS_; }  // 0 unless PossuiGPS
  int PorteEmp() const { return porteEmp_; }
  const std::string& NomeOutEmp() const { return nomeOutEmp_; }
  int TipoOutEmp() const { return tipoOutEmp_; }
  int TipoObra() const { return tipoObra_; }
  fw::TnData DataOpcaoDesoner() const { return dataOpcaoDesoner_; }

 private:
  int codigoEmpresa_ = 0, codigoOutEmp_ = 0;
  std::unique_ptr<fw::TnClientDataSet> curDados;
  bool possuiGPS_ = false;
  int codigoTabGPS_ = 0, porteEmp_ = 0, tipoOutEmp_ = 0, tipoObra_ = 0;
  std::string nomeOutEmp_;
  fw::TnData dataOpcaoDesoner_;
};

}  // namespace corvane
