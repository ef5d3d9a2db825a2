#pragma once
// Union selections (SINDSELECAO): a union tied to a saved union selection
// (kind 3) for a range of competences, so the payroll knows which workers a
// union covers in which months. No two ranges of the same union and
// selection meet, not even in one month.
#include <string>

#include "nRuvAcoesCadastro_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr int kTipoSelecaoSindicato = 3;

class TnRuvDMSindSelecao : public fw::TnDMClientDataSet {
 public:
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;

 private:
  void ChecarTipoSelecao();
};

// Union and selection with their names, for the lookups.
class TnRuvDCSindSelecao : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOSIND;CODIGOSELECAO"; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMSindSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindSelecao_U
