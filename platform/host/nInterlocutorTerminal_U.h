#pragma once
// The command line's interlocutor. Questions are answered by the --answer
// options in the order given; when none is left and standard input is a
// terminal, the question is asked there; otherwise the command stops with
// EnPerguntaSemResposta (printed with MostrarPerguntaSemResposta, exit 3).
// Messages go to standard output, progress to standard error when that is a
// terminal.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"

namespace host {

// A question left without an answer: nothing was written.
inline constexpr int kSaidaPerguntaSemResposta = 3;

class TnInterlocutorTerminal : public fw::ITnInterlocutor, public fw::ITnRespostaDigitada {
 public:
  struct TnTerminal {
    std::istream& entrada;
    std::ostream& saida;
    std::ostream& erros;
    bool entradaEhTerminal = false;
    bool errosEhTerminal = false;
  };

  TnInterlocutorTerminal(std::vector<std::string> respostas, TnTerminal terminal);

  std::size_t RespostasRestantes() const { return respostas_.size() - proxima_; }

  bool PodePerguntar() const override;
  int Perguntar(const fw::TnPergunta& pergunta) override;
  // A typed answer: the next --answer is the text typed; else, on a
  // terminal, the picture is written to a file of its own whose path is
  // shown, and the line read is the answer (an empty line or the end of the
  // input presses Cancelar).
  std::optional<std::string> PerguntarTexto(const fw::TnPerguntaDigitada& pergunta) override;
  void Mostrar(const std::string& texto, fw::TnTipoDialogo tipo) override;
  void MostrarMensagens(const fw::TnControleMensagem& mensagens) override;
  void ProgressoIniciar(const fw::TnEstadoProgresso& estado) override { EscreverProgresso(estado); }
  void ProgressoPasso(const fw::TnEstadoProgresso& estado) override { EscreverProgresso(estado); }
  void ProgressoTexto(const fw::TnEstadoProgresso& estado) override { EscreverProgresso(estado); }
  void ProgressoFinalizar() override;

 private:
  int ResponderDaFila(const fw::TnPergunta& pergunta);
  int PerguntarNoTerminal(const fw::TnPergunta& pergunta);
  void EscreverProgresso(const fw::TnEstadoProgresso& estado);

  std::vector<std::string> respostas_;
  std::size_t proxima_ = 0;
  TnTerminal terminal_;
  std::size_t larguraProgresso_ = 0;  // of the progress line last written
};

// The question as the command line shows it when it stops on it: its text,
// its captions and how to answer it.
void MostrarPerguntaSemResposta(const fw::EnPerguntaSemResposta& erro, std::ostream& saida);
// A field error as the command line prints it: "FIELD: message", one line per
// field when the save was refused on several.
std::string TextoErroCampo(const fw::EnField& erro);

// A dialog's text for a terminal: CR LF line breaks become LF.
std::string TextoParaTerminal(const std::string& texto);

}  // namespace host
