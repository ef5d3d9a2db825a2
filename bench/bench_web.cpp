// The web host under load: 50 signed-in clients on loopback, each with its
// own session, over a registry of 10,000 rows on Firebird embedded. Every
// client reads pages of the registry and now and then saves a new row
// (insert, two fields, apply), a fixed number of times, so the run ends by
// itself. Counters: median and 99th percentile (ms) of a page read and of a
// row saved, and "p99_abaixo_10x" = 1 when a page read's p99 stays under 10
// times its median.
//
//   bench_web
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/host/nRotasApi_U.h"
#include "platform/host/nServidorWeb_U.h"
#include "platform/host/nUsuariosWeb_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace {

using nlohmann::json;
using Relogio = std::chrono::steady_clock;

constexpr int kClientes = 50;
constexpr int kLinhasCadastro = 10000;
constexpr int kLeiturasPorCliente = 40;
constexpr int kGravacoesPorCliente = 10;  // 4 requests each
constexpr int kTamanhoPagina = 50;
constexpr const char* kAcao = "actBenchWebFunc";
constexpr const char* kUsuario = "medidor";
constexpr const char* kSenha = "senha-de-medida";

const fw::TnRegistroDeclaracoes kTabelas("bench", "bench/bench_web.tbl", R"(
TABLE BENCHWEBFUNC "Funcionários de medida"
  CODIGOFUNC INTEGER NOT NULL "Código"
  NOMEFUNC VARCHAR(60) NOT NULL "Nome"
  SALARIO NUMERIC(18,2) "Salário"
  ADMISSAO DATE "Admissão"
  KEY CODIGOFUNC
)");

class TstBenchWebFunc : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "BENCHWEBFUNC"; }
};

std::string CriarBanco() {
  std::string banco = fw::teste::BancoFirebirdTemporario();
  auto conexao = fw::TnDMConexao::Conectar(banco);
  for (const char* t : {"USUARIO", "USUARIODIREITO", "BENCHWEBFUNC"})
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela(t), 0));
  conexao->StartTransaction();
  for (int i = 1; i <= kLinhasCadastro; ++i)
    conexao->Executar("INSERT INTO BENCHWEBFUNC VALUES (" + std::to_string(i) + ", 'Funcionário " +
                      std::to_string(i) + "', " + std::to_string(1412 + i % 900) + ".50, '2020-01-01')");
  conexao->Commit();
  host::AdicionarUsuario(*conexao, kUsuario, kSenha, true, host::CustoSenhaMinimo());
  return banco;
}

// One browser: its own connection, cookie and CSRF token.
class TnCliente {
 public:
  explicit TnCliente(int porta) : http_("127.0.0.1", porta) {
    http_.set_read_timeout(120, 0);
    auto r = http_.Post("/api/login", json{{"user", kUsuario}, {"password", kSenha}}.dump(), "application/json");
    if (!r || r->status != 200) throw std::runtime_error("Entrada recusada");
    const std::string cookie = r->get_header_value("Set-Cookie");
    cabecalhos_ = {{"Cookie", cookie.substr(0, cookie.find(';'))},
                   {"X-CSRF-Token", json::parse(r->body).value("csrf", "")}};
    instancia_ = Postar("/api/modules/" + std::string(kAcao), "{}")["result"]["instance"];
  }

  void LerPagina(int pagina) {
    auto r = http_.Get("/api/instances/" + instancia_ + "/rows?size=" + std::to_string(kTamanhoPagina) +
                           "&page=" + std::to_string(pagina),
                       cabecalhos_);
    Conferir(r ? r->status : 0, r ? r->body : std::string());
  }

  void GravarLinha(int codigo) {
    Operar("insert", json::object());
    Operar("setField", {{"name", "CODIGOFUNC"}, {"text", std::to_string(codigo)}});
    Operar("setField", {{"name", "NOMEFUNC"}, {"text", "Novo " + std::to_string(codigo)}});
    Operar("apply", json::object());
  }

 private:
  json Postar(const std::string& caminho, const std::string& corpo) {
    auto r = http_.Post(caminho, cabecalhos_, corpo, "application/json");
    Conferir(r ? r->status : 0, r ? r->body : std::string());
    return json::parse(r->body);
  }
  void Operar(const std::string& op, const json& corpo) {
    const json r = Postar("/api/instances/" + instancia_ + "/" + op, corpo.dump());
    if (r.value("state", "") != "done") throw std::runtime_error(op + ": " + r.dump());
  }
  static void Conferir(int status, const std::string& corpo) {
    if (status != 200) throw std::runtime_error("HTTP " + std::to_string(status) + ": " + corpo);
  }

  httplib::Client http_;
  httplib::Headers cabecalhos_;
  std::string instancia_;
};

struct TnMedidas {
  std::mutex trava;
  std::vector<double> leituras, gravacoes;  // ms
};

template <class F>
double Medir(F&& f) {
  const auto inicio = Relogio::now();
  f();
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Reads pages spread over the registry; every fourth turn also saves a row.
void Trabalhar(TnCliente& cliente, int numero, TnMedidas& medidas) {
  std::vector<double> leituras, gravacoes;
  const int paginas = kLinhasCadastro / kTamanhoPagina;
  for (int i = 0; i < kLeiturasPorCliente; ++i) {
    leituras.push_back(Medir([&] { cliente.LerPagina((numero * 37 + i * 13) % paginas); }));
    if (i % 4 == 3 && static_cast<int>(gravacoes.size()) < kGravacoesPorCliente) {
      const int codigo = 100000 + numero * 1000 + static_cast<int>(gravacoes.size());
      gravacoes.push_back(Medir([&] { cliente.GravarLinha(codigo); }));
    }
  }
  std::lock_guard trava(medidas.trava);
  medidas.leituras.insert(medidas.leituras.end(), leituras.begin(), leituras.end());
  medidas.gravacoes.insert(medidas.gravacoes.end(), gravacoes.begin(), gravacoes.end());
}

double Percentil(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void BM_Web50Clientes(benchmark::State& state) {
  fw::TnMetaClasseDe<TstBenchWebFunc> meta("TstBenchWebFunc");
  fw::nRegisterClass(meta);
  host::TnConfigServidorWeb config;
  config.banco = CriarBanco();
  config.threads = kClientes + 8;
  config.maxSessoesPorUsuario = kClientes;  // every client signs in as the same user
  config.prepararContexto = [](fw::TnContextoHost& contexto, const host::TnUsuarioWeb&) {
    fw::ActionsDoContexto(contexto).Adicionar(kAcao).SetCaption("Funcionários").SetClasseDM("TstBenchWebFunc");
  };
  TnMedidas medidas;
  const std::string banco = config.banco;
  {
    host::TnServidorWeb servidor(std::move(config));
    host::AdicionarRotasApi(servidor);
    const int porta = servidor.Iniciar("127.0.0.1", 0);
    std::vector<std::unique_ptr<TnCliente>> clientes;
    for (int c = 0; c < kClientes; ++c) clientes.push_back(std::make_unique<TnCliente>(porta));
    for (auto _ : state) {
      std::vector<std::thread> threads;
      std::atomic<int> falhas{0};
      for (int c = 0; c < kClientes; ++c)
        threads.emplace_back([&, c] {
          try {
            Trabalhar(*clientes[static_cast<std::size_t>(c)], c, medidas);
          } catch (const std::exception& e) {
            if (falhas++ == 0) state.SkipWithError(e.what());
          }
        });
      for (auto& t : threads) t.join();
    }
    clientes.clear();
    servidor.Parar();
  }
  fw::nUnRegisterClass(meta);
  // Every save answered "done" must be in the database.
  auto conexao = fw::TnDMConexao::Conectar(banco);
  if (fw::PegarQtdRegistro(*conexao, "BENCHWEBFUNC", "*") !=
      kLinhasCadastro + static_cast<std::int64_t>(medidas.gravacoes.size()))
    state.SkipWithError("Linhas gravadas não chegaram ao banco");
  const double medianaLeitura = Percentil(medidas.leituras, 0.5);
  const double p99Leitura = Percentil(medidas.leituras, 0.99);
  state.counters["leituras"] = static_cast<double>(medidas.leituras.size());
  state.counters["gravacoes"] = static_cast<double>(medidas.gravacoes.size());
  state.counters["leitura_mediana_ms"] = medianaLeitura;
  state.counters["leitura_p99_ms"] = p99Leitura;
  state.counters["gravacao_mediana_ms"] = Percentil(medidas.gravacoes, 0.5);
  state.counters["gravacao_p99_ms"] = Percentil(medidas.gravacoes, 0.99);
  state.counters["razao_p99_leitura"] = medianaLeitura > 0 ? p99Leitura / medianaLeitura : 0;
  state.counters["p99_abaixo_10x"] = p99Leitura < 10 * medianaLeitura ? 1 : 0;
}
BENCHMARK(BM_Web50Clientes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
