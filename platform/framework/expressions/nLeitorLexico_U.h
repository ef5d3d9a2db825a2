#pragma once
// What the framework's small languages (dataset filters, field expressions)
// scan alike: character classes, a cursor over the text, and the readers of
// names, numbers and quoted texts. Each language keeps its own tokens and
// grammar on top of it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using TnClasseCaractere = bool (*)(char);

bool EhLetra(char c);  // ASCII letters
bool EhDigito(char c);
bool EhBranco(char c);
bool EhByteNaoASCII(char c);  // any byte of a multi-byte UTF-8 character

// Which characters start a name and which continue it, per language.
struct TnRegraNome {
  TnClasseCaractere inicio;
  TnClasseCaractere parte;
};

// Offsets are bytes; people count characters from 1.
std::size_t PosicaoEmCaracteres(std::string_view texto, std::size_t offset);

// "Erro <onde> "<texto>", posição <n>: <problema>", e.g. onde = "no filtro".
// A text longer than kCaracteresCitados characters is quoted only that far,
// around the position, with "..." where it was cut.
inline constexpr std::size_t kCaracteresCitados = 200;
std::string MensagemErroPosicao(std::string_view onde, std::string_view texto, std::size_t posicao,
                                std::string_view problema);

// Throws E(texto, character position, problema) for a byte offset.
template <class E>
[[noreturn]] void LancarNaPosicao(std::string_view texto, std::size_t offset, const std::string& problema) {
  throw E(std::string(texto), PosicaoEmCaracteres(texto, offset), problema);
}

// A lexeme of a language whose token kinds include Nome, Numero, Texto and Fim.
template <class TnToken>
struct TnLexemaDe {
  TnToken tipo;
  std::size_t offset;
  std::string texto;  // the name, the number's digits, the text without quotes, or the symbol
};

// A one-character symbol of a language, such as '(' or ','.
template <class TnToken>
struct TnPontuacao {
  char caractere;
  TnToken tipo;
};

// A cursor over the text. The readers start at the cursor and leave it just
// past what they read; a language throws its own exception from LancarErro.
class TnLeitorLexico {
 public:
  TnLeitorLexico(std::string_view texto, TnRegraNome regraNome) : t_(texto), regraNome_(regraNome) {}
  virtual ~TnLeitorLexico() = default;

  std::string_view Texto() const { return t_; }
  std::size_t Posicao() const { return p_; }
  bool NoFim() const { return p_ >= t_.size(); }
  char Atual() const { return t_[p_]; }  // only when not NoFim()
  void Avancar(std::size_t n = 1) { p_ += n; }

  bool IniciaNome(char c) const { return regraNome_.inicio(c); }
  void PularBrancos();
  std::string_view LerEnquanto(TnClasseCaractere classe);

  std::string LerNome();
  // Digits with an optional decimal point and digits after it; the number
  // must not run into a name or another point ("12abc", "1.2.3").
  std::string LerNumero();
  // The text between the quotes at the cursor, doubled quotes made one.
  std::string LerTexto();

  // The whole text as lexemes, the last of kind Fim. Names, numbers, texts and
  // the one-character symbols are read here; lerSimbolo reads the language's
  // other symbols at the cursor, or gives nullopt for a character it lacks.
  template <class TnToken, class F>
  std::vector<TnLexemaDe<TnToken>> LerLexemas(std::span<const TnPontuacao<TnToken>> pontuacao, F lerSimbolo) {
    std::vector<TnLexemaDe<TnToken>> lexemas;
    do {
      PularBrancos();
      lexemas.push_back(LerLexema(pontuacao, lerSimbolo));
    } while (lexemas.back().tipo != TnToken::Fim);
    return lexemas;
  }
  template <class TnToken>
  std::vector<TnLexemaDe<TnToken>> LerLexemas(std::span<const TnPontuacao<TnToken>> pontuacao) {
    return LerLexemas<TnToken>(pontuacao, [](char) { return std::optional<TnLexemaDe<TnToken>>(); });
  }

 protected:
  // Must throw; offset is in bytes.
  virtual void LancarErro(std::size_t offset, const std::string& problema) const = 0;
  [[noreturn]] void Falhar(std::size_t offset, const std::string& problema) const;

 private:
  bool ContinuaNumero() const;
  [[noreturn]] void FalharCaractereInesperado() const;

  template <class TnToken, class F>
  TnLexemaDe<TnToken> LerLexema(std::span<const TnPontuacao<TnToken>> pontuacao, F& lerSimbolo) {
    const std::size_t inicio = p_;
    if (NoFim()) return {TnToken::Fim, inicio, {}};
    const char c = Atual();
    if (IniciaNome(c)) return {TnToken::Nome, inicio, LerNome()};
    if (EhDigito(c)) return {TnToken::Numero, inicio, LerNumero()};
    if (c == '\'' || c == '"') return {TnToken::Texto, inicio, LerTexto()};
    if (std::optional<TnLexemaDe<TnToken>> simbolo = lerSimbolo(c)) return std::move(*simbolo);
    for (const TnPontuacao<TnToken>& p : pontuacao)
      if (p.caractere == c) {
        Avancar();
        return {p.tipo, inicio, std::string(1, c)};
      }
    FalharCaractereInesperado();
  }

  std::string_view t_;
  TnRegraNome regraNome_;
  std::size_t p_ = 0;
};

}  // namespace fw
