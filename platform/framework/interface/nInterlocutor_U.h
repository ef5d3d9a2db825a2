#pragma once
// The interlocutor: the one way every question, message, message tree and
// progress report reaches a person. The host supplies one per user context
// (the web client, the command line); tests install a scripted one. A
// question is synchronous: an operation in the middle of a save, inside an
// open transaction, waits for the answer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nMensagem_U.h"

namespace fw {

class TnContextoHost;
class TnControleMensagem;

struct TnPergunta {
  std::string texto;
  TnTipoDialogo tipo = TnTipoDialogo::Confirmacao;
  std::vector<std::string> legendas;
  int padrao = 0;  // the caption a plain Enter chooses
  // A picker: the captions are the items of a list to choose from, the last
  // one its cancel button (nEscolherDaLista).
  bool lista = false;
};

// One bar of a progress display.
struct TnBarraProgresso {
  std::int64_t total = 0;    // 0: not known yet
  std::int64_t posicao = 0;
};

// What a progress display shows; sent whole with every report.
struct TnEstadoProgresso {
  bool multiplo = false;     // a total bar with a partial bar under it
  bool circular = false;     // no known end: the display just turns
  TnBarraProgresso total;
  TnBarraProgresso parcial;  // used when `multiplo`
  std::string texto;
};

class ITnInterlocutor {
 public:
  virtual ~ITnInterlocutor() = default;

  // Whether a question can be answered at all here.
  virtual bool PodePerguntar() const = 0;
  // The index of the chosen caption (0 the first); throws
  // EnPerguntaSemResposta when the question cannot be answered.
  virtual int Perguntar(const TnPergunta& pergunta) = 0;
  virtual void Mostrar(const std::string& texto, TnTipoDialogo tipo) = 0;
  // A run's messages, shown at the end of a process.
  virtual void MostrarMensagens(const TnControleMensagem& mensagens) = 0;

  // Progress reports; an interlocutor that shows no progress ignores them.
  virtual void ProgressoIniciar(const TnEstadoProgresso&) {}
  virtual void ProgressoPasso(const TnEstadoProgresso&) {}
  virtual void ProgressoTexto(const TnEstadoProgresso&) {}
  virtual void ProgressoFinalizar() {}
  // Whether the person pressed the progress display's cancel button.
  virtual bool CancelamentoPedido() const { return false; }
};

// The interlocutor of a context, or of the running one; nullptr when none is
// set (or no context runs).
ITnInterlocutor* InterlocutorDe(TnContextoHost& contexto);
ITnInterlocutor* InterlocutorAtual();
// Sets a context's interlocutor and hands back the previous one.
std::unique_ptr<ITnInterlocutor> DefinirInterlocutor(TnContextoHost& contexto,
                                                     std::unique_ptr<ITnInterlocutor> interlocutor);

// Installs an interlocutor in a context for the scope's life, then puts the
// previous one back.
class TnEscopoInterlocutor {
 public:
  TnEscopoInterlocutor(TnContextoHost& contexto, std::unique_ptr<ITnInterlocutor> interlocutor);
  ~TnEscopoInterlocutor();
  TnEscopoInterlocutor(const TnEscopoInterlocutor&) = delete;
  TnEscopoInterlocutor& operator=(const TnEscopoInterlocutor&) = delete;

  ITnInterlocutor& Interlocutor() const { return *instalado_; }

 private:
  TnContextoHost& contexto_;
  ITnInterlocutor* instalado_;
  std::unique_ptr<ITnInterlocutor> anterior_;
};

// A caption compared the way a person types it: without regard to case,
// accents and surrounding spaces ("nao" is "Não").
std::string NormalizarLegenda(std::string_view legenda);
// The index of `resposta` among `legendas` (an exact match first, then a
// normalized one); -1 when none matches.
int EncontrarLegenda(const std::vector<std::string>& legendas, std::string_view resposta);

// Answers questions from a script, in order, and records everything asked
// and shown: a question the script does not expect throws
// EnPerguntaSemResposta, so that it fails the test loudly.
class TnInterlocutorRoteiro : public ITnInterlocutor {
 public:
  struct TnMensagemMostrada {
    std::string texto;
    TnTipoDialogo tipo;
  };

  TnInterlocutorRoteiro() = default;
  // Answers by caption text, in order.
  explicit TnInterlocutorRoteiro(std::vector<std::string> legendas);

  TnInterlocutorRoteiro& Responder(std::string legenda);
  TnInterlocutorRoteiro& ResponderIndice(int indice);
  std::size_t RespostasRestantes() const { return respostas_.size() - proxima_; }

  const std::vector<TnPergunta>& Perguntas() const { return perguntas_; }
  const std::vector<TnMensagemMostrada>& Mensagens() const { return mensagens_; }
  // Each message tree shown, as its text rendering.
  const std::vector<std::string>& ArvoresMostradas() const { return arvores_; }
  // The texts the progress reports carried, in order, repeats left out.
  const std::vector<std::string>& TextosProgresso() const { return textosProgresso_; }

  bool PodePerguntar() const override { return true; }
  int Perguntar(const TnPergunta& pergunta) override;
  void Mostrar(const std::string& texto, TnTipoDialogo tipo) override;
  void MostrarMensagens(const TnControleMensagem& mensagens) override;
  void ProgressoIniciar(const TnEstadoProgresso& estado) override { GuardarTextoProgresso(estado); }
  void ProgressoPasso(const TnEstadoProgresso& estado) override { GuardarTextoProgresso(estado); }
  void ProgressoTexto(const TnEstadoProgresso& estado) override { GuardarTextoProgresso(estado); }

 private:
  struct TnResposta {
    std::string legenda;
    int indice = -1;  // used when `legenda` is empty
  };
  int IndiceDaResposta(const TnResposta& resposta, const TnPergunta& pergunta) const;
  void GuardarTextoProgresso(const TnEstadoProgresso& estado);

  std::vector<TnResposta> respostas_;
  std::size_t proxima_ = 0;
  std::vector<TnPergunta> perguntas_;
  std::vector<TnMensagemMostrada> mensagens_;
  std::vector<std::string> arvores_;
  std::vector<std::string> textosProgresso_;
};

// A test's scripted interlocutor, installed in a context for the scope's life.
class TnEscopoRoteiro {
 public:
  explicit TnEscopoRoteiro(TnContextoHost& contexto, std::vector<std::string> legendas = {});
  TnInterlocutorRoteiro& Roteiro() const { return roteiro_; }
  TnInterlocutorRoteiro* operator->() const { return &roteiro_; }

 private:
  TnInterlocutorRoteiro& roteiro_;
  TnEscopoInterlocutor escopo_;
  TnEscopoRoteiro(TnContextoHost& contexto, std::unique_ptr<TnInterlocutorRoteiro> roteiro);
};

}  // namespace fw
