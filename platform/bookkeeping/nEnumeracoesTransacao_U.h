#pragma once
// The stored values of a transaction's columns (ESOCIALTRANSACAO) as
// enumerations: status, operation, bookkeeping, environment, sending type
// and data origin. Their stored values are the layer's constants
// (kStatusValidada, kOperacaoLote, ...) and their names the columns' value
// lists, so a screen, a statement and the code read one code alike:
//
//   TnStatusTransacaoEnum::EnumToValue(TnStatusTransacao::stProcessado)   // 8
//   TnStatusTransacaoEnum::ValueToEnum(15)                                 // stProcessadoAdvertencia
//   TnStatusTransacaoEnum::ValorParaSQL({stAgendada, stSobDemanda}, TIVALUE)  // "0, 1"
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace bookkeeping {

FW_ENUMERACAO(TnStatusTransacao, stAgendada, stSobDemanda, stReagendada, stRejeitada, stValidada, stSubstituida,
              stPendenteCadastros, stEnviada, stProcessado, stExcluida, stRejeitadaDuplicidade,
              stRejeitadaIntervencao, stFalhaComunicacao, stExcluidaNaoProcessada, stErroServidor,
              stProcessadoAdvertencia, stNaoProcessadaDomestico, stFalhaComunicacaoConsulta, stRejeitadaConsulta,
              stNaoInformado)
class TnStatusTransacaoEnum : public fw::TnEnumTipo<TnStatusTransacao, TnStatusTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnStatusTransacao, TnStatusTransacaoEnum)

FW_ENUMERACAO(TnOperacaoTransacao, opInclusao, opAlteracao, opExclusao, opRetificacao, opIniciais, opLote,
              opZerarBaseTestes)
class TnOperacaoTransacaoEnum : public fw::TnEnumTipo<TnOperacaoTransacao, TnOperacaoTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnOperacaoTransacao, TnOperacaoTransacaoEnum)

FW_ENUMERACAO(TnEscrituracaoTransacao, esESocial, esEFDReinf, esDomestico)
class TnEscrituracaoTransacaoEnum : public fw::TnEnumTipo<TnEscrituracaoTransacao, TnEscrituracaoTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnEscrituracaoTransacao, TnEscrituracaoTransacaoEnum)

// 0 is every environment (a filter), never a transaction's own.
FW_ENUMERACAO(TnAmbienteTransacao, amTodos, amProducao, amProducaoRestrita)
class TnAmbienteTransacaoEnum : public fw::TnEnumTipo<TnAmbienteTransacao, TnAmbienteTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnAmbienteTransacao, TnAmbienteTransacaoEnum)

FW_ENUMERACAO(TnTipoEnvioTransacao, teImediato, teSobDemanda, tePeriodico)
class TnTipoEnvioTransacaoEnum : public fw::TnEnumTipo<TnTipoEnvioTransacao, TnTipoEnvioTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnTipoEnvioTransacao, TnTipoEnvioTransacaoEnum)

FW_ENUMERACAO(TnOrigemDadoTransacao, odAutomatico, odDigitado, odImportado, odAjusteManual, odLancamentoAnalitico,
              odCRM, odOmbra, odAnalistaContabil)
class TnOrigemDadoTransacaoEnum : public fw::TnEnumTipo<TnOrigemDadoTransacao, TnOrigemDadoTransacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnOrigemDadoTransacao, TnOrigemDadoTransacaoEnum)

}  // namespace bookkeeping
