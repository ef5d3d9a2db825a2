#pragma once
// The legal-entity beneficiaries' income statement ("Informe Rendimentos"
// under "02 Funcionários\115 DIRF"): from the base year 2025 on, the master
// list of beneficiaries and the IRRF and PIS/COFINS/CSLL sections of the
// DIRF/eSocial retention tables, in five read-only grids, and the printed
// statement per beneficiary. Earlier years are refused with the route that
// issues them.
#include "nRuvDPInformeRendimentosBase_U.h"

namespace ostrel {

class TnRuvDPInformeRendimentosPessoaJuridica : public TnRuvDPInformeRendimentosBase {
 public:
  std::vector<std::string> TargetDataSets() const override;
  int TipoInforme() const override;

 protected:
  std::string MsgAnoBaseAnterior(bool http) const override;
  std::string NomeArquivoImpresso() const override { return "informe_rendimentos_pj"; }
  std::string TituloImpresso() const override { return "Informe de Rendimentos - Pessoa Jurídica"; }
};

}  // namespace ostrel

namespace nRuvDPInformeRendimentosPessoaJuridica_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPInformeRendimentosPessoaJuridica_U
