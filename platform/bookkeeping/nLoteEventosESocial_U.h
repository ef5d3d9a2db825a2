#pragma once
// The documents the eSocial services take: the lot envelope (envioLoteEventos)
// around signed, validated events, and the lot query. Each is validated
// against its official layout before it is handed back, so nothing that the
// service would refuse by its layout is stored or sent.
//
//   TnLoteEventosESocial lote = MontarLoteEventosEmpresa(contexto, 1, {s1000Assinado});
//   lote.xml      // the envelope; lote.evento "S-1000" (EVENTOLOTE), lote.grupo 1
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnContextoHost;
struct TnEventoCatalogo;

// The lot cannot be made (company and event named).
class EnLoteEventos : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The processing return carries at most 50 event returns.
inline constexpr std::size_t kMaximoEventosLote = 50;
inline constexpr const char* kNsEnvioLoteEventos = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";
inline constexpr const char* kNsConsultaLoteEventos =
    "http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0";

struct TnInscricao {
  int tipo = 0;        // 1 CNPJ, 2 CPF
  std::string numero;  // digits only
};

// The envelope's grupo: 1 table events, 2 non-periodic, 3 periodic. The
// exclusion (S-3000) goes as non-periodic. Totalizers are answers of the
// government and are never sent: EnLoteEventos.
int GrupoLoteEvento(const TnEventoCatalogo& evento);

struct TnPedidoLoteEventos {
  int codigoEmpresa = 0;
  TnInscricao transmissor;
  int tamanhoMaxLoteKB = 0;          // 0: only the service's own limits
  std::vector<std::string> eventos;  // signed event documents, in lot order
};

struct TnLoteEventosESocial {
  std::string xml;     // the validated envelope
  std::string evento;  // the events' code (EVENTOLOTE)
  int grupo = 0;
  TnInscricao empregador;
  std::vector<std::string> ids;  // the events' Id, in lot order
};

// Refused (EnLoteEventos): no event, more than kMaximoEventosLote, an event
// that does not read, is not signed or does not validate, events of two codes
// or two employers, an Id twice, an envelope above the size limit.
TnLoteEventosESocial MontarLoteEventos(TnContextoHost& contexto, const TnPedidoLoteEventos& pedido);

// The transmitter: the CNPJ recorded with the company's certificate, else the
// company's own inscription (its eSocial configuration). EnLoteEventos when
// neither is known.
TnInscricao TransmissorDaEmpresa(TnContextoHost& contexto, int codigoEmpresa);

// MontarLoteEventos with the company's transmitter and TAMANHOMAXLOTE.
TnLoteEventosESocial MontarLoteEventosEmpresa(TnContextoHost& contexto, int codigoEmpresa,
                                              std::vector<std::string> eventos);

// Recording a lot: in one transaction 1 the lot row (OPERACAO 6, EVENTO
// "ENVIOLOTEEVENTOS", EVENTOLOTE the events' code, STATUS 4), the events'
// CODIGOESOCIALTRANSACAOLOTE, and the envelope of their stored XML,
// compressed in ESOCIALXML.XML. Which transactions make a lot is the
// caller's choice. Refused as MontarLoteEventos refuses, and for a
// transaction of another company or without stored XML; nothing is recorded.
struct TnPedidoGravarLote {
  int codigoEmpresa = 0;
  int tipoAmbiente = 0;  // 0: the company's
  int codigoUsuario = 0;
  std::vector<std::int64_t> transacoes;  // in lot order
};
struct TnLoteGravado {
  std::int64_t codigoTransacaoLote = 0;
  TnLoteEventosESocial lote;
};
TnLoteGravado GravarLoteEventos(TnContextoHost& contexto, const TnPedidoGravarLote& pedido);

// ConsultaLoteEventos for the protocol, validated; EnLoteEventos for an
// empty protocol.
std::string MontarConsultaLoteEventos(TnContextoHost& contexto, std::string_view protocolo);

}  // namespace fw
