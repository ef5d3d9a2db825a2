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
  U(nRuvDMHorario_U) \
  U(nRuvDMHorarioDetalhe_U) \
  U(nRuvDMHorarioEmpresa_U) \
  U(nRuvDMEscala_U) \
  U(nRuvDMEscalaDetalhe_U) \
  U(nRuvDMEscalaEmpresa_U) \
  U(nRuvDMTipoAula_U) \
  U(nRuvDMAssiduidade_U) \
  U(nRuvDMSindicato_U) \
  U(nRuvDMSindNormativo_U) \
  U(nRuvDMSindSelecao_U) \
  U(nRuvDMSindAviso_U) \
  U(nRuvDMSindExcecaoMedia_U) \
  U(nRuvDMFuncPessoa_U) \
  U(nRuvDMFuncContrato_U) \
  U(nRuvDMCategMinReg_U) \
  U(nRuvDMSalarioMinReg_U) \
  U(nRuvDMAliquotaINSS_U) \
  U(nRuvDMAcrescimoSAT_U) \
  U(nRuvDMFPAS_U) \
  U(nRuvDMFPASImposto_U) \
  U(nRuvDMTipoFatoPrazoDeterminado_U) \
  U(nRuvDMFaixaValorAdicional_U) \
  U(nRuvDMFaixaValorAdicionalHist_U) \
  U(nRuvDMFaixaValorAdicionalItem_U) \
  U(nRuvDPCalculoFolha_U)
