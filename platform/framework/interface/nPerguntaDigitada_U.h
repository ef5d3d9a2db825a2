#pragma once
// The typed-answer question: the person types a line of text (a picture's
// code, a name) instead of choosing a button; a picture may go with it. An
// interlocutor that can take one implements ITnRespostaDigitada besides
// ITnInterlocutor: the web client shows the picture and an input, the command
// line names the picture's file and reads a line (or takes the next
// --answer), a test's script answers with its next caption.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nInterlocutor_U.h"

namespace fw {

// The question's two buttons: the first carries the text typed.
inline constexpr const char* kLegendaDigitadaOk = "Ok";
inline constexpr const char* kLegendaDigitadaCancelar = "Cancelar";

struct TnPerguntaDigitada {
  std::string texto;
  std::string imagem = {};  // PNG bytes; empty: no picture
};

class ITnRespostaDigitada {
 public:
  virtual ~ITnRespostaDigitada() = default;
  // The text typed; nullopt when the person pressed Cancelar. Throws
  // EnPerguntaSemResposta when it cannot be answered.
  virtual std::optional<std::string> PerguntarTexto(const TnPerguntaDigitada& pergunta) = 0;
};

// Asks the current context's interlocutor: the text typed, nullopt for
// Cancelar. EnPerguntaSemResposta when there is no interlocutor or it takes
// no typed answers.
std::optional<std::string> nPerguntarTexto(const std::string& texto, std::string imagemPng = {});

// A test's scripted interlocutor that also takes typed answers: each one is
// the next scripted caption, as typed; "Cancelar" presses Cancelar. What
// was asked is kept with the pictures offered.
class TnInterlocutorRoteiroDigitado : public TnInterlocutorRoteiro, public ITnRespostaDigitada {
 public:
  explicit TnInterlocutorRoteiroDigitado(std::vector<std::string> respostas = {});
  std::optional<std::string> PerguntarTexto(const TnPerguntaDigitada& pergunta) override;
  const std::vector<TnPerguntaDigitada>& PerguntasDigitadas() const { return digitadas_; }

 private:
  std::vector<std::string> respostas_;
  std::size_t proxima_ = 0;
  std::vector<TnPerguntaDigitada> digitadas_;
};

}  // namespace fw
