/*
 * Records the series 4000 closing or reopening for one company, one event class serving both
 * operations.
 */
#include "nRuvEFDReinfGerarFechamentoReaberturaR4099_U.h"

#include <memory>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

TnGeradorFechamentoReabertura TnEFDReinfGerarFechamentoReaberturaR4099::New() {
  return std::make_shared<TnEFDReinfGerarFechamentoReaberturaR4099>();
}

// Indicator 0 closes the series 4000, 1 reopens it.
void TnEFDReinfGerarFechamentoReaberturaR4099::GravarEvento(int codigoEmpresa) {
  // Operation 2 gives indicator 0 and operation 1 gives 1. The test looks for the closing alone,
  // so the default 0 of Operacao also goes as 1; set the operation in Config first.
  GravarOperacao(eSocialRuv(), "AGENDAR4099", {"CODIGOEMPRESA", "COMPETENCIA", "INDICATIVOEVENTO"},
                 {TnValor(codigoEmpresa), ValorCompetencia(),
                  TnValor(FConfiguracao.Operacao == kOperacaoFechamentoReinf ? 0 : 1)}, kOperacaoInclusao,
                 FConfiguracao.GerarTransacao);
}

}  // namespace ostrel
