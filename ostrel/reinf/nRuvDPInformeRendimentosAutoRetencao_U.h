#pragma once
// The self-withholding income statement ("Informe Rendimentos" under
// "02 Funcionários\115 DIRF"): from the base year 2025 on, the
// beneficiaries of the fiscal exit entries with IRRF code 8045 and their
// monthly totals, in two read-only grids, and the printed statement per
// beneficiary. Earlier years are refused with the route that issues them.
#include "nRuvDPInformeRendimentosBase_U.h"

namespace ostrel {

class TnRuvDPInformeRendimentosAutoRetencao : public TnRuvDPInformeRendimentosBase {
 public:
  std::vector<std::string> TargetDataSets() const override;
  int TipoInforme() const override;

 protected:
  std::string MsgAnoBaseAnterior(bool http) const override;
  std::string NomeArquivoImpresso() const override { return "informe_rendimentos_autorretencao"; }
  std::string TituloImpresso() const override { return "Informe de Rendimentos - Publicidade e Propaganda"; }
};

}  // namespace ostrel

namespace nRuvDPInformeRendimentosAutoRetencao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPInformeRendimentosAutoRetencao_U
