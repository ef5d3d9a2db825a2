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
// (by the walk, or by the person closing the form). A screen that lives on
// between the person's actions answers what is pending with AtenderEventos.
//
// Besides pages and notices the browser reports downloads (the screen names
// the path each one goes to, no dialog), their progress and completion, the
// certificate choice of a page that asks for one (answered with the
// certificate the screen opened the browser with, found by its serial when
// one is known, and only to the hosts the screen names when it names them),
// the load's progress, load errors and certificate errors. The screen asks
// whether an element of the page exists, and may pause before a script (the
// browser keeps its page going meanwhile; the screen's clock moves on).
//
// Delayed work runs on the screen's own thread through its timers: a timer
// fires while the browser has nothing pending, in the screen's own clock
// (RelogioMs), which the display advances to the next timer due within the
// wait it was given; a screen re-arms or stops its timers as it goes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nDMPowerParam_U.h"

namespace report {

inline constexpr const char* kMsgNavegadorPortalIndisponivel =
    "O navegador do portal não está disponível nesta instalação; nada foi enviado.";

// A certificate the page's certificate request offers.
struct TnCertificadoOferecido {
  std::string sujeito;
  std::string serial;
};

struct TnEventoNavegador {
  enum class Tipo {
    PaginaCarregada,
    Notificacao,
    Download,             // a download begins: texto is the suggested name
    DownloadAtualizado,   // completo says whether it ended; texto the path
    Certificado,          // the page at endereco asks for a client certificate
    Progresso,            // progresso of maximo
    ErroCarga,            // endereco failed: codigo, texto
    ErroCertificado,      // the server's certificate of endereco was refused: texto
  };
  Tipo tipo = Tipo::PaginaCarregada;
  std::string endereco;              // the page loaded
  std::vector<std::string> campos;   // the notification's "|"-separated fields, the token first
  std::string texto;
  bool completo = false;
  int codigo = 0;
  int progresso = 0;
  int maximo = 0;
  std::vector<TnCertificadoOferecido> certificados;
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
  // The answer to a Download event: the path it goes to ("" cancels it).
  virtual void ContinuarDownload(const std::string& caminho) { (void)caminho; }
  // The answer to a Certificado event: the offered certificate's index, -1 none.
  virtual void EscolherCertificado(int indice) { (void)indice; }
  // Whether the loaded page has an element of that id.
  virtual bool ElementoExiste(const std::string& id) {
    (void)id;
    return false;
  }
  // The screen waits that long; the browser goes on with its page.
  virtual void Aguardar(int ms) { (void)ms; }
};

// What the browser signs in with: the subject of the company's certificate
// (and its serial, which tells two certificates of one subject apart).
struct TnAberturaNavegador {
  std::string sujeitoCertificado;
  std::string serialCertificado;
};

// A download as the browser reports it.
struct TnItemDownload {
  std::string caminho;
  bool completo = false;
};

// The installation's browser maker; none by default (and in this build).
using TnFabricaNavegadorPortal = std::function<std::unique_ptr<ITnNavegadorPortal>(const TnAberturaNavegador&)>;
void DefinirFabricaNavegadorPortal(TnFabricaNavegadorPortal fabrica);
bool NavegadorPortalDisponivel();

// The "|"-separated text of a notification as fields.
std::vector<std::string> CamposNotificacao(const std::string& texto);

// The host of an address ("https://a.b:443/x" -> "a.b"; a bare "a.b:443"
// too), lower-cased; empty when there is none.
std::string HostDoEndereco(std::string_view endereco);

class TnDMPowerParamWebChrome : public TnDMPowerParam {
 public:
  TnDMPowerParamWebChrome();
  ~TnDMPowerParamWebChrome() override;

  void SetSujeitoCertificado(std::string sujeito) { abertura_.sujeitoCertificado = std::move(sujeito); }
  void SetSerialCertificado(std::string serial) { abertura_.serialCertificado = std::move(serial); }
  const std::string& SujeitoCertificado() const { return abertura_.sujeitoCertificado; }
  const std::string& SerialCertificado() const { return abertura_.serialCertificado; }
  // Makes the browser (throws kMsgNavegadorPortalIndisponivel when the
  // installation has none), then the form shows it.
  void CriarNavegador();
  bool TemNavegador() const { return navegador_ != nullptr; }
  // Hands the browser's events to the walk until its form is closed; the
  // timers fire within esperaMs of the screen's clock while nothing is pending.
  void ExibirModal(int esperaMs = 0);
  // Hands what is pending to the screen, and the timers due within esperaMs;
  // the browser stays. A screen whose browser a timer makes is displayed
  // before it has one: its timers run until then.
  void AtenderEventos(int esperaMs = 0);

  // The events; the bases do nothing but log.
  virtual void DocumentComplete(const std::string& endereco);
  virtual void Notificar(const std::vector<std::string>& campos);
  virtual void ProgressChange(int progresso, int maximo);
  // The path the download goes to ("" cancels it); the base cancels.
  virtual std::string DoBeforeDownload(const std::string& nomeSugerido);
  virtual void doDownloadUpdated(const TnItemDownload& item);
  // The index of the certificate to hand the page, -1 none: the base takes
  // the one whose serial is the opened certificate's, else (no serial known)
  // the one whose subject is, without regard to case; none to a host the
  // screen did not name, when it names them (SetHostsCertificado).
  virtual int DoSelectClientCertificate(const std::vector<TnCertificadoOferecido>& certificados);
  virtual void DoOnLoadError(const std::string& endereco, int codigo, const std::string& texto);
  virtual void DoOnCertificateError(const std::string& endereco, const std::string& texto);

  // The hosts (or addresses, read for their host) a certificate is handed
  // to; none named: any.
  void SetHostsCertificado(const std::vector<std::string>& enderecos);
  // The address whose page asks for the certificate, while it asks.
  const std::string& EnderecoPedidoCertificado() const { return enderecoPedidoCertificado_; }
  bool HostPodeReceberCertificado(const std::string& endereco) const;

  // The address of the last page loaded.
  const std::string& UltimoEndereco() const { return ultimoEndereco_; }
  // The last progress reported: done and of how much.
  std::pair<int, int> Progresso() const { return {progresso_, progressoMaximo_}; }

  // ---- Timers: named, each with its interval; enabling (again) re-arms it
  // from now. The callback runs on the screen's thread, the timer enabled or
  // not as the callback leaves it (re-armed for its next interval when still on).
  void CriarTemporizador(const std::string& nome, int intervaloMs, bool habilitado, std::function<void()> aoDisparar);
  void HabilitarTemporizador(const std::string& nome, bool habilitado);
  bool TemporizadorHabilitado(const std::string& nome) const;
  int IntervaloTemporizador(const std::string& nome) const;
  long long RelogioMs() const { return relogioMs_; }

  // The page and the scripts; both need the browser (std::logic_error).
  void Navegar(const std::string& endereco);
  // The script runs wrapped so that its errors come back as an "ERROJS" notification.
  void ChamaJavaScript(const std::string& script);
  // The same for a script that carries a credential: it runs, and the log
  // says only that such a script ran.
  void ChamaJavaScriptSigiloso(const std::string& script);
  // Waits pausaMs (the handler that runs a step blocks), then runs the script.
  void ChamaJavaScriptAposPausa(int pausaMs, const std::string& script);
  // The screen waits: its clock moves on, the browser keeps its page going.
  void Pausar(int ms);
  // Whether the loaded page has an element of that id; false without a browser.
  bool ElementByIdExists(const std::string& id);
  void FecharNavegador();

  // The run's log ("chrome" unless the screen names its own): every line
  // also kept here, CPFs masked.
  void GravarLog(const std::string& texto);
  void SetNomeLog(std::string nome) { nomeLog_ = std::move(nome); }
  const std::vector<std::string>& LinhasLog() const { return log_; }
  void LimparLog() { log_.clear(); }

  static std::string EnvolverScript(const std::string& script);

 private:
  struct TnTemporizador {
    std::string nome;
    int intervalo = 0;
    bool habilitado = false;
    long long vence = 0;
    std::function<void()> aoDisparar;
  };
  TnTemporizador* AcharTemporizador(const std::string& nome);
  bool TemTemporizadorHabilitado() const;
  const TnTemporizador* AcharTemporizador(const std::string& nome) const;
  void Despachar(const TnEventoNavegador& evento);
  // Fires the next timer due by the limit; false when none is.
  bool DispararProximoTemporizador(long long limite);

  TnAberturaNavegador abertura_;
  std::unique_ptr<ITnNavegadorPortal> navegador_;
  std::vector<std::string> log_;
  std::string nomeLog_ = "chrome";
  std::vector<TnTemporizador> temporizadores_;
  long long relogioMs_ = 0;
  std::string ultimoEndereco_;
  std::vector<std::string> hostsCertificado_;
  std::string enderecoPedidoCertificado_;
  int progresso_ = 0;
  int progressoMaximo_ = 0;
};

// A text as a script string literal (JSON's form): quotes, backslashes,
// control characters, "<" and the two line separators escaped, so that no
// value typed into a script can end its string or the page's script block.
std::string LiteralScript(std::string_view texto);

// Eleven-digit runs and masked-form CPFs in a text, each shown by its last
// two digits only.
std::string MascararCPFsDoTexto(const std::string& texto);

}  // namespace report
