#pragma once
// A process that walks a web portal in a browser (TnDMPowerParamWebChrome):
// it opens pages and runs scripts in them, and the browser answers with
// page-loaded and notification events. The walk's logic is the process's;
// the browser is an ITnNavegadorPortal that the installation provides
// (an embedded browser holding the company's certificate). Without one
// installed no browser opens and nothing is sent anywhere; the tests install
// a scripted one.
//
// The display is modal: ExibirModal hands the browser's events to
// DocumentComplete and Notificar one at a time until the browser is closed
// (by the walk, or by the person closing the form).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nDMPowerParam_U.h"

namespace report {

inline constexpr const char* kMsgNavegadorPortalIndisponivel =
    "O navegador do portal não está disponível nesta instalação; nada foi enviado.";

struct TnEventoNavegador {
  enum class Tipo { PaginaCarregada, Notificacao };
  Tipo tipo = Tipo::PaginaCarregada;
  std::string endereco;              // the page loaded
  std::vector<std::string> campos;   // the notification's "|"-separated fields, the token first
};

class ITnNavegadorPortal {
 public:
  virtual ~ITnNavegadorPortal() = default;
  virtual void Navegar(const std::string& endereco) = 0;
  virtual void ExecutarScript(const std::string& script) = 0;
  virtual void Fechar() = 0;
  // The next event; nothing when the browser's form was closed (by Fechar
  // or by the person) and no event is left.
  virtual std::optional<TnEventoNavegador> ProximoEvento() = 0;
};

// What the browser signs in with: the subject of the company's certificate.
struct TnAberturaNavegador {
  std::string sujeitoCertificado;
};

// The installation's browser maker; none by default (and in this build).
using TnFabricaNavegadorPortal = std::function<std::unique_ptr<ITnNavegadorPortal>(const TnAberturaNavegador&)>;
void DefinirFabricaNavegadorPortal(TnFabricaNavegadorPortal fabrica);
bool NavegadorPortalDisponivel();

// The "|"-separated text of a notification as fields.
std::vector<std::string> CamposNotificacao(const std::string& texto);

class TnDMPowerParamWebChrome : public TnDMPowerParam {
 public:
  TnDMPowerParamWebChrome();
  ~TnDMPowerParamWebChrome() override;

  void SetSujeitoCertificado(std::string sujeito) { abertura_.sujeitoCertificado = std::move(sujeito); }
  // Makes the browser (throws kMsgNavegadorPortalIndisponivel when the
  // installation has none), then the form shows it.
  void CriarNavegador();
  bool TemNavegador() const { return navegador_ != nullptr; }
  // Hands the browser's events to the walk until its form is closed.
  void ExibirModal();

  // The events; the bases do nothing but log.
  virtual void DocumentComplete(const std::string& endereco);
  virtual void Notificar(const std::vector<std::string>& campos);

  // The page and the scripts; both need the browser (std::logic_error).
  void Navegar(const std::string& endereco);
  // The script runs wrapped so that its errors come back as an "ERROJS" notification.
  void ChamaJavaScript(const std::string& script);
  void FecharNavegador();

  // The run's log ("chrome"): every line also kept here, CPFs masked.
  void GravarLog(const std::string& texto);
  const std::vector<std::string>& LinhasLog() const { return log_; }
  void LimparLog() { log_.clear(); }

  static std::string EnvolverScript(const std::string& script);

 private:
  TnAberturaNavegador abertura_;
  std::unique_ptr<ITnNavegadorPortal> navegador_;
  std::vector<std::string> log_;
};

// Eleven-digit runs and masked-form CPFs in a text, each shown by its last
// two digits only.
std::string MascararCPFsDoTexto(const std::string& texto);

}  // namespace report
