#pragma once
// Vacations sent to the companion portal (Tavirel Kiv): a batch of vacation
// records, one per contract and start, that a module fills after saving and
// sends at once. Only establishments whose STATUSSINCKIV is non-zero take
// part. The records go through the portal's derived-service client
// (ClienteKivAtual): the portal's own when the installation switches it on
// and gives its address, else one that sends nothing and answers that the
// portal is not available. Tests give the context another client with
// UsarClienteKiv.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

using fw::TnData;

// Type tag of a vacation record on the portal.
inline constexpr const char* kTipoRegistroKivFerias = "Ferias_Decorrente";
// The establishment vacations are synchronised for.
inline constexpr int kEstabSincronizacaoKivFerias = 1;
// The establishment's row the batch reads (bound parameters).
inline constexpr const char* kSqlEstabSincronizacaoKiv =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, STATUSSINCKIV, CODIGOTABFERIADO, INSCRFEDERAL FROM ESTAB "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB";
// What the default client answers: nothing was sent.
inline constexpr const char* kMsgKivIndisponivel =
    "O portal Tavirel Kiv não está disponível nesta instalação. Nada foi enviado.";

// What a module hands the batch after saving a vacation.
struct TnFerias {
  int empresa = 0, contrato = 0;
  std::string nome;  // the worker's name (NOMEFUNC)
  TnData inicioFerias, dataPgto;
};

// One record as the portal receives it: the type tag, the establishment's
// values by column name (as texts), the key (ChaveKivFuncionario) and the dates as "dd/MM/yyyy"
// (a termination sends its DataResc as the first and its DataPgtoResc).
struct TnRegistroKivFerias {
  std::string tipo;
  std::map<std::string, std::string> estab;
  std::string chave;
  std::string dataInicialFerias, dataPgto;
  bool operator==(const TnRegistroKivFerias&) const = default;
};

// The portal's reply to one record.
struct TnRetornoKiv {
  std::string retorno;
  bool sucesso = false;
  std::vector<std::string> mensagens;
};

// The portal's derived-service client.
class ITnClienteKivServicoDecorrente {
 public:
  virtual ~ITnClienteKivServicoDecorrente() = default;
  virtual TnRetornoKiv Enviar(const TnRegistroKivFerias& registro) = 0;
};

// The client the batches of the current context use: the one given with
// UsarClienteKiv, else the portal's (TnWebServiceKivServicoDecorrente) while
// TAVIREL_ENVIAR_KIV is on and TAVIREL_API_KIV_URL is set, else the one that
// sends nothing (kMsgKivIndisponivel).
std::shared_ptr<ITnClienteKivServicoDecorrente> ClienteKivAtual();
// Gives the current context a client (nullptr: back to the default).
void UsarClienteKiv(std::shared_ptr<ITnClienteKivServicoDecorrente> cliente);


// The key of a worker on the portal: the contract, "_" and the name without
// accents, in upper case, each blank replaced by "_" ("123_SAO_JOAO_NETO"
// for contract 123 and "São João Neto").
std::string ChaveKivFuncionario(int contrato, const std::string& nome);


// A batch of the portal's derived-service records (vacations, terminations):
// one record per worker and dates, sent at once. Only establishments whose
// STATUSSINCKIV is non-zero take part.
class TnLoteKivDecorrente {
 public:
  using TnTratarRetorno =
      std::function<void(const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens)>;

  TnLoteKivDecorrente();
  virtual ~TnLoteKivDecorrente();
  TnLoteKivDecorrente(const TnLoteKivDecorrente&) = delete;
  TnLoteKivDecorrente& operator=(const TnLoteKivDecorrente&) = delete;

  // At least one record is queued.
  bool PodeSincronizar() const;
  // Sends every queued record through ClienteKivAtual(), calling tratar with
  // each reply (a client that throws gives a failed reply with its text),
  // then empties the queue and the establishment's row, also on failure.
  void Sincronizar(const TnTratarRetorno& tratar);

  // The queued records, in order.
  const std::vector<TnRegistroKivFerias>& Registros() const { return registros_; }

 protected:
  // Queues a record of type `tipo` for the worker with the two dates
  // (dataInicialFerias and dataPgto of the record) when the company's
  // establishment is synchronised and no equal record is queued.
  void Adicionar(const char* tipo, int empresa, int estab, int contrato, const std::string& nome, TnData primeira,
                 TnData pagamento);

 private:
  void CarregarEstab(int empresa, int estab);

  std::vector<TnRegistroKivFerias> registros_;
  std::unique_ptr<fw::TnClientDataSet> cursorEstab_;
  int empresaEstab_ = 0, codigoEstab_ = 0;
};

class TnRuvSincronizaKivFerias : public TnLoteKivDecorrente {
 public:
  // Queues the vacation when its company's establishment 1 is synchronised
  // (STATUSSINCKIV non-zero) and no equal record is queued; else nothing.
  void Add(const TnFerias& ferias);
};

}  // namespace corvane
