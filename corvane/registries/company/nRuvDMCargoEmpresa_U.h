#pragma once
// Job titles per company (CARGOEMPRESA): the general job titles a company
// uses, the source of its S-1030 events before the simplified layout.
#include "nRuvDMCopiaEmpresaeSocial_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoS1030Desligado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-1030";
inline constexpr const char* kMsgInativarCargo =
    "Existem funcionários ativos com este cargo. Não será possível inativá-lo.";
inline constexpr const char* kMsgExcluirCargoEmpresa =
    "Este cargo está vinculado a um funcionário. Não é possível excluir!";

class TnRuvDMCargoEmpresa : public TnRuvDMCopiaEmpresaeSocial {
 public:
  TnRuvDMCargoEmpresa();

 protected:
  void ChecarExclusao() override;
};

class TnRuvDCCargoEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCargoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCargoEmpresa_U
