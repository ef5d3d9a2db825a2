#pragma once
// The workers of a previous-period header (LANCPERANTFUNC), the header's
// detail by CODIGOEMPRESA: read only, filled when the header is saved, never
// added to nor removed from. Each worker's staged items (TnRuvDMLancPerAntEv,
// page "Eventos") and leaves (TnRuvDMLancPerAntAfast, page "Afastamentos")
// are its details by CODIGOEMPRESA;CODIGOFUNCCONTR.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kChaveLancPerAntFunc = "CODIGOEMPRESA;CODIGOFUNCCONTR";

class TnRuvDMLancPerAntFunc : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetBeforeInsert() override;

 private:
  bool FDeleteAcionado = false;
};

class TnRuvDCLancPerAntFunc : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMLancPerAntFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLancPerAntFunc_U
