// Corvane's package: its units, in the order of Corvane_Unidades.h.
#include <iterator>

#include "Corvane_Unidades.h"
#include "platform/framework/modules/nPacote_U.h"

CORVANE_UNIDADES(FW_DECLARAR_UNIDADE)

namespace {

constexpr fw::TnUnidade kUnidades[] = {CORVANE_UNIDADES(FW_UNIDADE_DA_LISTA)};

constexpr fw::TnPacote kPacote{"Corvane", {kUnidades, std::size(kUnidades)}};

}  // namespace

FW_EXPORTAR const fw::TnPacote* nPacoteInfo() { return &kPacote; }
