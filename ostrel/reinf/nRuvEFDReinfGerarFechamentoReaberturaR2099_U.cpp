/*
 * Records the series 2000 closing for one company at a time, called by the base's ProcessarEvento
 * for companies that have started EFD-Reinf.
 */
#include "nRuvEFDReinfGerarFechamentoReaberturaR2099_U.h"

#include <memory>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

TnGeradorFechamentoReabertura TnEFDReinfGerarFechamentoReaberturaR2099::New() {
  return std::make_shared<TnEFDReinfGerarFechamentoReaberturaR2099>();
}

// The events another application sent go with the closing of the series 2000 only.
void TnEFDReinfGerarFechamentoReaberturaR2099::GravarEvento(int codigoEmpresa) {
  // Values pair with the column names by position, so a new column needs its value in the same
  // place. EnviadosOutraAplicacao goes whole, for example "R-2010;R-2020", and is not split here.
  GravarOperacao(eSocialRuv(), "AGENDAR2099", {"CODIGOEMPRESA", "COMPETENCIA", "ENVIADOSOUTRAAPLICACAO"},
                 {TnValor(codigoEmpresa), ValorCompetencia(), TnValor(FConfiguracao.EnviadosOutraAplicacao)}, kOperacaoInclusao,
                 FConfiguracao.GerarTransacao);
}

}  // namespace ostrel
