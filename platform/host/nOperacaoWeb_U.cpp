#include "nOperacaoWeb_U.h"

#include <condition_variable>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/interface/nEscolhaArquivo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"

namespace host {

using nlohmann::json;

namespace {

// Finished operations kept for a late poll, per context.
constexpr std::size_t kConcluidasGuardadas = 64;

}  // namespace

std::string NovoIdAleatorio() {
  std::random_device aleatorio;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t v = aleatorio();
    for (int j = 0; j < 8; ++j, v >>= 4) id += kHex[v & 0xF];
  }
  return id;
}

namespace {

const char* NomeTipoWeb(fw::TnTipoDialogo tipo) {
  switch (tipo) {
    case fw::TnTipoDialogo::Aviso: return "warning";
    case fw::TnTipoDialogo::Confirmacao: return "confirmation";
    case fw::TnTipoDialogo::Informacao: return "information";
    case fw::TnTipoDialogo::Erro: return "error";
  }
  return "information";
}

json ArvoreJSON(const std::vector<fw::TnItemMensagem>& itens) {
  json lista = json::array();
  for (const fw::TnItemMensagem& item : itens)
    lista.push_back({{"kind", item.tipo},
                     {"icon", item.icone},
                     {"text", item.texto},
                     {"key", item.chave},
                     {"children", ArvoreJSON(item.filhos)}});
  return lista;
}

json BarraJSON(const fw::TnBarraProgresso& barra) { return {{"total", barra.total}, {"position", barra.posicao}}; }

json ProgressoJSON(const fw::TnEstadoProgresso& p) {
  return {{"multiple", p.multiplo},
          {"circular", p.circular},
          {"total", BarraJSON(p.total)},
          {"partial", BarraJSON(p.parcial)},
          {"text", p.texto}};
}

json Erro(std::string texto) { return {{"state", "error"}, {"error", std::move(texto)}}; }

json ErroCampo(const std::string& texto, const std::string& campo) {
  json r = Erro(texto);
  r["field"] = campo;
  return r;
}

// What an operation's exception tells the person: the module's message,
// never internals.
json RespostaDaExcecao() {
  try {
    throw;
  } catch (const fw::EnCampos& e) {
    // The first as a single error is, and every field's under "fields".
    json r = ErroCampo(e.what(), e.NomeCampo());
    r["fields"] = json::array();
    for (const fw::TnErroCampo& c : e.Erros()) r["fields"].push_back({{"field", c.campo}, {"error", c.mensagem}});
    return r;
  } catch (const fw::EnField& e) {
    return ErroCampo(e.what(), e.NomeCampo());
  } catch (const fw::EnParam& e) {
    return ErroCampo(e.what(), e.Alias());
  } catch (const fw::EAbort&) {
    return {{"state", "cancelled"}};
  } catch (const fw::EnOperacaoCancelada& e) {
    return {{"state", "cancelled"}, {"error", e.what()}};
  } catch (const EApiWeb& e) {
    json r = Erro(e.what());
    r["status"] = e.Status();
    return r;
  } catch (const json::exception& e) {
    json r = Erro(std::string("Dados inválidos na requisição: ") + e.what());
    r["status"] = 400;
    return r;
  } catch (const fw::EnBancoDados& e) {
    // The engine's message only: the statement stays in the log.
    fw::LogarExcecao("TnOperacoesWeb", e);
    return Erro(e.MensagemBanco());
  } catch (const std::exception& e) {
    return Erro(e.what());
  } catch (...) {
    fw::LogarExcecao("TnOperacoesWeb", "exceção desconhecida");
    return Erro("Erro inesperado na operação");
  }
}

json RecusaOperacao(int status, std::string texto) {
  json r = Erro(std::move(texto));
  r["status"] = status;
  return r;
}

}  // namespace

int IndiceCancelamento(const std::vector<std::string>& legendas) {
  static const std::string nao = fw::NormalizarLegenda("Não"), cancelar = fw::NormalizarLegenda("Cancelar");
  for (std::size_t i = 0; i < legendas.size(); ++i) {
    const std::string n = fw::NormalizarLegenda(legendas[i]);
    if (n == nao || n == cancelar) return static_cast<int>(i);
  }
  return legendas.empty() ? 0 : static_cast<int>(legendas.size()) - 1;
}

// ---------------------------------------------------------------- the worker

struct TnOperacao {
  enum class TnEstado { Fila, Rodando, Pergunta, Concluida };
  std::string id;
  TnOperacaoJSON funcao;
  TnEstado estado = TnEstado::Fila;
  json final;  // the answer once Concluida
  fw::TnPergunta pergunta;
  bool digitada = false;       // a typed-answer question
  std::optional<std::string> filtroArquivo;  // a file choice: the filter ("*.XML")
  std::string imagemPergunta;  // the offered file of the question's picture
  std::optional<int> resposta;
  std::string respostaTexto;  // what was typed for a typed-answer question (a file's contents)
  std::string respostaNome;   // the name of the file chosen
  std::optional<fw::TnEstadoProgresso> progresso;
  json mensagens = json::array();
  json arvore;  // null until a tree is shown
  bool cancelamento = false;
};

class TnOperacoesWeb::TnTrabalhador {
 public:
  TnTrabalhador(fw::TnContextoHost& contexto, const TnConfiguracaoOperacoesWeb& configuracao)
      : contexto_(contexto), configuracao_(configuracao) {}
  ~TnTrabalhador() { Encerrar(); }

  void Iniciar() { thread_ = std::thread([this] { Laco(); }); }

  json Submeter(TnOperacaoJSON funcao) {
    auto op = std::make_shared<TnOperacao>();
    op->id = NovoIdAleatorio();
    op->funcao = std::move(funcao);
    std::unique_lock trava(mutex_);
    if (encerrando_) return RecusaOperacao(409, "A sessão está sendo encerrada");
    operacoes_[op->id] = op;
    fila_.push_back(op);
    mudou_.notify_all();
    return Aguardar(trava, op);
  }

  json Consultar(std::string_view id) {
    std::unique_lock trava(mutex_);
    auto op = Encontrar(id);
    if (!op) return OperacaoDesconhecida();
    return EstadoDe(*op, true);
  }

  json Responder(std::string_view id, int indice, const std::optional<std::string>& texto,
                 const std::optional<std::string>& nome) {
    std::unique_lock trava(mutex_);
    auto op = Encontrar(id);
    if (!op) return OperacaoDesconhecida();
    if (op->estado != TnOperacao::TnEstado::Pergunta) return RecusaOperacao(409, "A operação não espera resposta");
    if (indice < 0 || indice >= static_cast<int>(op->pergunta.legendas.size()))
      return RecusaOperacao(400, "Resposta inválida para a pergunta");
    if (op->digitada && indice == 0 && !texto)
      return RecusaOperacao(400, "Informe \"text\": o texto digitado para a pergunta");
    op->respostaTexto = indice == 0 && texto ? *texto : std::string();
    op->respostaNome = indice == 0 && nome ? *nome : std::string();
    op->resposta = indice;
    op->estado = TnOperacao::TnEstado::Rodando;
    mudou_.notify_all();
    return Aguardar(trava, op);
  }

  json PedirCancelamento(std::string_view id) {
    std::unique_lock trava(mutex_);
    auto op = Encontrar(id);
    if (!op) return OperacaoDesconhecida();
    op->cancelamento = true;
    return Aguardar(trava, op);
  }

  void Encerrar() {
    {
      std::lock_guard trava(mutex_);
      encerrando_ = true;
      mudou_.notify_all();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  }

  // ---- The interlocutor's side, on the worker thread.
  int Perguntar(const fw::TnPergunta& pergunta) {
    std::unique_lock trava(mutex_);
    auto op = atual_;
    if (!op) throw fw::EnPerguntaSemResposta(pergunta.texto, pergunta.legendas, "nenhuma operação em curso");
    op->pergunta = pergunta;
    if (op->pergunta.legendas.empty()) op->pergunta.legendas = fw::LegendasPadrao(pergunta.tipo);
    op->resposta.reset();
    if (!encerrando_) {
      op->estado = TnOperacao::TnEstado::Pergunta;
      mudou_.notify_all();
      mudou_.wait_for(trava, configuracao_.limitePergunta, [&] { return op->resposta || encerrando_; });
    }
    op->estado = TnOperacao::TnEstado::Rodando;
    mudou_.notify_all();
    return op->resposta ? *op->resposta : IndiceCancelamento(op->pergunta.legendas);
  }

  // A typed answer: the picture offered as a file of the session while the
  // question waits; the first button ("Ok") carries the text typed.
  std::optional<std::string> PerguntarTexto(const fw::TnPerguntaDigitada& digitada) {
    std::string arquivo;
    if (!digitada.imagem.empty())
      arquivo = fw::ArquivosOferecidos(contexto_).Oferecer("figura.png", digitada.imagem, "image/png");
    const auto resposta = PerguntarDigitada(digitada.texto, [&](TnOperacao& op) { op.imagemPergunta = arquivo; });
    if (!resposta) return std::nullopt;
    return resposta->conteudo;
  }

  // A file choice: the browser uploads the file chosen, its contents as the
  // first button's text and its name beside it.
  std::optional<fw::TnArquivoEscolhido> EscolherArquivo(const fw::TnPerguntaArquivo& pergunta) {
    return PerguntarDigitada(pergunta.titulo, [&](TnOperacao& op) { op.filtroArquivo = pergunta.filtro; });
  }

  // The question whose first button ("Ok") carries what the browser sends:
  // the text typed (or a file's contents) and the file's name; nullopt for
  // Cancelar. `marcar` adds what the browser shows with it while it waits.
  std::optional<fw::TnArquivoEscolhido> PerguntarDigitada(const std::string& texto,
                                                          const std::function<void(TnOperacao&)>& marcar) {
    NaOperacao([&](TnOperacao& op) {
      op.digitada = true;
      marcar(op);
    });
    const int indice =
        Perguntar({texto, fw::TnTipoDialogo::Confirmacao, {fw::kLegendaDigitadaOk, fw::kLegendaDigitadaCancelar}, 0});
    std::lock_guard trava(mutex_);
    if (!atual_) return std::nullopt;
    atual_->digitada = false;
    atual_->imagemPergunta.clear();
    atual_->filtroArquivo.reset();
    if (indice != 0) return std::nullopt;
    return fw::TnArquivoEscolhido{atual_->respostaNome, atual_->respostaTexto};
  }

  void NaOperacao(const std::function<void(TnOperacao&)>& f) {
    std::lock_guard trava(mutex_);
    if (atual_) f(*atual_);
  }

  bool CancelamentoPedido() {
    std::lock_guard trava(mutex_);
    return encerrando_ || (atual_ && atual_->cancelamento);
  }

 private:
  std::shared_ptr<TnOperacao> Encontrar(std::string_view id) const {
    auto it = operacoes_.find(std::string(id));
    return it == operacoes_.end() ? nullptr : it->second;
  }

  static json OperacaoDesconhecida() { return RecusaOperacao(404, "Operação desconhecida"); }

  json Aguardar(std::unique_lock<std::mutex>& trava, const std::shared_ptr<TnOperacao>& op) {
    mudou_.wait_for(trava, configuracao_.esperaResposta, [&] {
      return op->estado == TnOperacao::TnEstado::Pergunta || op->estado == TnOperacao::TnEstado::Concluida;
    });
    return EstadoDe(*op, true);
  }

  // Under the mutex. A finished operation is forgotten once its answer is given.
  json EstadoDe(TnOperacao& op, bool entregar) {
    switch (op.estado) {
      case TnOperacao::TnEstado::Concluida: {
        json r = op.final;
        if (entregar) operacoes_.erase(op.id);
        return r;
      }
      case TnOperacao::TnEstado::Pergunta: {
        json r = {{"state", "question"},
                  {"operation", op.id},
                  {"question",
                   {{"text", op.pergunta.texto},
                    {"kind", NomeTipoWeb(op.pergunta.tipo)},
                    {"captions", op.pergunta.legendas},
                    {"default", op.pergunta.padrao},
                    {"list", op.pergunta.lista}}}};
        if (op.digitada) r["question"]["typed"] = true;
        if (op.filtroArquivo) r["question"]["file"] = *op.filtroArquivo;
        if (!op.imagemPergunta.empty()) r["question"]["image"] = "/api/files/" + op.imagemPergunta;
        if (op.progresso) r["progress"] = ProgressoJSON(*op.progresso);
        return r;
      }
      default: {
        json r = {{"state", "running"}, {"operation", op.id}};
        if (op.progresso) r["progress"] = ProgressoJSON(*op.progresso);
        return r;
      }
    }
  }

  void Laco();
  void Executar(const std::shared_ptr<TnOperacao>& op);
  void Concluir(TnOperacao& op, json resposta);

  fw::TnContextoHost& contexto_;
  const TnConfiguracaoOperacoesWeb configuracao_;
  std::mutex mutex_;
  std::condition_variable mudou_;
  std::deque<std::shared_ptr<TnOperacao>> fila_;
  std::unordered_map<std::string, std::shared_ptr<TnOperacao>> operacoes_;
  std::deque<std::string> concluidas_;
  std::shared_ptr<TnOperacao> atual_;
  bool encerrando_ = false;
  std::thread thread_;
};

namespace {

// The people interface of a context served by the web client: questions wait
// for the browser's answer, messages and progress are kept for the answer.
class TnInterlocutorWeb : public fw::ITnInterlocutor, public fw::ITnRespostaDigitada, public fw::ITnEscolhaArquivo {
 public:
  explicit TnInterlocutorWeb(TnOperacoesWeb::TnTrabalhador& trabalhador) : trabalhador_(trabalhador) {}

  bool PodePerguntar() const override { return true; }
  int Perguntar(const fw::TnPergunta& pergunta) override { return trabalhador_.Perguntar(pergunta); }
  std::optional<std::string> PerguntarTexto(const fw::TnPerguntaDigitada& pergunta) override {
    return trabalhador_.PerguntarTexto(pergunta);
  }
  std::optional<fw::TnArquivoEscolhido> EscolherArquivo(const fw::TnPerguntaArquivo& pergunta) override {
    return trabalhador_.EscolherArquivo(pergunta);
  }
  void Mostrar(const std::string& texto, fw::TnTipoDialogo tipo) override {
    trabalhador_.NaOperacao([&](TnOperacao& op) { op.mensagens.push_back({{"text", texto}, {"kind", NomeTipoWeb(tipo)}}); });
  }
  void MostrarMensagens(const fw::TnControleMensagem& mensagens) override {
    json arvore = ArvoreJSON(mensagens.Estrutura());
    trabalhador_.NaOperacao([&](TnOperacao& op) { op.arvore = std::move(arvore); });
  }
  void ProgressoIniciar(const fw::TnEstadoProgresso& e) override { GuardarProgresso(e); }
  void ProgressoPasso(const fw::TnEstadoProgresso& e) override { GuardarProgresso(e); }
  void ProgressoTexto(const fw::TnEstadoProgresso& e) override { GuardarProgresso(e); }
  void ProgressoFinalizar() override {
    trabalhador_.NaOperacao([](TnOperacao& op) { op.progresso.reset(); });
  }
  bool CancelamentoPedido() const override { return trabalhador_.CancelamentoPedido(); }

 private:
  void GuardarProgresso(const fw::TnEstadoProgresso& e) {
    trabalhador_.NaOperacao([&](TnOperacao& op) { op.progresso = e; });
  }
  TnOperacoesWeb::TnTrabalhador& trabalhador_;
};

}  // namespace

void TnOperacoesWeb::TnTrabalhador::Laco() {
  fw::TnEscopoContexto escopo(contexto_);
  fw::TnEscopoInterlocutor interlocutor(contexto_, std::make_unique<TnInterlocutorWeb>(*this));
  for (;;) {
    std::shared_ptr<TnOperacao> op;
    {
      std::unique_lock trava(mutex_);
      mudou_.wait(trava, [&] { return encerrando_ || !fila_.empty(); });
      if (encerrando_) {
        for (auto& pendente : fila_) Concluir(*pendente, {{"state", "cancelled"}});
        fila_.clear();
        mudou_.notify_all();
        return;
      }
      op = fila_.front();
      fila_.pop_front();
      op->estado = TnOperacao::TnEstado::Rodando;
      atual_ = op;
    }
    Executar(op);
  }
}

void TnOperacoesWeb::TnTrabalhador::Executar(const std::shared_ptr<TnOperacao>& op) {
  json resposta;
  try {
    resposta = {{"state", "done"}, {"result", op->funcao()}};
  } catch (...) {
    resposta = RespostaDaExcecao();
  }
  std::lock_guard trava(mutex_);
  Concluir(*op, std::move(resposta));
  atual_.reset();
  mudou_.notify_all();
}

// Under the mutex.
void TnOperacoesWeb::TnTrabalhador::Concluir(TnOperacao& op, json resposta) {
  if (!op.mensagens.empty()) resposta["messages"] = op.mensagens;
  if (!op.arvore.is_null()) resposta["tree"] = op.arvore;
  op.final = std::move(resposta);
  op.estado = TnOperacao::TnEstado::Concluida;
  op.funcao = nullptr;  // frees what the operation captured
  concluidas_.push_back(op.id);
  while (concluidas_.size() > kConcluidasGuardadas) {
    operacoes_.erase(concluidas_.front());
    concluidas_.pop_front();
  }
}

// ---------------------------------------------------------------- the operations

TnOperacoesWeb::TnOperacoesWeb(TnConfiguracaoOperacoesWeb configuracao) : configuracao_(configuracao) {}

TnOperacoesWeb::~TnOperacoesWeb() {
  std::unordered_map<fw::TnContextoHost*, std::shared_ptr<TnTrabalhador>> todos;
  {
    std::lock_guard trava(mutex_);
    todos.swap(trabalhadores_);
  }
  for (auto& [contexto, trabalhador] : todos) trabalhador->Encerrar();
}

std::shared_ptr<TnOperacoesWeb::TnTrabalhador> TnOperacoesWeb::Trabalhador(fw::TnContextoHost& contexto,
                                                                            bool criar) {
  std::lock_guard trava(mutex_);
  auto it = trabalhadores_.find(&contexto);
  if (it != trabalhadores_.end()) return it->second;
  if (!criar) return nullptr;
  auto novo = std::make_shared<TnTrabalhador>(contexto, configuracao_);
  novo->Iniciar();
  trabalhadores_.emplace(&contexto, novo);
  return novo;
}

std::string TnOperacoesWeb::Submeter(fw::TnContextoHost& contexto, TnOperacaoJSON operacao) {
  return Trabalhador(contexto, true)->Submeter(std::move(operacao)).dump();
}

std::string TnOperacoesWeb::Consultar(fw::TnContextoHost& contexto, std::string_view id) {
  auto t = Trabalhador(contexto, false);
  return (t ? t->Consultar(id) : RecusaOperacao(404, "Operação desconhecida")).dump();
}

std::string TnOperacoesWeb::Responder(fw::TnContextoHost& contexto, std::string_view id, int indice,
                                     const std::optional<std::string>& texto, const std::optional<std::string>& nome) {
  auto t = Trabalhador(contexto, false);
  return (t ? t->Responder(id, indice, texto, nome) : RecusaOperacao(404, "Operação desconhecida")).dump();
}

std::string TnOperacoesWeb::PedirCancelamento(fw::TnContextoHost& contexto, std::string_view id) {
  auto t = Trabalhador(contexto, false);
  return (t ? t->PedirCancelamento(id) : RecusaOperacao(404, "Operação desconhecida")).dump();
}

void TnOperacoesWeb::EncerrarContexto(fw::TnContextoHost& contexto) {
  std::shared_ptr<TnTrabalhador> t;
  {
    std::lock_guard trava(mutex_);
    auto it = trabalhadores_.find(&contexto);
    if (it == trabalhadores_.end()) return;
    t = std::move(it->second);
    trabalhadores_.erase(it);
  }
  t->Encerrar();
}

}  // namespace host
