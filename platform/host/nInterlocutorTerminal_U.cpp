/*
 * Answers dialog questions, prints messages and draws a progress line over three streams held by
 * reference. Perguntar and PerguntarTexto take the next entry of respostas_ first, even at a
 * terminal, and read the input only when that queue is used up; with neither they throw
 * EnPerguntaSemResposta. proxima_ marks the next unused answer and only moves forward.
 * larguraProgresso_ is the width of the progress line still open, zero when there is none; asking
 * at the terminal and showing messages close that line through ProgressoFinalizar first.
 */
#include "nInterlocutorTerminal_U.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <utility>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

void EscreverPergunta(const fw::TnPergunta& pergunta, std::ostream& saida) {
  saida << '[' << fw::NomeTipoDialogo(pergunta.tipo) << "] " << TextoParaTerminal(pergunta.texto) << '\n';
}

// Numbers start at 1, and LerEscolha subtracts that 1 again, so the two must change together.
void EscreverLegendas(const std::vector<std::string>& legendas, std::ostream& saida) {
  for (std::size_t i = 0; i < legendas.size(); ++i) saida << "  " << i + 1 << ") " << legendas[i] << '\n';
}

// A typed choice: its number, or a caption as a person types it; -1 when
// neither.
int LerEscolha(std::string_view linha, const fw::TnPergunta& pergunta) {
  linha = fw::ApararEspacos(linha);
  // Enter alone takes the default, the same one the prompt shows as padrao + 1.
  if (linha.empty()) return pergunta.padrao;
  const int quantidade = static_cast<int>(pergunta.legendas.size());
  // At most three digits keeps std::stoi far from overflow; a longer run of digits is looked up as
  // a caption instead.
  bool numero = linha.size() <= 3 && linha.find_first_not_of("0123456789") == std::string_view::npos;
  if (numero) {
    int n = std::stoi(std::string(linha));
    // With three captions "3" gives index 2, while "0" and "4" give -1 and the question is asked
    // again.
    return n >= 1 && n <= quantidade ? n - 1 : -1;
  }
  return fw::EncontrarLegenda(pergunta.legendas, linha);
}

}  // namespace

std::string TextoParaTerminal(const std::string& texto) {
  std::string saida;
  saida.reserve(texto.size());
  // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", and a lone CR stays. The
  // bound test keeps a CR at the very end from reading past the text.
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (!(texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')) saida += texto[i];
  return saida;
}

// terminal_ keeps references, so the three streams must outlive this object.
TnInterlocutorTerminal::TnInterlocutorTerminal(std::vector<std::string> respostas, TnTerminal terminal)
    : respostas_(std::move(respostas)), terminal_(terminal) {}

// True does not promise an answer: Perguntar can still throw when the queued answer matches no
// caption or the input ends.
bool TnInterlocutorTerminal::PodePerguntar() const {
  return RespostasRestantes() > 0 || terminal_.entradaEhTerminal;
}

int TnInterlocutorTerminal::Perguntar(const fw::TnPergunta& pergunta) {
  if (RespostasRestantes() > 0) return ResponderDaFila(pergunta);
  if (terminal_.entradaEhTerminal) return PerguntarNoTerminal(pergunta);
  throw fw::EnPerguntaSemResposta(pergunta.texto, pergunta.legendas,
                                  "nenhuma resposta --answer restante e a entrada não é um terminal");
}

int TnInterlocutorTerminal::ResponderDaFila(const fw::TnPergunta& pergunta) {
  // The answer is used up before it is checked, so one that matches no caption is not offered to
  // the next question.
  const std::string& resposta = respostas_[proxima_++];
  int indice = fw::EncontrarLegenda(pergunta.legendas, resposta);
  if (indice < 0)
    throw fw::EnPerguntaSemResposta(pergunta.texto, pergunta.legendas,
                                    "a resposta --answer \"" + resposta + "\" não é uma das opções");
  // Say what was chosen, so that a batch's output shows every decision.
  EscreverPergunta(pergunta, terminal_.saida);
  terminal_.saida << "  -> " << pergunta.legendas[static_cast<std::size_t>(indice)] << " (--answer)\n";
  return indice;
}

int TnInterlocutorTerminal::PerguntarNoTerminal(const fw::TnPergunta& pergunta) {
  ProgressoFinalizar();  // the question starts on a line of its own
  EscreverPergunta(pergunta, terminal_.saida);
  EscreverLegendas(pergunta.legendas, terminal_.saida);
  for (;;) {
    terminal_.saida << "Escolha [" << pergunta.padrao + 1 << "]: " << std::flush;
    std::string linha;
    // Without this throw the loop would never end on a closed input, since every further read
    // fails too. A last line without a line break still counts as read.
    if (!std::getline(terminal_.entrada, linha))
      throw fw::EnPerguntaSemResposta(pergunta.texto, pergunta.legendas, "a entrada terminou sem resposta");
    int indice = LerEscolha(linha, pergunta);
    if (indice >= 0) return indice;
    terminal_.saida << "Escolha inválida: digite o número ou o texto de uma das opções.\n";
  }
}

namespace {

// The picture in a file only its owner reads, in the temporary folder.
std::string GravarImagemPergunta(const std::string& imagem) {
  // mkstemps replaces the six X in place, so modelo holds the real path afterwards; the 4 is the
  // length of ".png", which it must leave alone. It creates the file readable and writable by the
  // owner only.
  std::string modelo = (std::filesystem::temp_directory_path() / "tavirel-figura-XXXXXX.png").string();
  const int fd = mkstemps(modelo.data(), 4);
  if (fd < 0) throw std::runtime_error("Não foi possível gravar a figura da pergunta");
  // A short write counts as a failure too, so a path is returned only for a complete picture.
  const bool gravou = write(fd, imagem.data(), imagem.size()) == static_cast<ssize_t>(imagem.size());
  close(fd);
  if (!gravou) throw std::runtime_error("Não foi possível gravar a figura da pergunta");
  return modelo;
}

}  // namespace

std::optional<std::string> TnInterlocutorTerminal::PerguntarTexto(const fw::TnPerguntaDigitada& digitada) {
  // The typed question is dressed as an ordinary one with two captions, so that the echo and the
  // exceptions take the same form as in Perguntar.
  const fw::TnPergunta pergunta{digitada.texto, fw::TnTipoDialogo::Confirmacao,
                                {fw::kLegendaDigitadaOk, fw::kLegendaDigitadaCancelar}, 0};
  if (RespostasRestantes() > 0) {
    // Unlike in ResponderDaFila, the answer is free text: it is not compared with the captions and
    // is returned exactly as given.
    const std::string& resposta = respostas_[proxima_++];
    EscreverPergunta(pergunta, terminal_.saida);
    terminal_.saida << "  -> " << resposta << " (--answer)\n";
    return resposta;
  }
  if (!terminal_.entradaEhTerminal)
    throw fw::EnPerguntaSemResposta(pergunta.texto, pergunta.legendas,
                                    "nenhuma resposta --answer restante e a entrada não é um terminal");
  ProgressoFinalizar();
  EscreverPergunta(pergunta, terminal_.saida);
  if (!digitada.imagem.empty()) terminal_.saida << "Figura: " << GravarImagemPergunta(digitada.imagem) << '\n';
  terminal_.saida << "Resposta (vazia cancela): " << std::flush;
  std::string linha;
  // Trimming only decides whether the line is blank; a line with text is returned with its outer
  // spaces. The end of the input cancels here, whereas in PerguntarNoTerminal it throws.
  if (!std::getline(terminal_.entrada, linha) || fw::ApararEspacos(linha).empty()) return std::nullopt;
  return linha;
}

void TnInterlocutorTerminal::Mostrar(const std::string& texto, fw::TnTipoDialogo tipo) {
  ProgressoFinalizar();
  if (tipo == fw::TnTipoDialogo::Erro || tipo == fw::TnTipoDialogo::Aviso)
    terminal_.saida << fw::NomeTipoDialogo(tipo) << ": ";
  terminal_.saida << TextoParaTerminal(texto) << '\n';
}

void TnInterlocutorTerminal::MostrarMensagens(const fw::TnControleMensagem& mensagens) {
  ProgressoFinalizar();
  // No line break is added, so the text of the messages has to end its own last line.
  terminal_.saida << TextoParaTerminal(mensagens.EmTexto());
}

void TnInterlocutorTerminal::EscreverProgresso(const fw::TnEstadoProgresso& estado) {
  if (!terminal_.errosEhTerminal) return;
  std::string contagem;
  // Position 1 of 2 gives "(1/2)"; position 5 with an unknown total of 0 gives "(5)"; both at 0
  // give nothing.
  if (estado.total.posicao > 0 || estado.total.total > 0) {
    contagem = "(" + std::to_string(estado.total.posicao);
    if (estado.total.total > 0) contagem += "/" + std::to_string(estado.total.total);
    contagem += ")";
  }
  // The partial count follows in brackets, as in "(1/2) [3/10]".
  if (estado.multiplo && estado.parcial.total > 0)
    contagem += " [" + std::to_string(estado.parcial.posicao) + "/" + std::to_string(estado.parcial.total) + "]";
  std::string linha = estado.texto;
  if (!linha.empty() && !contagem.empty()) linha += ' ';
  linha += contagem;
  if (linha.empty() && larguraProgresso_ == 0) return;  // nothing to show yet
  // Rewrite the same line; blanks cover what a longer line left.
  std::size_t largura = fw::ContarCaracteresUTF8(linha);
  terminal_.erros << '\r' << linha;
  // Going from 20 columns to 12 writes 8 blanks. The width stored below is 12, since the rest of
  // the line is already blank.
  if (largura < larguraProgresso_) terminal_.erros << std::string(larguraProgresso_ - largura, ' ');
  terminal_.erros << std::flush;
  larguraProgresso_ = largura;
}

void TnInterlocutorTerminal::ProgressoFinalizar() {
  // A zero width means no progress line is open, so callers may call this unconditionally and
  // repeated calls add no blank lines.
  if (larguraProgresso_ == 0) return;
  terminal_.erros << '\n' << std::flush;
  larguraProgresso_ = 0;
}

void MostrarPerguntaSemResposta(const fw::EnPerguntaSemResposta& erro, std::ostream& saida) {
  saida << "A operação parou numa pergunta sem resposta";
  if (!erro.Motivo().empty()) saida << " (" << erro.Motivo() << ")";
  saida << ":\n  " << TextoParaTerminal(erro.Pergunta()) << '\n';
  saida << "Opções:\n";
  EscreverLegendas(erro.Legendas(), saida);
  saida << "Responda com --answer OPÇÃO (uma por pergunta, na ordem em que são feitas).\n";
}

std::string TextoErroCampo(const fw::EnField& erro) {
  // EnCampos has to be told apart at run time because callers pass the base EnField; a plain one
  // yields a single "FIELD: message".
  const auto* varios = dynamic_cast<const fw::EnCampos*>(&erro);
  if (!varios) return erro.NomeCampo() + ": " + erro.what();
  std::string texto;
  // The line break goes before each entry except the first, so the text does not end in one.
  for (const fw::TnErroCampo& e : varios->Erros()) texto += (texto.empty() ? "" : "\n") + e.campo + ": " + e.mensagem;
  return texto;
}

}  // namespace host
