#include "nFileStreamNotUnicode_U.h"

#include <cstdint>
#include <stdexcept>

namespace fw {

std::string Utf8ParaLatin1(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
      saida.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    int seguintes = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    std::uint32_t ponto = seguintes == 1 ? c & 0x1F : seguintes == 2 ? c & 0x0F : c & 0x07;
    std::size_t j = i + 1;
    for (int k = 0; k < seguintes && j < texto.size(); ++k, ++j) {
      const auto b = static_cast<unsigned char>(texto[j]);
      if ((b & 0xC0) != 0x80) {
        seguintes = -1;
        break;
      }
      ponto = (ponto << 6) | (b & 0x3F);
    }
    if (seguintes < 0 || j - i != static_cast<std::size_t>(seguintes) + 1) {
      saida.push_back('?');
      i = seguintes < 0 ? i + 1 : j;
      continue;
    }
    saida.push_back(ponto <= 0xFF ? static_cast<char>(ponto) : '?');
    i = j;
  }
  return saida;
}

TnFileStreamNotUnicode::TnFileStreamNotUnicode(std::string caminho)
    : caminho_(std::move(caminho)), saida_(caminho_, std::ios::binary | std::ios::trunc) {
  if (!saida_) throw std::runtime_error("Não foi possível criar o arquivo " + caminho_);
}

TnFileStreamNotUnicode::~TnFileStreamNotUnicode() = default;

void TnFileStreamNotUnicode::Escrever(std::string_view texto) {
  const std::string bytes = Utf8ParaLatin1(texto);
  saida_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!saida_) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho_);
}

void TnFileStreamNotUnicode::Fechar() {
  if (!saida_.is_open()) return;
  saida_.close();
  if (!saida_) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho_);
}

}  // namespace fw
