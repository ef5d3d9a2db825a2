#pragma once
// The browser session on the government's eSocial portal of domestic
// employers and MEI (TnRuvDpNavegadorDomesticoMei): it signs in, by the
// company's access code or by its recorded digital certificate, chooses the
// attorney profile when the company acts through a power of attorney, keeps
// the session alive (a click on the portal's renewal button every 90 s) and
// hands the page loads, script notices and finished downloads to the first
// portal step that registered with it (INavegadorChrome). While a step runs,
// an error watch probes the page every 10 s and turns its validation
// messages, missing required fields and a silent portal into notices.
//
// It reads the company's portal-site configuration (ESOCIALCFGSITE, through
// the eSocial layer) and eSocial configuration; the portal's login and
// start addresses are installation settings (TAVIREL_PORTAL_DOMESTICO_LOGIN,
// TAVIREL_PORTAL_DOMESTICO), empty by default. TAVIREL_PORTAL_DOMESTICO_
// AMBIENTE4_SEM_CERTIFICADO (off by default) lets a company of eSocial
// environment 4 go without its certificate. It changes no data itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nInterfacesNavegadorDomestico_U.h"
#include "platform/bookkeeping/nAcessoPortalDomestico_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

inline constexpr const char* kClasseNavegadorDomesticoMei = "TnRuvDpNavegadorDomesticoMei";
inline constexpr const char* kClasseDomesticoAgendadas = "TnRuvDMDomesticoMeiTransacao";
inline constexpr const char* kTimerSessao = "TimerControleSessaoExpirada";
inline constexpr const char* kTimerSincronizar = "TimerSincronizarThread";
inline constexpr const char* kTimerVerificaErro = "TimerVerificaErro";
inline constexpr const char* kMsgFuncaoJaEmpilhada =
    "Já existe uma função em execução porém foi empilhada outra função que foi sobreescrita.";
inline constexpr const char* kMsgCertificadoDomesticoNaoEncontrado = "Certificado digital não encontrado ";
inline constexpr const char* kMsgEnderecoPortalDomestico =
    "O endereço do portal eSocial doméstico não está configurado nesta instalação; nada foi enviado.";
inline constexpr const char* kPaginaInicialPortal = "/portal/Home/Inicial";
inline constexpr const char* kPaginaTrocarPerfil = "/portal/Home/Index?trocarPerfil=true";
inline constexpr const char* kNotificacaoErroValidacao = "ERRO_VALIDACAO_PORTAL";
inline constexpr const char* kNotificacaoCampoObrigatorio = "ERRO_CAMPO_OBRIGATORIO_NAO_INFORMADO";
inline constexpr const char* kNotificacaoTimeout = "ERRO_TIMEOUT_PORTAL";
inline constexpr int kMaximoTentativasLogin = 4;

// The portal's addresses, as the installation sets them.
struct TnEnderecosPortalDomestico {
  std::string login;
  std::string portal;
  static TnEnderecosPortalDomestico DaInstalacao();
};

class TnRuvDpNavegadorDomesticoMei : public report::TnDMPowerParamWebChrome, public INavegadorChrome {
 public:
  TnRuvDpNavegadorDomesticoMei();
  ~TnRuvDpNavegadorDomesticoMei() override;

  void DataModuleCreate() override;
  void CriarParametros() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  void DataModuleDestroy() override;

  // The browser's events.
  void DocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;
  std::string DoBeforeDownload(const std::string& nomeSugerido) override;
  void doDownloadUpdated(const report::TnItemDownload& item) override;
  int DoSelectClientCertificate(const std::vector<report::TnCertificadoOferecido>& certificados) override;

  // INavegadorChrome
  void ExecutarScript(const std::string& script) override { ChamaJavaScript(script); }
  void RegisterObserver(IObserverNavegadorChrome* observador) override;
  void UnregisterObserver(IObserverNavegadorChrome* observador) override;
  void AbrirBowser(const std::string& endereco, bool abrir = true) override;
  void EnfileirarMetodo(std::function<void()> metodo) override;
  void VerificarErro() override;
  bool GetAbriuPaginaInicial() const override { return FAbriuPaginaInicial; }

  void SetEnderecos(TnEnderecosPortalDomestico enderecos) { FEnderecos = std::move(enderecos); }
  const TnEnderecosPortalDomestico& Enderecos() const { return FEnderecos; }
  int TentativasLogin() const { return FTentativasLogin; }
  int TentativasAguardandoPortalResponder() const { return FTentativasAguardandoPortalResponder; }
  bool SelecionouOutorga() const { return FSelecionouOutorga; }
  const std::string& PathDownload() const { return FPathDownload; }
  const std::vector<IObserverNavegadorChrome*>& Observadores() const { return FListaAcoes; }
  const bookkeeping::TnRuvCFGSiteDomesticoMei& CfgSite() const { return FCfgSite; }
  bool TemCertificado() const { return FCertificado.has_value(); }
  // The message list shown below the browser.
  bool MensagensVisiveis() const { return FMensagensVisiveis; }
  void SetMensagensVisiveis(bool v) { FMensagensVisiveis = v; }
  // The progress text shown over the browser ("" hidden).
  const std::string& TextoProgresso() const { return FTextoProgresso; }

  // A downloaded file's name as it is kept: its last component, without
  // characters a file name cannot carry; "download" when nothing is left.
  static std::string NomeArquivoDownload(const std::string& nomeSugerido);

 private:
  struct TnCertificadoSessao {
    std::string sujeito;
    std::string serial;
  };
  int EmpresaDoParametro() const;
  void CarregarCfgSite(int empresa);
  void VerificarCertificado();
  void LoginCodigoAcesso();
  void SelecionarPerfilProcurador();
  void PaginaInicial();
  void ReiniciarTemporizador(const char* nome);
  void IniciarVigiaErro();
  void PararVigiaErro();
  void TickVigiaErro();
  bool Contem(const std::string& endereco, const std::string& parte) const;

  bookkeeping::TnRuvCFGSiteDomesticoMei FCfgSite;
  int FEmpresaCarregada = 0;
  std::vector<IObserverNavegadorChrome*> FListaAcoes;
  int FTentativasLogin = 0;
  int FTentativasAguardandoPortalResponder = 0;
  bool FAbriuPaginaInicial = false;
  bool FSelecionouOutorga = false;
  std::string FPathDownload;
  std::function<void()> FMetodoASerExecutado;
  std::optional<TnCertificadoSessao> FCertificado;
  TnEnderecosPortalDomestico FEnderecos = TnEnderecosPortalDomestico::DaInstalacao();
  bool FMensagensVisiveis = false;
  std::string FTextoProgresso;
};

}  // namespace ostrel

namespace nRuvDpNavegadorDomesticoMei_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDpNavegadorDomesticoMei_U
