#include "nDeclaracoesFonteTeste_U.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"

namespace fw::teste {

namespace {

struct TnArquivoDeclaracoes {
  std::string dono, arquivo, texto;
};

std::filesystem::path RaizFontes() {
  if (const char* env = std::getenv("TAVIREL_SOURCE_DIR"); env && *env) return env;
  return TAVIREL_RAIZ_FONTES;
}

std::string LerArquivo(const std::filesystem::path& caminho) {
  std::ifstream in(caminho);
  if (!in) throw std::runtime_error("Declarações não encontradas: " + caminho.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void RegistrarDeclaracoesDoFonte(std::string_view dono, std::string_view tabela, std::string_view so) {
  static std::mutex mutex;
  // Kept for the program's life: the dictionary reads the texts in place.
  static std::list<TnArquivoDeclaracoes> arquivos;
  std::lock_guard trava(mutex);
  if (TnDicionario::Instancia()->Tabela(tabela)) return;
  for (const auto& f : std::filesystem::directory_iterator(RaizFontes() / dono / "schema")) {
    if (f.path().extension() != ".tbl" || (!so.empty() && f.path().filename() != so)) continue;
    auto& a = arquivos.emplace_back(
        TnArquivoDeclaracoes{std::string(dono), "schema/" + f.path().filename().string(), LerArquivo(f.path())});
    RegistrarDeclaracoes({a.dono, a.arquivo, a.texto});
  }
}

}  // namespace fw::teste
