#include "nMensagem_U.h"

#include <utility>

#include "nInterlocutor_U.h"
#include "platform/framework/values/nLog_U.h"

namespace fw {

std::string_view NomeTipoDialogo(TnTipoDialogo tipo) {
  switch (tipo) {
    case TnTipoDialogo::Aviso: return "Aviso";
    case TnTipoDialogo::Confirmacao: return "Confirmação";
    case TnTipoDialogo::Informacao: return "Informação";
    case TnTipoDialogo::Erro: return "Erro";
  }
  return "Aviso";
}

EnField::EnField(std::string nomeCampo, const std::string& texto)
    : std::runtime_error(texto), nomeCampo_(std::move(nomeCampo)) {}

EnParam::EnParam(std::string alias, const std::string& texto)
    : std::runtime_error(texto), alias_(std::move(alias)) {}

EAbort::EAbort() : std::runtime_error("") {}

void Abort() { throw EAbort(); }

void CancelarOperacao(const std::string& texto) { throw EnOperacaoCancelada(texto); }

namespace {
std::string TextoSemResposta(const std::string& pergunta, const std::string& motivo) {
  std::string texto = "Pergunta sem resposta: " + pergunta;
  if (!motivo.empty()) texto += " (" + motivo + ")";
  return texto;
}
}  // namespace

EnPerguntaSemResposta::EnPerguntaSemResposta(std::string pergunta, std::vector<std::string> legendas,
                                             std::string motivo)
    : std::runtime_error(TextoSemResposta(pergunta, motivo)),
      pergunta_(std::move(pergunta)),
      legendas_(std::move(legendas)),
      motivo_(std::move(motivo)) {}

std::vector<std::string> LegendasPadrao(TnTipoDialogo tipo) {
  if (tipo == TnTipoDialogo::Confirmacao) return {"Sim", "Não"};
  return {"Ok"};
}

namespace {
thread_local std::uint64_t tPerguntasFeitas = 0;

int Perguntar(const TnPergunta& pergunta) {
  ++tPerguntasFeitas;
  ITnInterlocutor* interlocutor = InterlocutorAtual();
  // An interlocutor that cannot answer says why itself, from Perguntar.
  if (!interlocutor)
    throw EnPerguntaSemResposta(pergunta.texto, pergunta.legendas, "nenhum interlocutor neste contexto");
  int escolha = interlocutor->Perguntar(pergunta);
  if (escolha < 0 || escolha >= static_cast<int>(pergunta.legendas.size()))
    throw std::logic_error("O interlocutor respondeu com um botão que a pergunta não tem");
  return escolha;
}

}  // namespace

std::uint64_t PerguntasFeitas() { return tPerguntasFeitas; }

int nMessageDlg(const std::string& texto, TnTipoDialogo tipo, std::vector<std::string> legendas, int padrao) {
  if (legendas.empty()) legendas = LegendasPadrao(tipo);
  // The default only picks the focused button; a wrong one is not worth
  // stopping the operation for.
  if (padrao < 0 || padrao >= static_cast<int>(legendas.size())) padrao = 0;
  return Perguntar({texto, tipo, std::move(legendas), padrao});
}

int nEscolherDaLista(const std::string& texto, std::vector<std::string> itens) {
  const int cancelar = static_cast<int>(itens.size());
  itens.emplace_back("Cancelar");
  const int escolha = Perguntar({texto, TnTipoDialogo::Confirmacao, std::move(itens), 0, true});
  return escolha == cancelar ? -1 : escolha;
}

void nShowMessage(const std::string& texto) {
  if (ITnInterlocutor* interlocutor = InterlocutorAtual()) {
    interlocutor->Mostrar(texto, TnTipoDialogo::Informacao);
    return;
  }
  Logar("nShowMessage", texto);
}

}  // namespace fw
