/*
 * Builds the set of EFD-Reinf auditors and passes a progress display on to them.
 */
#include "nRuvAuditoriaEFDReinf_U.h"

#include "nRuvAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento_U.h"

namespace ostrel {

// progresso_ is still null here, so the auditors start without a display until DefinirProgresso is
// called.
TnRuvAuditoriaEFDReinf::TnRuvAuditoriaEFDReinf() {
  auditorias_.push_back(std::make_shared<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoEntrada>(progresso_));
  auditorias_.push_back(std::make_shared<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimentoSaida>(progresso_));
}

void TnRuvAuditoriaEFDReinf::DefinirProgresso(fw::TnFraProgresso* progresso) {
  progresso_ = progresso;
  // The list holds InAuditor pointers; an auditor not derived from this base is skipped.
  for (const auto& auditor : auditorias_)
    if (auto* retencao = dynamic_cast<TnAuditorLctoFisComRetencaoSemLctoRuvPgtoRecebimento*>(auditor.get()))
      retencao->DefinirProgresso(progresso);
}

}  // namespace ostrel
