/*
 * Picks the generator class for a closing or reopening event and returns a new instance that has
 * no parameters yet. The caller must pass them through Config before ProcessarEvento, because a
 * new generator has no companies dataset and would record nothing.
 */
#include "nRuvEFDReinfGerarFechamentoReaberturaFabrica_U.h"

#include "nRuvEFDReinfGerarFechamentoReaberturaR2098_U.h"
#include "nRuvEFDReinfGerarFechamentoReaberturaR2099_U.h"
#include "nRuvEFDReinfGerarFechamentoReaberturaR4099_U.h"

namespace ostrel {

std::shared_ptr<IEFDReinfGerarFechamentoReaberturaFactory> TnEFDReinfGerarFechamentoReaberturaFabrica::New() {
  return std::make_shared<TnEFDReinfGerarFechamentoReaberturaFabrica>();
}

TnGeradorFechamentoReabertura TnEFDReinfGerarFechamentoReaberturaFabrica::GerarFechamentoReaberturaSerieR2000(
    int operacao) {
  if (operacao == kOperacaoReaberturaReinf) return TnEFDReinfGerarFechamentoReaberturaR2098::New();
  if (operacao == kOperacaoFechamentoReinf) return TnEFDReinfGerarFechamentoReaberturaR2099::New();
  // An operation other than 1 or 2, such as TnConfiguracao's default 0, gives a null generator, so
  // test the result before use.
  return nullptr;
}

// Takes no operation because R-4099 serves both: its GravarEvento reads Operacao from the
// configuration.
TnGeradorFechamentoReabertura TnEFDReinfGerarFechamentoReaberturaFabrica::GerarFechamentoReaberturaSerieR4000() {
  return TnEFDReinfGerarFechamentoReaberturaR4099::New();
}

std::shared_ptr<IEFDReinfGerarFechamentoReaberturaFactory> FabricaFechamentoReaberturaReinf() {
  return TnEFDReinfGerarFechamentoReaberturaFabrica::New();
}

}  // namespace ostrel
