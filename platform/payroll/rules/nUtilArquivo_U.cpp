#include "nUtilArquivo_U.h"

namespace payroll {

namespace {

constexpr std::size_t kTamanhoMaximo = 120;

bool Proibido(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      return false;
  }
}

// Cut at a byte limit, never inside a UTF-8 sequence.
void CortarUTF8(std::string& texto, std::size_t limite) {
  if (texto.size() <= limite) return;
  std::size_t fim = limite;
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  texto.resize(fim);
}

void AparaPontasFinais(std::string& texto) {
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '.')) texto.pop_back();
}

}  // namespace

std::string LimparNomeArquivo(std::string_view nome) {
  std::string limpo;
  for (const char c : nome) {
    if (Proibido(static_cast<unsigned char>(c))) continue;
    if (c == ' ' && (limpo.empty() || limpo.back() == ' ')) continue;
    limpo += c;
  }
  const std::size_t inicio = limpo.find_first_not_of(". ");
  limpo = inicio == std::string::npos ? std::string() : limpo.substr(inicio);
  AparaPontasFinais(limpo);
  CortarUTF8(limpo, kTamanhoMaximo);
  AparaPontasFinais(limpo);
  return limpo.empty() ? "arquivo" : limpo;
}

}  // namespace payroll
