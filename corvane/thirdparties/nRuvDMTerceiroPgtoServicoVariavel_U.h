#pragma once
// The variable services of one payment to a third party
// (TERCEIROPGTOSERVICOVARIAVEL: company, third party, competence, payment
// sequence and service, with its value), which the services calculator adds
// to the payment's lines when the third party uses variable services. A new
// proceeds service must be of the payment's GPS origin (TERCEIROPGTO by the
// row's key) and every service's eSocial rubric must be in force at the
// competence; the service lookup offers only the user's services.
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

// The second menu entry of the variable services, under "00 Consultas",
// for the product modules 0, 4 and 9.
inline constexpr const char* kActTerceiroPgtoServicoVariavelConsultas = "actTnRuvDMTerceiroPgtoServicoVariavelConsultas";

class TnRuvDMTerceiroPgtoServicoVariavel : public fw::TnDMClientDataSet {
 public:
  // The menu item from the class facts and, when the host runs product
  // module 0, 4 or 9, the same screen under "00 Consultas" at index 0 with
  // the same right.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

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
