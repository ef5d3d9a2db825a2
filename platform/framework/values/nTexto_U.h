#pragma once
// Small text helpers the framework shares. Texts are UTF-8.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The text without leading and trailing ASCII white space.
std::string_view ApararEspacos(std::string_view texto);
// The items of a list such as "CODIGOEMPRESA; CODIGOFUNCCONTR": split at the
// separator, blanks trimmed, empty items dropped.
std::vector<std::string> SepararLista(std::string_view lista, char separador = ';');

// Length in characters (code points) of UTF-8 text, as VARCHAR(n) counts it.
std::size_t ContarCaracteresUTF8(std::string_view texto);
// The byte where code point `n` of the UTF-8 text starts (the text's size
// past its end).
std::size_t BytePeloCaractereUTF8(std::string_view texto, std::size_t n);
// The text led by as many `caractere` as make it `tamanho` characters long;
// a text as long or longer is given back as it is ("A1", 5 -> "000A1").
std::string PreencherEsquerda(std::string_view texto, std::size_t tamanho, char caractere = '0');

// A message with each "%s" replaced by the next argument, in order; a "%s"
// beyond the arguments stays as it is.
std::string PreencherMensagem(std::string_view modelo, std::initializer_list<std::string_view> argumentos);

// ASCII case folding: names (tables, columns, parameters, classes, globals)
// are compared without regard to case; accents are left alone.
std::string EmMaiusculas(std::string_view texto);
std::string EmMinusculas(std::string_view texto);
// Upper case of UTF-8 text for what people read: ASCII, the accented Latin
// letters ("ã" -> "Ã", "ç" -> "Ç") and Latin Extended-A; other characters
// and malformed bytes are left as they are.
std::string EmMaiusculasUnicode(std::string_view texto);
bool IguaisSemCaixa(std::string_view a, std::string_view b);
bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo);

// Reads a text quoted with the character at texto[i] (a doubled quote inside
// stands for one) and moves i past the closing quote; nullopt when the text
// ends before the closing quote.
std::optional<std::string> LerTextoEntreAspas(std::string_view texto, std::size_t& i);

// Case-insensitive ordering for maps keyed by name.
struct TnMenorSemCaixa {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace fw
