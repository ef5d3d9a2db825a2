#pragma once
// The remuneration event (S-1200) of a company's competence, as the
// calculation's steps see it: whether the competence already has
// remuneration events, and the sent marks (GEROUTRANSACAOESOCIAL1200 and
// ...1210) of the employees' period rows and of the payments to third
// parties, cleared so that the events are written again. Clearing only
// queues statements in the writer's command block; the caller runs it
// (ExecutarComandoBloco) inside its own transaction. Nothing is sent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
class TnParametros;
}  // namespace fw

namespace bookkeeping {

// "TODOS": every worker or third party, as an empty text.
inline constexpr const char* kTodosCPF = "TODOS";

// The marks of one event (1200 or 1210) queued in a command block.
class TnMarcasEnvioESocial {
 public:
  TnMarcasEnvioESocial(fw::TnDMConexao& conexao, int evento);
  virtual ~TnMarcasEnvioESocial();
  TnMarcasEnvioESocial(const TnMarcasEnvioESocial&) = delete;
  TnMarcasEnvioESocial& operator=(const TnMarcasEnvioESocial&) = delete;

  // The employees' period rows (FUNCPERCALCULO) of the company's periods of
  // the competence's month: the contract's (0: every one), the worker's CPF
  // (digits; empty or kTodosCPF: every one).
  void AtualizarFuncPerCalculoEnviadaEsocial(int codigoEmpresa, fw::TnData compet, int contrato, std::string_view cpf);
  // The company's payments to third parties (TERCEIROPGTO) of the month:
  // the third party's (0: every one). A CPF other than empty or kTodosCPF
  // is refused (std::invalid_argument): the payments are chosen by code.
  void AtualizarTerceiroPgtoEnviadaEsocial(int codigoEmpresa, fw::TnData compet, int codigoTerc, std::string_view cpf);
  // The competence's intermittent receipts (RECIBOINTERMITENTE) of the
  // month: the contract's (0: every one), the worker's CPF as above.
  void AtualizarReciboIntermitenteEnviadaEsocial(int codigoEmpresa, int contrato, fw::TnData compet,
                                                 std::string_view cpf);

  // Runs the queue in the connection's transaction 1 (joining an open one):
  // the rows changed in all.
  std::int64_t ExecutarComandoBloco() { return bloco_.ExecutarTodos(); }
  fw::TnDMConexao& Conexao() const { return conexao_; }

 private:
  std::string Coluna() const;
  void RestringirCPF(std::string& sql, fw::TnParametros& p, std::string_view cpf);
  fw::TnDMConexao& conexao_;
  int evento_;
  fw::TConvBlockCommand bloco_;
};

// The latest transaction that still takes effect (not rescheduled,
// replaced, excluded nor rejected) of a CPF's periodic event (S-1200 under
// the indicator, S-1210) of the month; none when there is none.
struct TnTransacaoPeriodicaCPF {
  std::int64_t codigo = 0;
  int status = 0;
};
std::optional<TnTransacaoPeriodicaCPF> TransacaoPeriodicaCPF(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                             std::string_view evento, fw::TnData compet,
                                                             std::string_view cpf, int indApuracao);

// The periodic event of one CPF recorded for the transmission (S-1200 with
// its indicator, S-1210 without, 0): through the context's eSocial layer,
// the key (COMPET the month's first day, CPFFUNC as digits, INDAPURACAO)
// in the key table. A CPF whose event of the period is already processed
// gets its rectification (operation 4 of the processed transaction); one
// whose event is still on its way is left as it is (its XML is made when it
// goes out) and answers 0. Joins the caller's transaction 1. Answers the
// new transaction's code when the layer tells it, else 0. Nothing is sent.
std::int64_t GravarEventoPeriodicoCPF(fw::TnContextoHost& contexto, int codigoEmpresa, std::string_view evento,
                                      fw::TnData compet, std::string_view cpf, int operacao, int indApuracao,
                                      std::string_view origem);

class TnRuveSocialGravarEventoS1200 : public TnMarcasEnvioESocial {
 public:
  // The CPF's remuneration (S-1200) of the competence under the indicator
  // (1 monthly, 2 yearly), as GravarEventoPeriodicoCPF records it.
  static std::int64_t GravarEventoS1200(fw::TnContextoHost& contexto, int codigoEmpresa, fw::TnData compet,
                                        std::string_view cpf, int operacao, int indApuracao, std::string_view origem);

  // The company's code as text, the competence, the contract (0: every one)
  // and whether the events are the company's own, as the S-1210 writer.
  TnRuveSocialGravarEventoS1200(fw::TnDMConexao& conexao, std::string codigoEmpresa, fw::TnData competencia, int contrato,
                                bool somenteEmpresa);

  // The column (CODIGOESOCIALTRANSACAO, RECIBO, STATUS) of the first S-1200
  // transaction of the competence's month that still counts (neither
  // rescheduled, replaced, excluded nor rejected); null when there is none.
  static fw::TnValor PegarEventoRemuneracaoCompetencia(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet,
                                                   std::string_view campo);
  // Whether an S-1200 of the competence under the indicator (1 monthly, 2
  // yearly) went out: sent, or processed by eSocial.
  static bool RemuneracaoEnviadaCompetencia(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);
};

// The payments' marks beside the S-1210 writer (TnRuveSocialGravarEventoS1210
// answers for its competence's transactions; these clear its marks).
class TnRuveSocialMarcasS1210 : public TnMarcasEnvioESocial {
 public:
  // As the writer: company text, competence, contract, company's own.
  TnRuveSocialMarcasS1210(fw::TnDMConexao& conexao, std::string codigoEmpresa, fw::TnData competencia, int contrato,
                          bool somenteEmpresa);
};

}  // namespace bookkeeping
