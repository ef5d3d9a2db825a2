#pragma once
// The steps of an eSocial lot once it is recorded (GravarLoteEventos): the
// send and the query through the web service (the live path), and the older
// lot controller, which applies stored answers again and never calls a
// service (reprocessing). Both read the answers with TnControleLoteeSocial
// and write the lot's outcome with GravarResultadoEnvioLote /
// GravarResultadoConsultaLote in one transaction 1, so a stored answer
// reprocessed gives the statuses the live path gave.
//
//   TnWebServiceeSocial ws(*TransporteDaEmpresa(contexto, 1), TnEnderecosServicos::DaInstalacao(), 2);
//   TnResultadoEtapaLote envio = EnviarLoteeSocial(contexto, ws, 1, lote);     // envio.statusLote 4
//   TnResultadoEtapaLote consulta = ConsultarLoteeSocial(contexto, ws, 1, lote);
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bookkeeping/nControleEventoeSocial_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
class ITnWebServiceeSocial;
}  // namespace fw

namespace ostrel {

using namespace fw;

// What a step left on the lot, and the lists its reader filled.
struct TnResultadoEtapaLote {
  int statusLote = 0;
  std::string protocolo;
  int codigoResposta = -1;
  bool reiniciarAmbiente = false;
  bool processado = false;  // the query found the lot processed (8 or 15)
  TnListaeSocialOcorrencias ocorrencias;
  TnListaEventosLote eventos;
  TnListaRubricasRetornoEventoLote rubricas;
  TnListaCPFEventoFechamento cpfs;
};

// Refused before anything is sent or written (company and lot named).
class EnEtapaLote : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnControleLoteeSocialAntigo {
 public:
  TnControleLoteeSocialAntigo(TnDMConexao& conexao, int codigoEmpresa) : conexao_(conexao), empresa_(codigoEmpresa) {}

  // The send step: the lot's stored envelope read for its events' Ids, in
  // lot order, each one a transaction of the lot (EnEtapaLote otherwise).
  // Nothing is sent.
  std::vector<std::string> ProcessarEnvio(std::int64_t codigoLote, const std::string& envelope);
  // A send return applied to the lot: status, protocol, response code, occurrences.
  TnResultadoEtapaLote ProcessarRetornoEnvio(std::int64_t codigoLote, const std::string& retornoEnvio);
  // The query-return step: a processing return applied to the lot and each
  // of its events. eventoLote, when given, must be the lot's EVENTOLOTE.
  TnResultadoEtapaLote ProcessarRetornoConsulta(std::int64_t codigoLote, const std::string& retornoConsulta,
                                                const std::string& eventoLote = {});

  // The moment written as the send's or return's date; the clock by default.
  void SetMomento(TnDataHora momento) { momento_ = momento; }

 private:
  TnDMConexao& conexao_;
  int empresa_;
  std::optional<TnDataHora> momento_;
};

// The live path. The send takes the lot's stored envelope (ESOCIALXML.XML)
// to EnviarLoteEventos; the query builds ConsultaLoteEventos from the lot's
// PROTOCOLO. A failing service (EnServicoWeb) changes nothing.
TnResultadoEtapaLote EnviarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                       std::int64_t codigoLote, std::optional<TnDataHora> momento = {});
TnResultadoEtapaLote ConsultarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                          std::int64_t codigoLote, std::optional<TnDataHora> momento = {});

}  // namespace ostrel
