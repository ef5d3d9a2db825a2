#pragma once
// A contract's seniority add-on rules (FUNCANUIDADE), dated: a rule is in
// force from its INICIOANUIDADE until the contract's next rule starts, so a
// selection from a date lists the rule in force then and every later one.
// The columns are those of the company rule, with a final date and a
// guaranteed percentage; without a second percentage the second block has
// no years.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kSelecaoFuncAnuidade = "CodigoEmpresa;DataDem_MAIORIGUAL;inicioAnuidade_MAIORIGUAL";

class TnRuvDMFuncAnuidade : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncAnuidade; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
};

// The rules with the worker's name, also in name order (index "Nome").
class TnRuvDCFuncAnuidade : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncAnuidade; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncAnuidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAnuidade_U
