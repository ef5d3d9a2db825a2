#pragma once
// The exceptions that carry a message to a person, and the dialog routines
// every module calls. A dialog goes to the interlocutor of the current user
// context (nInterlocutor_U.h): the web client, the command line or a test's
// script.
#include <stdexcept>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The kind of a dialog decides its icon and its default captions.
enum class TnTipoDialogo { Aviso, Confirmacao, Informacao, Erro };

// "Aviso", "Confirmação", "Informação", "Erro": the dialog's title.
std::string_view NomeTipoDialogo(TnTipoDialogo tipo);

// A field refuses a value or a save; the host puts the focus on the field
// (the command line prints "FIELD: message"). Only the field's name is kept,
// so that any layer can throw it.
class EnField : public std::runtime_error {
 public:
  EnField(std::string nomeCampo, const std::string& texto);
  const std::string& NomeCampo() const { return nomeCampo_; }

 private:
  std::string nomeCampo_;
};

// An item of a process's parameter panel refuses its value (by alias).
class EnParam : public std::runtime_error {
 public:
  EnParam(std::string alias, const std::string& texto);
  const std::string& Alias() const { return alias_; }

 private:
  std::string alias_;
};

// A silent cancel: callers catch it, undo and show nothing.
class EAbort : public std::runtime_error {
 public:
  EAbort();
};
[[noreturn]] void Abort();

// An operation the person cancelled; its message is shown.
class EnOperacaoCancelada : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
[[noreturn]] void CancelarOperacao(const std::string& texto);

// A question that nobody can answer here (no interlocutor, no answer left, or
// a scripted answer that is not one of its captions). The operation stops
// with nothing written; the command line prints the question and exits 3.
class EnPerguntaSemResposta : public std::runtime_error {
 public:
  EnPerguntaSemResposta(std::string pergunta, std::vector<std::string> legendas, std::string motivo = {});
  const std::string& Pergunta() const { return pergunta_; }
  const std::vector<std::string>& Legendas() const { return legendas_; }
  const std::string& Motivo() const { return motivo_; }

 private:
  std::string pergunta_;
  std::vector<std::string> legendas_;
  std::string motivo_;
};

// The captions of a dialog given none: "Sim"/"Não" for a confirmation,
// "Ok" for the other kinds.
std::vector<std::string> LegendasPadrao(TnTipoDialogo tipo);

// Asks the current context's interlocutor and waits for the answer: the index
// of the chosen caption, 0 the first. Empty `legendas` take the defaults of
// the kind. Throws EnPerguntaSemResposta when nobody can answer.
int nMessageDlg(const std::string& texto, TnTipoDialogo tipo, std::vector<std::string> legendas = {},
                int padrao = 0);
// A picker: asks as nMessageDlg does, the items as a list to choose from
// and "Cancelar" after them; the chosen item's index, -1 when cancelled.
int nEscolherDaLista(const std::string& texto, std::vector<std::string> itens);
// How many questions this thread has asked so far: a caller learns whether
// a step it ran asked one of its own.
std::uint64_t PerguntasFeitas();
// A message with one button; without an interlocutor it goes to the log.
void nShowMessage(const std::string& texto);

}  // namespace fw
