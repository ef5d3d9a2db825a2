#pragma once
// The class facts the IRRF-detail modules of the calculations share: under
// "02 Funcionários\" without a menu item of their own, rights not checked;
// the twin, read only, has the same action facts and is an object of kind 1
// like its module.
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

constexpr fw::TnFatosClasse FatosIrrf(std::string_view tabela, std::string_view caption, std::string_view sql) {
  return {.categoria = menu::kFuncionariosRaiz,
          .caption = caption,
          .direito = fw::TnDireitoClasse::NaoControlado,
          .tabela = tabela,
          .sql = sql,
          .criarMenu = false};
}

constexpr fw::TnFatosClasse ConsultaIrrf(const fw::TnFatosClasse& cadastro) {
  fw::TnFatosClasse twin = fw::ConsultaDe(cadastro, cadastro);
  twin.tipoObjeto = fw::kTipoClasseCadastro;
  return twin;
}

// The lookup twin of an IRRF detail: an object of kind 1 like its module.
class TnRuvDCIrrf : public fw::TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
};

}  // namespace corvane
