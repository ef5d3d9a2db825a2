/*
 * Stores the calculation-memory state as the text of a free entry on the module's form, so the
 * object itself holds nothing but a reference to the module, which must outlive it.
 */
#include "nControleMemCalc_U.h"

#include <stdexcept>

#include "nDMClientDataSet_U.h"
#include "nExtrasFormulario_U.h"

namespace fw {

TnEstadoMemCalc LerEstadoMemCalc(std::string_view texto) {
  // Matching is exact: an empty text means off, but "01" or " 1" throws.
  if (texto == "0" || texto.empty()) return TnEstadoMemCalc::Desligado;
  if (texto == "1") return TnEstadoMemCalc::Memoria;
  if (texto == "2") return TnEstadoMemCalc::Simulacao;
  throw std::invalid_argument(kMsgEstadoMemCalcInvalido);
}

TnControleMemCalc::TnControleMemCalc(TnDMClientDataSet& dm, std::string depoisDe) : dm_(dm) {
  // A form that already has the entry keeps it as declared, and depoisDe is then ignored.
  if (TemEntradaLivre(dm_, kNomeControleMemCalc)) return;
  // The aoMudar handler parses only for the exception; the resulting state is dropped.
  DeclararEntradaLivre(dm_, {.nome = kNomeControleMemCalc,
                             .legenda = kLegendaControleMemCalc,
                             .tipo = TnTipoEntradaLivre::Inteiro,
                             .hint = kHintControleMemCalc,
                             .valorPadrao = "0",
                             .depoisDe = std::move(depoisDe),
                             .navegando = true,
                             .aoMudar = [](const std::string& valor) { (void)LerEstadoMemCalc(valor); }});
}

int TnControleMemCalc::Simulado() const {
  try {
    return static_cast<int>(LerEstadoMemCalc(ValorEntradaLivre(dm_, kNomeControleMemCalc)));
  } catch (const std::invalid_argument&) {
    // Text that cannot be read counts as off, so callers always get 0, 1 or 2.
    return 0;
  }
}

void TnControleMemCalc::SetEstado(TnEstadoMemCalc estado) {
  DefinirValorEntradaLivre(dm_, kNomeControleMemCalc, std::to_string(static_cast<int>(estado)));
}

}  // namespace fw
