#include "nVersaoEvento_U.h"

#include <utility>

namespace fw {

namespace {

TnGravadorVersaoEvento& Gravador() {
  static TnGravadorVersaoEvento gravador;
  return gravador;
}

}  // namespace

void GravarVersaoEvento(TnDMClientDataSet& dm) {
  if (const TnGravadorVersaoEvento& gravador = Gravador()) gravador(dm);
}

void DefinirGravadorVersaoEvento(TnGravadorVersaoEvento gravador) { Gravador() = std::move(gravador); }

}  // namespace fw
