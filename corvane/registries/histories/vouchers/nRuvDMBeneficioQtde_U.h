#pragma once
// The monthly benefit quantities of a contract (BENEFICIOQTDE): per
// competence, the period, the benefit scale and the card balance, with the
// benefit's days as the detail (BENEFICIOQTDEDET). The rows are typed here or
// written by the benefit calculation its toolbar opens.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

class TnRuvDMBeneficioQtde : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL"; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

class TnRuvDCBeneficioQtde : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMBeneficioQtde_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBeneficioQtde_U
