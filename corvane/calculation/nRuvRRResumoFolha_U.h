#pragma once
// The payroll summary of a calculation period (resumo da folha): the stored
// items summed per pay item (their number of contracts, earnings, deductions
// and informative values), the totalisers summed into the totals and net,
// the headcount, and the employer's charges as the calculation recorded them
// in IMPOSTOCALCULO (INSS of the company, RAT/FAP, third parties, FGTS); a
// page for the company, then one per establishment. Layout:
// platform/report/nLayoutRecibos_U.h.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioResumoFolha = "TnRuvRRResumoFolha";

class TnRuvRRResumoFolha : public report::TnRelatorioDocumento {
 protected:
  std::string TituloDocumento() const override { return "Resumo da Folha"; }
  std::string NomeArquivoDocumento() const override;
  std::string AvisoDocumento() override;
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
};

}  // namespace corvane
