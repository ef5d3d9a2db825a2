#include "nTabelasTransacaoTeste_U.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "nDicionario_U.h"

namespace fw::teste {

namespace {

struct TnArquivoDeclaracoes {
  std::string dono, arquivo, texto;
};

std::filesystem::path RaizFontes() {
  if (const char* env = std::getenv("TAVIREL_SOURCE_DIR"); env && *env) return env;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string LerArquivo(const std::filesystem::path& caminho) {
  std::ifstream in(caminho);
  if (!in) throw std::runtime_error("Declarações não encontradas: " + caminho.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

void GarantirTabelasTransacao() {
  static std::once_flag uma;
  // Kept for the program's life: the dictionary reads the texts in place.
  static std::list<TnArquivoDeclaracoes> arquivos;
  std::call_once(uma, [] {
    const auto dicionario = TnDicionario::Instancia();
    // A folder's every declaration file, or only the one named.
    const struct {
      const char* dono;
      const char* tabela;
      const char* arquivo;
    } fontes[] = {
        {"bookkeeping/transactions", "ESOCIALTRANSACAO", nullptr},
        {"bookkeeping/transmission", "ESOCIALCFGSERVICO", nullptr},
        {"registries/company", "GPS", "gps.tbl"},
    };
    for (const auto& [dono, tabela, so] : fontes) {
      if (dicionario->Tabela(tabela)) continue;
      for (const auto& f : std::filesystem::directory_iterator(RaizFontes() / dono / "schema")) {
        if (f.path().extension() != ".tbl" || (so && f.path().filename() != so)) continue;
        auto& a = arquivos.emplace_back(
            TnArquivoDeclaracoes{dono, "schema/" + f.path().filename().string(), LerArquivo(f.path())});
        RegistrarDeclaracoes({a.dono, a.arquivo, a.texto});
      }
    }
  });
}

}  // namespace fw::teste
