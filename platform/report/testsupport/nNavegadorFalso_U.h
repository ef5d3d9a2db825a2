#pragma once
// A scripted browser for the tests of portal walks: it records the pages
// opened and the scripts run, loads every page it is sent to, and lets the
// test answer each script (aoScript) with page loads and notifications. The
// person closing the form is a page on which the browser closes (fecharEm).
// The elements the page has are the ids in `elementos`; the screen's pauses
// are recorded.
#include <deque>
#include <functional>
#include <set>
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
  std::vector<std::string> caminhosDownload;  // as the screen answered
  std::vector<int> certificadosEscolhidos;
  std::set<std::string> elementos;
  std::vector<int> pausas;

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
    TnEventoNavegador e;
    e.tipo = TnEventoNavegador::Tipo::PaginaCarregada;
    e.endereco = endereco;
    fila_.push_back(std::move(e));
  }
  void Notificar(const std::string& texto) {
    TnEventoNavegador e;
    e.tipo = TnEventoNavegador::Tipo::Notificacao;
    e.campos = CamposNotificacao(texto);
    fila_.push_back(std::move(e));
  }
  void Baixar(const std::string& nomeSugerido) {
    TnEventoNavegador e;
    e.tipo = TnEventoNavegador::Tipo::Download;
    e.texto = nomeSugerido;
    fila_.push_back(std::move(e));
  }
  void PedirCertificado(std::vector<TnCertificadoOferecido> certificados, std::string endereco = {}) {
    TnEventoNavegador e;
    e.tipo = TnEventoNavegador::Tipo::Certificado;
    e.endereco = std::move(endereco);
    e.certificados = std::move(certificados);
    fila_.push_back(std::move(e));
  }
  void Enfileirar(TnEventoNavegador e) { fila_.push_back(std::move(e)); }
  void ContinuarDownload(const std::string& caminho) override {
    caminhosDownload.push_back(caminho);
    if (caminho.empty()) return;
    TnEventoNavegador e;
    e.tipo = TnEventoNavegador::Tipo::DownloadAtualizado;
    e.texto = caminho;
    e.completo = true;
    fila_.push_back(std::move(e));
  }
  void EscolherCertificado(int indice) override { certificadosEscolhidos.push_back(indice); }
  bool ElementoExiste(const std::string& id) override { return elementos.count(id) > 0; }
  void Aguardar(int ms) override { pausas.push_back(ms); }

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
      serial_ = abertura.serialCertificado;
      ++criados_;
      return std::make_unique<TnProcurador>(navegador_);
    });
  }
  ~TnInstalacaoNavegadorFalso() { DefinirFabricaNavegadorPortal({}); }
  TnInstalacaoNavegadorFalso(const TnInstalacaoNavegadorFalso&) = delete;
  TnInstalacaoNavegadorFalso& operator=(const TnInstalacaoNavegadorFalso&) = delete;
  TnNavegadorFalso& Navegador() { return navegador_; }
  const std::string& Sujeito() const { return sujeito_; }
  const std::string& Serial() const { return serial_; }
  int Criados() const { return criados_; }

 private:
  class TnProcurador : public ITnNavegadorPortal {
   public:
    explicit TnProcurador(TnNavegadorFalso& alvo) : alvo_(alvo) {}
    void Navegar(const std::string& e) override { alvo_.Navegar(e); }
    void ExecutarScript(const std::string& s) override { alvo_.ExecutarScript(s); }
    void Fechar() override { alvo_.Fechar(); }
    std::optional<TnEventoNavegador> ProximoEvento() override { return alvo_.ProximoEvento(); }
    void ContinuarDownload(const std::string& c) override { alvo_.ContinuarDownload(c); }
    void EscolherCertificado(int i) override { alvo_.EscolherCertificado(i); }
    bool ElementoExiste(const std::string& id) override { return alvo_.ElementoExiste(id); }
    void Aguardar(int ms) override { alvo_.Aguardar(ms); }

   private:
    TnNavegadorFalso& alvo_;
  };
  TnNavegadorFalso navegador_;
  std::string sujeito_;
  std::string serial_;
  int criados_ = 0;
};

}  // namespace report::teste
