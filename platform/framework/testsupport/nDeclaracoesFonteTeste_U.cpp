#include "nDeclaracoesFonteTeste_U.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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

std::mutex gMutex;
// Kept for the program's life, also after their removal: the dictionary
// reads the texts in place.
std::list<TnArquivoDeclaracoes> gArquivos;
// The files registered now, in order.
std::vector<const TnArquivoDeclaracoes*> gRegistrados;

}  // namespace

void RegistrarDeclaracoesDoFonte(std::string_view dono, std::string_view tabela, std::string_view so) {
  std::lock_guard trava(gMutex);
  if (TnDicionario::Instancia()->Tabela(tabela)) return;
  for (const auto& f : std::filesystem::directory_iterator(RaizFontes() / dono / "schema")) {
    if (f.path().extension() != ".tbl" || (!so.empty() && f.path().filename() != so)) continue;
    const std::string arquivo = "schema/" + f.path().filename().string();
    std::string texto = LerArquivo(f.path());
    auto a = std::find_if(gArquivos.begin(), gArquivos.end(), [&](const TnArquivoDeclaracoes& x) {
      return x.dono == dono && x.arquivo == arquivo && x.texto == texto;
    });
    if (a == gArquivos.end()) a = gArquivos.insert(gArquivos.end(), {std::string(dono), arquivo, std::move(texto)});
    if (std::find(gRegistrados.begin(), gRegistrados.end(), &*a) != gRegistrados.end()) continue;
    RegistrarDeclaracoes({a->dono, a->arquivo, a->texto});
    gRegistrados.push_back(&*a);
  }
}

std::size_t DeclaracoesDoFonteRegistradas() {
  std::lock_guard trava(gMutex);
  return gRegistrados.size();
}

void RemoverDeclaracoesDoFonteDesde(std::size_t registradas) {
  std::lock_guard trava(gMutex);
  while (gRegistrados.size() > registradas) {
    const TnArquivoDeclaracoes* a = gRegistrados.back();
    RemoverDeclaracoes({a->dono, a->arquivo, a->texto});
    gRegistrados.pop_back();
  }
}

}  // namespace fw::teste
