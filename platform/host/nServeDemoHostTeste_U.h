#pragma once
// For the host's tests of what `tavirel serve` serves on the demo database:
// the plug-ins loaded, the server made from serve's own arguments (without
// sockets), its API routes, and ana (an administrator) signing in to it.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "nCarregadorPlugins_U.h"
#include "nComandosWeb_U.h"
#include "nRescisaoDemoHostTeste_U.h"
#include "nRotasApi_U.h"
#include "nServidorWeb_U.h"
#include "nSessaoWebTeste_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host::teste {

class TnServeDemo : public TnHostRescisaoDemo {
 protected:
  void SetUp() override {
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    AdicionarUsuario(*conexao, "ana", "senha-da-ana", true, CustoSenhaMinimo());
    plugins_ = std::make_unique<TnCarregadorPlugins>(TnCarregadorPlugins::PastaPadrao());
    plugins_->Carregar(TnCarregadorPlugins::Bibliotecas());
  }
  void TearDown() override {
    servidor_.reset();
    plugins_->Descarregar();
  }

  // The server `tavirel serve --database DB OPCOES...` runs.
  void Servir(const std::vector<std::string>& opcoes = {}) {
    fw::TnArgumentos argumentos;
    argumentos.AdicionarOpcao(fw::kOpcaoBanco, banco_);
    for (const std::string& opcao : opcoes) argumentos.AdicionarOpcao(opcao, "");
    servidor_ = std::make_unique<TnServidorWeb>(ConfigServidorDoServe(argumentos));
    AdicionarRotasApi(*servidor_);
  }
  TnSessaoWeb Entrar() {
    const TnRespostaWeb r = servidor_->Atender(PedidoDaSessao(
        {}, "POST", "/api/login", nlohmann::json{{"user", "ana"}, {"password", "senha-da-ana"}}.dump()));
    EXPECT_EQ(r.status, 200) << r.corpo;
    return SessaoDaEntrada(r);
  }
  TnRespostaWeb Pedir(const TnSessaoWeb& s, const std::string& metodo, const std::string& caminho,
                      std::string corpo = {}) {
    return servidor_->Atender(PedidoDaSessao(s, metodo, caminho, std::move(corpo)));
  }
  // An operation's end state, waited for as the web client polls it.
  nlohmann::json Operar(const TnSessaoWeb& s, const std::string& metodo, const std::string& caminho,
                        const nlohmann::json& corpo = nlohmann::json::object()) {
    nlohmann::json r = nlohmann::json::parse(Pedir(s, metodo, caminho, corpo.dump()).corpo);
    while (r.value("state", "") == "running") {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      r = nlohmann::json::parse(Pedir(s, "GET", "/api/operations/" + r["operation"].get<std::string>()).corpo);
    }
    return r;
  }
  // The demo company and its first period, in 2024's and 2025's competences.
  void SelecionarDemo(const TnSessaoWeb& s) {
    const nlohmann::json r = Operar(
        s, "POST", "/api/selection",
        {{"company", 1}, {"period", 1}, {"competFrom", "01/2024"}, {"competTo", "12/2025"}});
    EXPECT_EQ(r["state"], "done") << r.dump();
  }

  std::unique_ptr<TnCarregadorPlugins> plugins_;
  std::unique_ptr<TnServidorWeb> servidor_;
};

}  // namespace host::teste
