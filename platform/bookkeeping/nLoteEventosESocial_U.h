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
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace bookkeeping {

class TnAssinaXMLeSocial;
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
inline constexpr const char* kNsConsultaIdentificadores =
    "http://www.esocial.gov.br/schema/consulta/identificadores-eventos/";  // + empregador, tabela, trabalhador
inline constexpr const char* kNsDownloadEventos =
    "http://www.esocial.gov.br/schema/download/solicitacao/";  // + id, nrRecibo

struct TnInscricao {
  int tipo = 0;        // 1 CNPJ, 2 CPF
  std::string numero;  // digits only
};

// A document as it goes inside another (an event in <evento>, a lot in a
// SOAP body): without its byte-order mark and XML declaration, every other
// byte kept (a signature covers them); empty when nothing follows.
std::string XmlSemDeclaracao(std::string_view xml);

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
TnLoteEventosESocial MontarLoteEventos(fw::TnContextoHost& contexto, const TnPedidoLoteEventos& pedido);

// The transmitter: the CNPJ recorded with the company's certificate, else the
// company's own inscription (its eSocial configuration). EnLoteEventos when
// neither is known.
TnInscricao TransmissorDaEmpresa(fw::TnContextoHost& contexto, int codigoEmpresa);

// MontarLoteEventos with the company's transmitter and TAMANHOMAXLOTE.
TnLoteEventosESocial MontarLoteEventosEmpresa(fw::TnContextoHost& contexto, int codigoEmpresa,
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
TnLoteGravado GravarLoteEventos(fw::TnContextoHost& contexto, const TnPedidoGravarLote& pedido);

// ConsultaLoteEventos for the protocol, validated; EnLoteEventos for an
// empty protocol.
std::string MontarConsultaLoteEventos(fw::TnContextoHost& contexto, std::string_view protocolo);

// The requests of the central download: the identifiers of an employer's
// events of a kind and period, of a table's events, of a worker's events,
// and the download of events by Id or by receipt. Each is signed whole by
// the employer's certificate (their layouts ask for the Signature) and
// validated against its layout; EnLoteEventos names what the layout refuses.
struct TnConsultaIdentificadoresEmpregador {
  TnInscricao empregador;
  std::string tpEvt;    // "S-1200"
  std::string perApur;  // "2024-05" (or "2024" for the annual ones)
};
struct TnConsultaIdentificadoresTabela {
  TnInscricao empregador;
  std::string tpEvt;                 // "S-1010"
  std::string chEvt;                 // the event's key; empty: left out
  std::optional<fw::TnDataHora> dtIni;  // validity window; left out when absent
  std::optional<fw::TnDataHora> dtFim;
};
struct TnConsultaIdentificadoresTrabalhador {
  TnInscricao empregador;
  std::string cpfTrab;
  fw::TnDataHora dtIni;
  fw::TnDataHora dtFim;
};
std::string MontarConsultaIdentificadoresEmpregador(fw::TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                    const TnConsultaIdentificadoresEmpregador& consulta);
std::string MontarConsultaIdentificadoresTabela(fw::TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                const TnConsultaIdentificadoresTabela& consulta);
std::string MontarConsultaIdentificadoresTrabalhador(fw::TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador,
                                                     const TnConsultaIdentificadoresTrabalhador& consulta);
// At least one Id or receipt.
std::string MontarDownloadEventosPorId(fw::TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador, const TnInscricao& empregador,
                                       const std::vector<std::string>& ids);
std::string MontarDownloadEventosPorNrRecibo(fw::TnContextoHost& contexto, const TnAssinaXMLeSocial& assinador, const TnInscricao& empregador,
                                             const std::vector<std::string>& recibos);

}  // namespace bookkeeping
