#pragma once
// The readers of a lot's answers (send and processing returns). The caller
// fills the inputs, calls one entry point and reads the outputs; the reader
// writes nothing of the lot itself (the calling step stores the lot's status,
// protocol and occurrences), while each event's return is recorded through
// the event-return controller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nControleEventoeSocial_U.h"
#include "nESocialXmlRetorno_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// The statements of a lot, by name, with bound parameters.
namespace TnSqlEnvioLoteEvento {
// IDEVENTO, CODIGOESOCIALTRANSACAO, EVENTO, NUMTENTAENVIOCONSULTALOTE of the
// events of a lot (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAOLOTE), in code order.
const char* PegarSqlTransacoesEventosLote();
}  // namespace TnSqlEnvioLoteEvento

// A statement with its bound parameters.
struct TnSqlComParametros {
  std::string sql;
  fw::TnParametros parametros;
};

namespace TSQLeSocialTransacao {
// Sets STATUS of the company's transactions whose codes are listed (each
// code a bound parameter); std::invalid_argument for an empty list.
TnSqlComParametros PegarSqlAtualizarTransacoesStatus(int codigoEmpresa, const std::vector<std::int64_t>& codigos,
                                                     int status);
}  // namespace TSQLeSocialTransacao

// cdResposta of a processing return while the lot waits to be processed.
inline constexpr int kRespostaConsultaAguardando = 101;

// The eSocial lot's status from its send return's cdResposta (-1: missing).
int StatusLoteEnvioESocial(int cdResposta);
// From the processing return's; ocorrenciaServidor: one of its occurrences
// has the code 748 or 749 (the service failed on its side).
int StatusLoteConsultaESocial(int cdResposta, bool ocorrenciaServidor);
// Whether an occurrence under the node has the code 748 or 749 (a missing
// code reads "0").
bool TemOcorrenciaServidor(const TnNoXmlRetorno& ocorrencias);

class TnControleLote {
 public:
  explicit TnControleLote(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  virtual ~TnControleLote() = default;
  TnControleLote(const TnControleLote&) = delete;
  TnControleLote& operator=(const TnControleLote&) = delete;

  // In.
  int codigoEmpresa = 0;
  std::int64_t codigoTransacaoLote = 0;
  std::string retornoEnvio;
  std::string retornoConsulta;
  // Out.
  std::string protocolo;
  int codigoRespostaEnvio = -1;  // -1: missing or not a number
  int codigoRespostaConsulta = -1;
  int statusLote = 0;
  // The caller's lists: the lot's occurrences are added to the first, the
  // others go to the event-return controller.
  TnListaeSocialOcorrencias* ocorrencias = nullptr;
  TnListaRubricasRetornoEventoLote* rubricas = nullptr;
  TnListaCPFEventoFechamento* cpfs = nullptr;
  TnListaEventosLote* eventosLote = nullptr;
  // Set when an event's return asks the company's environment to restart.
  bool reiniciarAmbiente = false;
  // The occurrences the reader gathered (the caller's list or its own).
  const TnListaeSocialOcorrencias& OcorrenciasLidas() const { return ocorrencias ? *ocorrencias : proprias_; }

  virtual std::string PegarProtocoloEnvio() = 0;
  virtual int PegarCodigoRespostaEnvio() = 0;
  virtual int PegarCodigoRespostaConsulta() = 0;
  virtual int PegarStatusLoteEnvio() = 0;
  virtual int PegarStatusLoteConsulta() = 0;
  // The cursor of the lot's event transactions (PegarSqlTransacoesEventosLote).
  virtual std::unique_ptr<fw::TnClientDataSet> PegarTransacoesLote();
  virtual void CarregarOcorrenciasEnvio() = 0;
  virtual void ProcessarRetornoEventos() = 0;
  // Reads the send return; true.
  virtual bool ProcessarEnvio() = 0;
  // Reads the processing return; true when the lot is processed (8 or 15).
  virtual bool ProcessarRetorno() = 0;

  // The moment written into the reader's occurrences; the clock by default.
  void SetMomento(fw::TnDataHora momento) { momento_ = momento; }

 protected:
  fw::TnDataHora Momento() const { return momento_.value_or(fw::TnDataHora::Agora()); }
  fw::TnDMConexao& Conexao() { return conexao_; }
  // The caller's occurrence list, or one of the reader's own.
  TnListaeSocialOcorrencias& Ocorrencias() { return ocorrencias ? *ocorrencias : proprias_; }

 private:
  fw::TnDMConexao& conexao_;
  TnListaeSocialOcorrencias proprias_;
  std::optional<fw::TnDataHora> momento_;
};

// The writes of a lot's outcome once its reader ran, in the caller's
// transaction 1 (joined, or one of their own): the transmission service and
// the older controllers make the same ones.
// After the send: the lot's STATUS, PROTOCOLO, CODIGORESPOSTAESOCIAL (the
// send's; NULL when missing), DATAENVIO, and its occurrences replaced.
void GravarResultadoEnvioLote(fw::TnDMConexao& conexao, const TnControleLote& lote, fw::TnDataHora momento);
// After a query: STATUS, CODIGORESPOSTAESOCIAL (the processing's),
// DATARETORNO, one more NUMTENTAENVIOCONSULTALOTE, its occurrences replaced
// and the processing return stored compressed in ESOCIALXML.XMLRETORNO.
void GravarResultadoConsultaLote(fw::TnDMConexao& conexao, const TnControleLote& lote, fw::TnDataHora momento);

}  // namespace bookkeeping
