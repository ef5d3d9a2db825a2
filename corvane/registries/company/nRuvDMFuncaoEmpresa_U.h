#pragma once
// Functions per company (FUNCAOEMPRESA): the general functions a company
// uses, the source of its S-1040 events before the simplified layout.
#include "nRuvDMCopiaEmpresaeSocial_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoS1040Desligado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para os eventos S-1040";
inline constexpr const char* kMsgInativarFuncao =
    "Existem funcionários ativos com esta função. Não será possível inativá-la.";
inline constexpr const char* kMsgExcluirFuncaoEmpresa =
    "Este cadastro está vinculado a um histórico de cargo, para proceder com a exclusão ajuste os históricos.";

class TnRuvDMFuncaoEmpresa : public TnRuvDMCopiaEmpresaeSocial {
 public:
  TnRuvDMFuncaoEmpresa();

 protected:
  void ChecarExclusao() override;
};

class TnRuvDCFuncaoEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncaoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncaoEmpresa_U
