#pragma once
// What the domestic/MEI portal session and its portal steps say to one
// another. The session (INavegadorChrome) runs scripts in the portal page,
// keeps the steps that registered with it and feeds the first of them the
// page loads, the script notices and the finished downloads
// (IObserverNavegadorChrome); a step is told its transaction and company
// (IObserverPortalESocial) and may report the guide a run generated
// (IObserverGuiaRobo). The remuneration run can be started by the steps
// themselves through the controller (IGeradorRemuneracaoPortal).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

class IObserverNavegadorChrome;

class INavegadorChrome {
 public:
  virtual ~INavegadorChrome() = default;
  virtual void ExecutarScript(const std::string& script) = 0;
  virtual void RegisterObserver(IObserverNavegadorChrome* observador) = 0;
  virtual void UnregisterObserver(IObserverNavegadorChrome* observador) = 0;
  virtual void AbrirBowser(const std::string& endereco, bool abrir = true) = 0;
  // Runs the method once, on the screen's thread, 500 ms later; a second one
  // while the first waits is refused.
  virtual void EnfileirarMetodo(std::function<void()> metodo) = 0;
  virtual void VerificarErro() = 0;
  virtual bool GetAbriuPaginaInicial() const = 0;
};

class IObserverNavegadorChrome {
 public:
  virtual ~IObserverNavegadorChrome() = default;
  virtual void NotifyDocumentComplete(const std::string& endereco) = 0;
  virtual void Notificar(const std::vector<std::string>& campos) = 0;
  virtual void NotificarDownloadFinalizado(const std::string& caminho) = 0;
  virtual void IniciarProcessamento(INavegadorChrome& navegador) = 0;
};

class IObserverPortalESocial {
 public:
  virtual ~IObserverPortalESocial() = default;
  virtual void SetCodigoEsocialTransacao(std::int64_t transacao) = 0;
  virtual void SetCodioEmpresa(int empresa) = 0;
};

// The guide a portal run generated: its file and the employer's inscription.
struct TnGeradorGuiaRobo {
  std::string arquivoGuia;
  std::string inscricaoFederal;
};
using TnAoGerarGuia = std::function<void(const TnGeradorGuiaRobo&)>;

class IObserverGuiaRobo {
 public:
  virtual ~IObserverGuiaRobo() = default;
  virtual void SetAoGerarGuia(TnAoGerarGuia aoGerar) = 0;
};

class IGeradorRemuneracaoPortal {
 public:
  virtual ~IGeradorRemuneracaoPortal() = default;
  virtual void GerarRemuneracao() = 0;
};

}  // namespace ostrel
