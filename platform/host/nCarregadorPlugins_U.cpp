#include "nCarregadorPlugins_U.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

#include "platform/framework/values/nLog_U.h"
#include "platform/framework/modules/nPacote_U.h"

namespace host {

namespace fs = std::filesystem;

// An open library, closed with its owner. Outside the anonymous namespace:
// TnCarregadorPlugins::TnPlugin keeps one.
struct TnFecharBiblioteca {
  void operator()(void* biblioteca) const { dlclose(biblioteca); }
};
using TnBiblioteca = std::unique_ptr<void, TnFecharBiblioteca>;

namespace {

constexpr std::string_view kSenderPlugins = "Plugins";

std::string UltimoErroDl() {
  const char* erro = dlerror();
  return erro ? erro : "erro desconhecido";
}

TnBiblioteca Abrir(const fs::path& caminho) {
  std::error_code erro;
  if (!fs::exists(caminho, erro)) throw ECarregamentoPlugin("Biblioteca não encontrada: " + caminho.string());
  dlerror();
  void* biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!biblioteca)
    throw ECarregamentoPlugin("Não foi possível carregar a biblioteca " + caminho.string() + ": " +
                              UltimoErroDl());
  return TnBiblioteca(biblioteca);
}

// The library's package, checked: it must be the one its file name promises.
const fw::TnPacote& PacoteDe(void* biblioteca, const fs::path& caminho, std::string_view nome) {
  auto info = reinterpret_cast<fw::TnFuncaoPacoteInfo>(dlsym(biblioteca, fw::kEntradaPacote));
  if (!info)
    throw ECarregamentoPlugin("A biblioteca " + caminho.string() + " não exporta " + fw::kEntradaPacote);
  const fw::TnPacote* pacote = info();
  if (!pacote) throw ECarregamentoPlugin("A biblioteca " + caminho.string() + " não informou seu pacote");
  try {
    fw::ValidarPacote(*pacote);
  } catch (const std::invalid_argument& e) {
    throw ECarregamentoPlugin("Pacote inválido na biblioteca " + caminho.string() + ": " + e.what());
  }
  if (nome != pacote->nome)
    throw ECarregamentoPlugin("A biblioteca " + caminho.string() + " traz o pacote " + pacote->nome +
                              ", e não " + std::string(nome));
  return *pacote;
}

}  // namespace

struct TnCarregadorPlugins::TnPlugin {
  fs::path caminho;
  std::string nome;
  TnBiblioteca biblioteca;
  std::unique_ptr<fw::TnExecucaoPacote> execucao;  // ends before the library closes
};

TnCarregadorPlugins::TnCarregadorPlugins(fs::path pasta) : pasta_(std::move(pasta)) {}

TnCarregadorPlugins::~TnCarregadorPlugins() { Descarregar(); }

const std::vector<std::string>& TnCarregadorPlugins::Bibliotecas() {
  static const std::vector<std::string> kBibliotecas = {"Corvane", "Ostrel"};
  return kBibliotecas;
}

fs::path TnCarregadorPlugins::PastaPadrao() {
  if (const char* pasta = std::getenv("TAVIREL_PLUGIN_DIR"); pasta && *pasta) return pasta;
  std::error_code erro;
  fs::path executavel = fs::read_symlink("/proc/self/exe", erro);
  return erro ? fs::current_path() : executavel.parent_path();
}

void TnCarregadorPlugins::Carregar(const std::vector<std::string>& nomes) {
  const size_t antes = plugins_.size();
  try {
    for (const std::string& nome : nomes) CarregarBiblioteca(nome);
  } catch (...) {
    while (plugins_.size() > antes) DescarregarUltimo();
    throw;
  }
}

void TnCarregadorPlugins::CarregarBiblioteca(std::string_view nome) {
  auto plugin = std::make_unique<TnPlugin>();
  plugin->caminho = pasta_ / ("lib" + std::string(nome) + ".so");
  plugin->nome = nome;
  plugin->biblioteca = Abrir(plugin->caminho);
  const fw::TnPacote& pacote = PacoteDe(plugin->biblioteca.get(), plugin->caminho, nome);
  plugin->execucao = std::make_unique<fw::TnExecucaoPacote>(pacote);
  try {
    plugin->execucao->Iniciar();
  } catch (const fw::EInicioPacote& e) {
    throw ECarregamentoPlugin(e.what());
  }
  fw::LogDebug(kSenderPlugins, "Carregada a biblioteca " + plugin->caminho.string() + " (" +
                            std::to_string(pacote.unidades.size()) + " unidades)");
  plugins_.push_back(std::move(plugin));
}

std::vector<std::string> TnCarregadorPlugins::Descarregar() {
  std::vector<std::string> erros;
  while (!plugins_.empty())
    for (std::string& erro : DescarregarUltimo()) erros.push_back(std::move(erro));
  return erros;
}

std::vector<std::string> TnCarregadorPlugins::DescarregarUltimo() {
  std::unique_ptr<TnPlugin> plugin = std::move(plugins_.back());
  plugins_.pop_back();
  std::vector<std::string> erros = plugin->execucao->Encerrar();
  plugin->execucao.reset();
  if (dlclose(plugin->biblioteca.release()) != 0) {
    erros.push_back("Não foi possível descarregar a biblioteca " + plugin->caminho.string() + ": " +
                    UltimoErroDl());
    fw::Logar(fw::TnNivelLog::Erro, kSenderPlugins, erros.back());
  }
  fw::LogDebug(kSenderPlugins, "Descarregada a biblioteca " + plugin->caminho.string());
  return erros;
}

std::vector<std::string> TnCarregadorPlugins::Carregadas() const {
  std::vector<std::string> nomes;
  for (const auto& plugin : plugins_) nomes.push_back(plugin->nome);
  return nomes;
}

}  // namespace host
