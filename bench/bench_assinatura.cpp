// The eSocial layer's signing cost: 1,000 S-1000-sized events generated,
// signed (RSA-SHA256, enveloped XML-DSig) and validated against the official
// S-1.3 layout, on one core. The figure to watch is "razao": events per
// second over the RSA-2048 signatures per second that `openssl speed
// -seconds 1 rsa2048` measures on the same machine at start-up (the
// signature is the floor; the rest is XML work).
//
//   bench_assinatura
//   bench_assinatura --benchmark_filter=Verificar     signature checks only
//
// The events are a fixed S-1000 sample with a fresh Id each; the certificate
// is a self-signed RSA-2048 one made with openssl at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nCertificadoTeste_U.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEventos = 1000;

double AssinaturasPorSegundoOpenSSL();

struct TnAmbiente {
  std::string pasta;
  std::unique_ptr<bookkeeping::TnAssinaXMLeSocial> assinador;
  double assinaturasOpenSSL = 0;  // RSA-2048 signs/s

  TnAmbiente() : pasta((fs::temp_directory_path() / ("bench_assinatura_" + std::to_string(::getpid()))).string()) {
    const auto cert = fw::teste::CriarCertificadoTeste(pasta, "bench");
    assinador = std::make_unique<bookkeeping::TnAssinaXMLeSocial>(bookkeeping::TnCertificadoDigital::DeArquivoPKCS12(cert.pfx, "bench"));
    assinaturasOpenSSL = AssinaturasPorSegundoOpenSSL();
  }
  ~TnAmbiente() { fs::remove_all(pasta); }
};

// The "sign/s" column of `openssl speed rsa2048`'s result line
// ("rsa 2048 bits 0.000352s 0.000018s   2844.4  54516.0"); 0 when unreadable.
double AssinaturasPorSegundoOpenSSL() {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen("openssl speed -seconds 1 rsa2048 2>/dev/null", "r"), pclose);
  if (!p) return 0;
  char linha[512];
  double assinaturas = 0;
  while (fgets(linha, sizeof linha, p.get())) {
    const std::string texto(linha);
    if (texto.rfind("rsa 2048 bits", 0) != 0) continue;
    std::istringstream campos(texto.substr(13));
    std::string tempoAssinar, tempoVerificar;
    campos >> tempoAssinar >> tempoVerificar >> assinaturas;
  }
  return assinaturas;
}

TnAmbiente& Ambiente() {
  static TnAmbiente ambiente;
  return ambiente;
}

// Times the loop's body itself, so that the ratio comes out as a plain number.
class TnCronometro {
 public:
  void Medir(const std::function<void()>& corpo) {
    const auto inicio = std::chrono::steady_clock::now();
    corpo();
    segundos_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    eventos_ += kEventos;
  }
  void Relatar(benchmark::State& state) const {
    const double openssl = Ambiente().assinaturasOpenSSL;
    const double porSegundo = segundos_ > 0 ? eventos_ / segundos_ : 0;
    state.counters["eventos_s"] = porSegundo;
    state.counters["openssl_rsa2048_assinaturas_s"] = openssl;
    state.counters["razao"] = openssl > 0 ? porSegundo / openssl : 0;
  }

 private:
  double segundos_ = 0;
  double eventos_ = 0;
};

void BM_GerarAssinarValidar(benchmark::State& state) {
  TnAmbiente& a = Ambiente();
  fw::TnContextoHost contexto;  // keeps the parsed layout, as a user's context does
  size_t bytes = 0;
  TnCronometro cronometro;
  for (auto _ : state)
    cronometro.Medir([&] {
      for (int i = 1; i <= kEventos; ++i) {
        const std::string xml = bookkeeping::teste::AmostraS1000(i);
        const std::string assinado = a.assinador->Assinar(xml, bookkeeping::teste::IdAmostraS1000(i));
        bookkeeping::ValidarXMLEvento(contexto, assinado);
        bytes = assinado.size();
      }
    });
  cronometro.Relatar(state);
  state.counters["bytes_evento"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GerarAssinarValidar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Assinar(benchmark::State& state) {
  TnAmbiente& a = Ambiente();
  TnCronometro cronometro;
  for (auto _ : state)
    cronometro.Medir([&] {
      for (int i = 1; i <= kEventos; ++i)
        benchmark::DoNotOptimize(a.assinador->Assinar(bookkeeping::teste::AmostraS1000(i), bookkeeping::teste::IdAmostraS1000(i)));
    });
  cronometro.Relatar(state);
}
BENCHMARK(BM_Assinar)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Verificar(benchmark::State& state) {
  TnAmbiente& a = Ambiente();
  std::vector<std::string> assinados;
  for (int i = 1; i <= kEventos; ++i)
    assinados.push_back(a.assinador->Assinar(bookkeeping::teste::AmostraS1000(i), bookkeeping::teste::IdAmostraS1000(i)));
  TnCronometro cronometro;
  for (auto _ : state)
    cronometro.Medir([&] {
      for (const std::string& xml : assinados)
        if (!bookkeeping::TnAssinaXMLeSocial::Verificar(xml)) state.SkipWithError("assinatura não confere");
    });
  cronometro.Relatar(state);
}
BENCHMARK(BM_Verificar)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
