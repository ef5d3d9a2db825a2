#pragma once
// Corvane's units in the order they start (shut-down runs the list
// backwards): one line per unit. The package (Corvane_Package.cpp) and the
// module tests read this one list.
#define CORVANE_UNIDADES(U) \
  U(nRuvDMSelecaoFiltro_U) \
  U(nRuvDireitos_U) \
  U(nRuvDPSequenciaProcessosParams_U) \
  U(nRuvDMSequenciaProcessos_U) \
  U(nRuvDMSequenciaProcessosDet_U) \
  U(nRuvDMRelacaoGenerator_U) \
  U(nRuvDMTabelaINSS_U) \
  U(nRuvDMTabelaINSSPer_U) \
  U(nRuvDMFaixaINSS_U) \
  U(nRuvDMFaixaSalFam_U) \
  U(nRuvDMTabelaIRRF_U) \
  U(nRuvDMFaixaIRRF_U) \
  U(nRuvDMFaixaIRRFPLR_U) \
  U(nRuvDMFaixaIRRFReducao_U) \
  U(nRuvDMTabelaSalPer_U) \
  U(nRuvDMTabelaSalarial_U) \
  U(nRuvDMEstrutSalarial_U) \
  U(nRuvDMCBO_U) \
  U(nRuvDMFuncao_U) \
  U(nRuvDMCargo_U) \
  U(nRuvDMCargoLei_U) \
  U(nRuvDMCargoEmpresa_U) \
  U(nRuvDMFuncaoEmpresa_U) \
  U(nRuvDMTipoContrato_U) \
  U(nRuvDMTipoContratoEmpresa_U) \
  U(nRuvDMEstrutura_U) \
  U(nRuvDPListaEstrutura_U) \
  U(nRuvDMEvento_U) \
  U(nRuvDCEventoMenor1000_U) \
  U(nRuvDPCalculoFolha_U)
