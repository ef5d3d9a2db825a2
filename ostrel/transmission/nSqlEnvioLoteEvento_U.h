#pragma once
// The statements of batch assembly, all with the values :CODIGOEMPRESA,
// :ESCRITURACAO and :TIPOAMBIENTE (the environment's stored value), and
// :EVENTO where said. "Ready" below is a scheduled transaction (STATUS 0)
// of the company, bookkeeping and environment whose signed XML is stored.
#include <string>

namespace ostrel {

class TnSqlEnvioLoteEventoBuscarEventoOrdenado {
 public:
  // One row at most: a scheduled table event (S-1000 .. S-1080) recorded by
  // a company's closing (ORIGEMTRANSACAO 'FINALIZACAO_EMPRESA...').
  static std::string PegarSqlTemEventoTabelaExclusao();
  // The ready table events, one row per kind (its lowest code), the last in
  // precedence first. Columns ORDEM, CODIGOEMPRESA, TIPOAMBIENTE, EVENTO,
  // VERSAOLEIAUTEESOCIAL.
  static std::string PegarSqlOrdemInvertida();
  // The ready events of every kind, one row per kind, S-1298 first, then by
  // precedence. The same columns.
  static std::string PegarSqlOrdemNormal();
  // The kind that may go for :EVENTO (column EVENTO): the kind itself when
  // one of its ready transactions waits for no scheduled predecessor; the
  // kind of a ready transaction that a scheduled one of :EVENTO waits for.
  // The two one-row answers by event code; the first counts.
  static std::string PegarSqlTemTransacaoEvento();
};

class TnSqlEnvioLoteEventoCriarLote {
 public:
  // The ready transactions of :EVENTO, by company and precedence (and code),
  // while no batch row (OPERACAO 6) of the company, bookkeeping and
  // environment is in status 4 or 17. Columns CODIGOEMPRESA, EVENTO,
  // CODIGOESOCIALTRANSACAO, DATA, OPERACAO, VERSAOLEIAUTEESOCIAL, IDEVENTO, XML.
  static std::string PegarSqlEnvioLoteEvento();
};

}  // namespace ostrel
