#pragma once
// The company's payroll configuration the GPS reads at a date: how it
// splits its GPS, its size, its option date and its compensation settings.
#include <optional>
#include <utility>

#include "nruvODadosBase_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TnDadosCfgEmpresaRuv : public TnDadosConfiguracaoGPS {
 public:
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  void SetData(fw::TnData v) { data_ = v; }

  // These load when company or date changed since the last load.
  int QuebraGPS();        // of the first day of the month after Data
  int PorteEmp();          // of the last day of Data's month
  fw::TnData DataOpcao();
  void GetDados() override;

  // As last loaded, without a load of their own.
  bool UtilRateio() const { return utilRateio_; }
  bool CompetPerAgrupador() const { return competPerAgrupador_; }
  // Whether third parties' compensation applies on the date (loads nothing).
  bool CompensarTerceiros(fw::TnData data) const;

 private:
  void Verificar();
  int codigoEmpresa_ = 0;
  fw::TnData data_;
  std::optional<std::pair<int, fw::TnData>> carregado_;
  int quebraGPS_ = 0, gpsCompensarPrim_ = 0, porteEmp_ = 0;
  fw::TnData dataOpcao_, dataCompensacaoTerceiros_;
  bool utilRateio_ = false, competPerAgrupador_ = false;
};

}  // namespace corvane
