#pragma once
// The envelope the EFD-Reinf service takes (envioLoteEventosAssincrono):
// the contributor's identification and at most 50 signed events, each in an
// <evento> carrying its Id, validated against the communication layout
// before it is handed back.
//
//   TnLoteEventosReinf lote = MontarLoteEventosReinf(contexto, 1, {r1000Assinado});
#include <string>
#include <vector>

#include "nLoteEventosESocial_U.h"

namespace bookkeeping {

inline constexpr const char* kNsEnvioLoteEventosReinf =
    "http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00";

struct TnLoteEventosReinf {
  std::string xml;                 // the validated envelope
  TnInscricao contribuinte;
  std::vector<std::string> ids;    // the events' Id, in lot order
};

// Refused (EnLoteEventos): no event, more than kMaximoEventosLote, an event
// that does not read, has no id or is not signed, an Id twice, events of two
// contributors, an envelope the layout refuses.
TnLoteEventosReinf MontarLoteEventosReinf(fw::TnContextoHost& contexto, int codigoEmpresa,
                                          const std::vector<std::string>& eventos);

}  // namespace bookkeeping
