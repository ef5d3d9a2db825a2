/*
 * Walks a company's declaration through a portal as a chain of browser events. Executar arms a
 * timer, Iniciar gathers the parameters, company data and certificate serial and navigates once to
 * the login page; after that control returns to the browser, and DocumentComplete picks the
 * scripts for whichever page has just loaded. FSelecionouOutorga and FExecutouFiltro carry the
 * progress of the walk between loads, so a page seen again does not repeat its step. A download
 * ends the chain: DoBeforeDownload fixes the path and doDownloadUpdated closes the browser.
 * Failures leave as exceptions thrown from the timer or the event handlers.
 */
#include "nRuvDPDCTFWebAutomatizadaExecute_U.h"

#include <filesystem>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEstabelecimentosEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// It transmits a declaration and emits a guide: under the opening screen's right.
constexpr TnFatosClasse kFatosDCTFWebAutomatizadaExecute{.categoria = menu::kCalculoFolha,
                                                         .caption = "DCTFWeb Automatizada Execute",
                                                         .direito = TnDireitoClasse::EmprestadoDe,
                                                         .direitoDe = "TnRuvDPDCTFWebAutomatizada"};

// "dd/mm/yyyy hh:mm:ss" -> "ddmmyyyyhhnn".
std::string MomentoNoNomeDCTFWeb(TnDataHora momento) {
  // The offsets rely on the fixed width of the text: "05/04/2025 10:07:33" yields "05", "04",
  // "2025", "10" and "07", so "050420251007". The seconds are dropped.
  const std::string t = momento.ParaTextoBR();
  return t.substr(0, 2) + t.substr(3, 2) + t.substr(6, 4) + t.substr(11, 2) + t.substr(14, 2);
}

}  // namespace

std::string NomeArquivoGuiaDCTFWeb(const std::string& nomeEmpresa, const std::string& inscricao, TnData competencia,
                                   TnDataHora momento) {
  const std::string mesAno = competencia.ParaTextoMesAno();  // "mm/yyyy"
  // With "03/2025" the two pieces are "03" and "2025"; starting the second at 3 skips the slash,
  // which could not stand in a file name. Only the company's name is cleaned, the inscription goes
  // in as received.
  return LimparString(nomeEmpresa, true, true, false) + "_" + inscricao + "_" + mesAno.substr(0, 2) +
         mesAno.substr(3) + "_" + MomentoNoNomeDCTFWeb(momento) + ".Zip";
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPDCTFWebAutomatizadaExecute::DataModuleCreate() {
  TnDMPowerParamWebChrome::DataModuleCreate();
  SetNomeLog(kLogDCTFWebAutomatizada);
  FSelecionouOutorga = false;
  FExecutouFiltro = false;
  // The member starts false, so Executar does nothing of its own until this has run; it grants a
  // single start, which Executar uses up.
  FPodeExecutar = true;
}

void TnRuvDPDCTFWebAutomatizadaExecute::CriarParametros() {
  TnDMPowerParamWebChrome::CriarParametros();
  TnpqPowerParam& p = Params();
  // Plain text, not a date: the value goes unchanged into the filter script and is parsed only for
  // the name of the download.
  p.AddItem(kParamCompetDCTFWeb, "Competência", {TnTipoCampo::String, 10});
  p.AddItem(kParamIndicativoApuracaoDCTFWeb, "Indicativo de Apuração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("1 - Mensal=1;2 - Anual=2");
  p.AddItemEntrada(kParamCodigoEmpresaDCTFWeb, "Código Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem(kParamCaminhoDownloadDCTFWeb, "Caminho Para Download", {TnTipoCampo::String, 255});
}

// The walk begins once, 2000 ms after the run: the timer fires one time.
void TnRuvDPDCTFWebAutomatizadaExecute::Executar() {
  TnDMPowerParamWebChrome::Executar();
  // A second run still reaches the base class but stops here, so a second timer cannot start
  // another walk over the first.
  if (!FPodeExecutar) return;
  CriarTemporizador(kTimerDCTFWebAutomatizada, kIntervaloInicioDCTFWeb, true, [this] { Iniciar(); });
  FPodeExecutar = false;
}

void TnRuvDPDCTFWebAutomatizadaExecute::DataModuleDestroy() {
  // Clears the progress text also for a walk that ended without a completed download, where
  // doDownloadUpdated did not do it.
  EsconderProgresso();
  TnDMPowerParamWebChrome::DataModuleDestroy();
}

void TnRuvDPDCTFWebAutomatizadaExecute::Iniciar() {
  // Disabled ahead of the work below, which can end in an exception from AbrirLogin.
  HabilitarTemporizador(kTimerDCTFWebAutomatizada, false);
  FCodigoEmpresa = InteiroDeTextoOuZero(GetControlValues(kParamCodigoEmpresaDCTFWeb));
  FCompet = GetControlValues(kParamCompetDCTFWeb);
  FIndicativoApuracao = InteiroDeTextoOuZero(GetControlValues(kParamIndicativoApuracaoDCTFWeb));
  FCaminhoDownload = GetControlValues(kParamCaminhoDownloadDCTFWeb);
  TnContextoHost& contexto = TnContextoHost::Atual();
  // Read once and kept for the whole walk: utilizarOutorga decides the branch on the home page,
  // and inscrFederal goes into both the profile script and the name of the guide.
  FCfg = bookkeeping::eSocialRuv(contexto).PegarCFGEmpresa(FCodigoEmpresa);
  FNomeEmpresa = payroll::NomeEmpresa(contexto.Conexao(), FCodigoEmpresa);
  bookkeeping::TnControleCertificadoDigital controle(contexto.Conexao());
  controle.SetCodigoEmpresa(FCodigoEmpresa);
  controle.SetNomeEvento("S-2200");
  controle.SetTipoInformacao(static_cast<int>(bookkeeping::TnTipoInfoCertificado::Serial));
  // The serial and the hosts have to be in place before AbrirLogin, because the pages it leads to
  // can ask for a certificate and DoSelectClientCertificate answers from them.
  SetSerialCertificado(controle.PegarInfoCertificado());
  SetHostsCertificado(FEnderecos.Configurados());
  AbrirLogin();
}

// The first navigation makes the browser: without one installed the walk
// stops here with the page's message.
void TnRuvDPDCTFWebAutomatizadaExecute::AbrirLogin() {
  // The browser comes before the address check, so when both are lacking the message about the
  // browser is the one reported.
  if (!TemNavegador()) CriarNavegador();
  if (FEnderecos.login.empty()) throw std::runtime_error(kMsgEnderecoLoginDCTFWeb);
  Navegar(FEnderecos.login);
}

// ---------------------------------------------------------------- the steps

void TnRuvDPDCTFWebAutomatizadaExecute::DocumentComplete(const std::string& endereco) {
  TnDMPowerParamWebChrome::DocumentComplete(endereco);
  switch (PaginaDoEndereco(FEnderecos, endereco)) {
    case TnPaginaDCTFWeb::Login:
      Passo(0, ScriptPasso1DCTFWeb(), kMsgPasso1DCTFWeb);
      break;
    case TnPaginaDCTFWeb::SSO:
      // Two steps answer one load: closing the modal and choosing the certificate both happen on
      // the sign-on page, with no navigation awaited between them.
      Passo(1000, ScriptPasso2DCTFWeb(), kMsgPasso2DCTFWeb);
      Passo(1000, ScriptPasso3DCTFWeb(), kMsgPasso3DCTFWeb);
      break;
    case TnPaginaDCTFWeb::Home:
      // With a power of attorney the home page is expected twice. The first load switches the
      // profile and sets the flag; the portal then returns to home and the second load takes the
      // else branch. Without the flag each load would switch the profile again and steps 5 and 6
      // would not be reached.
      if (FCfg.utilizarOutorga && !FSelecionouOutorga) {
        Passo(1000, ScriptPasso4DCTFWeb(InscricaoOutorga()), kMsgPasso4DCTFWeb);
        FSelecionouOutorga = true;
      } else {
        Passo(1000, ScriptPasso5DCTFWeb(), kMsgPasso5DCTFWeb);
        Passo(1000, ScriptPasso6DCTFWeb(), kMsgPasso6DCTFWeb);
      }
      break;
    case TnPaginaDCTFWeb::Aplicacao:
      // An application page without the frame gets neither script nor message, and the walk waits
      // for the next load.
      if (ElementByIdExists(kElementoFrmAppDCTFWeb)) Passo(0, ScriptPasso7DCTFWeb(), kMsgPasso7DCTFWeb);
      break;
    case TnPaginaDCTFWeb::DCTFWeb:
      // Filtering can load the application again. The flag turns later loads into no-ops, so the
      // declaration is not filtered and transmitted a second time.
      if (FExecutouFiltro) break;
      Passo(1000, ScriptPasso8DCTFWeb(FCompet, FIndicativoApuracao), kMsgPasso8DCTFWeb);
      Passo(2000, ScriptPasso9DCTFWeb(), kMsgPasso9DCTFWeb);
      FExecutouFiltro = true;
      break;
    case TnPaginaDCTFWeb::Outra:
      // An unknown page does not stop the walk; the address is recorded and the next load is
      // handled as usual.
      MostrarMensagemPasso(kMsgNenhumaOpcaoDCTFWeb + endereco);
      break;
  }
}

void TnRuvDPDCTFWebAutomatizadaExecute::Passo(int pausaMs, const std::string& script, const char* mensagem) {
  // The script goes first, so a step whose call throws is not listed as shown.
  ChamaJavaScriptAposPausa(pausaMs, script);
  MostrarMensagemPasso(mensagem);
}

// The digits of the employer's inscription, "0" when it has none.
std::string TnRuvDPDCTFWebAutomatizadaExecute::InscricaoOutorga() const {
  // Punctuation is removed for the page's field: "12.345.678/0001-95" becomes "12345678000195".
  const std::string digitos = SomenteDigitos(FCfg.inscrFederal);
  return digitos.empty() ? "0" : digitos;
}

// ---------------------------------------------------------------- messages

void TnRuvDPDCTFWebAutomatizadaExecute::MostrarMensagemPasso(const std::string& texto) {
  // The list keeps the order for MensagensPasso, apart from the log and the message tree that
  // receive the same text.
  FMensagensPasso.push_back(texto);
  GravarLog(texto);
  MsgTree(TnTipoMensagem::Informacao, texto);
}

void TnRuvDPDCTFWebAutomatizadaExecute::MostrarProgresso(std::string texto) {
  FProgressoVisivel = true;
  FTextoProgresso = std::move(texto);
}

void TnRuvDPDCTFWebAutomatizadaExecute::EsconderProgresso() {
  FProgressoVisivel = false;
  FTextoProgresso.clear();
}

void TnRuvDPDCTFWebAutomatizadaExecute::Notificar(const std::vector<std::string>& campos) {
  TnDMPowerParamWebChrome::Notificar(campos);
  // Field 0 is the kind and field 1 its text: "ERROJS|closeModal is not defined" arrives as two
  // fields. Kinds other than the two below have no effect here beyond the base class, and an
  // absent second field leaves the message with its prefix alone.
  if (campos.empty()) return;
  const std::string texto = campos.size() > 1 ? campos[1] : std::string();
  if (campos[0] == "ERROJS") throw std::runtime_error(kMsgErroJSDCTFWeb + texto);
  if (campos[0] == "TEMPOESTOURADO") throw std::runtime_error(kMsgTempoEstouradoDCTFWeb + texto);
}

// ---------------------------------------------------------------- certificate

// Only the company's recorded certificate, found by its serial, and only to
// the portal's hosts (the page's answer); else the browser chooses.
int TnRuvDPDCTFWebAutomatizadaExecute::DoSelectClientCertificate(const std::vector<TnCertificadoOferecido>& certificados) {
  // The progress stays visible after the choice is made, until the download completes or the
  // module is destroyed.
  MostrarProgresso(kMsgCarregandoCertificadoDCTFWeb);
  // -1 means that no certificate is handed over. Without a recorded serial there is nothing to
  // compare, so the base class is not consulted.
  if (SerialCertificado().empty()) return -1;
  return TnDMPowerParamWebChrome::DoSelectClientCertificate(certificados);
}

// ---------------------------------------------------------------- download

std::string TnRuvDPDCTFWebAutomatizadaExecute::DoBeforeDownload(const std::string& nomeSugerido) {
  GravarLog("download: " + nomeSugerido);
  // Trimmed here too, since a walk opened on its own does not get the path already trimmed by the
  // opening screen.
  const std::filesystem::path pasta(std::string(ApararEspacos(FCaminhoDownload)));
  // Makes the last level only: for "/a/b/guias" the folder "/a/b" must exist, otherwise
  // create_directory throws.
  if (!std::filesystem::is_directory(pasta)) std::filesystem::create_directory(pasta);
  // A competence that cannot be read falls back to a default date, so the download still gets a
  // name instead of being interrupted.
  const TnData competencia = TnData::LerBR(FCompet).value_or(TnData());
  // The suggested name is used for the log alone; the path is built from the company's data and
  // kept for CaminhoArquivo.
  FCaminhoArquivo =
      (pasta / NomeArquivoGuiaDCTFWeb(FNomeEmpresa, FCfg.inscrFederal, competencia, TnDataHora::Agora())).string();
  return FCaminhoArquivo;
}

void TnRuvDPDCTFWebAutomatizadaExecute::doDownloadUpdated(const TnItemDownload& item) {
  TnDMPowerParamWebChrome::doDownloadUpdated(item);
  // Progress updates of an unfinished download pass through; closing the browser on one of them
  // would cut the download short.
  if (!item.completo) return;
  FDownloadConcluido = true;
  FecharNavegador();
  EsconderProgresso();
}

}  // namespace corvane

namespace nRuvDPDCTFWebAutomatizadaExecute_U {
namespace {
// Registers the class with its facts, which lets the opening screen create it by name without
// building it directly.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDCTFWebAutomatizadaExecute>(
                                           corvane::kFatosDCTFWebAutomatizadaExecute));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDCTFWebAutomatizadaExecute_U
