#pragma once
// Functions per company (FUNCAOEMPRESA): the general functions a company
// uses, the source of its S-1040 events before the simplified layout.
#include <string>

#include "nModosHost_U.h"
#include "nRuvDMCopiaEmpresaeSocial_U.h"

namespace fw {

inline constexpr const char* kMsgEventoS1040Desligado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-1040";
inline constexpr const char* kMsgInativarFuncao =
    "Existem funcionários ativos com esta função. Não será possível inativá-la.";
inline constexpr const char* kMsgExcluirFuncaoEmpresa =
    "Este cadastro está vinculado a um histórico de cargo, para proceder com a exclusão ajuste os históricos.";

class TnRuvDMFuncaoEmpresa : public TnRuvDMCopiaEmpresaeSocial {
 public:
  TnRuvDMFuncaoEmpresa();
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
  std::string TextoSQL() const override;

 protected:
  void ChecarExclusao() override;
};

class TnRuvDCFuncaoEmpresa : public TnRuvDCConsulta {
 public:
  std::string TabelaPrincipal() const override { return "FUNCAOEMPRESA"; }
  std::string TextoSQL() const override;
};

}  // namespace fw

namespace nRuvDMFuncaoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncaoEmpresa_U
