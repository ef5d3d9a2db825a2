// The calculation of many contracts of the demo's pay-item set in one
// period, on Firebird embedded (engine 0) and on the PostgreSQL server
// TAVIREL_TEST_PG names (engine 3; skipped without it), each against its own
// floor: writing the calculation's own result rows again through the
// framework's bulk insertion in one transaction on the same engine. The monthly payroll (March 2025) and
// the 13th salary (December 2026); the goal is a monthly calculation within
// 1.5x of that floor on each engine, and PostgreSQL's within 1.5x of
// Firebird's time.
//
//   bench_calculo                                  10,000 contracts, both periods and engines
//   bench_calculo --benchmark_filter=contratos:1000/   the quick runs
//   bench_calculo --benchmark_filter=Decimo        the 13th salary only
//   bench_calculo --contratos=30000                 that many contracts instead of 10,000
//
// Counters: contratos/s; linhas (result rows written); piso_s (the floor's
// seconds for those rows); razao (calculation time / floor time);
// razao_firebird (on PostgreSQL, its time / Firebird's in the same run);
// for the monthly payroll, recalculo_s and razao_recalculo: the same period
// calculated again right after, replacing its rows, and its time / the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nInsercaoLote_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace {

using namespace fw;

using fw::TnDMConexao;

constexpr int kEmpresa = 1;
constexpr int kPeriodo = 1;     // 03/2025, monthly
constexpr int kPeriodo13 = 5;   // 12/2026, the 13th salary
constexpr int kPrimeiroContrato = 100000;

// The demo's three workers are the models: a whole month, overtime with DSR,
// an admission with family allowance.
constexpr int kModelos[] = {1, 2, 3};
constexpr const char* kTabelasDoContrato[] = {"FUNCCONTRATO", "FUNCSALARIO", "FUNCESCALA", "DEPENDENTE",
                                              "EVENTOFIXO", "EVENTOVARIAVEL"};

// The copies to make: each new contract code with its model's (a table of
// the benchmark's own, filled in blocks).
constexpr const char* kTabelaCopias = "BENCHCOPIA";

// INSERT ... SELECT of the models' rows under every new contract code of
// theirs, one statement per table.
std::string CopiaDosModelos(const fw::TnTabelaDef& t) {
  std::string colunas, valores;
  for (const fw::TnColunaDef& c : t.colunas) {
    colunas += (colunas.empty() ? "" : ", ") + c.nome;
    valores += (valores.empty() ? "" : ", ") + (c.nome == "CODIGOFUNCCONTR" ? std::string("N.NOVO") : "T." + c.nome);
  }
  return "INSERT INTO " + t.nome + " (" + colunas + ") SELECT " + valores + " FROM " + t.nome + " T JOIN " +
         kTabelaCopias + " N ON N.MODELO = T.CODIGOFUNCCONTR WHERE T.CODIGOEMPRESA = :E ORDER BY N.NOVO";
}

struct TnAmbiente {
  std::unique_ptr<fw::TnContextoHost> contexto;
  std::unique_ptr<fw::TnEscopoContexto> escopo;
  int contratos = 0;
  int tipoCon = 0;
  TnDMConexao& Conexao() { return contexto->Conexao(); }
};

// One database at a time, closed before the program ends (the database
// client must not outlive it).
std::unique_ptr<TnAmbiente>& AmbienteAtual() {
  static std::unique_ptr<TnAmbiente> a;
  return a;
}

// Null when the engine has no database.
TnAmbiente* Ambiente(int contratos, int tipoCon) {
  auto& atual = AmbienteAtual();
  if (atual && atual->contratos == contratos && atual->tipoCon == tipoCon) return atual.get();
  atual.reset();
  const auto banco = fw::teste::BancoTemporario(tipoCon);
  if (!banco) return nullptr;
  atual = std::make_unique<TnAmbiente>();
  TnAmbiente& a = *atual;
  a.contexto = std::make_unique<fw::TnContextoHost>();
  a.escopo = std::make_unique<fw::TnEscopoContexto>(*a.contexto);
  a.contexto->DefinirConexao(TnDMConexao::Conectar(*banco));
  fw::TnOpcoesEsquema opcoes;
  opcoes.demo = true;
  fw::CriarOuAtualizarEsquema(a.Conexao(), opcoes);
  payroll::TnOrdenarEventos(a.Conexao()).Processar();
  const auto dicionario = fw::TnDicionario::Instancia();
  a.Conexao().Executar(std::string("CREATE TABLE ") + kTabelaCopias + " (NOVO INTEGER NOT NULL, MODELO INTEGER NOT NULL)");
  a.Conexao().StartTransaction();
  fw::TnInsercaoLote novos(a.Conexao(), kTabelaCopias, {"NOVO", "MODELO"});
  for (int i = 0; i < contratos; ++i) novos.Acrescentar({kPrimeiroContrato + i, kModelos[i % 3]});
  novos.Gravar();
  for (const char* t : kTabelasDoContrato) a.Conexao().Executar(CopiaDosModelos(dicionario->PegarTabela(t)), {{"E", kEmpresa}});
  a.Conexao().Commit();
  a.contratos = contratos;
  a.tipoCon = tipoCon;
  return atual.get();
}

std::string Intervalo(int contratos) {
  return std::to_string(kPrimeiroContrato) + "-" + std::to_string(kPrimeiroContrato + contratos - 1);
}

// The tables of a contract's result, parents first.
constexpr const char* kTabelasDoResultado[] = {"FUNCPERCALCULO", "CALCULOEVENTO", "IMPOSTOCALCULO", "CALCULOIRRF"};

std::int64_t LinhasGravadas(TnDMConexao& c, int periodo) {
  std::int64_t n = 0;
  for (const char* t : kTabelasDoResultado)
    n += c.Abrir(std::string("SELECT COUNT(*) FROM ") + t +
                     " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR >= :C",
                 {{"E", kEmpresa}, {"P", periodo}, {"C", kPrimeiroContrato}})
             ->Fields(0)
             .ComoInt64();
  return n;
}

// The floor: the calculation's own result rows written again in one
// transaction, with the framework's bulk insertion the engine writes them
// with, into the same tables with their keys and indexes. The rows are read
// first and deleted (untimed); afterwards they are as the calculation left
// them. Seconds.
double Piso(TnDMConexao& c, int periodo) {
  struct TnTabelaLida {
    const char* nome;
    std::vector<std::string> colunas;
    std::vector<fw::TnValores> linhas;
  };
  const std::string condicao = " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR >= :C";
  const fw::TnParametros chave{{"E", kEmpresa}, {"P", periodo}, {"C", kPrimeiroContrato}};
  std::vector<TnTabelaLida> tabelas;
  for (const char* t : kTabelasDoResultado) {
    TnTabelaLida& lida = tabelas.emplace_back(TnTabelaLida{t, {}, {}});
    auto ds = c.Abrir(std::string("SELECT * FROM ") + t + condicao, chave);
    for (int i = 0; i < ds->FieldCount(); ++i) lida.colunas.push_back(ds->Fields(i).FieldName());
    for (ds->First(); !ds->Eof(); ds->Next()) {
      fw::TnValores linha;
      linha.reserve(lida.colunas.size());
      for (int i = 0; i < ds->FieldCount(); ++i) linha.push_back(ds->Fields(i).Valor());
      lida.linhas.push_back(std::move(linha));
    }
  }
  c.StartTransaction();
  // Children first: the period's contract row is their parent.
  for (auto t = tabelas.rbegin(); t != tabelas.rend(); ++t) c.Executar(std::string("DELETE FROM ") + t->nome + condicao, chave);
  c.Commit();
  const auto inicio = std::chrono::steady_clock::now();
  c.StartTransaction();
  for (TnTabelaLida& t : tabelas) {
    fw::TnInsercaoLote lote(c, t.nome, t.colunas);
    for (fw::TnValores& linha : t.linhas) lote.Acrescentar(std::move(linha));
    lote.Gravar();
  }
  c.Commit();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// One period's run over the copies, timed; its counters against the floor.
void MedirCalculo(benchmark::State& state, int periodo) {
  const int contratos = static_cast<int>(state.range(0));
  const int tipoCon = static_cast<int>(state.range(1));
  TnAmbiente* ambiente = Ambiente(contratos, tipoCon);
  if (!ambiente) {
    state.SkipWithError("TAVIREL_TEST_PG não definida: caso PostgreSQL não executado");
    return;
  }
  TnAmbiente& a = *ambiente;
  // One run of the period over the copies: seconds, or a negative number
  // when a contract failed (the state then carries the error).
  const auto executar = [&] {
    payroll::TCalculoFolha calculo;
    calculo.Empresas = std::to_string(kEmpresa);
    calculo.CodigoPerCalculo = periodo;
    calculo.Contratos = Intervalo(contratos);
    const auto inicio = std::chrono::steady_clock::now();
    calculo.ExecutarCalculo(a.Conexao());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (calculo.ContratosComFalha() > 0 || static_cast<int>(calculo.Resultados().size()) != contratos) {
      state.SkipWithError(calculo.Avisos().ObterMensagensEmString("\n").c_str());
      return -1.0;
    }
    return s;
  };
  double segundos = 0;
  for (auto _ : state) {
    const double s = executar();
    if (s < 0) return;
    segundos += s;
  }
  // The same period calculated again at once, replacing the rows just
  // written (the engine's statistics have not seen them yet).
  double recalculo = 0;
  if (periodo == kPeriodo) {
    recalculo = executar();
    if (recalculo < 0) return;
  }
  const std::int64_t linhas = LinhasGravadas(a.Conexao(), periodo);
  const double piso = Piso(a.Conexao(), periodo);
  const double porExecucao = segundos / static_cast<double>(state.iterations());
  state.counters["contratos/s"] = benchmark::Counter(contratos / porExecucao);
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["piso_s"] = piso;
  state.counters["razao"] = porExecucao / piso;
  if (recalculo > 0) {
    state.counters["recalculo_s"] = recalculo;
    state.counters["razao_recalculo"] = recalculo / piso;
  }
  // Firebird's cases run first: PostgreSQL's time against it.
  static std::map<std::pair<int, int>, double> firebird;
  if (tipoCon == fw::teste::kFirebird) firebird[{periodo, contratos}] = porExecucao;
  else if (auto it = firebird.find({periodo, contratos}); it != firebird.end())
    state.counters["razao_firebird"] = porExecucao / it->second;
}
void BM_CalculoMensal(benchmark::State& state) { MedirCalculo(state, kPeriodo); }
// Twelve twelfths for the copies (admitted in 2024 and 2025); averages and the
// first instalment read from the year's periods.
void BM_CalculoDecimoTerceiro(benchmark::State& state) { MedirCalculo(state, kPeriodo13); }

// --contratos=N: the large case's size.
int& ContratosGrandes() {
  static int n = 10000;
  return n;
}

void Casos(benchmark::internal::Benchmark* b) {
  b->ArgNames({"contratos", "motor"});
  for (int contratos : {ContratosGrandes(), 1000})
    for (int motor : {fw::teste::kFirebird, fw::teste::kPostgreSQL}) b->Args({contratos, motor});
}

void RegistrarCasos() {
  benchmark::RegisterBenchmark("BM_CalculoMensal", BM_CalculoMensal)
      ->Apply(Casos)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_CalculoDecimoTerceiro", BM_CalculoDecimoTerceiro)
      ->Apply(Casos)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  // --contratos=N is ours; the rest goes to the benchmark library.
  int resto = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--contratos=", 0) == 0) ContratosGrandes() = std::stoi(arg.substr(12));
    else argv[resto++] = argv[i];
  }
  argc = resto;
  RegistrarCasos();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  AmbienteAtual().reset();
  return 0;
}
