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
FW_DECLARAR_UNIDADE(nRuvDMTabelaINSS_U)
FW_DECLARAR_UNIDADE(nRuvDMTabelaINSSPer_U)
FW_DECLARAR_UNIDADE(nRuvDMFaixaINSS_U)
FW_DECLARAR_UNIDADE(nRuvDMFaixaSalFam_U)
FW_DECLARAR_UNIDADE(nRuvDMTabelaIRRF_U)
FW_DECLARAR_UNIDADE(nRuvDMFaixaIRRF_U)
FW_DECLARAR_UNIDADE(nRuvDMFaixaIRRFPLR_U)
FW_DECLARAR_UNIDADE(nRuvDMFaixaIRRFReducao_U)
FW_DECLARAR_UNIDADE(nRuvDMTabelaSalPer_U)
FW_DECLARAR_UNIDADE(nRuvDMTabelaSalarial_U)
FW_DECLARAR_UNIDADE(nRuvDMEstrutSalarial_U)
FW_DECLARAR_UNIDADE(nRuvDMCBO_U)
FW_DECLARAR_UNIDADE(nRuvDMFuncao_U)
FW_DECLARAR_UNIDADE(nRuvDMCargo_U)
FW_DECLARAR_UNIDADE(nRuvDMCargoLei_U)
FW_DECLARAR_UNIDADE(nRuvDMCargoEmpresa_U)
FW_DECLARAR_UNIDADE(nRuvDMFuncaoEmpresa_U)
FW_DECLARAR_UNIDADE(nRuvDMTipoContrato_U)
FW_DECLARAR_UNIDADE(nRuvDMTipoContratoEmpresa_U)

namespace {

constexpr std::initializer_list<fw::TnUnidade> kUnidades = {
    FW_UNIDADE(nRuvDMSelecaoFiltro_U),
    FW_UNIDADE(nRuvDireitos_U),
    FW_UNIDADE(nRuvDPSequenciaProcessosParams_U),
    FW_UNIDADE(nRuvDMSequenciaProcessos_U),
    FW_UNIDADE(nRuvDMSequenciaProcessosDet_U),
    FW_UNIDADE(nRuvDMRelacaoGenerator_U),
    FW_UNIDADE(nRuvDMTabelaINSS_U),
    FW_UNIDADE(nRuvDMTabelaINSSPer_U),
    FW_UNIDADE(nRuvDMFaixaINSS_U),
    FW_UNIDADE(nRuvDMFaixaSalFam_U),
    FW_UNIDADE(nRuvDMTabelaIRRF_U),
    FW_UNIDADE(nRuvDMFaixaIRRF_U),
    FW_UNIDADE(nRuvDMFaixaIRRFPLR_U),
    FW_UNIDADE(nRuvDMFaixaIRRFReducao_U),
    FW_UNIDADE(nRuvDMTabelaSalPer_U),
    FW_UNIDADE(nRuvDMTabelaSalarial_U),
    FW_UNIDADE(nRuvDMEstrutSalarial_U),
    FW_UNIDADE(nRuvDMCBO_U),
    FW_UNIDADE(nRuvDMFuncao_U),
    FW_UNIDADE(nRuvDMCargo_U),
    FW_UNIDADE(nRuvDMCargoLei_U),
    FW_UNIDADE(nRuvDMCargoEmpresa_U),
    FW_UNIDADE(nRuvDMFuncaoEmpresa_U),
    FW_UNIDADE(nRuvDMTipoContrato_U),
    FW_UNIDADE(nRuvDMTipoContratoEmpresa_U),
};

constexpr fw::TnPacote kPacote{"Corvane", {kUnidades.begin(), kUnidades.size()}};

}  // namespace

FW_EXPORTAR const fw::TnPacote* nPacoteInfo() { return &kPacote; }
