#pragma once
// The demonstrative identifiers (ideDmDev) a previous system sent for a
// contract and calculation period, which the payment events generated
// later refer to. A row cannot be saved once the worker has a payment event
// (S-1210) in the competence of the period's payment.
#include <memory>
#include <string>

#include "platform/bookkeeping/nGravarEventoS1210_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

class TnRuvDMeSocialIdeDmDevS1210 : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ValidarDado() override;

 private:
  void ChecarPagamentoJaInformado();
  // Kept between checks of one payment competence.
  std::unique_ptr<bookkeeping::TnRuveSocialGravarEventoS1210> FeSocialS1210;
  fw::TnData FCompetPgto;
};

class TnRuvDCeSocialIdeDmDevS1210 : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  std::string ChavePrimaria() const override;
};

}  // namespace corvane

namespace nRuvDMeSocialIdeDmDevS1210_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialIdeDmDevS1210_U
