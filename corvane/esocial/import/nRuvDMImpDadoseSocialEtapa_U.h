#pragma once
// The steps of an import of eSocial data and their messages, per company:
// reached by class name once the selection names the company.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMImpDadoseSocialEtapa : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDCImpDadoseSocialEtapa : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDMImpDadoseSocialEtapaMensagem : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};
class TnRuvDCImpDadoseSocialEtapaMensagem : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMImpDadoseSocialEtapa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpDadoseSocialEtapa_U
