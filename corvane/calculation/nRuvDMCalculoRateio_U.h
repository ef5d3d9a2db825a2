#pragma once
// The calculated apportionment of a period (CALCULORATEIO): per company,
// period, contract and pay item, the shares of the calculated pay item by
// cost centre, other company and class type that the calculation engine
// wrote, which a person may correct or add to and an import may write. A
// row saved here is typed (origin 2), or imported (3) while the module
// imports, stamped with the user and the moment; an empty base, reference
// or value is zero.
//
// It belongs to the per-contract period record (its detail, suffix
// "_FichaFin") and takes that record's right, which this class borrows by
// name; it has no menu item. The cloud twin does the same for the cloud
// version of the record.
#include <string>

#include "corvane/payitems/nRuvDMResultadoEventoBase_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionCalculoRateio = "Rateios Calculados";
inline constexpr const char* kCaptionConsultaCalculoRateio = "Rateio dos Eventos do Cálculo";

class TnRuvDMCalculoRateio : public TnRuvDMResultadoEventoBase {
 public:
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;

 private:
  // The columns of the company's apportionment switches.
  void MostrarColunasDoRateio();
};

// The same module for the cloud record.
class TnRuvDMCalculoRateioCloud : public TnRuvDMCalculoRateio {};

class TnRuvDCCalculoRateio : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCalculoRateio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCalculoRateio_U
