#include "nInterlocutor_U.h"

#include <utility>

#include "platform/framework/modules/nContextoHost_U.h"
#include "nControleMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// The context's interlocutor lives in the context, one per user.
struct TnServicoInterlocutor {
  std::unique_ptr<ITnInterlocutor> atual;
};

// Base letters of U+00C0..U+00DF and, lower case, of U+00E0..U+00FF;
// '*' keeps the character.
constexpr std::string_view kSemAcento = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUY**";

}  // namespace

ITnInterlocutor* InterlocutorDe(TnContextoHost& contexto) {
  auto* servico = contexto.ServicoSeExiste<TnServicoInterlocutor>();
  return servico ? servico->atual.get() : nullptr;
}

ITnInterlocutor* InterlocutorAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? InterlocutorDe(*contexto) : nullptr;
}

std::unique_ptr<ITnInterlocutor> DefinirInterlocutor(TnContextoHost& contexto,
                                                     std::unique_ptr<ITnInterlocutor> interlocutor) {
  auto& servico = contexto.Servico<TnServicoInterlocutor>();
  std::swap(servico.atual, interlocutor);
  return interlocutor;
}

TnEscopoInterlocutor::TnEscopoInterlocutor(TnContextoHost& contexto, std::unique_ptr<ITnInterlocutor> interlocutor)
    : contexto_(contexto), instalado_(interlocutor.get()) {
  anterior_ = DefinirInterlocutor(contexto_, std::move(interlocutor));
}

TnEscopoInterlocutor::~TnEscopoInterlocutor() { DefinirInterlocutor(contexto_, std::move(anterior_)); }

std::string NormalizarLegenda(std::string_view legenda) {
  legenda = ApararEspacos(legenda);
  std::string saida;
  saida.reserve(legenda.size());
  for (std::size_t i = 0; i < legenda.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(legenda[i]);
    if (c == 0xC3 && i + 1 < legenda.size()) {
      unsigned char c2 = static_cast<unsigned char>(legenda[i + 1]);
      if (c2 >= 0x80 && c2 <= 0xBF) {
        char base = kSemAcento[(c2 - 0x80) % 32];
        if (base != '*') {
          saida += base;
          ++i;
          continue;
        }
      }
    }
    saida += legenda[i];
  }
  return EmMaiusculas(saida);
}

int EncontrarLegenda(const std::vector<std::string>& legendas, std::string_view resposta) {
  for (std::size_t i = 0; i < legendas.size(); ++i)
    if (legendas[i] == resposta) return static_cast<int>(i);
  const std::string procurada = NormalizarLegenda(resposta);
  for (std::size_t i = 0; i < legendas.size(); ++i)
    if (NormalizarLegenda(legendas[i]) == procurada) return static_cast<int>(i);
  return -1;
}

TnInterlocutorRoteiro::TnInterlocutorRoteiro(std::vector<std::string> legendas) {
  for (auto& legenda : legendas) Responder(std::move(legenda));
}

TnInterlocutorRoteiro& TnInterlocutorRoteiro::Responder(std::string legenda) {
  respostas_.push_back({std::move(legenda), -1});
  return *this;
}

TnInterlocutorRoteiro& TnInterlocutorRoteiro::ResponderIndice(int indice) {
  respostas_.push_back({{}, indice});
  return *this;
}

int TnInterlocutorRoteiro::IndiceDaResposta(const TnResposta& resposta, const TnPergunta& pergunta) const {
  if (!resposta.legenda.empty()) return EncontrarLegenda(pergunta.legendas, resposta.legenda);
  bool valido = resposta.indice >= 0 && resposta.indice < static_cast<int>(pergunta.legendas.size());
  return valido ? resposta.indice : -1;
}

int TnInterlocutorRoteiro::Perguntar(const TnPergunta& pergunta) {
  perguntas_.push_back(pergunta);
  if (proxima_ >= respostas_.size())
    throw EnPerguntaSemResposta(pergunta.texto, pergunta.legendas, "pergunta não esperada pelo roteiro");
  const TnResposta& resposta = respostas_[proxima_++];
  int indice = IndiceDaResposta(resposta, pergunta);
  if (indice < 0) {
    std::string esperada =
        resposta.legenda.empty() ? "botão " + std::to_string(resposta.indice) : "\"" + resposta.legenda + "\"";
    throw EnPerguntaSemResposta(pergunta.texto, pergunta.legendas,
                                "o roteiro responde " + esperada + ", que a pergunta não oferece");
  }
  return indice;
}

void TnInterlocutorRoteiro::Mostrar(const std::string& texto, TnTipoDialogo tipo) {
  mensagens_.push_back({texto, tipo});
}

void TnInterlocutorRoteiro::MostrarMensagens(const TnControleMensagem& mensagens) {
  arvores_.push_back(mensagens.EmTexto());
}

void TnInterlocutorRoteiro::GuardarTextoProgresso(const TnEstadoProgresso& estado) {
  if (estado.texto.empty()) return;
  if (!textosProgresso_.empty() && textosProgresso_.back() == estado.texto) return;
  textosProgresso_.push_back(estado.texto);
}

TnEscopoRoteiro::TnEscopoRoteiro(TnContextoHost& contexto, std::vector<std::string> legendas)
    : TnEscopoRoteiro(contexto, std::make_unique<TnInterlocutorRoteiro>(std::move(legendas))) {}

TnEscopoRoteiro::TnEscopoRoteiro(TnContextoHost& contexto, std::unique_ptr<TnInterlocutorRoteiro> roteiro)
    : roteiro_(*roteiro), escopo_(contexto, std::move(roteiro)) {}

}  // namespace fw
