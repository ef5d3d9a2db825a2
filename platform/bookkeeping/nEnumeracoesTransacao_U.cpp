#include "nEnumeracoesTransacao_U.h"

#include "nCamadaESocial_U.h"
#include "nCatalogoEventos_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace bookkeeping {

std::vector<std::int32_t> TnStatusTransacaoEnum::ListaValores() {
  return {kStatusAgendada,       kStatusSobDemanda,
          kStatusReagendada,     kStatusRejeitada,
          kStatusValidada,       kStatusSubstituida,
          kStatusPendenteCadastros, kStatusEnviada,
          kStatusProcessado,     kStatusExcluida,
          kStatusRejeitadaDuplicidade, kStatusRejeitadaIntervencao,
          kStatusFalhaComunicacao, kStatusExcluidaNaoProcessada,
          kStatusErroServidor,   kStatusProcessadoAdvertencia,
          kStatusNaoProcessadaDomestico, kStatusFalhaComunicacaoConsulta,
          kStatusRejeitadaConsulta, kStatusNaoInformado};
}
std::vector<std::string> TnStatusTransacaoEnum::ListaNomes() {
  return {"Agendada",
          "Sob-Demanda",
          "Reagendada",
          "Rejeitada",
          "Validada",
          "Substituida",
          "Pendente de Cadastros",
          "Enviada",
          "Processado",
          "Excluida",
          "Rejeitada por Duplicidade",
          "Rejeitada com Intervenção",
          "Agendadas - Falha Comunicação",
          "Excluída Não Processada",
          "Erro Desconhecido Servidor",
          "Processado com Advertência",
          "Não Processada Doméstico",
          "Falha Comunicação Consulta",
          "Rejeitada Consulta",
          "Não Informado"};
}

std::vector<std::int32_t> TnOperacaoTransacaoEnum::ListaValores() {
  return {kOperacaoInclusao, kOperacaoAlteracao, kOperacaoExclusao, kOperacaoRetificacao,
          kOperacaoIniciais, kOperacaoLote,      kOperacaoZerarBaseTestes};
}
std::vector<std::string> TnOperacaoTransacaoEnum::ListaNomes() {
  return {"Inclusão", "Alteração", "Exclusão", "Retificação", "Iniciais", "Lote", "Zerar Base Testes"};
}

std::vector<std::int32_t> TnEscrituracaoTransacaoEnum::ListaValores() {
  return {static_cast<std::int32_t>(TnEscrituracao::eSocial), static_cast<std::int32_t>(TnEscrituracao::EFDReinf),
          static_cast<std::int32_t>(TnEscrituracao::Domestico)};
}
std::vector<std::string> TnEscrituracaoTransacaoEnum::ListaNomes() { return {"eSocial", "EFD-Reinf", "Doméstico"}; }

std::vector<std::int32_t> TnAmbienteTransacaoEnum::ListaValores() {
  return {kAmbienteTodos, kAmbienteProducao, kAmbienteProducaoRestrita};
}
std::vector<std::string> TnAmbienteTransacaoEnum::ListaNomes() { return {"Todos", "Produção", "Produção Restrita"}; }

std::vector<std::int32_t> TnTipoEnvioTransacaoEnum::ListaValores() {
  return {kTipoEnvioImediato, kTipoEnvioSobDemanda, kTipoEnvioPeriodico};
}
std::vector<std::string> TnTipoEnvioTransacaoEnum::ListaNomes() { return {"Imediato", "Sob Demanda", "Periódico"}; }

std::vector<std::int32_t> TnOrigemDadoTransacaoEnum::ListaValores() { return {1, 2, 3, 4, 5, 6, 7, 8}; }
std::vector<std::string> TnOrigemDadoTransacaoEnum::ListaNomes() {
  return {"Automático", "Digitado", "Importado", "AjusteManual", "Lançamento Analítico", "CRM", "Ombra",
          "Analista Contábil"};
}

}  // namespace bookkeeping
