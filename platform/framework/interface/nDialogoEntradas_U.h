#pragma once
// The dialog of inputs: a modal dialog that asks several values at once
// (a caption and a hint per input, an optional choice list, a description
// area) with OK and Cancel. An interlocutor that can show the inputs as one
// dialog implements ITnRespostaDialogo besides ITnInterlocutor; any other
// that takes typed answers (the web client's input, the command line's line
// or --answer, a test's script) is asked one input after the other, the
// dialog's title and description above each input's caption. Every value is
// handed to the dialog's `aplicar` as it is typed, so that what the person
// typed before Cancelar stands.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct TnEntradaDialogo {
  std::string nome;
  std::string legenda;
  std::string hint;
  std::string valor;   // as it stands, typed back
  std::string opcoes;  // choice list "caption=value;...", empty for a free text
  bool obrigatoria = false;
};

struct TnDialogoEntradas {
  std::string titulo;
  std::vector<TnEntradaDialogo> entradas;
  // The description area while input i has the focus.
  std::function<std::string(std::size_t)> aoEntrar;
  // Takes the text typed into input i; an error text refuses it (shown, and
  // the input is asked again), nullopt accepts it.
  std::function<std::optional<std::string>(std::size_t, const std::string&)> aplicar;
  // The input that has the focus when the dialog is shown again after OK was
  // refused: only it is asked again one input at a time.
  std::optional<std::size_t> foco;
};

class ITnRespostaDialogo {
 public:
  virtual ~ITnRespostaDialogo() = default;
  // True for OK (every value given to `aplicar` and accepted), false for
  // Cancelar. Throws EnPerguntaSemResposta when it cannot be answered.
  virtual bool PerguntarDialogo(const TnDialogoEntradas& dialogo) = 0;
};

// The question under each input when asked one at a time:
// "<titulo>\n<description>\n<legenda> [<valor>]:" (the value and the
// description only when not empty; the choices after the caption).
std::string TextoPerguntaEntrada(const TnDialogoEntradas& dialogo, std::size_t indice);

// Asks the current context's interlocutor: true for OK, false for Cancelar.
// EnPerguntaSemResposta when there is no interlocutor or it takes neither a
// dialog nor typed answers.
bool nPerguntarDialogo(const TnDialogoEntradas& dialogo);

}  // namespace fw
