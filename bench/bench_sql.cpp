// Inserting and reading back a typical registry table through the framework's
// SQL routines, and the same through SOCI directly, on Firebird embedded
// (engine 0) and on the PostgreSQL server TAVIREL_TEST_PG names (engine 3;
// skipped without it). The framework's reads should stay within 1.1x of
// direct SOCI on the same engine: each SOCI case prints "razao", the
// framework's time of the same work over its own.
//
//   bench_sql                                  100,000 and 1,000 rows, both engines
//   bench_sql --benchmark_filter=linhas:1000/  the quick run
//   TAVIREL_TEST_PG=postgresql://postgres@127.0.0.1:5432/postgres bench_sql
#include <benchmark/benchmark.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEnderecoBanco_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace {

constexpr const char* kColunas =
    "(CODIGOEMPRESA SMALLINT NOT NULL, CODIGOFUNC INTEGER NOT NULL, NOMEFUNC VARCHAR(60) NOT NULL, "
    "APELIDO VARCHAR(30), DATANASC DATE, DATAADMISSAO DATE NOT NULL, SALARIO NUMERIC(18,2), "
    "SITUACAO CHAR(1) NOT NULL, DATAHORALCTO TIMESTAMP, PRIMARY KEY (CODIGOEMPRESA, CODIGOFUNC))";

// One database per engine for the program; each side has its own table so
// that neither holds the other's metadata. Empty when the engine has none.
const std::string& Banco(int tipoCon) {
  static std::map<int, std::string> bancos;
  if (auto it = bancos.find(tipoCon); it != bancos.end()) return it->second;
  return bancos[tipoCon] = fw::teste::BancoTemporario(tipoCon).value_or("");
}

int& MotorAtual() {
  static int motor = fw::teste::kFirebird;
  return motor;
}

// The engine of the case; false (the case skipped) when it has no database.
bool Motor(benchmark::State& state) {
  MotorAtual() = static_cast<int>(state.range(1));
  if (!Banco(MotorAtual()).empty()) return true;
  state.SkipWithError("TAVIREL_TEST_PG não definida: caso PostgreSQL não executado");
  return false;
}

fw::TnDMConexao& Conexao() {
  static std::map<int, std::unique_ptr<fw::TnDMConexao>> conexoes;
  auto& c = conexoes[MotorAtual()];
  if (!c) c = fw::TnDMConexao::Conectar(Banco(MotorAtual()));
  return *c;
}

soci::session& Sessao() {
  static std::map<int, std::unique_ptr<soci::session>> sessoes;
  auto& s = sessoes[MotorAtual()];
  if (!s) {
    const std::string& banco = Banco(MotorAtual());
    if (MotorAtual() == fw::teste::kPostgreSQL)
      s = std::make_unique<soci::session>(soci::postgresql, fw::TextoConexaoDriver(banco));
    else
      s = std::make_unique<soci::session>(soci::firebird, "service=\"" + banco + "\" user=SYSDBA charset=UTF8");
  }
  return *s;
}

std::string Nome(int i) { return "Funcionário número " + std::to_string(i); }

// The framework's time of each case (per iteration) by engine and rows, for
// the SOCI case of the same work to print the ratio to it: the framework's
// cases run first.
std::map<std::pair<int, long>, double>& TemposFramework(const char* caso) {
  static std::map<std::string, std::map<std::pair<int, long>, double>> tempos;
  return tempos[caso];
}

double SegundosPorIteracao(const benchmark::State& state, std::chrono::steady_clock::duration total) {
  return std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
}

// razao: the framework's time over SOCI's on the same engine and rows.
void InformarRazao(benchmark::State& state, const char* caso, double segundosSOCI) {
  const auto& tempos = TemposFramework(caso);
  if (auto it = tempos.find({MotorAtual(), static_cast<long>(state.range(0))}); it != tempos.end())
    state.counters["razao"] = it->second / segundosSOCI;
}

// ---- Through the framework -----------------------------------------------------

void RecriarFW() {
  auto& c = Conexao();
  try {
    fw::ExecutarSQLDireto(c, "DROP TABLE FUNC_FW");
  } catch (const fw::EnBancoDados&) {
    // not there yet
  }
  fw::ExecutarSQLDireto(c, std::string("CREATE TABLE FUNC_FW ") + kColunas);
}

void InserirFW(int linhas) {
  auto& c = Conexao();
  const fw::TnData admissao = fw::TnData::DeAnoMesDia(2020, 3, 1);
  const fw::TnDataHora agora = fw::TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9);
  c.StartTransaction();
  for (int i = 1; i <= linhas; ++i) {
    fw::ExecutarSQLDireto(c,
                          "INSERT INTO FUNC_FW (CODIGOEMPRESA, CODIGOFUNC, NOMEFUNC, APELIDO, DATANASC, DATAADMISSAO, "
                          "SALARIO, SITUACAO, DATAHORALCTO) VALUES (:CODIGOEMPRESA, :CODIGOFUNC, :NOMEFUNC, :APELIDO, "
                          ":DATANASC, :DATAADMISSAO, :SALARIO, :SITUACAO, :DATAHORALCTO)",
                          fw::TnValores{std::int16_t{1}, i, Nome(i), "Apelido", admissao.SomarDias(-10000 - i % 5000),
                                        admissao.SomarDias(i % 1000), fw::TnDecimal::DeUnidades(150000 + i, 2), "A",
                                        agora});
  }
  c.Commit();
}

void BM_InserirFramework(benchmark::State& state) {
  if (!Motor(state)) return;
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    state.PauseTiming();
    RecriarFW();
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    InserirFW(static_cast<int>(state.range(0)));
    total += std::chrono::steady_clock::now() - inicio;
  }
  TemposFramework("inserir")[{MotorAtual(), static_cast<long>(state.range(0))}] = SegundosPorIteracao(state, total);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LerFramework(benchmark::State& state) {
  if (!Motor(state)) return;
  RecriarFW();
  InserirFW(static_cast<int>(state.range(0)));
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto ds = fw::ExecutarSQL(Conexao(), "SELECT * FROM FUNC_FW WHERE CODIGOEMPRESA = :CODIGOEMPRESA", fw::TnValores{1});
    if (ds->RecordCount() != state.range(0)) state.SkipWithError("linhas faltando");
    benchmark::DoNotOptimize(ds->Valor(ds->RecordCount() - 1, 6));
  }
  TemposFramework("ler")[{MotorAtual(), static_cast<long>(state.range(0))}] =
      SegundosPorIteracao(state, std::chrono::steady_clock::now() - inicio);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- Through SOCI directly ---------------------------------------------------------

struct TLinha {
  short empresa = 0;
  int codigo = 0;
  std::string nome, apelido, situacao;
  std::tm nascimento{}, admissao{}, alterado{};
  double salario = 0;
  soci::indicator indApelido = soci::i_ok, indNascimento = soci::i_ok, indSalario = soci::i_ok,
                  indAlterado = soci::i_ok;
};

std::tm Tm(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0) {
  std::tm t{};
  t.tm_year = ano - 1900;
  t.tm_mon = mes - 1;
  t.tm_mday = dia;
  t.tm_hour = hora;
  t.tm_min = minuto;
  t.tm_sec = segundo;
  std::mktime(&t);
  return t;
}

void RecriarSOCI() {
  auto& s = Sessao();
  s.begin();
  try {
    s << "DROP TABLE FUNC_SOCI";
    s.commit();
  } catch (const soci::soci_error&) {
    s.rollback();  // not there yet
  }
  s.begin();
  s << std::string("CREATE TABLE FUNC_SOCI ") + kColunas;
  s.commit();
}

void InserirSOCI(int linhas) {
  auto& s = Sessao();
  int empresa = 1, codigo = 0;
  std::string nome, apelido = "Apelido", salario, situacao = "A";
  std::tm nascimento{}, admissao{}, alterado = Tm(2024, 5, 6, 7, 8, 9);
  s.begin();
  soci::statement st =
      (s.prepare << "INSERT INTO FUNC_SOCI (CODIGOEMPRESA, CODIGOFUNC, NOMEFUNC, APELIDO, DATANASC, DATAADMISSAO, "
                    "SALARIO, SITUACAO, DATAHORALCTO) VALUES (:CODIGOEMPRESA, :CODIGOFUNC, :NOMEFUNC, :APELIDO, "
                    ":DATANASC, :DATAADMISSAO, :SALARIO, :SITUACAO, :DATAHORALCTO)",
       soci::use(empresa), soci::use(codigo), soci::use(nome), soci::use(apelido), soci::use(nascimento),
       soci::use(admissao), soci::use(salario), soci::use(situacao), soci::use(alterado));
  for (codigo = 1; codigo <= linhas; ++codigo) {
    nome = Nome(codigo);
    nascimento = Tm(1992, 8, 1 + codigo % 28);
    admissao = Tm(2020, 3, 1 + codigo % 28);
    salario = std::to_string((150000 + codigo) / 100) + "." + std::to_string((150000 + codigo) % 100);
    st.execute(true);
  }
  s.commit();
}

void BM_InserirSOCI(benchmark::State& state) {
  if (!Motor(state)) return;
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    state.PauseTiming();
    RecriarSOCI();
    state.ResumeTiming();
    const auto inicio = std::chrono::steady_clock::now();
    InserirSOCI(static_cast<int>(state.range(0)));
    total += std::chrono::steady_clock::now() - inicio;
  }
  InformarRazao(state, "inserir", SegundosPorIteracao(state, total));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LerSOCI(benchmark::State& state) {
  if (!Motor(state)) return;
  RecriarSOCI();
  InserirSOCI(static_cast<int>(state.range(0)));
  auto& s = Sessao();
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<TLinha> linhas;
    TLinha l;
    int empresa = 1;
    s.begin();
    soci::statement st =
        (s.prepare << "SELECT * FROM FUNC_SOCI WHERE CODIGOEMPRESA = :CODIGOEMPRESA", soci::use(empresa),
         soci::into(l.empresa), soci::into(l.codigo), soci::into(l.nome), soci::into(l.apelido, l.indApelido),
         soci::into(l.nascimento, l.indNascimento), soci::into(l.admissao), soci::into(l.salario, l.indSalario),
         soci::into(l.situacao), soci::into(l.alterado, l.indAlterado));
    for (bool ha = st.execute(true); ha; ha = st.fetch()) linhas.push_back(l);
    s.commit();
    if (static_cast<long>(linhas.size()) != state.range(0)) state.SkipWithError("linhas faltando");
    benchmark::DoNotOptimize(linhas.back().salario);
  }
  InformarRazao(state, "ler", SegundosPorIteracao(state, std::chrono::steady_clock::now() - inicio));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Tamanhos(benchmark::internal::Benchmark* b) {
  b->ArgNames({"linhas", "motor"});
  for (int motor : {fw::teste::kFirebird, fw::teste::kPostgreSQL})
    for (int linhas : {100000, 1000}) b->Args({linhas, motor});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_InserirFramework)->Apply(Tamanhos);
BENCHMARK(BM_InserirSOCI)->Apply(Tamanhos);
BENCHMARK(BM_LerFramework)->Apply(Tamanhos);
BENCHMARK(BM_LerSOCI)->Apply(Tamanhos);

}  // namespace

BENCHMARK_MAIN();
