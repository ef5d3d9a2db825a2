// A pay-item formula compiled once and evaluated for 1,000,000 contracts, as
// a calculation run does: the parse is paid once, each evaluation only walks
// the compiled tree and asks the context for its figures.
//
//   bench_formula
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "platform/payroll/formulas/nFormulaFolha_U.h"

namespace {

using namespace fw;
using namespace payroll;

using fw::TnDecimal;
using payroll::ITnContextoCalculo;
using payroll::TnFormula;
using payroll::TnValorCalculo;

// Overtime at 50% over the monthly hours, kept to full months.
constexpr std::string_view kFormula =
    "condIF(condAND(vDiasMes >= 30; condIN(vDiaFolga; 4; 5)); "
    "EventoValor(1) / vCargaHoraMensal * 1,5 * EventoReferencia(150) / 60; 0)";

// Figures of one contract: fixed answers, so the measure is the evaluator.
class TnContextoMedida : public ITnContextoCalculo {
 public:
  std::optional<TnDecimal> Variavel(std::string_view nome) override {
    if (nome == "DiasMes") return TnDecimal(30);
    if (nome == "DiasFolga") return TnDecimal(4);
    if (nome == "CargaHoraMensal") return TnDecimal(220);
    return std::nullopt;
  }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view) override { return std::nullopt; }
  TnDecimal EventoValor(int) override { return salario_; }
  TnDecimal EventoBase(int) override { return salario_; }
  TnDecimal EventoReferencia(int) override { return TnDecimal(600); }  // 10 hours in minutes
  TnDecimal EventoTipo(int, int) override { return TnDecimal(0); }
  TnDecimal HorasDiurnasSituacao(int) override { return TnDecimal(0); }
  TnDecimal HorasNoturnasSituacao(int) override { return TnDecimal(0); }
  TnDecimal DiasAfastamentoNoAno(int) override { return TnDecimal(0); }
  std::optional<TnValorCalculo> Funcao(std::string_view, std::span<const TnValorCalculo>) override {
    return std::nullopt;
  }

 private:
  TnDecimal salario_ = TnDecimal::DeTexto("3000.00");
};

void BM_AvaliarFormula(benchmark::State& state) {
  const TnFormula formula = TnFormula::Compilar(kFormula);
  TnContextoMedida contexto;
  for (auto _ : state) {
    for (int contrato = 0; contrato < 1'000'000; ++contrato) benchmark::DoNotOptimize(formula.Avaliar(contexto));
  }
  state.counters["avaliacoes_por_s"] =
      benchmark::Counter(1'000'000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AvaliarFormula)->Unit(benchmark::kMillisecond);

void BM_CompilarFormula(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TnFormula::Compilar(kFormula));
}
BENCHMARK(BM_CompilarFormula)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
