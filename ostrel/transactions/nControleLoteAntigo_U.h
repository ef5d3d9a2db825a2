#pragma once
// The older lot controllers: they apply a lot's stored answers again and
// never call a service (reprocessing). The send step reads the lot's stored
// envelope for its events; the return steps read an answer with the reader
// of the lot's kind (CriarLeitorRetornoLote) and write the lot's outcome
// with GravarResultadoEnvioLote / GravarResultadoConsultaLote in one
// transaction 1, so a stored answer reprocessed gives the statuses the live
// path gave.
//
//   TnControleLoteEFDReinfAntigo antigo(conexao, 1);
//   antigo.ProcessarEnvio(lote, envelope);                 // the events' Ids
//   TnResultadoEtapaLote r = antigo.ProcessarRetornoConsulta(lote, retorno);
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nControleEventoeSocial_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

// What a step left on the lot, and the lists its reader filled.
struct TnResultadoEtapaLote {
  int statusLote = 0;
  std::string protocolo;
  int codigoResposta = -1;
  bool reiniciarAmbiente = false;
  bool processado = false;  // the query found the lot processed (8 or 15)
  bookkeeping::TnListaeSocialOcorrencias ocorrencias;
  bookkeeping::TnListaEventosLote eventos;
  bookkeeping::TnListaRubricasRetornoEventoLote rubricas;
  bookkeeping::TnListaCPFEventoFechamento cpfs;
};

// Refused before anything is sent or written (company and lot named).
class EnEtapaLote : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "O lote 12 da empresa 1", the start of the steps' refusals.
std::string QualLote(int empresa, std::int64_t lote);

// The lot's row (OPERACAO 6) as the steps read it; EnEtapaLote when the
// company has no such lot.
struct TnLinhaLote {
  std::string evento;      // the lot's kind, "ENVIOLOTEEVENTOS"
  std::string eventoLote;  // the events' code
  std::string protocolo;
};
TnLinhaLote LinhaDoLote(fw::TnDMConexao& conexao, int empresa, std::int64_t lote);

class TnControleLoteAntigo {
 public:
  virtual ~TnControleLoteAntigo() = default;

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
  void SetMomento(fw::TnDataHora momento) { momento_ = momento; }

 protected:
  // tipoLote: the lot rows it takes ("ENVIOLOTEEVENTOS"); noEventos: where
  // its envelope lists the events.
  TnControleLoteAntigo(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view tipoLote, const char* noEventos)
      : conexao_(conexao), empresa_(codigoEmpresa), tipoLote_(tipoLote), noEventos_(noEventos) {}

 private:
  TnLinhaLote Lote(std::int64_t codigoLote) const;
  fw::TnDMConexao& conexao_;
  int empresa_;
  std::string_view tipoLote_;
  const char* noEventos_;
  std::optional<fw::TnDataHora> momento_;
};

class TnControleLoteeSocialAntigo : public TnControleLoteAntigo {
 public:
  TnControleLoteeSocialAntigo(fw::TnDMConexao& conexao, int codigoEmpresa);
};

class TnControleLoteEFDReinfAntigo : public TnControleLoteAntigo {
 public:
  TnControleLoteEFDReinfAntigo(fw::TnDMConexao& conexao, int codigoEmpresa);
};

// The older controller of a bookkeeping: eSocial's for 1, EFD-Reinf's otherwise.
std::unique_ptr<TnControleLoteAntigo> CriarControleLoteAntigo(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                              int escrituracao);

}  // namespace ostrel
