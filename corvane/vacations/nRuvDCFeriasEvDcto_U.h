#pragma once
// The lookup of the vacation pay items deducted in calculation periods,
// with the worker's name and the pay item's description.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kChaveConsultaFeriasEvDcto =
    "CODIGOEMPRESA;CODIGOPERCALCULO;NOMEFUNC;DATAINICIAL;DATAINICIALFERIAS;CODIGOEVENTO;CODIGOPROFTIPOAULA";

class TnRuvDCFeriasEvDcto : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveConsultaFeriasEvDcto; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDCFeriasEvDcto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCFeriasEvDcto_U
