#pragma once
// The members of company selections (EMPRESASELECAO): the selected company,
// as a whole or through its establishments, in a company selection (kind 2)
// for a range of competences. A company belongs to a selection either
// through one row without establishment or through rows of establishments,
// each establishment's ranges apart from one another.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr int kTipoSelecaoEmpresa = 2;

inline constexpr const char* kMsgSelecaoComFilial =
    "Esta Seleção não é permitida. Já existe cadastro com indicação de Filial . Verifique!";
inline constexpr const char* kMsgSelecaoSemFilial =
    "Esta Seleção não é permitida. Já existe cadastro sem indicação de Filial . Verifique!";

class TnRuvDMEmpresaSelecao : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;

 private:
  void ChecarTipoSelecao();
  void ChecarFiliais();
  void ChecarCompetencias();
};

// The company's memberships; the competences are not asked there.
class TnRuvDCEmpresaSelecao : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEmpresaSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEmpresaSelecao_U
