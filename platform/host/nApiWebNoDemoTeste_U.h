#pragma once
// For the host's tests of the web API on a demo database of each engine: the
// plug-ins loaded, one context prepared as the web host prepares a signed-in
// user's (with that user's rights), and the API's operations waited for.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nApiModulos_U.h"
#include "nCarregadorPlugins_U.h"
#include "nComandosWeb_U.h"
#include "nHostEmTeste_U.h"
#include "nOperacaoWeb_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host::teste {

class TnApiWebNoDemo : public TnHostNoDemo {
 protected:
  void SetUp() override {
    TnHostNoDemo::SetUp();
    if (IsSkipped()) return;
    plugins_ = std::make_unique<TnCarregadorPlugins>(TnCarregadorPlugins::PastaPadrao());
    plugins_->Carregar(TnCarregadorPlugins::Bibliotecas());
    web_ = std::make_unique<fw::TnContextoHost>(fw::TnDMConexao::Conectar(Banco()));
    operacoes_ = std::make_unique<TnOperacoesWeb>();
    api_ = std::make_unique<TnApiModulos>(*operacoes_);
    NoContexto([this] { PrepararContextoWeb(*web_); });
  }
  void TearDown() override {
    if (operacoes_) operacoes_->EncerrarContexto(*web_);
    api_.reset();
    operacoes_.reset();
    web_.reset();
    if (plugins_) plugins_->Descarregar();
    TnHostNoDemo::TearDown();
  }

  // The context answers for the user from now on.
  void Entrar(const TnUsuarioWeb& usuario) {
    NoContexto([this, usuario] { InstalarDireitos(*web_, usuario); });
  }
  // The operation's answer once it is no longer running.
  nlohmann::json Api(const std::string& operacao, const nlohmann::json& corpo) {
    return Esperar(api_->Executar(*web_, operacao, corpo.dump()));
  }
  // Runs f on the context's worker (where the context is current), to its end.
  template <class F>
  nlohmann::json NoContexto(F f) {
    return Esperar(operacoes_->Submeter(*web_, [f] {
      f();
      return nlohmann::json();
    }));
  }
  nlohmann::json Esperar(const std::string& resposta) {
    nlohmann::json r = nlohmann::json::parse(resposta);
    while (r["state"] == "running") {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      r = nlohmann::json::parse(operacoes_->Consultar(*web_, r["operation"].get<std::string>()));
    }
    return r;
  }

  std::unique_ptr<TnCarregadorPlugins> plugins_;
  std::unique_ptr<fw::TnContextoHost> web_;
  std::unique_ptr<TnOperacoesWeb> operacoes_;
  std::unique_ptr<TnApiModulos> api_;
};

}  // namespace host::teste
