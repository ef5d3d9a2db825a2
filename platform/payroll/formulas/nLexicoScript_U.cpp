#include "nLexicoScript_U.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/framework/expressions/nLeitorLexico_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll::script {

using namespace fw;

namespace {

// Lines and columns of byte offsets.
class TnMapaLinhas {
 public:
  explicit TnMapaLinhas(std::string_view texto) : texto_(texto) {
    inicios_.push_back(0);
    for (std::size_t i = 0; i < texto.size(); ++i)
      if (texto[i] == '\n') inicios_.push_back(i + 1);
  }
  // The lexer asks in increasing order: counting on from the last answer keeps
  // a long line linear.
  TnPos Posicao(std::size_t offset) const {
    offset = std::min(offset, texto_.size());
    const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), offset) - 1;
    const std::size_t inicio = *it;
    const int linha = static_cast<int>(it - inicios_.begin()) + 1;
    if (linha != ultima_.linha || offset < ultimoOffset_) {
      ultima_ = {linha, 1};
      ultimoOffset_ = inicio;
    }
    ultima_.coluna += static_cast<int>(ContarCaracteresUTF8(texto_.substr(ultimoOffset_, offset - ultimoOffset_)));
    ultimoOffset_ = offset;
    return ultima_;
  }

 private:
  std::string_view texto_;
  std::vector<std::size_t> inicios_;
  mutable TnPos ultima_{0, 1};
  mutable std::size_t ultimoOffset_ = 0;
};

bool IniciaNomeScript(char c) { return EhLetra(c) || c == '_' || EhByteNaoASCII(c); }
bool ParteNomeScript(char c) { return IniciaNomeScript(c) || EhDigito(c); }

class TnLexicoScript : public TnLeitorLexico {
 public:
  TnLexicoScript(std::string_view texto, const TnMapaLinhas& mapa)
      : TnLeitorLexico(texto, {IniciaNomeScript, ParteNomeScript}), mapa_(mapa) {}

  std::vector<TnLexema> Ler() {
    std::vector<TnLexema> lexemas;
    do {
      PularBrancosEComentarios();
      lexemas.push_back(LerLexema());
    } while (lexemas.back().tipo != TnToken::Fim);
    return lexemas;
  }

 protected:
  void LancarErro(std::size_t offset, const std::string& problema) const override {
    throw ErroScript{mapa_.Posicao(offset), problema};
  }

 private:
  char Seguinte() const { return Posicao() + 1 < Texto().size() ? Texto()[Posicao() + 1] : '\0'; }

  void PularAte(std::string_view fecho, std::size_t inicio) {
    const std::size_t fim = Texto().find(fecho, Posicao());
    if (fim == std::string_view::npos) Falhar(inicio, "comentário sem fecho");
    Avancar(fim + fecho.size() - Posicao());
  }

  void PularBrancosEComentarios() {
    for (;;) {
      PularBrancos();
      if (NoFim()) return;
      const std::size_t inicio = Posicao();
      if (Atual() == '/' && Seguinte() == '/') {
        while (!NoFim() && Atual() != '\n') Avancar();
      } else if (Atual() == '{') {
        PularAte("}", inicio);
      } else if (Atual() == '(' && Seguinte() == '*') {
        Avancar(2);
        PularAte("*)", inicio);
      } else {
        return;
      }
    }
  }

  // Digits, and decimals only when a digit follows the point ("1..5" is a range).
  std::string LerNumeroScript() {
    const std::size_t inicio = Posicao();
    LerEnquanto(EhDigito);
    if (!NoFim() && Atual() == '.' && EhDigito(Seguinte())) {
      Avancar();
      LerEnquanto(EhDigito);
    }
    if (!NoFim() && ParteNomeScript(Atual()))
      Falhar(inicio, "número inválido '" + std::string(Texto().substr(inicio, Posicao() - inicio + 1)) + "'");
    return std::string(Texto().substr(inicio, Posicao() - inicio));
  }

  static void AcrescentarUTF8(std::string& s, unsigned long cp) {
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (cp >> 18));
      s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // 'abc', #13 and their runs ('a'#13#10'b') make one text.
  std::string LerTextoScript() {
    std::string texto;
    while (!NoFim() && (Atual() == '\'' || Atual() == '#')) {
      if (Atual() == '\'') {
        texto += LerTexto();
        continue;
      }
      const std::size_t inicio = Posicao();
      Avancar();
      const std::string_view digitos = LerEnquanto(EhDigito);
      if (digitos.empty() || digitos.size() > 7) Falhar(inicio, "código de caractere inválido depois de '#'");
      const unsigned long cp = std::stoul(std::string(digitos));
      if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Falhar(inicio, "código de caractere inválido depois de '#'");
      AcrescentarUTF8(texto, cp);
    }
    return texto;
  }

  std::optional<TnToken> LerSimbolo() {
    static constexpr std::pair<std::string_view, TnToken> kSimbolos[] = {
        {":=", TnToken::Atribuir}, {"<>", TnToken::Diferente}, {"<=", TnToken::MenorIgual},
        {">=", TnToken::MaiorIgual}, {"..", TnToken::PontoPonto}, {"+", TnToken::Mais},
        {"-", TnToken::Menos}, {"*", TnToken::Vezes}, {"/", TnToken::Barra},
        {"(", TnToken::AbreP}, {")", TnToken::FechaP}, {",", TnToken::Virgula},
        {";", TnToken::PontoVirgula}, {":", TnToken::DoisPontos}, {"=", TnToken::Igual},
        {"<", TnToken::Menor}, {">", TnToken::Maior}, {".", TnToken::Ponto},
    };
    for (const auto& [texto, token] : kSimbolos)
      if (Texto().substr(Posicao(), texto.size()) == texto) {
        Avancar(texto.size());
        return token;
      }
    return std::nullopt;
  }

  TnLexema LerLexema() {
    const std::size_t inicio = Posicao();
    const TnPos pos = mapa_.Posicao(inicio);
    if (NoFim()) return {TnToken::Fim, pos, {}};
    const char c = Atual();
    if (IniciaNome(c)) return {TnToken::Nome, pos, LerNome()};
    if (EhDigito(c)) return {TnToken::Numero, pos, LerNumeroScript()};
    if (c == '\'' || c == '#') return {TnToken::Texto, pos, LerTextoScript()};
    if (std::optional<TnToken> t = LerSimbolo()) return {*t, pos, std::string(Texto().substr(inicio, Posicao() - inicio))};
    Falhar(inicio, "caractere inesperado '" + std::string(1, c) + "'");
  }

  const TnMapaLinhas& mapa_;
};

}  // namespace

std::vector<TnLexema> LerLexemasScript(std::string_view texto) {
  const TnMapaLinhas mapa(texto);
  return TnLexicoScript(texto, mapa).Ler();
}

}  // namespace payroll::script
