/*
 * Ties an open movement dataset to the receipt that opened it, through five dataset events.
 * Acompanhar subscribes to them and computes the lock, and the three "before" events then refuse a
 * change by throwing while the lock holds. An apply only sets the changed mark, which Fechar reads
 * once the rows close. Soltar undoes the subscriptions and must run before another movement is
 * followed.
 */
#include "nJanelaMovimentoIntermitente_U.h"

#include <stdexcept>

#include "nRuvDMReciboIntermitente_U.h"
#include "nruvOCalculoIntermitente_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"

namespace corvane {

using namespace fw;

void TnJanelaMovimentoIntermitente::Acompanhar(TnDMClientDataSet& movimento) {
  // The same movement shown again keeps its listeners, so one event never runs a handler twice;
  // only the mark and the lock are renewed.
  if (movimento_ != &movimento) {
    Soltar();
    movimento_ = &movimento;
    TnClientDataSet& ds = movimento.nClientDataSet();
    aplicacao_ = ds.AfterApplyUpdates += [this](TnClientDataSet&) { alterado_ = true; };
    fechamento_ = ds.AfterClose += [this](TnClientDataSet&) { Fechar(); };
    insercao_ = ds.BeforeInsert += [this](TnClientDataSet&) { RecusarSeTravada(); };
    edicao_ = ds.BeforeEdit += [this](TnClientDataSet&) { RecusarSeTravada(); };
    exclusao_ = ds.BeforeDelete += [this](TnClientDataSet&) { RecusarSeTravada(); };
  }
  alterado_ = false;
  AplicarTrava();
}

// Periods' states 2 and 3 lock the movement, each with its notice.
void TnJanelaMovimentoIntermitente::AplicarTrava() {
  if (!movimento_) return;
  // An empty receipt has no row to check, so it counts as SemMensal and leaves the movement
  // unlocked.
  const TnEstadoPeriodoIntermitente estado = recibo_.nClientDataSet().IsEmpty()
                                                 ? TnEstadoPeriodoIntermitente::SemMensal
                                                 : recibo_.VerificarPeriodoCalculo();
  travada_ = estado == TnEstadoPeriodoIntermitente::PeriodosSuperiores ||
             estado == TnEstadoPeriodoIntermitente::DebitoBaixado;
  aviso_ = estado == TnEstadoPeriodoIntermitente::DebitoBaixado ? kMsgBloqueioPeriodoBaixadoIntermitente
                                                                : kMsgBloqueioPeriodoIntermitente;
  movimento_->ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar}, !travada_);
  DefinirTextoStatus(*movimento_, kStatusTravaMovimentoIntermitente, "CODIGOEVENTO",
                     travada_ ? kTravaMovimentoIntermitente : "", TnCorStatus::Vermelho);
}

void TnJanelaMovimentoIntermitente::RecusarSeTravada() const {
  // The notice is filled even when unlocked, so the flag alone decides.
  if (travada_) throw std::runtime_error(aviso_);
}

void TnJanelaMovimentoIntermitente::Soltar() {
  if (!movimento_) return;
  TnClientDataSet& ds = movimento_->nClientDataSet();
  ds.AfterApplyUpdates.Remover(aplicacao_);
  ds.AfterClose.Remover(fechamento_);
  ds.BeforeInsert.Remover(insercao_);
  ds.BeforeEdit.Remover(edicao_);
  ds.BeforeDelete.Remover(exclusao_);
  movimento_ = nullptr;
  travada_ = false;
}

void TnJanelaMovimentoIntermitente::Fechar() {
  if (!movimento_) return;
  const bool alterado = alterado_;
  // Soltar clears the pointer first, so a second Fechar, such as the modal window returning after
  // the rows closed, ends at the check above and asks nothing twice.
  Soltar();
  alterado_ = false;
  recibo_.HabilitarAcoes(true);
  if (alterado && recibo_.ExisteItemCalculado() && recibo_.ConfirmarRecalculo()) recibo_.CalcularIntermitente();
}

}  // namespace corvane
