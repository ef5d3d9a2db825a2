#pragma once
// The statements the transmission steps queue in their statement block
// (fw::TBlockCommand, run inside transaction 1) on ESOCIALTRANSACAO and
// ESOCIALXML: a transaction's status, an event linked to its batch or taken
// out of it, a batch's status, and the stored XML in pieces. Every value is
// bound; the Enfileirar* forms queue a statement with its values.
#include <cstdint>
#include <string>
#include <string_view>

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
