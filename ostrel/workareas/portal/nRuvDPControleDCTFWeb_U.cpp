/*
 * Leads an embedded browser through the login of a government portal and passes the files
 * downloaded there to the user and on to publishing. Callbacks drive it: each loaded page chooses
 * the next step by its address, page scripts answer through notices, and a finished download
 * starts a timer that unpacks and offers the files. One field holds the path of the current
 * download and another the files ready to publish; while there are such files, the list page gets
 * the publish buttons. Configuration and certificate serial are read at creation, before the
 * browser can ask for a certificate.
 */
#include "nRuvDPControleDCTFWeb_U.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "nControlePortalDomesticoMei_U.h"
#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "ostrel/workareas/nRuvDPAreaTrabalhoeSocial_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosControleDCTFWeb{.categoria = menu::kArquivos,
                                              .caption = "Área de Trabalho DCTFWEB",
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .modulo = 0,
                                              .disponivel = menu::NaFolhaOuFiscal,
                                              .shortCut = "Ctrl+Shift+Alt+E"};

constexpr int kAmbienteDCTFWebSemCertificado = 4;
constexpr int kIntervaloSincronizar = 200;

std::string VariavelECAC(const char* nome) {
  // getenv gives null for an unset variable, and a string must not be built from null. The empty
  // text then means "not configured" to ExigirEndereco and to the sign-on test in
  // DocumentComplete.
  const char* valor = std::getenv(nome);
  return valor ? valor : "";
}

std::string MinusculasDCTFWeb(std::string texto) {
  // The unsigned char parameter keeps tolower defined for bytes that are negative as char.
  std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
  return texto;
}

std::string MaiusculasDCTFWeb(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::toupper(c); });
  return texto;
}

// The text between "CN=" and the next ",", upper-cased.
std::string NomeComumDoSujeito(const std::string& sujeito) {
  // Upper-casing first finds "cn=" as well and makes the names comparable: "cn=Empresa Um, ou=X"
  // gives "EMPRESA UM". Without a comma the name runs to the end of the text; without the marker
  // it is empty.
  const std::string maior = MaiusculasDCTFWeb(sujeito);
  const auto inicio = maior.find("CN=");
  if (inicio == std::string::npos) return {};
  const auto fim = maior.find(',', inicio + 3);
  return std::string(ApararEspacos(maior.substr(inicio + 3, fim == std::string::npos ? std::string::npos : fim - inicio - 3)));
}

std::string ExtensaoMinuscula(const std::string& caminho) {
  return MinusculasDCTFWeb(std::filesystem::path(caminho).extension().string());
}

std::string TipoDoArquivo(const std::string& caminho) {
  const std::string ext = ExtensaoMinuscula(caminho);
  // The extension arrives in lower case, so "GUIA.PDF" is also a PDF; an unknown one is offered as
  // plain bytes.
  if (ext == ".pdf") return "application/pdf";
  if (ext == ".xml") return "text/xml";
  if (ext == ".zip") return "application/zip";
  return "application/octet-stream";
}

std::string LerArquivoInteiro(const std::string& caminho) {
  // Binary mode keeps the bytes of PDF and zip files as they are. The error names the file without
  // its folder.
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) throw std::runtime_error("Não foi possível ler " + std::filesystem::path(caminho).filename().string());
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

// The folder with its backslashes doubled, as a page text takes it.
std::string PastaParaPagina(const std::string& pasta) {
  // C:\temp comes out as C:\\temp; a path with forward slashes is not changed.
  std::string texto;
  for (char c : pasta) {
    texto += c;
    if (c == '\\') texto += '\\';
  }
  return texto;
}

}  // namespace

TnEnderecosECAC TnEnderecosECAC::DaInstalacao() {
  return {VariavelECAC("TAVIREL_PORTAL_ECAC"), VariavelECAC("TAVIREL_PORTAL_ECAC_SSO")};
}

TnRuvDPControleDCTFWeb::TnRuvDPControleDCTFWeb() = default;
TnRuvDPControleDCTFWeb::~TnRuvDPControleDCTFWeb() = default;

// ---------------------------------------------------------------- life cycle

void TnRuvDPControleDCTFWeb::DataModuleCreate() {
  TnDMPowerParamWebChrome::DataModuleCreate();
  SetNomeLog(kLogDCTFWeb);
  // The message tree shows; the timer saves a finished download outside the browser's callback.
  SetMsgTreeExibir(true);
  // The timer is created switched off. A finished download switches it on and SalvarDownload
  // switches it off at its first tick, so each start leads to one save.
  CriarTemporizador(kTimerSincronizarDCTFWeb, kIntervaloSincronizar, false, [this] { SalvarDownload(); });
  FPathDownload.clear();
  // The outorga is selected at most once in the module's life; only creation puts this flag back.
  FSelecionouOutorga = false;
  CarregarConfiguracao();
}

// The active company's configuration and environment; environment 4 stops
// there, any other reads the recorded certificate and establishment 1.
void TnRuvDPControleDCTFWeb::CarregarConfiguracao() {
  FEmpresa = EmpresaAtiva();
  FCfg = {};
  FAmbiente = 0;
  // Without a company or a host context there is nothing to look up, and the empty configuration
  // with environment 0 stays in place.
  if (FEmpresa <= 0 || !TnContextoHost::AtualOuNulo()) return;
  bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv();
  if (esocial.TemCFGEmpresa(FEmpresa)) FCfg = esocial.PegarCFGEmpresa(FEmpresa);
  FAmbiente = FCfg.tipoAmbiente;
  if (FAmbiente == kAmbienteDCTFWebSemCertificado) return;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FProcurouCertificado = true;
  bookkeeping::TnControleCertificadoDigital controle(conexao);
  controle.SetCodigoEmpresa(FEmpresa);
  controle.SetNomeEvento("S-2200");
  controle.SetTipoInformacao(static_cast<int>(bookkeeping::TnTipoInfoCertificado::Serial));
  const std::string serial = controle.PegarInfoCertificado();
  // Kept apart from the browser's own setting because DoSelectClientCertificate checks the
  // recorded certificate against it. When it is empty, that check accepts whichever certificate is
  // recorded.
  FSerialConfigurado = serial;
  if (!serial.empty()) SetSerialCertificado(serial);
  // This registration goes with the files when Publicar sends them by the form; a null becomes the
  // empty text.
  const TnValor inscricao = PegarValorCampo(conexao, "ESTAB", "INSCRFEDERAL", "CODIGOESTAB = 1 AND CODIGOEMPRESA = :CODIGOEMPRESA",
                                            {{"CODIGOEMPRESA", TnValor(FEmpresa)}});
  FInscFederal = inscricao.EhNulo() ? std::string() : inscricao.ComoString();
}

int TnRuvDPControleDCTFWeb::EmpresaAtiva() const {
  if (!TnContextoHost::AtualOuNulo()) return 0;
  std::string texto = TnContextoHost::Atual().PegarValorExternalVar("gCodigoEmpresaAtiva");
  // The second variable counts only when the first is blank; a first one holding "0" is kept. Text
  // that is no number gives 0, which is treated as no company.
  if (ApararEspacos(texto).empty()) texto = TnContextoHost::Atual().PegarValorExternalVar("gCodigoEmpresa");
  return InteiroDeTextoOuZero(texto);
}

void TnRuvDPControleDCTFWeb::Executar() {
  TnDMPowerParamWebChrome::Executar();
  LimparMsgTreeLista();
  // Messages and log of an earlier run go before the first new entry is written.
  LimparLog();
  GravarLog("Log DCTFWeb");
  AbrirLogin();
}

// A browser the installation has begins its walk once the run's transaction is closed.
void TnRuvDPControleDCTFWeb::DepoisExecutareFecharTransacao() {
  TnDMPowerParamWebChrome::DepoisExecutareFecharTransacao();
  if (TemNavegador()) AtenderEventos();
}

void TnRuvDPControleDCTFWeb::Refresh() {
  EsconderProgresso();
  TnDMPowerParamWebChrome::Refresh();
}

void TnRuvDPControleDCTFWeb::DataModuleDestroy() {
  EsconderProgresso();
  FListaArquivos.clear();
  TnDMPowerParamWebChrome::DataModuleDestroy();
}

// ---------------------------------------------------------------- the pages

void TnRuvDPControleDCTFWeb::ExigirEndereco() const {
  if (FEnderecos.base.empty()) throw std::runtime_error(kMsgEnderecoECAC);
}

void TnRuvDPControleDCTFWeb::AbrirBowser(const std::string& endereco) {
  // The browser is created before the address is checked, so an error from creating it comes ahead
  // of the missing-address message.
  if (!TemNavegador()) CriarNavegador();
  ExigirEndereco();
  Navegar(endereco);
}

void TnRuvDPControleDCTFWeb::AbrirLogin() {
  // The progress text stays until DocumentComplete hides it for the page that arrives.
  MostrarProgresso("Aguarde carregando...");
  AbrirBowser(FEnderecos.base + kPaginaLoginECAC);
}

std::string TnRuvDPControleDCTFWeb::ScriptComErro(const std::string& script) {
  // A selector that finds nothing makes the script throw. The catch turns that into a notice
  // beginning with "ERROR", which Notificar writes to the log.
  return "try { " + script + " } catch (e) { external.Notificar(\"ERROR|\" + e.message); }";
}

void TnRuvDPControleDCTFWeb::Chamar(const std::string& script) { ChamaJavaScript(ScriptComErro(script)); }

void TnRuvDPControleDCTFWeb::DocumentComplete(const std::string& endereco) {
  TnDMPowerParamWebChrome::DocumentComplete(endereco);
  GravarLog("URL: " + endereco);
  EsconderProgresso();
  // An address with "Erro" in it ends the step here, so no script is run on an error page and no
  // new login is started from it.
  if (endereco.find("Erro") != std::string::npos) return;
  // The portal's own pages are compared whole, base and path together. The sign-on address is only
  // searched for within the page's address, and it is tested for being empty first because an
  // empty text is found in every address.
  const std::string& b = FEnderecos.base;
  if (endereco == "about:blank") {
    AbrirLogin();
  } else if (endereco == b + kPaginaLogoutECAC) {
    AbrirBowser(b + kPaginaLoginECAC);
  } else if (endereco == b + kPaginaLoginECAC) {
    // This click and the one on the sign-on page choose entry by certificate; the browser's
    // request for one is answered by DoSelectClientCertificate.
    Chamar("document.querySelector('#login-dados-certificado img').click();");
  } else if (!FEnderecos.sso.empty() && endereco.find(FEnderecos.sso) != std::string::npos) {
    Chamar("document.querySelector('#cert-digital a').click();");
  } else if (endereco == b + kPaginaHomeECAC) {
    // The outorga is selected only when the configuration uses it and it has not been selected
    // yet. Without the flag, each later load of the home page would select it again.
    if (!FCfg.utilizarOutorga || FSelecionouOutorga)
      AbrirLogin();
    else
      SelecionarOutorga();
  } else if (endereco == b + kPaginaDCTFWebInicio || endereco == b + kPaginaDCTFWebLista) {
    ProbarSituacao();
  }
  // Outside the chain above, because the list page needs both steps: the probe of the situations
  // and, with files waiting, the buttons.
  if (endereco == b + kPaginaDCTFWebLista && !FListaArquivos.empty()) CriarBotoesVanta();
}

void TnRuvDPControleDCTFWeb::SelecionarOutorga() {
  GravarLog("Selecionar Outorga");
  // The page gets digits only: "12.345.678/0001-90" becomes "12345678000190". With no digits at
  // all "0" is sent, so the script never assigns an empty value.
  std::string inscricao = SomenteDigitos(FCfg.inscrFederal);
  if (inscricao.empty()) inscricao = "0";
  // A value assigned by script raises no keyboard event, so the keypress is sent by hand before
  // the form is submitted.
  Chamar("document.querySelector('#btnPerfil').click(); "
         "var ni = document.querySelector('#txtNIPapel2'); ni.value = " + LiteralScript(inscricao) + "; "
         "ni.dispatchEvent(new KeyboardEvent('keypress')); "
         "document.querySelector('#formPJ input.submit').click();");
  // Set once the script has been handed over, without waiting for the page to confirm the change.
  FSelecionouOutorga = true;
}

void TnRuvDPControleDCTFWeb::ProbarSituacao() {
  // The function is put on window so that the separate call below finds it. Two elements holding
  // "Ativa" and "Encerrada" give "situacoes|Ativa|Encerrada|", and ColorirAba looks at the
  // resulting fields.
  Chamar("window.VerificaSituacao = function() { "
         "var texto = 'situacoes|'; "
         "var itens = document.querySelectorAll('[id*=\"lblSituacao\"]'); "
         "for (var i = 0; i < itens.length; i++) { texto += itens[i].innerHTML + '|'; } "
         "external.Notificar(texto); };");
  Chamar("VerificaSituacao();");
}

void TnRuvDPControleDCTFWeb::CriarBotoesVanta() {
  GravarLog("Criar botão Publicar Vanta");
  // Earlier buttons are removed first, so calling this twice on the same page does not double
  // them. Icon and caption are two buttons with one handler, whose notice makes Notificar call
  // Publicar.
  Chamar("var enviar = function() { external.Notificar('" + std::string(kNotificacaoEnviarVanta) + "'); }; "
         "var antigos = document.querySelectorAll('.botao-vanta'); "
         "for (var i = 0; i < antigos.length; i++) { antigos[i].parentNode.removeChild(antigos[i]); } "
         "var icone = document.createElement('button'); icone.className = 'botao-vanta'; "
         "icone.innerHTML = '&#8682;'; icone.onclick = enviar; "
         "var botao = document.createElement('button'); botao.className = 'botao-vanta'; "
         "botao.innerText = 'Publicar Vanta'; botao.onclick = enviar; "
         "var destino = document.querySelector('#ctl00_cphConteudo_upBtnEmitirDarf'); "
         "destino.appendChild(icone); destino.appendChild(botao); "
         "var div = destino.closest('div'); if (div) { div.style.marginLeft = '-20%'; }");
}

// ---------------------------------------------------------------- notices

void TnRuvDPControleDCTFWeb::Notificar(const std::vector<std::string>& campos) {
  TnDMPowerParamWebChrome::Notificar(campos);
  // Runs for each notice, even an empty one or an error, so a notice without an active situation
  // puts the tab's normal colour back.
  ColorirAba(campos);
  if (campos.empty()) return;
  if (campos[0] == kNotificacaoEnviarVanta) {
    Publicar();
  } else if (campos[0] == "ERROR") {
    // The message is the second field, and an error notice may come without it.
    GravarLog("Erro ao tentar criar JS: " + (campos.size() > 1 ? campos[1] : std::string()));
  }
}

void TnRuvDPControleDCTFWeb::ColorirAba(const std::vector<std::string>& campos) {
  if (!FTab) return;
  // The whole field has to be the word, apart from case and outer blanks: " Ativa " counts,
  // "Inativa" does not.
  const bool ativa = std::any_of(campos.begin(), campos.end(),
                                 [](const std::string& c) { return MinusculasDCTFWeb(std::string(ApararEspacos(c))) == "ativa"; });
  FTab->cor = ativa ? kCorVermelho : kCorBotaoFace;
}

// ---------------------------------------------------------------- progress

void TnRuvDPControleDCTFWeb::MostrarProgresso(std::string texto) {
  FProgressoVisivel = true;
  FTextoProgresso = std::move(texto);
}

void TnRuvDPControleDCTFWeb::EsconderProgresso() {
  FProgressoVisivel = false;
  FTextoProgresso.clear();
}

void TnRuvDPControleDCTFWeb::ProgressChange(int progresso, int maximo) {
  TnDMPowerParamWebChrome::ProgressChange(progresso, maximo);
  // A maximum of zero or less hides the progress; the text is left as it was.
  FProgressoVisivel = maximo > 0;
}

// ---------------------------------------------------------------- certificate

// The company's recorded certificate, when its serial is the configured one,
// is handed over by its common name; environment 4 hands over none.
int TnRuvDPControleDCTFWeb::DoSelectClientCertificate(const std::vector<TnCertificadoOferecido>& certificados) {
  MostrarProgresso("Aguarde carregando...");
  // -1 is the answer for no certificate, here and wherever no offered one fits.
  if (FAmbiente == kAmbienteDCTFWebSemCertificado || FEmpresa <= 0) return -1;
  FCertificadoSujeito.clear();
  try {
    const bookkeeping::TnCertificadoDigital certificado =
        bookkeeping::TnControleCertificadoDigital::Carregar(TnContextoHost::Atual().Conexao(), FEmpresa);
    // With a serial configured, the recorded certificate must carry it, whatever the letter case.
    // A certificate that fails to load with ECertificadoDigital counts as none and does not stop
    // the page.
    if (FSerialConfigurado.empty() || IguaisSemCaixa(certificado.Serial(), FSerialConfigurado))
      FCertificadoSujeito = certificado.Sujeito();
  } catch (const bookkeeping::ECertificadoDigital&) {
    FCertificadoSujeito.clear();
  }
  if (FCertificadoSujeito.empty()) return -1;
  const std::string nome = NomeComumDoSujeito(FCertificadoSujeito);
  // The offered subject may be the bare common name or a full subject with "CN=", so both forms
  // are compared in upper case. The first match wins.
  for (std::size_t i = 0; i < certificados.size(); ++i)
    if (MaiusculasDCTFWeb(certificados[i].sujeito) == nome || NomeComumDoSujeito(certificados[i].sujeito) == nome)
      return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- downloads

// Into the user context's own temporary folder, under the name's last component.
std::string TnRuvDPControleDCTFWeb::DoBeforeDownload(const std::string& nomeSugerido) {
  MostrarProgresso("Fazendo download ...");
  const std::filesystem::path pasta = PastaTemporariaAtual() / "eSocial";
  // Does nothing when the folder is already there. The path chosen next is kept in FPathDownload
  // because the completion is handled from that field, not from the item reported.
  std::filesystem::create_directories(pasta);
  FPathDownload = (pasta / TnRuvDpNavegadorDomesticoMei::NomeArquivoDownload(nomeSugerido)).string();
  return FPathDownload;
}

void TnRuvDPControleDCTFWeb::doDownloadUpdated(const TnItemDownload& item) {
  TnDMPowerParamWebChrome::doDownloadUpdated(item);
  if (!item.completo) return;
  EsconderProgresso();
  const std::string ext = ExtensaoMinuscula(FPathDownload);
  // Zip and PDF files go on to SalvarDownload through the timer. Files of other kinds, .jnlp
  // apart, stay where they were written and take no further step.
  if (ext == ".zip" || ext == ".pdf") {
    HabilitarTemporizador(kTimerSincronizarDCTFWeb, true);
  } else if (ext == ".jnlp") {
    // Code a page hands over is never run on the server.
    GravarLog("Arquivo " + std::filesystem::path(FPathDownload).filename().string() +
              " não foi aberto: arquivos .jnlp não são executados.");
    FPathDownload.clear();
  }
}

void TnRuvDPControleDCTFWeb::SalvarDownload() {
  // Switched off before anything else, so that neither a slow save nor an error below lets it fire
  // again for the same download.
  HabilitarTemporizador(kTimerSincronizarDCTFWeb, false);
  if (FPathDownload.empty() || !std::filesystem::exists(FPathDownload)) return;
  // A zip that cannot be unpacked throws here, before the page is told anything, and
  // FListaArquivos keeps its former content.
  std::vector<std::string> arquivos = ArquivosDoDownload();
  // The message box may be gone from the page by now, so the script tests for it before writing.
  Chamar("var caixa = document.querySelector('.bootbox-body'); if (caixa) { caixa.innerHTML = " +
         LiteralScript(kTextoAguardeGravando) + "; }");
  if (std::filesystem::exists(FPathDownload)) {
    try {
      OferecerArquivos(arquivos);
      // The folder shown is that of the first file: the temporary folder for a zip, the download's
      // own for a single file or a zip without entries.
      const std::string pasta = std::filesystem::path(arquivos.empty() ? FPathDownload : arquivos.front()).parent_path().string();
      Chamar("var caixa = document.querySelector('.bootbox-body'); if (caixa) { caixa.innerHTML = " +
             LiteralScript(std::string(kTextoArquivoGerado) + "'" + PastaParaPagina(pasta) + "'") + "; }");
    } catch (const std::exception& e) {
      // A failure to offer the files is only logged; they still go into the list below and can be
      // published.
      GravarLog(std::string("Try Except Vazio | Erro: ") + e.what() + " | Stack: ");
    }
  }
  // The buttons depend on this list and are made when the list page loads, so they appear with its
  // next load.
  FListaArquivos = std::move(arquivos);
}

// A file that is not a zip is itself; a zip's entries are extracted, each
// name checked by the archive layer, into the context's temporary folder.
std::vector<std::string> TnRuvDPControleDCTFWeb::ArquivosDoDownload() {
  if (ExtensaoMinuscula(FPathDownload) != ".zip") return {FPathDownload};
  GravarLog("Descompactar arquivos.");
  std::vector<std::string> arquivos;
  try {
    for (const std::filesystem::path& p : ExtrairArquivoZip(FPathDownload, PastaTemporariaAtual()))
      arquivos.push_back(p.string());
  } catch (const std::exception& e) {
    // The cause goes to the log, while the error raised carries only the general message.
    GravarLog(std::string(kMsgErroDescompactar) + ": " + e.what());
    throw std::runtime_error(kMsgErroDescompactar);
  }
  return arquivos;
}

// The person gets the saved files through the session; nothing is opened here.
void TnRuvDPControleDCTFWeb::OferecerArquivos(const std::vector<std::string>& arquivos) {
  for (const std::string& a : arquivos)
    OferecerArquivo(std::filesystem::path(a).filename().string(), LerArquivoInteiro(a), TipoDoArquivo(a));
}

// ---------------------------------------------------------------- publishing

void TnRuvDPControleDCTFWeb::Publicar() {
  if (FListaArquivos.empty()) return;
  EsconderProgresso();
  GravarLog("Enviar para o Vanta.");
  const auto robo = ConfiguracaoRobo();
  // An active robot takes the files in place of the form; with no configuration or an inactive
  // one, the form is used.
  if (robo && robo->Ativo()) {
    PublicarNoRobo();
    return;
  }
  EnviarArquivosFormVanta(FListaArquivos, {FInscFederal});
  // Cleared after the sending, so an error there keeps the files available for another attempt.
  // The empty list also keeps the buttons off the next list page.
  FListaArquivos.clear();
  FPathDownload.clear();
}

void TnRuvDPControleDCTFWeb::PublicarNoRobo() {
  // Old messages go first, so that what is shown at the end concerns this sending alone.
  LimparMsgTreeLista();
  for (const std::string& arquivo : FListaArquivos) {
    const std::filesystem::path destino = PublicarArquivoNoRobo(arquivo, kClasseControleDCTFWeb);
    MsgTree(TnTipoMensagem::Informacao, "DCTFWeb: arquivo enviado para a pasta monitorada do Pirl: " +
                                            destino.filename().string());
  }
  // Publicar has already found the configuration present and active before calling this, so it is
  // used here without a new test.
  for (const std::string& alerta : ConfiguracaoRobo()->AlertasEnvio()) MsgTree(TnTipoMensagem::Aviso, alerta);
  MostrarMensagens();
  FListaArquivos.clear();
}

}  // namespace ostrel

namespace nRuvDPControleDCTFWeb_U {
namespace {
// Takes the facts record declared at the top, which holds the caption, the shortcut and the
// availability rule.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPControleDCTFWeb>(ostrel::kFatosControleDCTFWeb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPControleDCTFWeb_U
