#pragma once
// The pages of the "Novas Admissões" wizard, one member each: its name is
// the class of the page, its description the page's caption. The last
// member names no page.
#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnMenusWizardAdmissao, tMenuDadosIniciais, tMenuDadosObrigatorios, tMenuDadosNaoObrigatorios,
              tMenuCadastroComplementares, tMenuRelatorios)
class TnMenusWizardAdmissaoEnum : public fw::TnEnumTipo<TnMenusWizardAdmissao, TnMenusWizardAdmissaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4}; }
  static std::vector<std::string> ListaNomes() {
    return {"TnRuvDMFuncContratoPreAreaTrab", "TnRuvDMDadosObrigatoriosAdmissao", "TnRuvDMDadosNaoObrigatoriosAdmissao",
            "TnruvDPDadosComplementaresAdmissao", ""};
  }
  static std::vector<std::string> ListaDescricoes() {
    return {"Dados Iniciais", "Dados Obrigatórios", "Dados Não Obrigatórios", "Cadastros Complementares", ""};
  }
};
FW_CLASSE_ENUM(TnMenusWizardAdmissao, TnMenusWizardAdmissaoEnum)

}  // namespace corvane
