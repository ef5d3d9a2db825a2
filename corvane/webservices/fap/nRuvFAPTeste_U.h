#pragma once
// What the FAP tests share (test programs only): the FAP service played by
// the loopback HTTPS server (token, years, queue and values by resource),
// its settings pointed at it, the holders' clock in the case's hands, and the
// certificates and FAP rows of the demo company staged.
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corvane/webservices/fap/nRuvTokenAPIFAP_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "corvane/webservices/rest/nRuvRestTeste_U.h"

namespace corvane::teste {

inline fw::teste::TnRespostaTeste JsonFAP(const std::string& corpo) { return {200, corpo, "application/json"}; }

class TnServicoFAPTeste {
 public:
  static constexpr const char* kChave = "0123456789abcdef0123456789abcdef0123fa95";
  static constexpr const char* kCodigo = "777";
  static constexpr const char* kToken = R"({"sucesso":true,"dados":{"acessToken":"tk-fap","expiresIn":"2200-01-01T00:00:00Z"},"mensagens":[],"status":200})";

  explicit TnServicoFAPTeste(const std::string& nome) : a(nome) {
    const std::string ca = a.pasta + "/ca.pem";
    std::ofstream(ca) << a.servidor.CertificadoPEM();
    auto& v = a.variaveis;
    v.Definir(kConfigApiFapUrl, a.servidor.Endereco(""));
    v.Definir(kConfigApiFapChave, kChave);
    v.Definir(kConfigApiFapCA, ca);
    v.Remover(kConfigApiFapHomologacao);
    v.Remover(kConfigApiFapUrlHomologacao);
    v.Definir("TAVIREL_CODIGO_CLIENTE", kCodigo);
    relogioAntes_ = SetRelogioToken([this] { return agora; });
    TnRuvSingletonTokenFAP::Release();
  }
  ~TnServicoFAPTeste() {
    TnRuvSingletonTokenFAP::Release();
    SetRelogioToken(std::move(relogioAntes_));
  }

  // The token answers; each other resource ("METHOD /api/v1/...") its reply, else 404.
  void Servico(std::map<std::string, std::string> respostas) {
    a.servidor.Responder([respostas](const fw::teste::TnPedidoRecebidoTeste& p) {
      if (p.caminho == "/api/v1/Autenticacao/token") return JsonFAP(kToken);
      const auto it = respostas.find(p.metodo + " " + p.caminho);
      return it == respostas.end() ? fw::teste::TnRespostaTeste{404, "sem recurso", "text/plain"} : JsonFAP(it->second);
    });
  }
  // "METHOD path body" of every request but the token's. The loopback
  // server does not read a GET's body: its length stands for it (CorpoGet).
  std::vector<std::string> Pedidos() const {
    std::vector<std::string> r;
    for (const auto& p : a.servidor.Pedidos()) {
      if (p.caminho == "/api/v1/Autenticacao/token") continue;
      std::string corpo = p.corpo;
      if (p.metodo == "GET" && corpo.empty() && p.cabecalhos.count("content-length"))
        corpo = "<" + p.cabecalhos.at("content-length") + " bytes>";
      r.push_back(p.metodo + " " + p.caminho + " " + corpo);
    }
    return r;
  }
  static std::string CorpoGet(const std::string& json) { return "<" + std::to_string(json.size()) + " bytes>"; }

  TnAmbienteRestTeste a;
  std::chrono::system_clock::time_point agora = std::chrono::system_clock::now();

 private:
  TnRelogioToken relogioAntes_;
};

}  // namespace corvane::teste
