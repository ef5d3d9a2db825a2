// Corvane's package list: the order its units start in (shut-down runs the
// list backwards). A new unit is declared and listed here:
//   FW_DECLARAR_UNIDADE(nRuvDMEmpresa_U)
//   ... FW_UNIDADE(nRuvDMEmpresa_U),
#include <initializer_list>

#include "nPacote_U.h"

FW_DECLARAR_UNIDADE(nRuvDMSelecaoFiltro_U)
FW_DECLARAR_UNIDADE(nRuvDireitos_U)
FW_DECLARAR_UNIDADE(nRuvDPSequenciaProcessosParams_U)
FW_DECLARAR_UNIDADE(nRuvDMSequenciaProcessos_U)
FW_DECLARAR_UNIDADE(nRuvDMSequenciaProcessosDet_U)
FW_DECLARAR_UNIDADE(nRuvDMRelacaoGenerator_U)

namespace {

constexpr std::initializer_list<fw::TnUnidade> kUnidades = {
    FW_UNIDADE(nRuvDMSelecaoFiltro_U),
    FW_UNIDADE(nRuvDireitos_U),
    FW_UNIDADE(nRuvDPSequenciaProcessosParams_U),
    FW_UNIDADE(nRuvDMSequenciaProcessos_U),
    FW_UNIDADE(nRuvDMSequenciaProcessosDet_U),
    FW_UNIDADE(nRuvDMRelacaoGenerator_U),
};

constexpr fw::TnPacote kPacote{"Corvane", {kUnidades.begin(), kUnidades.size()}};

}  // namespace

FW_EXPORTAR const fw::TnPacote* nPacoteInfo() { return &kPacote; }
