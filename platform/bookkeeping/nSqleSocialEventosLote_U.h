#pragma once
// The statements the transmission steps queue in their statement block
// (fw::TBlockCommand, run inside transaction 1) on ESOCIALTRANSACAO and
// ESOCIALXML: a transaction's status, an event linked to its batch or taken
// out of it, a batch's status, and the stored XML in pieces; the outcome of
// a batch's send and query (the batch row, its events, the returns stored
// with them, the pay items and workers' CPFs the returns carry). Every value
// is bound; the Enfileirar* and MontarSql* forms queue a statement with its
// values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nControleEventoeSocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TBlockCommand;
}  // namespace fw

namespace bookkeeping {

class TnSqleSocialEventosLote {
 public:
  // :CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :STATUS.
  static std::string PegarSqlUpdateStatusIDEvento();
  // The event in status :STATUS, linked to :CODIGOESOCIALTRANSACAOLOTE.
  static std::string PegarSqlUpdateVinculoEventoLote();
  // The event in status :STATUS and in no batch.
  static std::string PegarSqlUpdateEventoSemLote();
  // A batch row's (OPERACAO 6) status; its attempt counter reads 0 when unset.
  static std::string PegarSqlUpdateStatusLote();
  // The stored XML (nCompactacaoXML_U.h): the first piece replaces the
  // column, creating the transaction's ESOCIALXML row when it has none
  // (PegarSqlInsertXML, then the piece); each further piece is appended
  // (PegarSqlUpdateXML, per engine).
  static std::string PegarSqlInsertXML();
  static std::string PegarSqlSubstituirXML();
  static std::string PegarSqlUpdateXML(int tipoCon);

  // A batch after its send: :STATUS, :CODIGORESPOSTAESOCIAL, :PROTOCOLO,
  // :NUMTENTAENVIOCONSULTALOTE and :NUMFALHASENVIOCONSULTALOTE (each counter
  // kept when null), :DATAENVIO.
  static std::string PegarSqlUpdateEnvioLote();
  // The send time (:DATAENVIO) on the events of the batch :CODIGOESOCIALTRANSACAOLOTE.
  static std::string PegarSqlUpdateEnvioTransacoesDoLote();
  // One event as its return left it: :STATUS, :CODIGORESPOSTAESOCIAL,
  // :RECIBO (the recorded one kept when null), :DATARETORNO.
  static std::string PegarSqlUpdateEventoLote();
  // A batch after its query: :STATUS, :CODIGORESPOSTAESOCIAL, the two
  // counters, :DATARETORNO (the processed date, or null).
  static std::string PegarSqlUpdateConsultaLote();
  // The stored return (XMLRETORNO) by the pieces rule: the first piece
  // replaces the column (the row made when missing), the others append.
  static std::string PegarSqlInsertXMLRetorno();
  static std::string PegarSqlUpdateXMLRetorno(int tipoCon);

  // The outcome of a send. resposta < 0 and an empty protocol are written
  // as null; a counter without a value keeps the stored one.
  static void EnfileirarUpdateEnvioLote(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigoLote,
                                        int status, int resposta, const std::string& protocolo,
                                        std::optional<int> tentativas, std::optional<int> falhas,
                                        fw::TnDataHora momento);
  static void EnfileirarUpdateEnvioTransacoesDoLote(fw::TBlockCommand& bloco, int codigoEmpresa,
                                                    std::int64_t codigoLote, fw::TnDataHora momento);
  static void EnfileirarUpdateEventoLote(fw::TBlockCommand& bloco, const TnEventoLote& evento,
                                         std::optional<fw::TnDataHora> data);
  static void EnfileirarUpdateConsultaLote(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigoLote,
                                           int status, int resposta, std::optional<int> tentativas,
                                           std::optional<int> falhas, std::optional<fw::TnDataHora> processado);
  // The plain return compressed into XMLRETORNO; nothing for an empty one.
  static std::size_t EnfileirarXMLRetornoTransacao(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                                   std::string_view xml);

  // The pay items and workers' CPFs of the returns (ESOCIALTRANSACAORETORNORUBRICA,
  // ESOCIALTRANSACAORETORNOCPF): a transaction's rows go, then one row each, SEQ given.
  static void MontarSqlExcluirRubricasEvento(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo);
  static void MontarSqlInserirRubricaEvento(fw::TBlockCommand& bloco, const TnRubricaRetornoEventoLote& rubrica,
                                            int seq);
  static void MontarSqlExcluirCPFsEventoFechamento(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo);
  static void MontarSqlInserirCPFEventoFechamento(fw::TBlockCommand& bloco, const TnCPFEventoFechamento& cpf,
                                                  int seq);
  // Both lists written in their order: whenever the transaction changes its
  // rows go and the sequence starts again at 1.
  static void EnfileirarRubricasEventos(fw::TBlockCommand& bloco, const TnListaRubricasRetornoEventoLote& rubricas);
  static void EnfileirarCPFsEventosFechamento(fw::TBlockCommand& bloco, const TnListaCPFEventoFechamento& cpfs);

  // The event's Id (IDEVENTO) as its batch carries it, for the query to find it by.
  static void EnfileirarUpdateIDEvento(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                       const std::string& id);
  static void EnfileirarUpdateStatusIDEvento(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                             int status);
  static void EnfileirarUpdateVinculoEventoLote(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                                int status, std::int64_t codigoLote);
  static void EnfileirarUpdateEventoSemLote(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                            int status);
  static void EnfileirarUpdateStatusLote(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigoLote,
                                         int status);
  // The compressed value in pieces of 10000 characters; nothing for an
  // empty value. Answers how many piece statements were queued.
  static std::size_t EnfileirarXMLEmPedacos(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                            std::string_view compactado);
  // The plain XML compressed, then as above.
  static std::size_t EnfileirarXMLTransacao(fw::TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                            std::string_view xml);
};

}  // namespace bookkeeping
