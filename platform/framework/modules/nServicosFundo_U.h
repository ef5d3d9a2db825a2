#pragma once
// The background services a layer offers the host's server (`tavirel serve
// --monitor MINUTES`): a name and one run of its work, registered by the
// unit that does it, so that the host starts them by name without including
// any library. TnServicoFundoPeriodico runs one on a thread of its own,
// every interval, on a context and connection of its own (no user: no
// rights control), never two runs at once, until it is stopped; stopping it
// waits for a run in progress and joins the thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {

class TnContextoHost;

struct TnServicoFundo {
  std::string nome;  // "monitor"
  // One run on the thread's context (the current one); what it raises is
  // handed to the runner's listener and the next run still comes.
  std::function<void(TnContextoHost&)> executar;
};

class TnRegistroServicoFundo {
 public:
  explicit TnRegistroServicoFundo(TnServicoFundo servico);

 private:
  TnItemRegistrado<TnServicoFundo> item_;
};

std::vector<TnServicoFundo> ServicosFundoRegistrados();
std::optional<TnServicoFundo> ServicoFundo(std::string_view nome);

class TnServicoFundoPeriodico {
 public:
  // Prepares the thread's context once it is connected (the host's modes);
  // nothing when empty.
  using TnPreparar = std::function<void(TnContextoHost&)>;
  // What a run raised, by the runner's thread.
  using TnOuvinteErro = std::function<void(const std::string&)>;

  // Starts the thread; the first run comes at once, the next `intervalo`
  // after the end of the one before.
  TnServicoFundoPeriodico(TnServicoFundo servico, std::string banco, std::chrono::milliseconds intervalo,
                          TnPreparar preparar = {}, TnOuvinteErro erro = {});
  ~TnServicoFundoPeriodico();
  TnServicoFundoPeriodico(const TnServicoFundoPeriodico&) = delete;
  TnServicoFundoPeriodico& operator=(const TnServicoFundoPeriodico&) = delete;

  void Parar();
  int Execucoes() const;  // the runs ended so far

 private:
  void Rodar();

  TnServicoFundo servico_;
  std::string banco_;
  std::chrono::milliseconds intervalo_;
  TnPreparar preparar_;
  TnOuvinteErro erro_;
  mutable std::mutex trava_;
  std::condition_variable acordar_;
  bool parar_ = false;
  int execucoes_ = 0;
  std::thread thread_;
};

}  // namespace fw
