#pragma once
// The termination's term (TRCT) of the company's calculated terminations
// (RESCISAO, its items in RESCISAOEVENTO): the terminations of the contracts
// named, and when a calculation period is named those dismissed within its
// month (the panel names none by default: the term is no document of a
// period); in the layout of platform/report/nLayoutRecibos_U.h, its numbered
// header fields filled from the contract, the worker and the termination.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioTermoRescisao = "TnRuvRRTermoRescisao";

class TnRuvRRTermoRescisao : public report::TnRelatorioDocumento {
 protected:
  std::string TituloDocumento() const override { return "Termos de Rescisão do Contrato de Trabalho"; }
  std::string NomeArquivoDocumento() const override;
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
  bool DocumentoDePeriodo() const override { return false; }
};

}  // namespace corvane
