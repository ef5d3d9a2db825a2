#pragma once
// Loads the plug-in libraries (lib<Name>.so) with dlopen, runs their
// packages' start-up, and at the end shuts them down and unloads them in
// reverse order. Everything a library registered must be gone before it is
// unloaded, so user contexts (holding module instances) end first.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnExecucaoPacote;
}

namespace host {

class ECarregamentoPlugin : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TnCarregadorPlugins {
 public:
  explicit TnCarregadorPlugins(std::filesystem::path pasta);
  ~TnCarregadorPlugins();  // unloads what is still loaded
  TnCarregadorPlugins(const TnCarregadorPlugins&) = delete;
  TnCarregadorPlugins& operator=(const TnCarregadorPlugins&) = delete;

  // The libraries the host runs, in load order.
  static const std::vector<std::string>& Bibliotecas();
  // TAVIREL_PLUGIN_DIR, else the folder of the running executable.
  static std::filesystem::path PastaPadrao();

  // Loads and starts each library in order. When one fails, the ones loaded
  // by this call are unloaded again and ECarregamentoPlugin says what failed.
  void Carregar(const std::vector<std::string>& nomes);
  void CarregarBiblioteca(std::string_view nome);
  // Shuts down and unloads in reverse order; returns the failures' texts.
  std::vector<std::string> Descarregar();

  std::vector<std::string> Carregadas() const;  // package names, in load order
  const std::filesystem::path& Pasta() const { return pasta_; }

 private:
  struct TnPlugin;
  std::vector<std::string> DescarregarUltimo();

  std::filesystem::path pasta_;
  std::vector<std::unique_ptr<TnPlugin>> plugins_;
};

}  // namespace host
