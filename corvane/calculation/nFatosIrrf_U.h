#pragma once
// The class facts the IRRF-detail modules of the calculations share: under
// "02 Funcionários\" without a menu item of their own, rights not checked;
// the twin, read only, has the same action facts and is an object of kind 1
// like its module.
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

using namespace fw;

constexpr TnFatosClasse FatosIrrf(std::string_view tabela, std::string_view caption, std::string_view sql) {
  return {.categoria = menu::kFuncionariosRaiz,
          .caption = caption,
          .direito = TnDireitoClasse::NaoControlado,
          .tabela = tabela,
          .sql = sql,
          .criarMenu = false};
}

constexpr TnFatosClasse ConsultaIrrf(const TnFatosClasse& cadastro) {
  TnFatosClasse twin = ConsultaDe(cadastro, cadastro);
  twin.tipoObjeto = kTipoClasseCadastro;
  return twin;
}

// The lookup twin of an IRRF detail: an object of kind 1 like its module.
class TnRuvDCIrrf : public TnDMConsulta {
 public:
  int PegarTipoObjeto() const override { return kTipoClasseCadastro; }
};

}  // namespace corvane
