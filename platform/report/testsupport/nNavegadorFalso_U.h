#pragma once
// A scripted browser for the tests of portal walks: it records the pages
// opened and the scripts run, loads every page it is sent to, and lets the
// test answer each script (aoScript) with page loads and notifications. The
// person closing the form is a page on which the browser closes (fecharEm).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace report::teste {

class TnNavegadorFalso : public ITnNavegadorPortal {
 public:
  std::vector<std::string> visitados;
  std::vector<std::string> scripts;
  std::function<void(const std::string& script, TnNavegadorFalso& navegador)> aoScript;
  std::function<bool(const std::string& endereco)> fecharEm;
  bool fechadoPeloProcesso = false;
  bool fechado = false;

  void Navegar(const std::string& endereco) override {
    visitados.push_back(endereco);
    if (fecharEm && fecharEm(endereco)) {
      fechado = true;
      return;
    }
    Carregar(endereco);
  }
  void ExecutarScript(const std::string& script) override {
    scripts.push_back(script);
    if (aoScript) aoScript(script, *this);
  }
  void Fechar() override { fechado = fechadoPeloProcesso = true; }
  std::optional<TnEventoNavegador> ProximoEvento() override {
    if (fechado || fila_.empty()) return std::nullopt;
    TnEventoNavegador e = std::move(fila_.front());
    fila_.pop_front();
    return e;
  }
  void Carregar(const std::string& endereco) {
    fila_.push_back({TnEventoNavegador::Tipo::PaginaCarregada, endereco, {}});
  }
  void Notificar(const std::string& texto) {
    fila_.push_back({TnEventoNavegador::Tipo::Notificacao, {}, CamposNotificacao(texto)});
  }

 private:
  std::deque<TnEventoNavegador> fila_;
};

// Installs, for the scope, a factory whose browsers all drive one scripted
// browser kept here, so that the test reads it after the walk freed its own.
class TnInstalacaoNavegadorFalso {
 public:
  explicit TnInstalacaoNavegadorFalso(std::function<void(TnNavegadorFalso&)> preparar = {}) {
    DefinirFabricaNavegadorPortal([this, preparar](const TnAberturaNavegador& abertura) {
      navegador_ = TnNavegadorFalso();
      if (preparar) preparar(navegador_);
      sujeito_ = abertura.sujeitoCertificado;
      ++criados_;
      return std::make_unique<TnProcurador>(navegador_);
    });
  }
  ~TnInstalacaoNavegadorFalso() { DefinirFabricaNavegadorPortal({}); }
  TnInstalacaoNavegadorFalso(const TnInstalacaoNavegadorFalso&) = delete;
  TnInstalacaoNavegadorFalso& operator=(const TnInstalacaoNavegadorFalso&) = delete;
  TnNavegadorFalso& Navegador() { return navegador_; }
  const std::string& Sujeito() const { return sujeito_; }
  int Criados() const { return criados_; }

 private:
  class TnProcurador : public ITnNavegadorPortal {
   public:
    explicit TnProcurador(TnNavegadorFalso& alvo) : alvo_(alvo) {}
    void Navegar(const std::string& e) override { alvo_.Navegar(e); }
    void ExecutarScript(const std::string& s) override { alvo_.ExecutarScript(s); }
    void Fechar() override { alvo_.Fechar(); }
    std::optional<TnEventoNavegador> ProximoEvento() override { return alvo_.ProximoEvento(); }

   private:
    TnNavegadorFalso& alvo_;
  };
  TnNavegadorFalso navegador_;
  std::string sujeito_;
  int criados_ = 0;
};

}  // namespace report::teste
