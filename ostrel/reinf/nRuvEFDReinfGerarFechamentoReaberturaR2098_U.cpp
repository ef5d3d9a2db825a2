/*
 * Records the series 2000 reopening for one company at a time, called by the base's
 * ProcessarEvento for companies that have started EFD-Reinf.
 */
#include "nRuvEFDReinfGerarFechamentoReaberturaR2098_U.h"

#include <memory>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

TnGeradorFechamentoReabertura TnEFDReinfGerarFechamentoReaberturaR2098::New() {
  return std::make_shared<TnEFDReinfGerarFechamentoReaberturaR2098>();
}

void TnEFDReinfGerarFechamentoReaberturaR2098::GravarEvento(int codigoEmpresa) {
  // Values pair with the column names by position; COMPETENCIA goes as null when the run has no
  // competence.
  GravarOperacao(eSocialRuv(), "AGENDAR2098", {"CODIGOEMPRESA", "COMPETENCIA"},
                 {TnValor(codigoEmpresa), ValorCompetencia()}, kOperacaoInclusao,
                 FConfiguracao.GerarTransacao);
}

}  // namespace ostrel
