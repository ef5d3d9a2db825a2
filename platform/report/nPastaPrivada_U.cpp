#include "nPastaPrivada_U.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace report {

TnPastaPrivada::TnPastaPrivada(std::string_view prefixo) {
  std::string modelo = (std::filesystem::temp_directory_path() / (std::string(prefixo) + "-XXXXXX")).string();
  std::vector<char> texto(modelo.begin(), modelo.end());
  texto.push_back('\0');
  if (!::mkdtemp(texto.data()))
    throw std::system_error(errno, std::generic_category(), "Não foi possível criar a pasta temporária do relatório");
  caminho_ = texto.data();
}

TnPastaPrivada::~TnPastaPrivada() {
  std::error_code erro;
  std::filesystem::remove_all(caminho_, erro);
}

}  // namespace report
