#pragma once
// For the host's tests of the web API on the demo database: the plug-ins
// loaded, one context prepared as the web host prepares a signed-in
// user's, its operations and the API over them.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nApiModulos_U.h"
#include "nCarregadorPlugins_U.h"
#include "nComandosWeb_U.h"
#include "nOperacaoWeb_U.h"
#include "nRescisaoDemoHostTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host::teste {

class TnApiWebDemo : public TnHostRescisaoDemo {
 protected:
  void SetUp() override {
    plugins_ = std::make_unique<TnCarregadorPlugins>(TnCarregadorPlugins::PastaPadrao());
    plugins_->Carregar(TnCarregadorPlugins::Bibliotecas());
    contexto_ = std::make_unique<fw::TnContextoHost>(fw::TnDMConexao::Conectar(banco_));
    operacoes_ = std::make_unique<TnOperacoesWeb>();
    api_ = std::make_unique<TnApiModulos>(*operacoes_);
    operacoes_->Submeter(*contexto_, [this] {
      PrepararContextoWeb(*contexto_);
      return nlohmann::json();
    });
  }
  void TearDown() override {
    operacoes_->EncerrarContexto(*contexto_);
    api_.reset();
    operacoes_.reset();
    contexto_.reset();
    plugins_->Descarregar();
  }

  std::unique_ptr<TnCarregadorPlugins> plugins_;
  std::unique_ptr<fw::TnContextoHost> contexto_;
  std::unique_ptr<TnOperacoesWeb> operacoes_;
  std::unique_ptr<TnApiModulos> api_;
};

// One process opened through the API: its operations waited for, its
// panel's items by alias, values typed as the web client types them.
class TnProcessoWebDemo : public TnApiWebDemo {
 protected:
  nlohmann::json Operar(const std::string& operacao, nlohmann::json corpo) {
    if (!instancia_.empty()) corpo["instance"] = instancia_;
    nlohmann::json r = nlohmann::json::parse(api_->Executar(*contexto_, operacao, corpo.dump()));
    while (r["state"] == "running") {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      r = nlohmann::json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
    }
    return r;
  }
  nlohmann::json Item(const nlohmann::json& params, const char* alias) {
    for (const nlohmann::json& p : params)
      if (p["alias"] == alias) return p;
    ADD_FAILURE() << alias;
    return {};
  }
  nlohmann::json Digitar(const char* alias, const char* texto) {
    return Operar("process.setParam", {{"alias", alias}, {"text", texto}});
  }
  std::string instancia_;
};

}  // namespace host::teste
