#pragma once
// What the tests of the REST clients share (test programs only): a loopback
// HTTPS server per case, the pauses between attempts counted instead of
// slept, the debug log caught in memory, the local vault's key and the
// services' settings in a temporary folder, all put back at the end.
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/webservices/rest/nRuvApi_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvTokenCifrado_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/values/nLog_U.h"

namespace corvane::teste {

// What f threw, or "(sem falha)".
inline std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem falha)";
}

inline std::string PastaRestTeste(const std::string& nome) {
  static std::atomic<int> n{0};
  return (std::filesystem::path(::testing::TempDir()) /
          ("rest_" + std::to_string(::getpid()) + "_" + nome + "_" + std::to_string(++n)))
      .string();
}

// Environment variables set for a case and put back as they were.
class TnAmbienteVariaveisTeste {
 public:
  ~TnAmbienteVariaveisTeste() {
    for (const auto& [nome, valor] : antes_) {
      if (valor)
        ::setenv(nome.c_str(), valor->c_str(), 1);
      else
        ::unsetenv(nome.c_str());
    }
    ::tzset();  // TZ may have been among them
  }
  void Definir(const std::string& nome, const std::string& valor) {
    Guardar(nome);
    ::setenv(nome.c_str(), valor.c_str(), 1);
  }
  void Remover(const std::string& nome) {
    Guardar(nome);
    ::unsetenv(nome.c_str());
  }

 private:
  void Guardar(const std::string& nome) {
    if (antes_.count(nome)) return;
    const char* v = std::getenv(nome.c_str());
    antes_[nome] = v ? std::optional<std::string>(v) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> antes_;
};

class TnAmbienteRestTeste {
 public:
  explicit TnAmbienteRestTeste(const std::string& nome)
      : pasta(PastaRestTeste(nome)), servidor(pasta + "/servidor") {
    anteriorEspera_ = SetEsperaApi([this](std::chrono::milliseconds ms) {
      ++esperas;
      ultimaEspera = ms;
    });
    logAntes_ = fw::ConfigLogAtual();
    fw::ConfigurarLog({{}, fw::TnNivelLog::Debug, fw::TnNivelLog::Debug, &log});
    variaveis.Definir("TAVIREL_CHAVE_LOCAL", pasta + "/chave_local");
  }
  ~TnAmbienteRestTeste() {
    fw::ConfigurarLog(logAntes_);
    SetEsperaApi(std::move(anteriorEspera_));
  }

  // The log lines holding "Tentativa: ", their number after it.
  std::vector<std::string> Tentativas() const {
    std::vector<std::string> r;
    std::istringstream in(log.str());
    for (std::string linha; std::getline(in, linha);) {
      const auto p = linha.find("Tentativa: ");
      if (p != std::string::npos) r.push_back(linha.substr(p + 11));
    }
    return r;
  }

  std::string pasta;
  fw::teste::TnServidorHTTPSTeste servidor;
  TnAmbienteVariaveisTeste variaveis;
  std::ostringstream log;
  int esperas = 0;
  std::chrono::milliseconds ultimaEspera{0};

 private:
  TnEsperaApi anteriorEspera_;
  fw::TnConfigLog logAntes_;
};

// A user context with both services pointed at the loopback server, the
// installation's identity set and the holders' clock in the case's hands.
class TnServicosRestTeste {
 public:
  static constexpr const char* kChaveGuias = "A1B2C3D4E5F60718293A4B5C6D7E8F9012345678";
  static constexpr const char* kChaveAutomacoes = "0123456789abcdef0123456789abcdef01234567";
  static constexpr const char* kInscricao = "12.345.678/0001-99";
  static constexpr const char* kCodigo = "777";

  explicit TnServicosRestTeste(const std::string& nome) : a(nome) {
    const std::string ca = a.pasta + "/ca.pem";
    std::ofstream(ca) << a.servidor.CertificadoPEM();
    auto& v = a.variaveis;
    v.Definir(kConfigApiGuiasUrl, a.servidor.Endereco("/api/v1/"));
    v.Definir(kConfigApiGuiasChave, kChaveGuias);
    v.Definir(kConfigApiGuiasCA, ca);
    v.Remover(kConfigApiGuiasHomologacao);
    v.Remover(kConfigApiGuiasUrlHomologacao);
    v.Definir(kConfigApiAutomacoesUrl, a.servidor.Endereco(""));
    v.Remover(kConfigApiAutomacoesUrlHomologacao);
    v.Definir(kConfigApiAutomacoesChave, kChaveAutomacoes);
    v.Definir(kConfigApiAutomacoesCA, ca);
    v.Definir(kConfigInscricaoCliente, kInscricao);
    v.Definir("TAVIREL_CODIGO_CLIENTE", kCodigo);
    relogioAntes_ = SetRelogioToken([this] { return agora; });
  }
  ~TnServicosRestTeste() { SetRelogioToken(std::move(relogioAntes_)); }

  // The log, the server's requests and every field named hold no secret.
  void EsperarSemSegredos(const std::vector<std::string>& segredos) const {
    for (const auto& s : segredos) EXPECT_EQ(a.log.str().find(s), std::string::npos) << "log: " << s;
  }

  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo{contexto};
  TnAmbienteRestTeste a;
  std::chrono::system_clock::time_point agora = std::chrono::system_clock::now();

 private:
  TnRelogioToken relogioAntes_;
};

}  // namespace corvane::teste
