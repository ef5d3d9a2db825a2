#pragma once
// Contract types per company (TIPOCONTRATOEMPRESA): the general contract
// types a company offers its contracts.
#include <string>

#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRuvAcoesCadastro_U.h"

namespace fw {

class TnRuvDMTipoContratoEmpresa : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TIPOCONTRATOEMPRESA"; }
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void ValidarDado() override;
};

class TnRuvDCTipoContratoEmpresa : public TnRuvDCConsulta {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  std::string TabelaPrincipal() const override { return "TIPOCONTRATOEMPRESA"; }
  std::string TextoSQL() const override;
};

}  // namespace fw

namespace nRuvDMTipoContratoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoContratoEmpresa_U
