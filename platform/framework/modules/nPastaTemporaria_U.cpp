#include "nPastaTemporaria_U.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

#include "nContextoHost_U.h"

namespace fw {
namespace {

struct TnPastaTemporaria {
  std::filesystem::path pasta;
  ~TnPastaTemporaria() {
    std::error_code erro;
    if (!pasta.empty()) std::filesystem::remove_all(pasta, erro);
  }
};

std::filesystem::path NovaPasta() {
  static std::atomic<unsigned> contador{0};
  for (;;) {
    std::filesystem::path pasta = std::filesystem::temp_directory_path() /
                                  ("tavirel_" + std::to_string(::getpid()) + "_" + std::to_string(++contador));
    std::error_code erro;
    if (std::filesystem::create_directory(pasta, erro)) {
      std::filesystem::permissions(pasta, std::filesystem::perms::owner_all, erro);
      return pasta;
    }
    if (erro) throw std::filesystem::filesystem_error("Não foi possível criar a pasta temporária", pasta, erro);
  }
}

}  // namespace

std::filesystem::path PastaTemporariaContexto(TnContextoHost& contexto) {
  TnPastaTemporaria& p = contexto.Servico<TnPastaTemporaria>();
  if (p.pasta.empty()) p.pasta = NovaPasta();
  return p.pasta;
}

std::filesystem::path PastaTemporariaAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) throw std::logic_error("Nenhum contexto de usuário ativo.");
  return PastaTemporariaContexto(*contexto);
}

}  // namespace fw
