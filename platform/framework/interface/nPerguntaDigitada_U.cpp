/*
 * Routes a typed question to the current interlocutor, and answers one from a fixed list in
 * scripted runs. Both paths report a question that cannot be answered with the same exception,
 * which carries the two button captions.
 */
#include "nPerguntaDigitada_U.h"

#include <utility>

#include "nMensagem_U.h"

namespace fw {

std::optional<std::string> nPerguntarTexto(const std::string& texto, std::string imagemPng) {
  const std::vector<std::string> legendas = {kLegendaDigitadaOk, kLegendaDigitadaCancelar};
  ITnInterlocutor* interlocutor = InterlocutorAtual();
  if (!interlocutor) throw EnPerguntaSemResposta(texto, legendas, "nenhum interlocutor neste contexto");
  // The two interfaces are unrelated, so this cast crosses from one to the other and gives null
  // when the object takes no typed answers.
  auto* digitada = dynamic_cast<ITnRespostaDigitada*>(interlocutor);
  if (!digitada) throw EnPerguntaSemResposta(texto, legendas, "esta interface não aceita respostas digitadas");
  return digitada->PerguntarTexto({texto, std::move(imagemPng)});
}

TnInterlocutorRoteiroDigitado::TnInterlocutorRoteiroDigitado(std::vector<std::string> respostas)
    : respostas_(std::move(respostas)) {}

std::optional<std::string> TnInterlocutorRoteiroDigitado::PerguntarTexto(const TnPerguntaDigitada& pergunta) {
  // Recorded before the script is checked, so a question beyond its end still shows in
  // PerguntasDigitadas.
  digitadas_.push_back(pergunta);
  if (proxima_ >= respostas_.size())
    throw EnPerguntaSemResposta(pergunta.texto, {kLegendaDigitadaOk, kLegendaDigitadaCancelar},
                                "pergunta não esperada pelo roteiro");
  const std::string& resposta = respostas_[proxima_++];
  if (resposta == kLegendaDigitadaCancelar) return std::nullopt;
  return resposta;
}

}  // namespace fw
