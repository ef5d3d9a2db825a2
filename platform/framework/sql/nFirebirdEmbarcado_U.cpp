#include "nFirebirdEmbarcado_U.h"

#include <dlfcn.h>
#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/framework/values/nLog_U.h"

namespace fw {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSender = "firebird";

std::string& Raiz() {
  static std::string raiz;
  return raiz;
}

// The client library's folder, from where the process loaded it.
fs::path PastaCliente() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&isc_attach_database), &info) || !info.dli_fname) return {};
  std::error_code erro;
  const fs::path real = fs::canonical(info.dli_fname, erro);
  return erro ? fs::path(info.dli_fname).parent_path() : real.parent_path();
}

// The installed root: Debian's <libdir>/firebird/<version>, or the folder
// above the library's in a self-contained installation (/opt/firebird/lib).
fs::path RaizInstalada() {
  const fs::path pasta = PastaCliente();
  if (pasta.empty()) return {};
  std::vector<fs::path> candidatas;
  for (const char* versao : {"3.0", "4.0", "5.0"}) candidatas.push_back(pasta / "firebird" / versao);
  candidatas.push_back(pasta.parent_path());
  std::error_code erro;
  for (const fs::path& c : candidatas)
    if (fs::exists(c / "firebird.conf", erro) && fs::is_directory(c / "plugins", erro)) return c;
  return {};
}

// This user's folder, made when missing; empty when it is not a folder of
// this user's alone (another user could put a configuration there).
fs::path PastaDoUsuario() {
  const fs::path pasta = fs::temp_directory_path() / ("tavirel-firebird-" + std::to_string(geteuid()));
  mkdir(pasta.c_str(), 0700);
  struct stat st {};
  if (lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return {};
  if ((st.st_mode & 077) != 0 && chmod(pasta.c_str(), 0700) != 0) return {};
  return pasta;
}

// Every file of the installed root but its firebird.conf, linked.
void LigarArquivos(const fs::path& instalada, const fs::path& pasta) {
  std::error_code erro;
  for (const auto& e : fs::directory_iterator(instalada, erro)) {
    const fs::path nome = e.path().filename();
    if (nome == "firebird.conf") continue;
    const fs::path ligacao = pasta / nome;
    std::error_code e2;
    if (fs::is_symlink(ligacao, e2) && fs::read_symlink(ligacao, e2) == e.path()) continue;
    // Made beside and renamed over, so that a process starting meanwhile sees one or the other.
    const fs::path novo = pasta / (nome.string() + ".novo." + std::to_string(getpid()));
    fs::remove(novo, e2);
    fs::create_symlink(e.path(), novo, e2);
    if (!e2) fs::rename(novo, ligacao, e2);
    if (e2) fs::remove(novo, e2);
  }
}

bool EscreverSeDiferente(const fs::path& arquivo, const std::string& texto) {
  {
    std::ifstream f(arquivo);
    std::stringstream atual;
    atual << f.rdbuf();
    if (f && atual.str() == texto) return true;
  }
  const fs::path novo = arquivo.string() + ".novo." + std::to_string(getpid());
  {
    std::ofstream f(novo, std::ios::trunc);
    f << texto;
    if (!f) return false;
  }
  std::error_code erro;
  fs::rename(novo, arquivo, erro);
  if (erro) fs::remove(novo, erro);
  return !erro;
}

// The engine takes a setting's first value: the mode goes before the
// installed configuration, which may set its own.
std::string Configuracao(const fs::path& confInstalado) {
  return "# Written by tavirel: the embedded engine opens database files shared with\n"
         "# the other processes; the rest as installed.\n"
         "ServerMode = SuperClassic\n"
         "include " + confInstalado.string() + "\n";
}

void Preparar() {
  if (std::getenv("FIREBIRD")) return;
  const fs::path instalada = RaizInstalada();
  if (instalada.empty()) {
    Logar(TnNivelLog::Aviso, kSender, "Raiz do Firebird não encontrada: o banco embarcado abre para um processo só");
    return;
  }
  const fs::path pasta = PastaDoUsuario();
  if (pasta.empty()) {
    Logar(TnNivelLog::Aviso, kSender, "Pasta própria do Firebird indisponível: o banco embarcado abre para um processo só");
    return;
  }
  LigarArquivos(instalada, pasta);
  if (!EscreverSeDiferente(pasta / "firebird.conf",
                           Configuracao(instalada / "firebird.conf"))) {
    Logar(TnNivelLog::Aviso, kSender, "Não foi possível escrever " + (pasta / "firebird.conf").string());
    return;
  }
  setenv("FIREBIRD", pasta.c_str(), 1);
  Raiz() = pasta.string();
}

}  // namespace

void PrepararFirebirdEmbarcado() {
  static std::once_flag uma;
  std::call_once(uma, Preparar);
}

std::string RaizFirebirdInstalada() { return RaizInstalada().string(); }

}  // namespace fw
