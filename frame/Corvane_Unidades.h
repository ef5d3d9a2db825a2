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
  U(nRuvDMEstabAgencia_U) \
  U(nRuvDMOutraEmpresaAgenciaBanco_U) \
  U(nRuvDMCedula_U) \
  U(nRuvDMServicoTerc_U) \
  U(nRuvDMServicoEstab_U) \
  U(nRuvDMServicoProcesso_U) \
  U(nRuvDMCopiasGeraisEmpresa_U) \
  U(nRuvDMLOTACAOEMPRESA_U) \
  U(nRuvDMCausaDemissao_U) \
  U(nRuvDMMotivoDemissao_U) \
  U(nRuvDMSeguro_U) \
  U(nRuvDMGrupoProcessam_U) \
  U(nRuvDMEstabilidade_U) \
  U(nRuvDMAnotacao_U) \
  U(nRuvDMLinhaTransp_U) \
  U(nRuvDMTerceiroBanco_U) \
  U(nRuvDMAlocacaoMaoObra_U) \
  U(nRuvDCOutraEmpEmpLotacao_U) \
  U(nRuvDPCalculoFolha_U)
