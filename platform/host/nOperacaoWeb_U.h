#pragma once
// The web host's operations: each user context has one worker thread that
// runs that context's operations one at a time, in the order they came
// (contexts run in parallel). A request waits a short while for its
// operation; one that asks a question (nMessageDlg) or is still working is
// answered with its state and an operation id, which the browser polls
// (Consultar) or answers (Responder). While a question waits the operation
// stays blocked in the worker, its transaction open.
//
// Every answer is a JSON text with a "state":
//   {"state":"done","result":...,"messages":[{"text","kind"}]?,"tree":[...]?}
//   {"state":"error","error":"message","field":"NAME"?,"status":403|404|400?}
//   {"state":"cancelled","error":"message"?}
//   {"state":"question","operation":ID,"question":{"text","kind","captions","default","list"},"progress"?}
//     ("list": a picker, the captions its items and the last one its cancel)
//   {"state":"running","operation":ID,"progress":{...}?}
// "messages" are the nShowMessage texts, "tree" the run's message tree
// (TnItemMensagem: {"kind","icon","text","key","children"}), "progress"
// {"multiple","circular","total":{"total","position"},"partial":{...},"text"}.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {
class TnContextoHost;
}

namespace host {

struct TnConfiguracaoOperacoesWeb {
  // How long a request waits for its operation before answering "running".
  std::chrono::milliseconds esperaResposta{2000};
  // A question left unanswered this long is taken as its cancel button.
  std::chrono::milliseconds limitePergunta{std::chrono::minutes(10)};
};

// A refusal of the web API before any module is touched; `status` is the
// HTTP status the server answers (400 bad input, 403 no right, 404 unknown).
class EApiWeb : public std::runtime_error {
 public:
  EApiWeb(int status, const std::string& texto) : std::runtime_error(texto), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

// The index of a question's cancel button: the "Não" or "Cancelar" caption,
// else the last one.
int IndiceCancelamento(const std::vector<std::string>& legendas);

// 128 random bits as hex: operation and instance ids.
std::string NovoIdAleatorio();

using TnOperacaoJSON = std::function<nlohmann::json()>;

class TnOperacoesWeb {
 public:
  explicit TnOperacoesWeb(TnConfiguracaoOperacoesWeb configuracao = {});
  // Ends every context's worker (EncerrarContexto on each).
  ~TnOperacoesWeb();
  TnOperacoesWeb(const TnOperacoesWeb&) = delete;
  TnOperacoesWeb& operator=(const TnOperacoesWeb&) = delete;

  const TnConfiguracaoOperacoesWeb& Configuracao() const { return configuracao_; }

  // Queues the operation on the context's worker (started on first use, the
  // web interlocutor installed in the context for its life) and waits up to
  // esperaResposta for it.
  std::string Submeter(fw::TnContextoHost& contexto, TnOperacaoJSON operacao);
  // The operation's state now; an id not of this context is an error (404).
  std::string Consultar(fw::TnContextoHost& contexto, std::string_view id);
  // Answers the waiting question with the caption's index (and, for a
  // typed-answer question's first button, the text typed; for a file
  // choice, the file's contents and its name), then waits as Submeter does.
  std::string Responder(fw::TnContextoHost& contexto, std::string_view id, int indice,
                        const std::optional<std::string>& texto = std::nullopt,
                        const std::optional<std::string>& nome = std::nullopt);
  // Asks a running operation to stop (the progress display's cancel button:
  // CancelamentoPedido), then waits as Submeter does.
  std::string PedirCancelamento(fw::TnContextoHost& contexto, std::string_view id);

  // Sign-out: waiting questions take their cancel button, queued operations
  // are dropped, the running one ends and the worker is joined. The context
  // may be freed afterwards. A context without worker is passed over.
  void EncerrarContexto(fw::TnContextoHost& contexto);

  class TnTrabalhador;

 private:
  std::shared_ptr<TnTrabalhador> Trabalhador(fw::TnContextoHost& contexto, bool criar);

  TnConfiguracaoOperacoesWeb configuracao_;
  std::mutex mutex_;
  std::unordered_map<fw::TnContextoHost*, std::shared_ptr<TnTrabalhador>> trabalhadores_;
};

}  // namespace host
