#pragma once
// A worker's membership in worker selections (FUNCSELECAO, selections of
// kind 1) for ranges of competences, which pay items restricted to a
// selection follow. No two ranges of one contract and selection meet, not
// even in one month; each row records who typed it and when.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

using namespace fw;

inline constexpr int kTipoSelecaoFuncionario = 1;

class TnRuvDMFuncSelecao : public TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ConfigurarAutoValor(TnField* campo) override;
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforePost() override;
  void ValidarDado() override;
};

// The memberships with the worker's name and the selection's description.
class TnRuvDCFuncSelecao : public TnDMConsultaRescisao {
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
