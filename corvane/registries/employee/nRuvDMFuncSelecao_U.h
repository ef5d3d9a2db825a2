#pragma once
// A worker's membership in worker selections (FUNCSELECAO, selections of
// kind 1) for ranges of competences, which pay items restricted to a
// selection follow. No two ranges of one contract and selection meet, not
// even in one month; each row records who typed it and when.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr int kTipoSelecaoFuncionario = 1;

class TnRuvDMFuncSelecao : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforePost() override;
  void ValidarDado() override;
};

// The memberships with the worker's name and the selection's description.
class TnRuvDCFuncSelecao : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CodigoFuncContr;CODIGOSELECAO"; }
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMFuncSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncSelecao_U
