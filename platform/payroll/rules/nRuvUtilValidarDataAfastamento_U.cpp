#include "nRuvUtilValidarDataAfastamento_U.h"

#include <utility>

#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

TnRuvUtilValidarDataAfastamento::TnRuvUtilValidarDataAfastamento(int codigoEmpresa, int codigoFuncContr,
                                                                 std::string texto, int numero, bool gravacao,
                                                                 TnData dataAfastamento)
    : codigoEmpresa_(codigoEmpresa),
      codigoFuncContr_(codigoFuncContr),
      texto_(std::move(texto)),
      numero_(numero),
      gravacao_(gravacao),
      dataAfastamento_(dataAfastamento) {}

void TnRuvUtilValidarDataAfastamento::CarregarDados() {
  carregado_ = PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                {{"E", codigoEmpresa_}, {"C", codigoFuncContr_}});
}

void TnRuvUtilValidarDataAfastamento::ExecutarValidacao() const {}

}  // namespace payroll
