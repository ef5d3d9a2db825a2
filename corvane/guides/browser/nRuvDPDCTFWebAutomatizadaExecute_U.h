#pragma once
// "DCTFWeb Automatizada Execute" (TnRuvDPDCTFWebAutomatizadaExecute): the
// browser walk that transmits a company's DCTFWeb of a competence in the
// federal revenue's e-CAC portal, or emits its payment guide when the
// declaration was transmitted already, and saves the guide's download in the
// folder given. "DCTFWeb Automatizada" opens it by class name with its four
// parameters and shows it; it has no menu item of its own and takes that
// screen's right.
//
// Executar arms a one-shot start 2000 ms later: it reads the company's
// eSocial configuration and the serial of its recorded certificate, then
// opens the portal's login page (the installation's browser; without one the
// run stops there with the page's message, and nothing is sent). Each page
// loaded runs the step of its address (nRuvConstJSDCTFWebAutomatizada_U):
// login, single sign-on, the attorney profile once when the company acts
// through a power of attorney, the declarations menu, the application frame,
// and the DCTFWeb application's filter and transmission (once). The guide's
// download is named after the company, its inscription, the competence and
// the moment, and closes the walk when it completes.
//
// The certificate goes only to a page of the portal's configured hosts, and
// only the one whose serial is the company's recorded serial; any other
// request is left to the browser. It reads the company's eSocial
// configuration, its certificate record and its name; it writes nothing to
// the database.
#include <string>
#include <vector>

#include "nRuvConstJSDCTFWebAutomatizada_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace corvane {

inline constexpr const char* kClasseDCTFWebAutomatizadaExecute = "TnRuvDPDCTFWebAutomatizadaExecute";
inline constexpr const char* kTimerDCTFWebAutomatizada = "TimerDCTFWebAutomatizada";
inline constexpr int kIntervaloInicioDCTFWeb = 2000;
inline constexpr const char* kLogDCTFWebAutomatizada = "dctfwebautomatizada";
inline constexpr const char* kMsgCarregandoCertificadoDCTFWeb = "Carregando Certificado...";
inline constexpr const char* kMsgErroJSDCTFWeb = "Erro na execução do JavaScript: ";
inline constexpr const char* kMsgTempoEstouradoDCTFWeb = "Tempo Estourado: ";

// The parameters of both screens, the opening one handing its own to the walk.
inline constexpr const char* kParamCompetDCTFWeb = "pCompet";
inline constexpr const char* kParamIndicativoApuracaoDCTFWeb = "pIndicativoApuracao";
inline constexpr const char* kParamCodigoEmpresaDCTFWeb = "pCodigoEmpresa";
inline constexpr const char* kParamCaminhoDownloadDCTFWeb = "pCaminhoDownload";

// The name of the guide's download: the company's name cleaned, "_", the
// employer's inscription, "_", the competence "mmyyyy", "_", the moment
// "ddmmyyyyhhnn" and ".Zip".
std::string NomeArquivoGuiaDCTFWeb(const std::string& nomeEmpresa, const std::string& inscricao, fw::TnData competencia,
                                   fw::TnDataHora momento);

class TnRuvDPDCTFWebAutomatizadaExecute : public report::TnDMPowerParamWebChrome {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  void DataModuleDestroy() override;

  // The browser's events.
  void DocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;
  int DoSelectClientCertificate(const std::vector<report::TnCertificadoOferecido>& certificados) override;
  std::string DoBeforeDownload(const std::string& nomeSugerido) override;
  void doDownloadUpdated(const report::TnItemDownload& item) override;

  void SetEnderecos(TnEnderecosDCTFWebAutomatizada enderecos) { FEnderecos = std::move(enderecos); }
  bool SelecionouOutorga() const { return FSelecionouOutorga; }
  bool ExecutouFiltro() const { return FExecutouFiltro; }
  // The step messages shown, in order.
  const std::vector<std::string>& MensagensPasso() const { return FMensagensPasso; }
  // The progress frame: shown and its text.
  bool ProgressoVisivel() const { return FProgressoVisivel; }
  const std::string& TextoProgresso() const { return FTextoProgresso; }
  // The path the guide's download was given; "" before it began.
  const std::string& CaminhoArquivo() const { return FCaminhoArquivo; }
  bool DownloadConcluido() const { return FDownloadConcluido; }

 private:
  void Iniciar();
  void AbrirLogin();
  void Passo(int pausaMs, const std::string& script, const char* mensagem);
  void MostrarMensagemPasso(const std::string& texto);
  void MostrarProgresso(std::string texto);
  void EsconderProgresso();
  std::string InscricaoOutorga() const;

  bool FPodeExecutar = false;
  int FCodigoEmpresa = 0;
  std::string FCompet;  // "dd/mm/yyyy"
  int FIndicativoApuracao = 0;
  std::string FCaminhoDownload;
  bookkeeping::TnCFGEmpresa FCfg;
  std::string FNomeEmpresa;
  bool FSelecionouOutorga = false;
  bool FExecutouFiltro = false;
  TnEnderecosDCTFWebAutomatizada FEnderecos = TnEnderecosDCTFWebAutomatizada::DaInstalacao();
  std::vector<std::string> FMensagensPasso;
  bool FProgressoVisivel = false;
  std::string FTextoProgresso;
  std::string FCaminhoArquivo;
  bool FDownloadConcluido = false;
};

}  // namespace corvane

namespace nRuvDPDCTFWebAutomatizadaExecute_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDCTFWebAutomatizadaExecute_U
