// The data layer's two promises, on Firebird embedded (engine 0) and on the
// PostgreSQL server TAVIREL_TEST_PG names (engine 3; skipped without it), with
// a 20-column worker table of mixed types:
//   - saving 10,000 new rows through a data module (Append, fields, Post, then
//     Gravar) costs at most 2x the same inserts through ExecutarSQLDireto in
//     one transaction 1 (counter "razao");
//   - 100,000 rows held in a dataset take at most 3x their raw size, counted
//     by the dataset (MemoriaLinhas, "razao_memoria") and by the heap's growth
//     for the whole dataset object ("razao_heap").
//
//   bench_dataset
//   bench_dataset --benchmark_filter=Memoria     the memory cases only
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace {

constexpr const char* kTabela = "BENCHFUNC";

const fw::TnRegistroDeclaracoes kTabelas("bench", "bench/bench_dataset.tbl", R"(
TABLE BENCHFUNC "Funcionários de medida"
  CODIGOEMPRESA SMALLINT NOT NULL
  CODIGOFUNC INTEGER NOT NULL
  NOMEFUNC VARCHAR(60) NOT NULL
  APELIDO VARCHAR(30)
  CPFFUNC CHAR(11) NOT NULL
  PISFUNC CHAR(11)
  DATANASC DATE
  DATAADMISSAO DATE NOT NULL
  DATADEMISSAO DATE
  SALARIO NUMERIC(18,2) NOT NULL
  SALARIOANTERIOR NUMERIC(18,2)
  ADICIONAL NUMERIC(18,2)
  CODIGOCARGO INTEGER
  CODIGODEPTO SMALLINT
  SITUACAO CHAR(1) NOT NULL
  SEXO CHAR(1)
  EMAIL VARCHAR(80)
  ENDERECO VARCHAR(100)
  MATRICULA BIGINT
  DATAHORALCTO TIMESTAMP
  KEY CODIGOEMPRESA, CODIGOFUNC
)");

// Column names in table order; rows are built in the same order.
constexpr std::array<const char*, 20> kColunas = {
    "CODIGOEMPRESA", "CODIGOFUNC", "NOMEFUNC",  "APELIDO",         "CPFFUNC",   "PISFUNC",     "DATANASC",
    "DATAADMISSAO",  "DATADEMISSAO", "SALARIO", "SALARIOANTERIOR", "ADICIONAL", "CODIGOCARGO", "CODIGODEPTO",
    "SITUACAO",      "SEXO",      "EMAIL",     "ENDERECO",        "MATRICULA", "DATAHORALCTO"};

// ---- The user context: one database and connection per engine for the
// program; the case's engine is the current context.

struct TnMotorBench {
  std::unique_ptr<fw::TnContextoHost> contexto;
  std::unique_ptr<fw::TnEscopoContexto> escopo;
};

std::map<int, TnMotorBench>& Motores() {
  static std::map<int, TnMotorBench> motores;
  return motores;
}

int& MotorAtual() {
  static int motor = fw::teste::kFirebird;
  return motor;
}

// The case's engine made current; false (the case skipped) when it has no database.
bool Motor(benchmark::State& state) {
  MotorAtual() = static_cast<int>(state.range(1));
  for (auto& [tipo, m] : Motores()) m.escopo.reset();
  TnMotorBench& m = Motores()[MotorAtual()];
  if (!m.contexto) {
    const auto banco = fw::teste::BancoTemporario(MotorAtual());
    if (!banco) {
      state.SkipWithError("TAVIREL_TEST_PG não definida: caso PostgreSQL não executado");
      return false;
    }
    m.contexto = std::make_unique<fw::TnContextoHost>(fw::TnDMConexao::Conectar(*banco));
  }
  m.escopo = std::make_unique<fw::TnEscopoContexto>(*m.contexto);
  return true;
}

fw::TnDMConexao& Conexao() { return Motores()[MotorAtual()].contexto->Conexao(); }

void RecriarTabela() {
  auto& c = Conexao();
  try {
    fw::ExecutarSQLDireto(c, std::string("DROP TABLE ") + kTabela);
  } catch (const fw::EnBancoDados&) {
    // not there yet
  }
  fw::ExecutarSQLDireto(c, fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(kTabela),
                                              c.PegarTipoCon()));
}

// ---- Rows: realistic lengths, a few nulls, deterministic.

const std::array<const char*, 8> kNomes = {"Maria", "José", "Ana", "João", "Francisca", "Antônio", "Adriana",
                                           "Carlos"};
const std::array<const char*, 8> kSobrenomes = {"da Silva", "dos Santos", "Oliveira", "de Souza", "Rodrigues",
                                                "Ferreira Alves", "Pereira Lima", "Gonçalves"};

std::string Digitos(std::uint64_t semente, int n) {
  std::string s(static_cast<std::size_t>(n), '0');
  for (int i = n - 1; i >= 0; --i, semente /= 10) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + semente % 10);
  return s;
}

fw::TnValores Linha(int i) {
  const std::string nome = std::string(kNomes[i % 8]) + " " + kSobrenomes[(i / 8) % 8] + " " +
                           kSobrenomes[(i / 64) % 8];
  const fw::TnData admissao = fw::TnData::DeAnoMesDia(2010, 1, 4).SomarDias(i % 5000);
  const bool demitido = i % 10 == 0;
  return fw::TnValores{
      std::int16_t{1},
      i,
      nome,
      i % 4 == 0 ? fw::TnValor() : fw::TnValor(kNomes[i % 8]),
      Digitos(10000000000ULL + static_cast<std::uint64_t>(i) * 7919, 11),
      i % 5 == 0 ? fw::TnValor() : fw::TnValor(Digitos(12000000000ULL + static_cast<std::uint64_t>(i) * 104729, 11)),
      fw::TnData::DeAnoMesDia(1960, 1, 1).SomarDias(i % 15000),
      admissao,
      demitido ? fw::TnValor(admissao.SomarDias(400)) : fw::TnValor(),
      fw::TnDecimal::DeUnidades(141200 + (i % 900) * 1137, 2),
      i % 3 == 0 ? fw::TnValor() : fw::TnValor(fw::TnDecimal::DeUnidades(131200 + (i % 900) * 1021, 2)),
      i % 2 == 0 ? fw::TnValor() : fw::TnValor(fw::TnDecimal::DeUnidades((i % 300) * 1000, 2)),
      100 + i % 250,
      std::int16_t{static_cast<std::int16_t>(1 + i % 40)},
      demitido ? "D" : "A",
      i % 2 == 0 ? "F" : "M",
      std::string(kNomes[i % 8]) + "." + std::to_string(i) + "@empresa-exemplo.com.br",
      "Rua " + std::string(kSobrenomes[i % 8]) + ", " + std::to_string(i % 2000) + " - Centro",
      std::int64_t{2000000000} + i,
      fw::TnDataHora::DeComponentes(2024, 5, 6, 7, 8, 9),
  };
}

std::string TextoInsert() {
  std::string colunas, parametros;
  for (const char* c : kColunas) {
    colunas += (colunas.empty() ? "" : ", ") + std::string(c);
    parametros += (parametros.empty() ? ":" : ", :") + std::string(c);
  }
  return std::string("INSERT INTO ") + kTabela + " (" + colunas + ") VALUES (" + parametros + ")";
}

void InserirSQL(int primeira, int linhas) {
  auto& c = Conexao();
  const std::string sql = TextoInsert();
  c.StartTransaction();
  for (int i = primeira; i < primeira + linhas; ++i) fw::ExecutarSQLDireto(c, sql, Linha(i));
  c.Commit();
}

// ---- Case 1: saving through a data module against direct inserts.

class TnBenchDMFunc : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return kTabela; }
};

void EditarModulo(TnBenchDMFunc& dm, int linhas) {
  auto& ds = dm.nClientDataSet();
  for (int i = 1; i <= linhas; ++i) {
    const fw::TnValores valores = Linha(i);
    ds.Append();
    for (std::size_t c = 0; c < kColunas.size(); ++c) ds.FieldByName(kColunas[c]).DefinirValor(valores[c]);
    ds.Post();
  }
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Each iteration times both ways on a fresh table; the benchmark's own time
// is the module's, split into editing the rows and Gravar.
void BM_GravarModuloContraSQL(benchmark::State& state) {
  if (!Motor(state)) return;
  const int linhas = static_cast<int>(state.range(0));
  double totalModulo = 0, totalEdicao = 0, totalSQL = 0;
  for (auto _ : state) {
    RecriarTabela();
    auto inicio = std::chrono::steady_clock::now();
    InserirSQL(1, linhas);
    const double sql = Segundos(inicio);

    RecriarTabela();
    auto dm = std::make_unique<TnBenchDMFunc>();
    dm->AfterConstruction();
    inicio = std::chrono::steady_clock::now();
    EditarModulo(*dm, linhas);
    const double edicao = Segundos(inicio);
    dm->Gravar();
    const double modulo = Segundos(inicio);
    dm->DataModuleDestroy();
    dm.reset();

    if (fw::PegarQtdRegistro(Conexao(), kTabela, "*") != linhas) state.SkipWithError("linhas faltando");
    state.SetIterationTime(modulo);
    totalModulo += modulo;
    totalEdicao += edicao;
    totalSQL += sql;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["modulo_ms"] = totalModulo * 1000 / n;
  state.counters["edicao_ms"] = totalEdicao * 1000 / n;  // Append..Post of every row
  state.counters["gravar_ms"] = (totalModulo - totalEdicao) * 1000 / n;
  state.counters["sql_ms"] = totalSQL * 1000 / n;
  state.counters["razao"] = totalModulo / totalSQL;
  state.SetItemsProcessed(state.iterations() * linhas);
}

// ---- Case 2: memory of a loaded dataset.

std::size_t HeapEmUso() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;  // arena blocks in use plus mmapped blocks
}

// The values' natural sizes: 2/4/8 bytes per integer, 8 per decimal, 4 per
// date, 8 per date-time, a text's bytes; a null costs nothing.
std::size_t TamanhoNatural(const fw::TnValor& v, const fw::TnDefTipo& tipo) {
  if (v.EhNulo()) return 0;
  switch (tipo.tipo) {
    case fw::TnTipoCampo::SmallInt: return 2;
    case fw::TnTipoCampo::Integer: return 4;
    case fw::TnTipoCampo::LargeInt: return 8;
    case fw::TnTipoCampo::Date: return 4;
    case fw::TnTipoCampo::TimeStamp: return 8;
    case fw::TnTipoCampo::FMTBCD: return 8;
    default: return v.ComoString().size();
  }
}

// By the declared types, whatever types the dataset gave its fields.
std::size_t TamanhoBruto(const fw::TnClientDataSet& ds) {
  const fw::TnTabelaDef& tabela = fw::TnDicionario::Instancia()->PegarTabela(kTabela);
  std::size_t total = 0;
  for (int c = 0; c < ds.FieldCount(); ++c) {
    const fw::TnDefTipo& tipo = tabela.Coluna(ds.Fields(c).Nome())->tipo;
    for (int l = 0; l < ds.RecordCount(); ++l) total += TamanhoNatural(ds.Valor(l, c), tipo);
  }
  return total;
}

// The fields whose type differs from the declaration (a load that widens a
// type costs memory the ratio should explain).
std::string TiposDiferentes(const fw::TnClientDataSet& ds) {
  const fw::TnTabelaDef& tabela = fw::TnDicionario::Instancia()->PegarTabela(kTabela);
  std::string diferentes;
  for (int c = 0; c < ds.FieldCount(); ++c)
    if (const fw::TnField& f = ds.Fields(c); !(f.Tipo() == tabela.Coluna(f.Nome())->tipo))
      diferentes += " " + f.Nome() + ":" + fw::EscreverDefTipo(f.Tipo());
  return diferentes.empty() ? "" : "tipos diferentes:" + diferentes;
}

void InformarMemoria(benchmark::State& state, const fw::TnClientDataSet& ds, std::size_t heap) {
  state.SetLabel(TiposDiferentes(ds));
  const double bruto = static_cast<double>(TamanhoBruto(ds));
  state.counters["bruto_MB"] = bruto / 1e6;
  state.counters["linhas_MB"] = static_cast<double>(ds.MemoriaLinhas()) / 1e6;
  state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
  state.counters["razao_memoria"] = static_cast<double>(ds.MemoriaLinhas()) / bruto;
  state.counters["razao_heap"] = static_cast<double>(heap) / bruto;
}

void PreencherUmaVez(int linhas) {
  static std::map<int, int> preenchidas;
  if (auto it = preenchidas.find(MotorAtual()); it != preenchidas.end() && it->second == linhas) return;
  RecriarTabela();
  InserirSQL(1, linhas);
  preenchidas[MotorAtual()] = linhas;
}

const std::string kSelect = std::string("SELECT * FROM ") + kTabela + " ORDER BY CODIGOEMPRESA, CODIGOFUNC";

void BM_MemoriaCarregarDoBanco(benchmark::State& state) {
  if (!Motor(state)) return;
  const int linhas = static_cast<int>(state.range(0));
  PreencherUmaVez(linhas);
  fw::ExecutarSQL(Conexao(), kSelect, {}, 10);  // statement prepared, caches warm
  std::unique_ptr<fw::TnClientDataSet> ds;
  std::size_t heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ds.reset();
    const std::size_t antes = HeapEmUso();
    state.ResumeTiming();
    ds = fw::ExecutarSQL(Conexao(), kSelect);
    state.PauseTiming();
    heap = HeapEmUso() - antes;
    state.ResumeTiming();
  }
  if (ds->RecordCount() != linhas) state.SkipWithError("linhas faltando");
  InformarMemoria(state, *ds, heap);
  state.SetItemsProcessed(state.iterations() * linhas);
}

std::unique_ptr<fw::TnClientDataSet> DataSetEmMemoria(int linhas) {
  const fw::TnTabelaDef& tabela = fw::TnDicionario::Instancia()->PegarTabela(kTabela);
  auto ds = std::make_unique<fw::TnClientDataSet>();
  for (const fw::TnColunaDef& c : tabela.colunas) ds->AdicionarCampo(c.nome, c.tipo);
  ds->CreateDataSet();
  for (int i = 1; i <= linhas; ++i) ds->AdicionarLinha(Linha(i));
  return ds;
}

void BM_MemoriaAdicionarLinha(benchmark::State& state) {
  if (!Motor(state)) return;
  const int linhas = static_cast<int>(state.range(0));
  DataSetEmMemoria(10);  // dictionary parsed outside the measure
  std::unique_ptr<fw::TnClientDataSet> ds;
  std::size_t heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ds.reset();
    const std::size_t antes = HeapEmUso();
    state.ResumeTiming();
    ds = DataSetEmMemoria(linhas);
    state.PauseTiming();
    heap = HeapEmUso() - antes;
    state.ResumeTiming();
  }
  InformarMemoria(state, *ds, heap);
  state.SetItemsProcessed(state.iterations() * linhas);
}

void NosDoisMotores(benchmark::internal::Benchmark* b, int linhas) {
  b->ArgNames({"linhas", "motor"});
  for (int motor : {fw::teste::kFirebird, fw::teste::kPostgreSQL}) b->Args({linhas, motor});
}
void DezMil(benchmark::internal::Benchmark* b) { NosDoisMotores(b, 10000); }
void CemMil(benchmark::internal::Benchmark* b) { NosDoisMotores(b, 100000); }

BENCHMARK(BM_GravarModuloContraSQL)->Apply(DezMil)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_MemoriaCarregarDoBanco)->Apply(CemMil)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoriaAdicionarLinha)->Apply(CemMil)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Motores().clear();  // the connections go before the database client
  return 0;
}
