// Ostrel's package: its units, in the order of Ostrel_Unidades.h.
#include "Ostrel_Unidades.h"
#include <initializer_list>

#include "platform/framework/modules/nPacote_U.h"

OSTREL_UNIDADES(FW_DECLARAR_UNIDADE)

namespace {

// No unit yet: an empty list still names the package.
constexpr std::initializer_list<fw::TnUnidade> kUnidades = {OSTREL_UNIDADES(FW_UNIDADE_DA_LISTA)};

constexpr fw::TnPacote kPacote{"Ostrel", {kUnidades.begin(), kUnidades.size()}};

}  // namespace

FW_EXPORTAR const fw::TnPacote* nPacoteInfo() { return &kPacote; }
