#pragma once
// "Área de Trabalho DCTFWEB" (TnRuvDPControleDCTFWeb): the federal revenue's
// e-CAC portal in the installation's browser, for the DCTFWeb declarations.
// It signs in with the company's recorded digital certificate (choosing the
// attorney profile once when the company acts through a power of attorney),
// opens the DCTFWeb list and, on every load of it, probes the declarations'
// statuses: the tab that shows the screen turns red while any is "Ativa".
// The guides and files the person downloads are kept in the user context's
// temporary folder (a zip unpacked through the archive layer, which refuses
// entries that climb out of it) and offered to the person through the
// session; nothing is opened on the server, and a ".jnlp" download is never
// run. The saved files can then be published from buttons the screen puts in
// the portal page: to the automation product's monitored folder when the
// product is active, else through the document portal's send form.
//
// It reads the active company's eSocial configuration, its recorded
// certificate and the federal inscription of its establishment 1; it writes
// nothing to the database. The e-CAC base address and the federal single
// sign-on address are installation settings (TAVIREL_PORTAL_ECAC,
// TAVIREL_PORTAL_ECAC_SSO), empty by default; the log is "dctfweb".
#include <string>
#include <vector>

#include "ostrel/workareas/nRuvOAreaTrabalhoControlaTab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

inline constexpr const char* kClasseControleDCTFWeb = "TnRuvDPControleDCTFWeb";
inline constexpr const char* kTimerSincronizarDCTFWeb = "TimerSIncronizarThreadPrincipal";
inline constexpr const char* kLogDCTFWeb = "dctfweb";
inline constexpr const char* kNotificacaoEnviarVanta = "ENVIAR_ARQUIVO_VANTA";
inline constexpr const char* kMsgEnderecoECAC =
    "O endereço do portal e-CAC não está configurado nesta instalação; nada foi enviado.";
inline constexpr const char* kMsgErroDescompactar = "Erro ao descompactar arquivo com os documentos";
inline constexpr const char* kTextoAguardeGravando = "Aguarde gravando arquivos ...";
inline constexpr const char* kTextoArquivoGerado = "Arquivo gerado com sucesso na pasta  <br> ";
inline constexpr const char* kPaginaLoginECAC = "autenticacao/login";
inline constexpr const char* kPaginaLogoutECAC = "autenticacao/Login/Logout/#macro";
inline constexpr const char* kPaginaHomeECAC = "ecac/";
inline constexpr const char* kPaginaDCTFWebInicio = "aplicacoesweb/DCTFWeb/Default.aspx";
inline constexpr const char* kPaginaDCTFWebLista = "AplicacoesWeb/DCTFWeb/Paginas/ListaDctfs.aspx";

// The portal's addresses, as the installation sets them.
struct TnEnderecosECAC {
  std::string base;  // ends with "/"
  std::string sso;
  static TnEnderecosECAC DaInstalacao();
};

class TnRuvDPControleDCTFWeb : public report::TnDMPowerParamWebChrome, public ITnRecebeAba {
 public:
  TnRuvDPControleDCTFWeb();
  ~TnRuvDPControleDCTFWeb() override;

  void DataModuleCreate() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  void Refresh() override;
  void DataModuleDestroy() override;

  // The browser's events.
  void DocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;
  void ProgressChange(int progresso, int maximo) override;
  std::string DoBeforeDownload(const std::string& nomeSugerido) override;
  void doDownloadUpdated(const report::TnItemDownload& item) override;
  int DoSelectClientCertificate(const std::vector<report::TnCertificadoOferecido>& certificados) override;

  // ITnRecebeAba: the combined work area's tab.
  void SetTab(TnTabSheet* aba) override { FTab = aba; }
  TnTabSheet* Tab() const { return FTab; }

  void SetEnderecos(TnEnderecosECAC enderecos) { FEnderecos = std::move(enderecos); }
  int Ambiente() const { return FAmbiente; }
  const std::string& InscFederal() const { return FInscFederal; }
  bool SelecionouOutorga() const { return FSelecionouOutorga; }
  bool TemCertificado() const { return !FCertificadoSujeito.empty(); }
  bool ProcurouCertificado() const { return FProcurouCertificado; }
  const std::string& PathDownload() const { return FPathDownload; }
  const std::vector<std::string>& ListaArquivos() const { return FListaArquivos; }
  // The progress frame: shown, its text, its position of its total.
  bool ProgressoVisivel() const { return FProgressoVisivel; }
  const std::string& TextoProgresso() const { return FTextoProgresso; }

  // Every script of the screen answers its errors as "ERROR|" + the message.
  static std::string ScriptComErro(const std::string& script);

 private:
  int EmpresaAtiva() const;
  void CarregarConfiguracao();
  void ExigirEndereco() const;
  void AbrirBowser(const std::string& endereco);
  void AbrirLogin();
  void SelecionarOutorga();
  void ProbarSituacao();
  void CriarBotoesVanta();
  void Chamar(const std::string& script);
  void MostrarProgresso(std::string texto);
  void EsconderProgresso();
  void ColorirAba(const std::vector<std::string>& campos);
  void SalvarDownload();
  std::vector<std::string> ArquivosDoDownload();
  void OferecerArquivos(const std::vector<std::string>& arquivos);
  void Publicar();
  void PublicarNoRobo();

  bookkeeping::TnCFGEmpresa FCfg;
  int FEmpresa = 0;
  int FAmbiente = 0;
  std::string FInscFederal;
  std::string FSerialConfigurado;
  std::string FCertificadoSujeito;  // of the certificate chosen; "" none
  bool FProcurouCertificado = false;
  bool FSelecionouOutorga = false;
  std::string FPathDownload;
  std::vector<std::string> FListaArquivos;
  TnTabSheet* FTab = nullptr;
  TnEnderecosECAC FEnderecos = TnEnderecosECAC::DaInstalacao();
  bool FProgressoVisivel = false;
  std::string FTextoProgresso;
};

}  // namespace ostrel

namespace nRuvDPControleDCTFWeb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPControleDCTFWeb_U
