#include "nModeloDemoTeste_U.h"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "nBancoTeste_U.h"
#include "nShellTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

#ifndef TAVIREL_PASTA_BUILD
#error "TAVIREL_PASTA_BUILD: the build folder, set by platform/framework/CMakeLists.txt"
#endif

namespace fw::teste {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNomeModeloPG = "tavirel_demo_modelo";

std::string Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? v : "";
}

fs::path PastaBinarios() { return fs::path(TAVIREL_PASTA_BUILD) / "bin"; }
fs::path PastaModelos() { return fs::path(TAVIREL_PASTA_BUILD) / "test-templates"; }

// What the template was made with: a template older than the host or a
// plug-in library may lack tables or rows.
std::string VersaoDoHost() {
  std::string versao;
  for (const char* arquivo : {"tavirel", "libCorvane.so", "libOstrel.so"}) {
    std::error_code erro;
    const auto quando = fs::last_write_time(PastaBinarios() / arquivo, erro);
    versao += std::string(arquivo) + "=" + (erro ? "?" : std::to_string(quando.time_since_epoch().count())) + "\n";
  }
  return versao;
}

std::string Ler(const fs::path& arquivo) {
  std::ifstream in(arquivo);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Gravar(const fs::path& arquivo, const std::string& texto) {
  std::ofstream out(arquivo, std::ios::trunc);
  out << texto;
}

// Other test processes (ctest runs them in parallel) wait while one makes a template.
class TnTravaArquivo {
 public:
  explicit TnTravaArquivo(const fs::path& arquivo) : fd_(open(arquivo.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (fd_ < 0 || flock(fd_, LOCK_EX) != 0) throw std::runtime_error("Não foi possível travar " + arquivo.string());
  }
  ~TnTravaArquivo() {
    flock(fd_, LOCK_UN);
    close(fd_);
  }
  TnTravaArquivo(const TnTravaArquivo&) = delete;
  TnTravaArquivo& operator=(const TnTravaArquivo&) = delete;

 private:
  int fd_;
};

// scripts/test names the templates as it starts making them: a test that
// comes first waits until its template takes its name.
template <class F>
void EsperarModelo(const std::string& qual, F&& pronto) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  const std::string falha = Ambiente("TAVIREL_TEST_DEMO_FALHA");
  while (!pronto()) {
    if (!falha.empty() && fs::exists(falha))
      throw std::runtime_error("tavirel db init --demo falhou para o modelo dos testes: veja " + falha);
    if (std::chrono::steady_clock::now() > limite)
      throw std::runtime_error("O modelo de demonstração dos testes não ficou pronto: " + qual);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

bool ExisteBancoPG(TnDMConexao& manutencao, const std::string& nome) {
  return PegarTemRegistro(manutencao, "pg_database", "datname", "datname = :N", {{"N", nome}});
}

void CriarComOHost(const std::string& banco, const fs::path& log) {
  const fs::path host = PastaBinarios() / "tavirel";
  if (!fs::exists(host))
    throw std::runtime_error("Banco de demonstração dos testes: " + host.string() +
                             " não existe; construa o host (ninja tavirel) ou rode scripts/test");
  const std::string comando =
      Aspas(host.string()) + " db init --demo --database " + Aspas(banco) + " >" + Aspas(log.string()) + " 2>&1";
  if (std::system(comando.c_str()) != 0)
    throw std::runtime_error("tavirel db init --demo falhou para o modelo dos testes: veja " + log.string());
}

}  // namespace

std::string ModeloDemoFirebird() {
  if (const std::string dado = Ambiente("TAVIREL_TEST_DEMO_FB"); !dado.empty()) {
    EsperarModelo(dado, [&] { return fs::exists(dado); });
    return dado;
  }
  static std::once_flag feito;
  static std::string arquivo;
  std::call_once(feito, [] {
    fs::create_directories(PastaModelos());
    TnTravaArquivo trava(PastaModelos() / "demo.lock");
    const fs::path modelo = PastaModelos() / "demo.fdb", selo = PastaModelos() / "demo-fb.stamp";
    const std::string versao = VersaoDoHost();
    if (!fs::exists(modelo) || Ler(selo) != versao) {
      fs::remove(modelo);
      fs::remove(selo);
      CriarComOHost(modelo.string(), PastaModelos() / "demo-fb.log");
      Gravar(selo, versao);
    }
    arquivo = modelo.string();
  });
  return arquivo;
}

std::string ModeloDemoPostgres(const std::string& servidor) {
  if (const std::string dado = Ambiente("TAVIREL_TEST_DEMO_PG"); !dado.empty()) {
    EsperarModelo(dado, [&] { return ExisteBancoPG(*TnDMConexao::Conectar(servidor), dado); });
    return dado;
  }
  static std::once_flag feito;
  std::call_once(feito, [&servidor] {
    fs::create_directories(PastaModelos());
    TnTravaArquivo trava(PastaModelos() / "demo.lock");
    const fs::path selo = PastaModelos() / "demo-pg.stamp";
    const std::string versao = VersaoDoHost() + servidor + "\n";
    auto manutencao = TnDMConexao::Conectar(servidor);
    const bool existe = ExisteBancoPG(*manutencao, kNomeModeloPG);
    if (existe && Ler(selo) == versao) return;
    fs::remove(selo);
    manutencao->Executar(std::string("DROP DATABASE IF EXISTS ") + kNomeModeloPG + " WITH (FORCE)");
    manutencao.reset();
    CriarComOHost(UriComBanco(servidor, kNomeModeloPG), PastaModelos() / "demo-pg.log");
    Gravar(selo, versao);
  });
  return kNomeModeloPG;
}

}  // namespace fw::teste
