#include "nArquivoTemporario_U.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fw {

TnArquivoTemporario::TnArquivoTemporario(std::string_view prefixo, std::string_view extensao) {
  std::random_device aleatorio;
  caminho_ = std::filesystem::temp_directory_path() /
             ("tavirel-" + std::string(prefixo) + "-" + std::to_string(aleatorio()) + std::string(extensao));
}

TnArquivoTemporario::~TnArquivoTemporario() {
  std::error_code ignorado;
  std::filesystem::remove(caminho_, ignorado);
}

std::string TnArquivoTemporario::Ler() const {
  std::ifstream arquivo(caminho_, std::ios::binary);
  return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

}  // namespace fw
