#include "nBancoTeste_U.h"

#include <ibase.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nFirebirdEmbarcado_U.h"
#include "nModeloDemoTeste_U.h"

namespace fw::teste {

namespace {

std::string Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return v ? v : "";
}

// What this program created, removed when it ends. A test program runs many
// cases, so a case's own database goes when the case ends (~TnTesteBanco): a
// Firebird file at once, a PostgreSQL database by a thread of its own while
// the next case runs (a DROP DATABASE waits for a checkpoint of the server).
class TnLimpeza {
 public:
  ~TnLimpeza() {
    {
      std::lock_guard trava(mutex_);
      fim_ = true;
    }
    haTrabalho_.notify_all();
    if (apagador_.joinable()) apagador_.join();
    for (const auto& nome : bancosPG_) ApagarBancoPG(nome);
    std::error_code erro;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, erro);
  }

  // Removes a file this program made in its folder (nothing else).
  void ApagarArquivo(const std::filesystem::path& arquivo) {
    std::lock_guard trava(mutex_);
    if (pasta_.empty() || arquivo.parent_path() != pasta_) return;
    std::error_code erro;
    std::filesystem::remove(arquivo, erro);
  }

  std::filesystem::path Pasta() {
    std::lock_guard trava(mutex_);
    if (pasta_.empty()) {
      const std::string base = Ambiente("TMPDIR").empty() ? "/tmp" : Ambiente("TMPDIR");
      std::string modelo = base + "/tavirel-teste-XXXXXX";
      if (!mkdtemp(modelo.data())) throw std::runtime_error("Não foi possível criar a pasta temporária em " + base);
      pasta_ = modelo;
    }
    return pasta_;
  }

  void RegistrarBancoPG(std::string nome) {
    std::lock_guard trava(mutex_);
    if (noCaso_) pgDoCaso_.push_back(nome);
    bancosPG_.push_back(std::move(nome));
  }
  void RegistrarArquivo(const std::filesystem::path& arquivo) {
    std::lock_guard trava(mutex_);
    if (noCaso_) arquivosDoCaso_.push_back(arquivo);
  }

  // What a case makes goes when it ends; what a suite's SetUpTestSuite (or
  // anything outside a case) made stays until the program ends.
  void ComecarCaso() {
    std::lock_guard trava(mutex_);
    noCaso_ = true;
    arquivosDoCaso_.clear();
    pgDoCaso_.clear();
  }
  void TerminarCaso() {
    std::vector<std::filesystem::path> arquivos;
    std::vector<std::string> bancos;
    {
      std::lock_guard trava(mutex_);
      noCaso_ = false;
      arquivos.swap(arquivosDoCaso_);
      bancos.swap(pgDoCaso_);
    }
    for (const auto& a : arquivos) ApagarArquivo(a);
    for (const auto& b : bancos) ApagarBancoPGDepois(b);
  }

  // Drops a database this program made (nothing else), without waiting.
  void ApagarBancoPGDepois(const std::string& nome) {
    {
      std::lock_guard trava(mutex_);
      const auto it = std::find(bancosPG_.begin(), bancosPG_.end(), nome);
      if (it == bancosPG_.end()) return;
      bancosPG_.erase(it);
      aApagar_.push_back(nome);
      if (!apagador_.joinable()) apagador_ = std::thread([this] { Apagador(); });
    }
    haTrabalho_.notify_one();
  }

 private:
  static void ApagarBancoPG(const std::string& nome) {
    try {
      auto manutencao = TnDMConexao::Conectar(Ambiente("TAVIREL_TEST_PG"));
      // The name is ours (letters, digits and _), never outside input.
      manutencao->Executar("DROP DATABASE IF EXISTS \"" + nome + "\" WITH (FORCE)");
    } catch (const std::exception& e) {
      std::cerr << "Banco de teste " << nome << " não removido: " << e.what() << "\n";
    }
  }

  // Drops the queued databases until the program ends, then the rest.
  void Apagador() {
    std::unique_lock trava(mutex_);
    for (;;) {
      haTrabalho_.wait(trava, [this] { return fim_ || !aApagar_.empty(); });
      if (aApagar_.empty()) return;
      const std::string nome = std::move(aApagar_.front());
      aApagar_.pop_front();
      trava.unlock();
      ApagarBancoPG(nome);
      trava.lock();
    }
  }

  std::mutex mutex_;
  bool noCaso_ = false;
  std::vector<std::filesystem::path> arquivosDoCaso_;
  std::vector<std::string> pgDoCaso_;
  std::condition_variable haTrabalho_;
  bool fim_ = false;
  std::deque<std::string> aApagar_;
  std::thread apagador_;
  std::filesystem::path pasta_;
  std::vector<std::string> bancosPG_;
};

TnLimpeza& Limpeza() {
  static TnLimpeza limpeza;
  return limpeza;
}

std::atomic<int> gSequencia{0};

std::string NomeUnico(const std::string& prefixo) {
  static const unsigned sorteio = std::random_device{}();
  return prefixo + std::to_string(getpid()) + "_" + std::to_string(sorteio % 100000) + "_" +
         std::to_string(++gSequencia);
}

// A test database need not survive a crash of the machine: without forced
// writes the engine leaves the flushing to the system, and a case that
// writes runs three times as fast (the header keeps the setting, so the
// copies of a file inherit it).
void DesligarEscritaForcada(const std::string& arquivo) {
  PrepararFirebirdEmbarcado();
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  dpb += static_cast<char>(isc_dpb_user_name);
  dpb += static_cast<char>(6);
  dpb += "SYSDBA";
  dpb += static_cast<char>(isc_dpb_force_write);
  dpb += static_cast<char>(1);
  dpb += static_cast<char>(0);
  ISC_STATUS_ARRAY status{};
  isc_db_handle banco = 0;
  if (isc_attach_database(status, 0, arquivo.c_str(), &banco, static_cast<short>(dpb.size()), dpb.data()))
    throw EnBancoDados("Escrita forçada não desligada em " + arquivo + ": " + MensagemStatusFirebird(status), "",
                       CodigosStatusFirebird(status, ISC_STATUS_LENGTH));
  isc_detach_database(status, &banco);
}

// The process's own copy of a Firebird file, made once, without forced
// writes; the cases copy it. An empty origin: a new empty database.
std::filesystem::path ModeloDoProcesso(const std::string& origem) {
  static std::mutex mutex;
  static std::map<std::string, std::filesystem::path> modelos;
  std::lock_guard trava(mutex);
  auto& modelo = modelos[origem];
  if (modelo.empty()) {
    const std::filesystem::path arquivo = Limpeza().Pasta() / NomeUnico(origem.empty() ? "vazio_" : "modelo_");
    if (origem.empty())
      TnDMConexao::CriarBanco(arquivo.string());
    else
      std::filesystem::copy_file(origem, arquivo);
    std::filesystem::permissions(arquivo, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    DesligarEscritaForcada(arquivo.string());
    modelo = arquivo;
  }
  return modelo;
}

}  // namespace

std::string UriComBanco(const std::string& servidor, const std::string& nome) {
  const std::size_t autoridade = servidor.find("://") + 3;
  const std::size_t caminho = std::min(servidor.find_first_of("/?", autoridade), servidor.size());
  const std::size_t opcoes = std::min(servidor.find('?', autoridade), servidor.size());
  return servidor.substr(0, caminho) + "/" + nome + servidor.substr(opcoes);
}

void ComecarCasoBancos() { Limpeza().ComecarCaso(); }
void TerminarCasoBancos() { Limpeza().TerminarCaso(); }

std::string BancoFirebirdTemporario() {
  const std::filesystem::path arquivo = Limpeza().Pasta() / (NomeUnico("banco_") + ".fdb");
  Limpeza().RegistrarArquivo(arquivo);
  std::filesystem::copy_file(ModeloDoProcesso(Ambiente("TAVIREL_TEST_TEMPLATE")), arquivo);
  return arquivo.string();
}

std::optional<std::string> BancoPostgresTemporario() {
  const std::string servidor = Ambiente("TAVIREL_TEST_PG");
  if (servidor.empty()) return std::nullopt;
  const std::string nome = NomeUnico("tavirel_teste_");
  const std::string banco = UriComBanco(servidor, nome);
  TnDMConexao::CriarBanco(banco);
  Limpeza().RegistrarBancoPG(nome);
  return banco;
}

std::optional<std::string> BancoTemporario(int tipoCon) {
  return tipoCon == kPostgreSQL ? BancoPostgresTemporario() : std::optional(BancoFirebirdTemporario());
}

std::optional<std::string> BancoDemoTemporario(int tipoCon) {
  if (tipoCon != kPostgreSQL) {
    const std::filesystem::path arquivo = Limpeza().Pasta() / (NomeUnico("demo_") + ".fdb");
    Limpeza().RegistrarArquivo(arquivo);
    std::filesystem::copy_file(ModeloDoProcesso(ModeloDemoFirebird()), arquivo);
    return arquivo.string();
  }
  const std::string servidor = Ambiente("TAVIREL_TEST_PG");
  if (servidor.empty()) return std::nullopt;
  const std::string modelo = ModeloDemoPostgres(servidor);
  const std::string nome = NomeUnico("tavirel_demo_");
  {
    // Both names are ours (letters, digits and _), never outside input.
    auto manutencao = TnDMConexao::Conectar(servidor);
    // FILE_COPY: a copy of the files, far quicker than WAL_LOG for a whole schema.
    manutencao->Executar("CREATE DATABASE \"" + nome + "\" TEMPLATE \"" + modelo + "\" STRATEGY FILE_COPY");
  }
  Limpeza().RegistrarBancoPG(nome);
  return UriComBanco(servidor, nome);
}

std::string NomeDoMotor(const ::testing::TestParamInfo<int>& info) {
  return info.param == kPostgreSQL ? "PostgreSQL" : "Firebird";
}

void TnTesteBanco::SetUp() {
  auto banco = NovoBanco();
  if (!banco) GTEST_SKIP() << "TAVIREL_TEST_PG não definida: caso PostgreSQL não executado";
  banco_ = *banco;
  contexto_ = std::make_unique<TnContextoHost>(TnDMConexao::Conectar(banco_));
  escopo_ = std::make_unique<TnEscopoContexto>(*contexto_);
}

void TnTesteBanco::TearDown() {
  escopo_.reset();
  contexto_.reset();
}

TnTesteBanco::~TnTesteBanco() {
  if (banco_.empty()) return;
  if (GetParam() != kPostgreSQL) {
    Limpeza().ApagarArquivo(banco_);
  } else {
    // The database's name: the URI's path, before its options.
    const std::size_t autoridade = banco_.find("://") + 3;
    const std::size_t caminho = banco_.find('/', autoridade);
    if (caminho != std::string::npos)
      Limpeza().ApagarBancoPGDepois(banco_.substr(caminho + 1, banco_.find('?', caminho) - caminho - 1));
  }
}

void TnTesteBanco::CriarTabelas(std::initializer_list<const char*> tabelas) {
  const auto dicionario = TnDicionario::Instancia();
  for (const char* t : tabelas) Conexao().Executar(SQLCriarTabela(dicionario->PegarTabela(t), GetParam()));
}

std::string TnTesteBanco::Linhas(std::string_view sql) {
  std::string s;
  for (auto r = Conexao().Abrir(sql); !r->Eof(); r->Next()) {
    for (int i = 0; i < r->FieldCount(); ++i) s += (i ? "," : "") + r->Fields(i).ComoString();
    s += ";";
  }
  return s;
}

}  // namespace fw::teste
