#include "nResumoMD5_U.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace bookkeeping {

std::string ResumoMD5Hex(std::string_view texto) {
  unsigned char resumo[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_Digest(texto.data(), texto.size(), resumo, &tamanho, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("Falha ao calcular o resumo MD5.");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(tamanho * 2);
  for (unsigned int i = 0; i < tamanho; ++i) {
    hex += kHex[resumo[i] >> 4];
    hex += kHex[resumo[i] & 0x0F];
  }
  return hex;
}

}  // namespace bookkeeping
