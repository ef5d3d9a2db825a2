// A typical procedure script, compiled once and run 100,000 times against a
// calculation that answers at once, as the engine runs one per contract and
// pay item (counter "execucoes_por_s"). Compiling is measured beside it.
//
//   bench_script
#include <benchmark/benchmark.h>

#include <string>

#include "platform/payroll/formulas/nScriptProcedimento_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace {

using fw::TnDecimal;
using namespace payroll;
using namespace fw;

// Overtime at 50% on the hourly base, with a cap and a weekly check.
constexpr const char* kProcedimento = R"(
var
  Horas, ValorHora: Double;
  Dias, i: Integer;
  Semana: TDateTime;
begin
  Horas := vCargaHoraMensal;
  if Horas <= 0 then exit;
  ValorHora := BsCalcVlrHora;
  if ValorHora = 0 then
    ValorHora := BsCalcVlr / Horas;
  Dias := 0;
  for i := 1 to 5 do
    if EventoReferencia(i) > 0 then Dias := Dias + 1;
  Semana := UltimoDiaSemana(DataPagamento);
  if (Dia(Semana) > 7) and (EstruturaEvento = '97.10.05') then
    ResultadoReferencia := ResultadoReferencia + 60;
  ResultadoBase := ValorHora;
  ResultadoValor := TruncarValor(ValorHora * 1.5 * ResultadoReferencia / 60, 2);
  if ResultadoValor > 10000 then ResultadoValor := 10000;
end.
)";

class TnContextoMedida : public ITnContextoCalculo {
 public:
  std::optional<TnDecimal> Variavel(std::string_view) override { return TnDecimal(220); }
  std::optional<TnDecimal> CampoPersonalizado(std::string_view) override { return std::nullopt; }
  TnDecimal EventoValor(int) override { return TnDecimal(3000); }
  TnDecimal EventoBase(int) override { return TnDecimal(3000); }
  TnDecimal EventoReferencia(int c) override { return TnDecimal(c % 2 ? 60 : 0); }
  TnDecimal EventoTipo(int, int) override { return TnDecimal(0); }
  TnDecimal HorasDiurnasSituacao(int) override { return TnDecimal(0); }
  TnDecimal HorasNoturnasSituacao(int) override { return TnDecimal(0); }
  TnDecimal DiasAfastamentoNoAno(int) override { return TnDecimal(0); }
  std::optional<TnValorCalculo> Funcao(std::string_view nome, std::span<const TnValorCalculo>) override {
    if (nome == "BsCalcVlrHora") return TnDecimal(0);
    if (nome == "BsCalcVlr") return TnDecimal(3000);
    if (nome == "DataPagamento") return fw::TnData::DeAnoMesDia(2025, 6, 5);
    if (nome == "EstruturaEvento") return std::string("97.10.05");
    return std::nullopt;
  }
};

void BM_ExecutarProcedimento(benchmark::State& estado) {
  const TnScriptProcedimento script = TnScriptProcedimento::Compilar(1, kProcedimento);
  TnContextoMedida contexto;
  TnResultadoProcedimento inicial;
  inicial.referencia = TnDecimal(600);
  for (auto _ : estado)
    for (int i = 0; i < 100'000; ++i) benchmark::DoNotOptimize(script.Executar(contexto, inicial));
  estado.counters["execucoes_por_s"] =
      benchmark::Counter(100'000.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExecutarProcedimento)->Unit(benchmark::kMillisecond);

void BM_CompilarProcedimento(benchmark::State& estado) {
  for (auto _ : estado) benchmark::DoNotOptimize(TnScriptProcedimento::Compilar(1, kProcedimento));
}
BENCHMARK(BM_CompilarProcedimento)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
