#pragma once
// What the layer answers of one event or transaction of a company of the
// current context: the transaction's event, the first moment an event may
// be sent under the company's phase calendar, and the event's key table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

namespace TneSocialUtil {
// EVENTO of the company's transaction; empty when there is no such one.
std::string PegarNomeEvento(int codigoEmpresa, std::int64_t codigoTransacao);
// The moment given, unless the company's phase calendar (ESOCIALFASEAMENTO
// of its environment and phase in force then, for the event's kind: 1 table,
// 2 non-periodic, 3 periodic) opens the sending later: then that DATAENVIO.
// Events outside the calendar and companies without configuration keep the
// moment. std::invalid_argument for an unknown event.
fw::TnDataHora PegarProximaDataInicialEnvio(int codigoEmpresa, const fw::TnDataHora& momento, std::string_view evento);
// The kind an event has in the phase calendar; 0 when the calendar does not
// know the event's kind.
int TipoEventoFaseamento(std::string_view evento);
// Whether the event keeps its key in a key table of its own, and which (the
// generic ESOCIALDADOS otherwise, and for an unknown event).
bool UsaNovaTabelaEsocialDados(std::string_view evento);
std::string PegarTabelaeSocialDados(std::string_view evento);
// The eSocial events whose business key holds the field ("CPFFUNC"), in
// code order.
std::vector<std::string> PegarEventosCampoChavePrimaria(std::string_view campo);
}  // namespace TneSocialUtil

}  // namespace bookkeeping
