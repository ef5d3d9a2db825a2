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

// The batches a query takes: 4 and 17, and the eSocial ones left in 12 by
// a failed query (they hold their protocol), so that the announced new
// query attempts happen. On the alias L.
inline constexpr const char* kCondicaoStatusConsultaLote =
    "(L.STATUS IN (4, 17) OR (L.STATUS = 12 AND L.ESCRITURACAO = 1))";

// The batch rows (OPERACAO 6) of the run, by company and code, without row
// limit. Columns CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, OPERACAO,
// EVENTO, PROTOCOLO, EVENTOLOTE, EVENTOORIGEMLOTE (the same),
// VERSAOLEIAUTEESOCIAL, NUMTENTAENVIOCONSULTALOTE, NUMFALHASENVIOCONSULTALOTE
// and, where said, XML of ESOCIALXML (left join).
class TnSqlEnvioLoteEventoEnviarLote {
 public:
  // In 4 or 12 without protocol, with XML.
  static std::string PegarSqlEnvioLote();
};

class TnSqlConsultarLoteEvento {
 public:
  // Awaiting their query (kCondicaoStatusConsultaLote) with protocol, with XML.
  static std::string PegarSqlConsultarLoteEvento();
  // In 3, without XML (the caller reads one row).
  static std::string PegarSqlConsultarLoteEventoRejeitado();
};

}  // namespace ostrel
