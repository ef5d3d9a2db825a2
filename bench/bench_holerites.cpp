// The payslips of 1,000 workers printed by `tavirel report`, as a clerk runs
// it: a demo database (`tavirel db init --demo`) whose March 2025 payroll
// (period 1) is copied from its calculated contracts to 1,000 contracts, then
// the payslips of the period written as HTML and as PDF (chromium's headless
// print). Each run is the whole command, start-up included.
//
//   bench_holerites                               HTML and PDF, 1,000 payslips
//   bench_holerites --benchmark_filter=HTML       HTML only
//
// Counters: paginas (payslips printed), paginas/s.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kContratos = 1000;
constexpr int kEmpresa = 1;
constexpr int kPeriodo = 1;  // 03/2025, calculated in the demo
constexpr int kPrimeiroContrato = 100000;
// The demo's calculated contracts of the period are the models.
constexpr int kModelos[] = {1, 2, 3};
constexpr const char* kTabelasDoHolerite[] = {"FUNCCONTRATO", "FUNCSALARIO", "FUNCCARGO", "FUNCPERCALCULO",
                                              "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF"};

// The exit status of the program run with `argumentos` (no shell).
int Rodar(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// INSERT ... SELECT of a model contract's rows under a new contract code.
std::string CopiaDoModelo(const fw::TnTabelaDef& t) {
  std::string colunas, valores;
  for (const fw::TnColunaDef& c : t.colunas) {
    colunas += (colunas.empty() ? "" : ", ") + c.nome;
    valores += (valores.empty() ? "" : ", ") +
               (c.nome == "CODIGOFUNCCONTR" ? std::string("CAST(:NOVO AS INTEGER)") : c.nome);
  }
  return "INSERT INTO " + t.nome + " (" + colunas + ") SELECT " + valores + " FROM " + t.nome +
         " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :MODELO";
}

// A folder with the seeded demo database, made once for the program.
struct TnBancoHolerites {
  fs::path pasta;
  fs::path banco;
  bool pronto = false;
  ~TnBancoHolerites() {
    std::error_code ignorado;
    if (!pasta.empty()) fs::remove_all(pasta, ignorado);
  }
};

TnBancoHolerites& Banco() {
  static TnBancoHolerites b = [] {
    TnBancoHolerites novo;
    std::string modelo = (fs::temp_directory_path() / "tavirel-bench-holerites.XXXXXX").string();
    if (!mkdtemp(modelo.data())) return novo;
    novo.pasta = modelo;
    novo.banco = novo.pasta / "demo.fdb";
    if (Rodar({TAVIREL_BIN, "db", "init", "--demo", "--database", novo.banco.string()}) != 0) return novo;
    {
      auto conexao = fw::TnDMConexao::Conectar(novo.banco.string());
      const auto dicionario = fw::TnDicionario::Instancia();
      std::vector<std::string> copias;
      for (const char* t : kTabelasDoHolerite) copias.push_back(CopiaDoModelo(dicionario->PegarTabela(t)));
      conexao->StartTransaction();
      for (int i = 0; i < kContratos; ++i)
        for (const std::string& copia : copias)
          conexao->Executar(copia, {{"NOVO", kPrimeiroContrato + i}, {"E", kEmpresa}, {"MODELO", kModelos[i % 3]}});
      conexao->Commit();
    }
    novo.pronto = true;
    return novo;
  }();
  return b;
}

void MedirHolerites(benchmark::State& state, const char* formato) {
  TnBancoHolerites& b = Banco();
  if (!b.pronto) {
    state.SkipWithError("o banco de demonstração não pôde ser criado");
    return;
  }
  int vez = 0;
  for (auto _ : state) {
    const fs::path saida = b.pasta / ("h" + std::to_string(++vez) + "." + formato);
    const int status = Rodar({TAVIREL_BIN, "report", "TnRuvRRHolerite", "--company", std::to_string(kEmpresa),
                              "--period", std::to_string(kPeriodo), "--contracts",
                              std::to_string(kPrimeiroContrato) + "-" + std::to_string(kPrimeiroContrato + kContratos - 1),
                              "--format", formato, "--out", saida.string(), "--database", b.banco.string()});
    if (status != 0) {
      state.SkipWithError("tavirel report falhou (no PDF: chromium instalado?)");
      return;
    }
    std::error_code ignorado;
    fs::remove(saida, ignorado);
  }
  state.counters["paginas"] = kContratos;
  state.counters["paginas/s"] =
      benchmark::Counter(static_cast<double>(kContratos) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_HoleritesHTML(benchmark::State& state) { MedirHolerites(state, "html"); }
void BM_HoleritesPDF(benchmark::State& state) { MedirHolerites(state, "pdf"); }

}  // namespace

BENCHMARK(BM_HoleritesHTML)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HoleritesPDF)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
