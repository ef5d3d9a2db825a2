#pragma once
// The fixed services of a third party (TERCEIROSERVICOFIXO: company, third
// party, service and first competence, with the last competence and the
// value): the services calculator puts those in force at a payment's
// competence on its lines. The service lookup offers only the user's
// services.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMTerceiroServicoFixo : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

class TnRuvDCTerceiroServicoFixo : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTerceiroServicoFixo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroServicoFixo_U
