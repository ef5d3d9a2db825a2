#pragma once
// The variable services of one payment to a third party
// (TERCEIROPGTOSERVICOVARIAVEL: company, third party, competence, payment
// sequence and service, with its value), which the services calculator adds
// to the payment's lines when the third party uses variable services. A new
// proceeds service must be of the payment's GPS origin (TERCEIROPGTO by the
// row's key) and every service's eSocial rubric must be in force at the
// competence; the service lookup offers only the user's services.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMTerceiroPgtoServicoVariavel : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 private:
  void ChecarOrigemProvento();
  void ChecarVigenciaRubrica();
};

class TnRuvDCTerceiroPgtoServicoVariavel : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTerceiroPgtoServicoVariavel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroPgtoServicoVariavel_U
