#include "nTexto_U.h"

#include <algorithm>
#include <cctype>

namespace fw {

namespace {
bool EhEspaco(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool MesmaLetra(char x, char y) { return Maiuscula(x) == Maiuscula(y); }
}  // namespace

std::string_view ApararEspacos(std::string_view texto) {
  while (!texto.empty() && EhEspaco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhEspaco(texto.back())) texto.remove_suffix(1);
  return texto;
}

std::vector<std::string> SepararLista(std::string_view lista, char separador) {
  std::vector<std::string> itens;
  std::size_t inicio = 0;
  while (inicio <= lista.size()) {
    std::size_t fim = lista.find(separador, inicio);
    if (fim == std::string_view::npos) fim = lista.size();
    std::string_view item = ApararEspacos(lista.substr(inicio, fim - inicio));
    if (!item.empty()) itens.emplace_back(item);
    inicio = fim + 1;
  }
  return itens;
}

std::size_t ContarCaracteresUTF8(std::string_view texto) {
  // Every byte that does not continue a character starts one.
  std::size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

std::size_t BytePeloCaractereUTF8(std::string_view texto, std::size_t n) {
  std::size_t i = 0;
  while (i < texto.size() && n > 0) {
    ++i;
    while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return i;
}

std::string PreencherMensagem(std::string_view modelo, std::initializer_list<std::string_view> argumentos) {
  std::string texto;
  auto arg = argumentos.begin();
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] == 's' && arg != argumentos.end()) {
      texto += *arg++;
      ++i;
    } else {
      texto += modelo[i];
    }
  }
  return texto;
}

std::string PreencherEsquerda(std::string_view texto, std::size_t tamanho, char caractere) {
  const std::size_t atual = ContarCaracteresUTF8(texto);
  std::string r(atual < tamanho ? tamanho - atual : 0, caractere);
  return r.append(texto);
}

std::string EmMaiusculas(std::string_view texto) {
  std::string r(texto);
  std::transform(r.begin(), r.end(), r.begin(), Maiuscula);
  return r;
}

namespace {

char32_t MaiusculaUnicode(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à .. þ, not ÷
  if (c == 0xFF) return 0x178;                                // ÿ
  if (c >= 0x100 && c <= 0x17F) {                             // Latin Extended-A: pairs
    const bool parImpar = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (parImpar) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  return c;
}

void AnexarUTF8(std::string& r, char32_t c) {
  if (c < 0x80) {
    r += static_cast<char>(c);
  } else if (c < 0x800) {
    r += static_cast<char>(0xC0 | (c >> 6));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    r += static_cast<char>(0xE0 | (c >> 12));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string EmMaiusculasUnicode(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[i]);
    // Two-byte sequences cover every letter mapped; the rest is copied.
    if (b >= 0xC2 && b <= 0xDF && i + 1 < texto.size() &&
        (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(texto[i + 1]) & 0x3F);
      AnexarUTF8(r, MaiusculaUnicode(c));
      i += 2;
      continue;
    }
    r += (b < 0x80) ? static_cast<char>(MaiusculaUnicode(b)) : texto[i];
    ++i;
  }
  return r;
}

std::string EmMinusculas(std::string_view texto) {
  std::string r(texto);
  std::transform(r.begin(), r.end(), r.begin(), Minuscula);
  return r;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), MesmaLetra);
}

bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo) {
  return texto.size() >= prefixo.size() && IguaisSemCaixa(texto.substr(0, prefixo.size()), prefixo);
}

std::optional<std::string> LerTextoEntreAspas(std::string_view texto, std::size_t& i) {
  const char aspa = texto[i++];
  std::string conteudo;
  while (i < texto.size()) {
    const char c = texto[i++];
    if (c != aspa) {
      conteudo += c;
    } else if (i < texto.size() && texto[i] == aspa) {
      conteudo += aspa;
      ++i;
    } else {
      return conteudo;
    }
  }
  return std::nullopt;
}

bool TnMenorSemCaixa::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Maiuscula(x) < Maiuscula(y); });
}

}  // namespace fw
