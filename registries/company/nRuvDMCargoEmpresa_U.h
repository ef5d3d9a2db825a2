#pragma once
// Job titles per company (CARGOEMPRESA): the general job titles a company
// uses, the source of its S-1030 events before the simplified layout.
#include <string>

#include "nModosHost_U.h"
#include "nRuvDMCopiaEmpresaeSocial_U.h"

namespace fw {

inline constexpr const char* kMsgEventoS1030Desligado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-1030";
inline constexpr const char* kMsgInativarCargo =
    "Existem funcionários ativos com este cargo. Não será possível inativá-lo.";
inline constexpr const char* kMsgExcluirCargoEmpresa =
    "Este cargo está vinculado a um funcionário. Não é possível excluir!";

class TnRuvDMCargoEmpresa : public TnRuvDMCopiaEmpresaeSocial {
 public:
  TnRuvDMCargoEmpresa();
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  std::string TextoSQL() const override;

 protected:
  void ChecarExclusao() override;
};

class TnRuvDCCargoEmpresa : public TnRuvDCConsulta {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  std::string TabelaPrincipal() const override { return "CARGOEMPRESA"; }
  std::string TextoSQL() const override;
};

}  // namespace fw

namespace nRuvDMCargoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCargoEmpresa_U
