/*
 * Moves a byte cursor over a text to read names, numbers and quoted texts, and builds error
 * messages that quote the text around a position. The readers rest on LerEnquanto, which advances
 * while a character class accepts the current byte. Failures carry byte offsets through Falhar to
 * the language's LancarErro; PosicaoEmCaracteres turns such an offset into the character position
 * shown to people.
 */
#include "nLeitorLexico_U.h"

#include "platform/framework/values/nTexto_U.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace fw {

// The ctype functions are undefined for negative values other than EOF, and a plain char may be
// negative for bytes from 0x80 up, hence the casts.
bool EhLetra(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool EhDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool EhBranco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool EhByteNaoASCII(char c) { return static_cast<unsigned char>(c) >= 0x80; }

std::size_t PosicaoEmCaracteres(std::string_view texto, std::size_t offset) {
  // In "é=" the sign is at byte 2 but is character 2, since "é" takes two bytes. An offset past
  // the end is clipped and gives one past the last character.
  return ContarCaracteresUTF8(texto.substr(0, std::min(offset, texto.size()))) + 1;
}

namespace {

// The byte offset where the character (from 0) starts; the size past the end.
std::size_t InicioDoCaractere(std::string_view texto, std::size_t caractere) {
  std::size_t contados = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    if (contados++ == caractere) return i;
  }
  return texto.size();
}

// At most kCaracteresCitados characters of a long text, around the position
// (from 1), "..." marking what was left out on either side.
std::string TrechoCitado(std::string_view texto, std::size_t posicao) {
  const std::size_t total = ContarCaracteresUTF8(texto);
  if (total <= kCaracteresCitados) return std::string(texto);
  const std::size_t antes = kCaracteresCitados / 2;
  // With 500 characters and position 300 the excerpt starts at character 199 (from 0). The
  // comparison keeps the unsigned subtraction from wrapping near the start.
  std::size_t primeiro = posicao > antes + 1 ? posicao - 1 - antes : 0;
  // Near the end the window moves back to stay full: position 500 of 500 gives 399, lowered to
  // 300.
  primeiro = std::min(primeiro, total - kCaracteresCitados);
  const std::size_t de = InicioDoCaractere(texto, primeiro);
  const std::size_t ate = InicioDoCaractere(texto, primeiro + kCaracteresCitados);
  return (primeiro > 0 ? "..." : "") + std::string(texto.substr(de, ate - de)) + (ate < texto.size() ? "..." : "");
}

}  // namespace

std::string MensagemErroPosicao(std::string_view onde, std::string_view texto, std::size_t posicao,
                                std::string_view problema) {
  std::string m = "Erro ";
  m.append(onde)
      .append(" \"")
      .append(TrechoCitado(texto, posicao))
      .append("\", posição ")
      .append(std::to_string(posicao))
      .append(": ");
  return m.append(problema);
}

void TnLeitorLexico::Falhar(std::size_t offset, const std::string& problema) const {
  LancarErro(offset, problema);
  // Reached only if an override returns; without it a [[noreturn]] function would return, which is
  // undefined behaviour.
  throw std::logic_error("LancarErro não lançou: " + problema);
}

void TnLeitorLexico::PularBrancos() { LerEnquanto(EhBranco); }

std::string_view TnLeitorLexico::LerEnquanto(TnClasseCaractere classe) {
  const std::size_t inicio = p_;
  while (!NoFim() && classe(Atual())) ++p_;
  // The view points into the caller's text, which must outlive it. It is empty when the first
  // character does not fit.
  return t_.substr(inicio, p_ - inicio);
}

std::string TnLeitorLexico::LerNome() { return std::string(LerEnquanto(regraNome_.parte)); }

std::string TnLeitorLexico::LerNumero() {
  const std::size_t inicio = p_;
  LerEnquanto(EhDigito);
  if (!NoFim() && Atual() == '.') {
    // The point is consumed before digits are required, so "12." fails, reported at the start of
    // the number.
    ++p_;
    if (LerEnquanto(EhDigito).empty()) Falhar(inicio, "número inválido: esperados dígitos depois do ponto");
  }
  // The offending character is shown with the number.
  if (ContinuaNumero()) Falhar(inicio, "número inválido '" + std::string(t_.substr(inicio, p_ - inicio + 1)) + "'");
  return std::string(t_.substr(inicio, p_ - inicio));
}

bool TnLeitorLexico::ContinuaNumero() const { return !NoFim() && (regraNome_.parte(Atual()) || Atual() == '.'); }

void TnLeitorLexico::FalharCaractereInesperado() const {
  // Atual() needs a character at the cursor, so this must not be called at the end of the text.
  Falhar(p_, "caractere inesperado '" + std::string(1, Atual()) + "'");
}

std::string TnLeitorLexico::LerTexto() {
  // Kept so that an unclosed text is reported at its opening quote.
  const std::size_t inicio = p_;
  std::optional<std::string> conteudo = LerTextoEntreAspas(t_, p_);
  if (!conteudo) Falhar(inicio, "texto sem a aspa de fecho");
  return std::move(*conteudo);
}

}  // namespace fw
