#include "nDialogoEntradas_U.h"

#include "nInterlocutor_U.h"
#include "nMensagem_U.h"
#include "nPerguntaDigitada_U.h"

namespace fw {

std::string TextoPerguntaEntrada(const TnDialogoEntradas& dialogo, std::size_t indice) {
  const TnEntradaDialogo& entrada = dialogo.entradas.at(indice);
  std::string texto = dialogo.titulo;
  const std::string descricao = dialogo.aoEntrar ? dialogo.aoEntrar(indice) : std::string();
  if (!descricao.empty()) texto += "\n" + descricao;
  texto += "\n" + entrada.legenda;
  if (!entrada.opcoes.empty()) texto += " (" + entrada.opcoes + ")";
  if (!entrada.valor.empty()) texto += " [" + entrada.valor + "]";
  return texto + ":";
}

namespace {

// One input asked until a value is accepted; false for Cancelar.
bool PerguntarEntrada(const TnDialogoEntradas& dialogo, std::size_t indice, ITnInterlocutor& interlocutor) {
  while (true) {
    const std::optional<std::string> texto = nPerguntarTexto(TextoPerguntaEntrada(dialogo, indice));
    if (!texto) return false;
    const std::optional<std::string> erro = dialogo.aplicar ? dialogo.aplicar(indice, *texto) : std::nullopt;
    if (!erro) return true;
    interlocutor.Mostrar(*erro, TnTipoDialogo::Erro);
  }
}

}  // namespace

bool nPerguntarDialogo(const TnDialogoEntradas& dialogo) {
  ITnInterlocutor* interlocutor = InterlocutorAtual();
  if (!interlocutor)
    throw EnPerguntaSemResposta(dialogo.titulo, {kLegendaDigitadaOk, kLegendaDigitadaCancelar},
                                "nenhum interlocutor neste contexto");
  if (auto* inteiro = dynamic_cast<ITnRespostaDialogo*>(interlocutor)) return inteiro->PerguntarDialogo(dialogo);
  if (dialogo.foco) return PerguntarEntrada(dialogo, *dialogo.foco, *interlocutor);
  for (std::size_t i = 0; i < dialogo.entradas.size(); ++i)
    if (!PerguntarEntrada(dialogo, i, *interlocutor)) return false;
  return true;
}

}  // namespace fw
