/*
 * Runs one totals statement and derives the four card counts from its rows in memory, filtering
 * them once per status. The counts are kept after a run, so they can be read without observers.
 * Observers are called last, when the four counts are complete.
 */
#include "nRuvControllerCards_U.h"

#include <algorithm>
#include <string>

#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

TnRuvControllerCards::TnRuvControllerCards()
    : sqlTotais_(TnRuvSqlControleTransmissaoGuiaAutomatizada::GetSqlListaGuiaTotalizador()) {}

void TnRuvControllerCards::AdicionarObserver(std::shared_ptr<IObserver> observer) {
  FObserver.push_back(std::move(observer));
}

void TnRuvControllerCards::RemoverObserver(const std::shared_ptr<IObserver>& observer) {
  // Compares pointers: an observer added twice loses both entries, an unknown one changes nothing.
  FObserver.erase(std::remove(FObserver.begin(), FObserver.end(), observer), FObserver.end());
}

void TnRuvControllerCards::Executar() {
  // This count is summed over two statuses, so it must restart from 0; the others are simply
  // assigned.
  FValueCards.AConcluido = 0;
  FDadosQtdCards.reset();
  FDadosQtdCards = ExecutarSQL(sqlTotais_);
  TnClientDataSet& dados = *FDadosQtdCards;
  for (const TnStatusGuiaAutomatizada status : TnStatusGuiaAutomatizadaEnum::GetEnums()) {
    dados.SetFiltered(false);
    dados.SetFilter("STATUS = " + TnStatusGuiaAutomatizadaEnum::ValorParaSQL(status, TIVALUE));
    dados.SetFiltered(true);
    const int quantidade = dados.RecordCount();
    switch (status) {
      case TnStatusGuiaAutomatizada::sAgendado: FValueCards.AAgendados = quantidade; break;
      case TnStatusGuiaAutomatizada::sProcessando: FValueCards.AProcessando = quantidade; break;
      case TnStatusGuiaAutomatizada::sVerificar: FValueCards.AVerificar = quantidade; break;
      case TnStatusGuiaAutomatizada::sConcluido:
      // One row of the first status and two of the second add 1 and then 2, giving 3.
      case TnStatusGuiaAutomatizada::sConcluidoIntervencao: FValueCards.AConcluido += quantidade; break;
      default: break;
    }
  }
  dados.SetFiltered(false);
  NotificarObservers();
}

void TnRuvControllerCards::NotificarObservers() {
  for (const auto& observer : FObserver) observer->AtualizarCards(FValueCards);
}

}  // namespace corvane
