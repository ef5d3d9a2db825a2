#pragma once
// The monitor's vocabulary and plumbing: the step codes
// (TnUtilitariosTransmissaoEventos, stored as their ordinal in
// CODIGOUTILITARIO) and the companion codes of a run (bookkeeping,
// environment, execution type); the queue item that names one step run; the
// executors that run an item in this process or through the job service; the
// one queue of the process (made when the library loads) and the worker pool
// that drains it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/bookkeeping/nEnumeracoesTransacao_U.h"
#include "platform/framework/modules/nEnumTipo_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnDM;
class TnHTTP;
}  // namespace fw

namespace ostrel {

FW_ENUMERACAO(TnUtilitariosTransmissaoEventos, tutilNenhum, tUtilMonitorTransmissaoEventos, tUtilSaneamentoPreDados,
              tUtilGeracaoEventosPreDados, tUtilGeracaoEventosAutomaticas, tUtilAgendarTransacoesSobDemanda,
              tUtilGeracaoXMLs, tUtilEnvioLotes, tUtilConsultaLotes, tUtilAjustesAutomaticos)
class TnUtilitariosTransmissaoEventosEnum
    : public fw::TnEnumTipo<TnUtilitariosTransmissaoEventos, TnUtilitariosTransmissaoEventosEnum> {
 public:
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnUtilitariosTransmissaoEventos, TnUtilitariosTransmissaoEventosEnum)

// The step's text ("Serviço Envio Lotes") and the class of its step data
// module ("TnDPEnvioLoteEvento"; empty for 0 and 9).
std::string TextoUtilitario(TnUtilitariosTransmissaoEventos utilitario);
std::string ClasseDoUtilitario(TnUtilitariosTransmissaoEventos utilitario);
inline TnUtilitariosTransmissaoEventos UtilitarioDeCodigo(int codigo) {
  return static_cast<TnUtilitariosTransmissaoEventos>(static_cast<std::uint8_t>(codigo));
}
inline int CodigoUtilitario(TnUtilitariosTransmissaoEventos u) { return static_cast<int>(u); }

// Bookkeeping of a run; execution type of a run; status of a step's row
// in LOGMONITORTRANSMISSAOEVENTO.
enum : int { kEscrituracaoTodos = 0, kEscrituracaoESocial = 1, kEscrituracaoReinf = 2 };
enum : int { kExecucaoDPLocal = 0, kExecucaoServicoLocal = 1, kExecucaoServicoRemoto = 2 };
enum : int { kStatusAguardando = 0, kStatusExecutando = 1, kStatusSucesso = 2, kStatusErros = 3, kStatusAviso = 4 };

// The keys of one step run (company, bookkeeping, environment, execution
// type) that the gate and the step objects carry alike.
class TnChavesExecucaoMonitor {
 public:
  int CodigoEmpresa() const { return codigoEmpresa_; }
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  int Escrituracao() const { return escrituracao_; }
  void SetEscrituracao(int v) { escrituracao_ = v; }
  bookkeeping::TnAmbienteTransacao TipoAmbiente() const { return tipoAmbiente_; }
  void SetTipoAmbiente(bookkeeping::TnAmbienteTransacao v) { tipoAmbiente_ = v; }
  int TipoExecucao() const { return tipoExecucao_; }
  void SetTipoExecucao(int v) { tipoExecucao_ = v; }
  // CODIGOEMPRESA, ESCRITURACAO and TIPOAMBIENTE: what every step's
  // statements filter their transactions and lots by.
  fw::TnParametros ParametrosExecucao() const {
    return {{"CODIGOEMPRESA", codigoEmpresa_},
            {"ESCRITURACAO", escrituracao_},
            {"TIPOAMBIENTE", bookkeeping::TnAmbienteTransacaoEnum::EnumToValue(tipoAmbiente_)}};
  }

 protected:
  explicit TnChavesExecucaoMonitor(int tipoExecucao = 0) : tipoExecucao_(tipoExecucao) {}
  int codigoEmpresa_ = 0;
  int escrituracao_ = 0;
  bookkeeping::TnAmbienteTransacao tipoAmbiente_ = bookkeeping::TnAmbienteTransacao::amTodos;
  int tipoExecucao_;
};

// The job service's configuration: the installation's host, port and key
// (fw::ConfigTransmissaoDoAmbiente), empty by default.
class TnUtilConfiguracaoVorn {
 public:
  static TnUtilConfiguracaoVorn GetInstance();
  const std::string& GetServidor() const { return servidor_; }
  const std::string& GetPortanWeb() const { return porta_; }
  const std::string& GetChave() const { return chave_; }

 private:
  std::string servidor_;
  std::string porta_;
  std::string chave_;
};

// One queued step run. Execution type 0 makes the step data module through
// the class registry at creation and destroys it with the item; any other
// type holds the HTTP client of the job-service request.
class TnUtilitarioTransmissaoEventos {
 public:
  TnUtilitarioTransmissaoEventos(int codigoEmpresa, int escrituracao, bookkeeping::TnAmbienteTransacao tipoAmbiente,
                                 int tipoExecucao, TnUtilitariosTransmissaoEventos utilitario, std::string classe);
  ~TnUtilitarioTransmissaoEventos();
  TnUtilitarioTransmissaoEventos(const TnUtilitarioTransmissaoEventos&) = delete;
  TnUtilitarioTransmissaoEventos& operator=(const TnUtilitarioTransmissaoEventos&) = delete;

  const std::string& Classe() const { return classe_; }
  const std::string& Parametros() const { return parametros_; }
  int CodigoEmpresa() const { return codigoEmpresa_; }
  int Escrituracao() const { return escrituracao_; }
  bookkeeping::TnAmbienteTransacao TipoAmbiente() const { return tipoAmbiente_; }
  int TipoExecucao() const { return tipoExecucao_; }
  TnUtilitariosTransmissaoEventos Utilitario() const { return utilitario_; }
  int Porta() const { return porta_; }
  const std::string& Servidor() const { return servidor_; }
  const std::string& Chave() const { return chave_; }
  // The framework's client speaks https only.
  const std::string& Protocolo() const { return protocolo_; }
  // Read and set only under the queue's lock.
  bool Executando() const { return executando_; }
  void SetExecutando(bool v) { executando_ = v; }
  fw::TnHTTP* IdHttp() const { return idHttp_.get(); }
  fw::TnDM* DM() const { return dm_; }

 private:
  std::string classe_;
  std::string parametros_;
  int codigoEmpresa_;
  int escrituracao_;
  bookkeeping::TnAmbienteTransacao tipoAmbiente_;
  int tipoExecucao_;
  TnUtilitariosTransmissaoEventos utilitario_;
  int porta_ = 0;
  std::string servidor_;
  std::string chave_;
  std::string protocolo_ = "https";
  bool executando_ = false;
  std::unique_ptr<fw::TnHTTP> idHttp_;
  fw::TnDM* dm_ = nullptr;
};

class IExecutorTransmissaoEventos {
 public:
  virtual ~IExecutorTransmissaoEventos() = default;
  // Runs the item once; errors go to the caller.
  virtual void Executar() = 0;
};

// Execution type 0: the four parameters as decimal text on the item's step
// data module, then its Executar.
class TnExecutorManualTransmissaoEventos : public IExecutorTransmissaoEventos {
 public:
  explicit TnExecutorManualTransmissaoEventos(TnUtilitarioTransmissaoEventos& utilitario) : utilitario_(utilitario) {}
  void Executar() override;

 private:
  TnUtilitarioTransmissaoEventos& utilitario_;
};

// The header that carries the installation's job-service key.
inline constexpr const char* kCabecalhoChaveServicoTarefas = "X-Tavirel-Chave-Servico";

// Execution type 1: the step request to the job service (nothing at all
// while its host is not configured); the answer is not read.
class TnExecutorLocalTransmissaoEventos : public IExecutorTransmissaoEventos {
 public:
  explicit TnExecutorLocalTransmissaoEventos(TnUtilitarioTransmissaoEventos& utilitario) : utilitario_(utilitario) {}
  void Executar() override;
  static std::string MontarURL(const TnUtilitarioTransmissaoEventos& utilitario);
  static std::string MontarCorpo(const TnUtilitarioTransmissaoEventos& utilitario);

 private:
  TnUtilitarioTransmissaoEventos& utilitario_;
};

class TnFabricaExecutorTransmissaoEventos {
 public:
  // 0 the in-process executor, 1 the job-service one, any other none.
  static std::unique_ptr<IExecutorTransmissaoEventos> PegarExecutor(TnUtilitarioTransmissaoEventos& utilitario);
};

// What makes an item's executor: the factory, or a test's.
using TnCriadorExecutor = std::function<std::unique_ptr<IExecutorTransmissaoEventos>(TnUtilitarioTransmissaoEventos&)>;

// The one queue of the process: a thread-safe list that accepts duplicates
// and does not own its items (whoever removes an item frees it).
class TnFilaUtilitariosMonitorTransmissaoEvento {
 public:
  static TnFilaUtilitariosMonitorTransmissaoEvento& Instancia();

  std::mutex& Trava() { return trava_; }
  // Under Trava():
  std::vector<TnUtilitarioTransmissaoEventos*>& Itens() { return itens_; }
  int IndexOf(const TnUtilitarioTransmissaoEventos* item) const;
  void Remover(const TnUtilitarioTransmissaoEventos* item);
  // Locking on their own:
  void Adicionar(TnUtilitarioTransmissaoEventos* item);
  int Count();
  // Removes and frees every item (the library's unload).
  void Esvaziar();

 private:
  std::mutex trava_;
  std::vector<TnUtilitarioTransmissaoEventos*> itens_;
};

// A pool worker: takes the first free item, runs it outside the lock,
// removes and frees it also when the run raised (the error then ends it).
class TThreadUtilitarioMonitorTransmissaoEventos {
 public:
  explicit TThreadUtilitarioMonitorTransmissaoEventos(TnCriadorExecutor criador,
                                                      std::chrono::milliseconds pausa = std::chrono::milliseconds(1000))
      : criador_(std::move(criador)), pausa_(pausa) {}
  void Executar();

 private:
  TnUtilitarioTransmissaoEventos* utilitario_ = nullptr;
  TnCriadorExecutor criador_;
  std::chrono::milliseconds pausa_;
};

// "Ocorreu um erro ao executar uma thread no Monitor de Transmissão de Eventos: Erro: %s. " CR LF "Origem Técnica: %s."
std::string MensagemErroThreadMonitor(const std::string& erro, const std::string& origem);

class TnListaThreadsUtilitarioMonitorTransmissaoEvento {
 public:
  TnListaThreadsUtilitarioMonitorTransmissaoEvento();
  int NumeroThreads() const { return numeroThreads_; }
  void SetNumeroThreads(int n) { numeroThreads_ = n; }
  // Starts the workers 500 ms apart and returns when all have ended.
  void Iniciar();
  // For the tests: the executors and the pauses.
  void SetCriadorExecutor(TnCriadorExecutor criador) { criador_ = std::move(criador); }
  void SetIntervalos(std::chrono::milliseconds inicio, std::chrono::milliseconds entreItens) {
    intervaloInicio_ = inicio;
    intervaloItens_ = entreItens;
  }

 private:
  int numeroThreads_ = 1;
  TnCriadorExecutor criador_;
  std::chrono::milliseconds intervaloInicio_{500};
  std::chrono::milliseconds intervaloItens_{1000};
};

}  // namespace ostrel

namespace nUtilitariosTransmissaoEventos_U {
void Inicializar();
void Finalizar();
}  // namespace nUtilitariosTransmissaoEventos_U
