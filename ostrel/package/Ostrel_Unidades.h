#pragma once
// Ostrel's units in the order they start (shut-down runs the list
// backwards): one line per unit, U(nRuvDMeSocialTransacao_U).
#define OSTREL_UNIDADES(U) \
  U(nRuvDPeSocialValidarManualmente_U) \
  U(nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U) \
  U(nRuvControleeSocialTransacao_U) \
  U(nRuvDPeSocialTransacaoAcoes_U) \
  U(nRuvDMeSocialXML_U) \
  U(nRuvDCeSocialTransacao_U) \
  U(nRuvDPEFDReinfIncluirReciboCloud_U) \
  U(nRuvDMeSocialTransacaoStatus_U) \
  U(nRuvDMeSocialTransacao_U) \
  U(nFrmVincularRecibosTransacoes_U) \
  U(nRuvDPeSocial_U) \
  U(nRuvDMeSocialTransacaoLote_U) \
  U(nRuvDMeSocialTransacaoProcessada_U) \
  U(nRuvDPReagendarLoteeSocial_U) \
  U(nRuvDMeSocialAlteracaoSistema_U) \
  U(nRuvDMeSocialTransacaoGeral_U) \
  U(nRuvDMeSocialTransacaoRetorno_U) \
  U(nRuvDPeSocialTransacaoRetorno_U) \
  U(nUtilitariosTransmissaoEventos_U) \
  U(nDPUtilitarioPadraoMonitorTransmissaoEventos_U) \
  U(nGeracaoXMLEvento_U) \
  U(nDPPassosGeracao_U) \
  U(nConsultarLoteEvento_U) \
  U(nEnvioLoteEvento_U) \
  U(nDPEnvioConsultaLote_U) \
  U(nDPValidarCertificadoConfigurado_U) \
  U(nRuvDPValidarConfiguracaoMaquina_U) \
  U(nDPPreDadosAntigos_U) \
  U(nDPMonitorTransmissaoEventos_U) \
  U(nRuvDPProcessarEmpresaESocial_U) \
  U(nRuvDMeSocialCfgServico_U) \
  U(nRuvDMLogMonitorTransmissao_U) \
  U(nDPLogMonitorTransmissaoEvento_U) \
  U(nRuvDPExclusaoESocialTransacao_U) \
  U(nRuvDMeSocialTransacaoAreaTrabalho_U) \
  U(nRuvDPEFDReinfGerarEventosIniciais_U) \
  U(nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U) \
  U(nRuvDPEFDReinfReiniciarAmbiente_U) \
  U(nRuvDPEFDReinfExclusaoTransacao_U) \
  U(nRuvDMEFDReinfTransacaoCloud_U)
