#include "nRuvDpNavegadorDomesticoMei_U.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosNavegadorDomesticoMei{.categoria = menu::kArquivos,
                                                    .caption = "Área de Trabalho Doméstico / MEI",
                                                    .direito = TnDireitoClasse::NaoControlado,
                                                    .modulo = kModuloFolha};

constexpr const char* kParamEmpresa = "pCodigoEmpresa";
constexpr int kAmbienteSemCertificado = 4;
constexpr int kTicksAteTimeout = 4;

std::string VariavelPortalDomestico(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor ? valor : "";
}

// Clicks the element when it is there and shown.
std::string ClicarVisivel(const std::string& seletor) {
  return "var el = document.querySelector(" + LiteralScript(seletor) +
         "); if (el && el.offsetParent !== null) { el.click(); }";
}

std::string PreencherCampo(const std::string& seletor, const std::string& valor) {
  return "var el = document.querySelector(" + LiteralScript(seletor) + "); if (el) { el.value = " +
         LiteralScript(valor) + "; }";
}

}  // namespace

TnEnderecosPortalDomestico TnEnderecosPortalDomestico::DaInstalacao() {
  return {VariavelPortalDomestico("TAVIREL_PORTAL_DOMESTICO_LOGIN"), VariavelPortalDomestico("TAVIREL_PORTAL_DOMESTICO")};
}

TnRuvDpNavegadorDomesticoMei::TnRuvDpNavegadorDomesticoMei() = default;
TnRuvDpNavegadorDomesticoMei::~TnRuvDpNavegadorDomesticoMei() = default;

// ---------------------------------------------------------------- life cycle

void TnRuvDpNavegadorDomesticoMei::CriarParametros() {
  TnDMPowerParamWebChrome::CriarParametros();
  Params().AddItemEntrada(kParamEmpresa, "Codigo Empresa", "CODIGOEMPRESA").SetVisible(false);
}

void TnRuvDpNavegadorDomesticoMei::DataModuleCreate() {
  TnDMPowerParamWebChrome::DataModuleCreate();
  FTentativasLogin = 0;
  FTentativasAguardandoPortalResponder = 0;
  FAbriuPaginaInicial = false;
  FPathDownload.clear();
  FSelecionouOutorga = false;
  FListaAcoes.clear();
  CriarTemporizador(kTimerSessao, 90000, true,
                    [this] { if (TemNavegador()) ChamaJavaScript(ClicarVisivel("#btnRenovarSessao")); });
  CriarTemporizador(kTimerSincronizar, 500, false, [this] {
    HabilitarTemporizador(kTimerSincronizar, false);
    std::function<void()> metodo = std::move(FMetodoASerExecutado);
    FMetodoASerExecutado = nullptr;
    if (metodo) metodo();
  });
  CriarTemporizador(kTimerVerificaErro, 10000, false, [this] { TickVigiaErro(); });
  // The message list is hidden, docked below the browser.
  FMensagensVisiveis = false;
  CarregarCfgSite(EmpresaDoParametro());
}

void TnRuvDpNavegadorDomesticoMei::DataModuleDestroy() {
  FListaAcoes.clear();
  TnDMPowerParamWebChrome::DataModuleDestroy();
}

// The parameter's company; the context's selected one while it is empty.
int TnRuvDpNavegadorDomesticoMei::EmpresaDoParametro() const {
  std::string texto = GetControlValues(kParamEmpresa);
  if (ApararEspacos(texto).empty() && TnContextoHost::AtualOuNulo())
    texto = TnContextoHost::Atual().PegarValorExternalVar("gCodigoEmpresa");
  return InteiroDeTextoOuZero(texto);
}

void TnRuvDpNavegadorDomesticoMei::CarregarCfgSite(int empresa) {
  FEmpresaCarregada = empresa;
  FCfgSite = {};
  FCfgSite.codigoEmpresa = empresa;
  if (empresa <= 0 || !TnContextoHost::AtualOuNulo()) return;
  FCfgSite = bookkeeping::TnRuvESocialCFGSiteDomesticoMei::BuscarConfigSite(TnContextoHost::Atual().Conexao(), empresa);
}

void TnRuvDpNavegadorDomesticoMei::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParamWebChrome::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), kParamEmpresa) && EmpresaDoParametro() != FEmpresaCarregada)
    CarregarCfgSite(EmpresaDoParametro());
}

void TnRuvDpNavegadorDomesticoMei::Executar() {
  TnDMPowerParamWebChrome::Executar();
  if (EmpresaDoParametro() != FEmpresaCarregada) CarregarCfgSite(EmpresaDoParametro());
  if (!FCfgSite.UsaCodigoAcesso()) VerificarCertificado();
  FTentativasLogin = 0;
  AbrirBowser(FEnderecos.login);
}

// A browser the installation has begins its walk here, once the run's
// transaction is closed.
void TnRuvDpNavegadorDomesticoMei::DepoisExecutareFecharTransacao() {
  TnDMPowerParamWebChrome::DepoisExecutareFecharTransacao();
  if (TemNavegador()) AtenderEventos();
}

// The company's recorded certificate, found by the serial its configuration
// records; the subject alone may be shared by two certificates.
void TnRuvDpNavegadorDomesticoMei::VerificarCertificado() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoParametro();
  bookkeeping::TnControleCertificadoDigital controle(conexao);
  controle.SetCodigoEmpresa(empresa);
  controle.SetNomeEvento("S-2200");
  controle.SetTipoInformacao(static_cast<int>(bookkeeping::TnTipoInfoCertificado::Serial));
  const std::string serial = controle.PegarInfoCertificado();
  FCertificado.reset();
  if (!serial.empty()) {
    try {
      const bookkeeping::TnCertificadoDigital certificado = bookkeeping::TnControleCertificadoDigital::Carregar(conexao, empresa);
      if (IguaisSemCaixa(certificado.Serial(), serial)) FCertificado = TnCertificadoSessao{certificado.Sujeito(), certificado.Serial()};
    } catch (const bookkeeping::ECertificadoDigital&) {
      FCertificado.reset();
    }
  }
  if (FCertificado) {
    SetSujeitoCertificado(FCertificado->sujeito);
    SetSerialCertificado(FCertificado->serial);
  }
  // The environment is read only under the installation's switch.
  int ambiente = 0;
  if (ChaveLigadaNoAmbiente("TAVIREL_PORTAL_DOMESTICO_AMBIENTE4_SEM_CERTIFICADO")) {
    bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv();
    ambiente = esocial.TemCFGEmpresa(empresa) ? esocial.PegarCFGEmpresa(empresa).tipoAmbiente : 0;
    if (ambiente == kAmbienteSemCertificado) return;
  }
  if (!FCertificado && FCfgSite.emUso && ambiente != kAmbienteSemCertificado)
    throw std::runtime_error(std::string(kMsgCertificadoDomesticoNaoEncontrado) + "\r" + serial);
}

// ---------------------------------------------------------------- the pages

bool TnRuvDpNavegadorDomesticoMei::Contem(const std::string& endereco, const std::string& parte) const {
  return !parte.empty() && endereco.find(parte) != std::string::npos;
}

void TnRuvDpNavegadorDomesticoMei::AbrirBowser(const std::string& endereco, bool) {
  if (!TemNavegador()) CriarNavegador();
  if (FEnderecos.login.empty() || FEnderecos.portal.empty()) throw std::runtime_error(kMsgEnderecoPortalDomestico);
  GravarLog("abrir: " + endereco);
  Navegar(endereco);
}

void TnRuvDpNavegadorDomesticoMei::DocumentComplete(const std::string& endereco) {
  TnDMPowerParamWebChrome::DocumentComplete(endereco);
  if (endereco == "about:blank") {
    Executar();
  } else if (Contem(endereco, FEnderecos.login)) {
    if (FCfgSite.UsaCodigoAcesso())
      LoginCodigoAcesso();
    else
      ChamaJavaScript("document.querySelector('#caixa-login-certificado').click();");
  } else if (Contem(endereco, kPaginaTrocarPerfil)) {
    SelecionarPerfilProcurador();
  } else if (Contem(endereco, kPaginaInicialPortal)) {
    PaginaInicial();
  } else if (!FListaAcoes.empty()) {
    FListaAcoes.front()->NotifyDocumentComplete(endereco);
    PararVigiaErro();
    IniciarVigiaErro();
  }
  ReiniciarTemporizador(kTimerSessao);
}

void TnRuvDpNavegadorDomesticoMei::PaginaInicial() {
  FAbriuPaginaInicial = true;
  const int empresa = FCfgSite.codigoEmpresa;
  bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv();
  const bool outorga = empresa > 0 && esocial.TemCFGEmpresa(empresa) && esocial.PegarCFGEmpresa(empresa).utilizarOutorga;
  if (outorga && !FSelecionouOutorga) {
    ChamaJavaScript("document.querySelector('.alterar-perfil').click();");
  } else if (!FListaAcoes.empty()) {
    FListaAcoes.front()->IniciarProcessamento(*this);
    IniciarVigiaErro();
  } else {
    FSelecionouOutorga = true;
  }
}

// At most four attempts a session; every value a JSON string, and no script
// that carries a credential goes to the log.
void TnRuvDpNavegadorDomesticoMei::LoginCodigoAcesso() {
  ++FTentativasLogin;
  if (FTentativasLogin > kMaximoTentativasLogin) return;
  ChamaJavaScriptSigiloso(PreencherCampo("#ContentPlaceHolder1_txtNI", FCfgSite.inscricao));
  ChamaJavaScriptSigiloso(PreencherCampo("#ContentPlaceHolder1_txtCodigo", FCfgSite.codigoAcesso));
  ChamaJavaScriptSigiloso(PreencherCampo("#ContentPlaceHolder1_txtSenha", FCfgSite.senha));
  ChamaJavaScript("document.querySelector('#ContentPlaceHolder1_btnLogin').click();");
}

void TnRuvDpNavegadorDomesticoMei::SelecionarPerfilProcurador() {
  std::string inscricao = SomenteDigitos(bookkeeping::eSocialRuv().PegarCFGEmpresa(FCfgSite.codigoEmpresa).inscrFederal);
  if (inscricao.size() < 14) inscricao.insert(0, 14 - inscricao.size(), '0');
  const std::string cnpj = FormatarInscrFederal(tifCNPJ, inscricao.substr(0, 14));
  ChamaJavaScript(
      "var perfil = document.querySelector('#perfilAcesso'); "
      "for (var i = 0; i < perfil.options.length; i++) { "
      "if (perfil.options[i].text.indexOf(" + LiteralScript("Procurador de Pessoa Jurídica - CNPJ") +
      ") >= 0) { perfil.options[i].selected = true; } } "
      "perfil.selectedIndex = 2; perfil.dispatchEvent(new Event('change')); "
      "var cnpj = document.querySelector('#procuradorCnpj'); cnpj.value = " + LiteralScript(cnpj) +
      "; cnpj.dispatchEvent(new Event('blur')); "
      "document.querySelector('#btnProcuracao').click();");
  FSelecionouOutorga = true;
}

void TnRuvDpNavegadorDomesticoMei::Notificar(const std::vector<std::string>& campos) {
  TnDMPowerParamWebChrome::Notificar(campos);
  if (FListaAcoes.empty()) return;
  ReiniciarTemporizador(kTimerSessao);
  FListaAcoes.front()->Notificar(campos);
}

// ---------------------------------------------------------------- observers

void TnRuvDpNavegadorDomesticoMei::RegisterObserver(IObserverNavegadorChrome* observador) {
  IniciarVigiaErro();
  if (std::find(FListaAcoes.begin(), FListaAcoes.end(), observador) == FListaAcoes.end())
    FListaAcoes.push_back(observador);
}

void TnRuvDpNavegadorDomesticoMei::UnregisterObserver(IObserverNavegadorChrome* observador) {
  PararVigiaErro();
  FListaAcoes.erase(std::remove(FListaAcoes.begin(), FListaAcoes.end(), observador), FListaAcoes.end());
  AbrirBowser(FEnderecos.portal + kPaginaInicialPortal);
  AtualizarDM(kClasseDomesticoAgendadas);
}

void TnRuvDpNavegadorDomesticoMei::EnfileirarMetodo(std::function<void()> metodo) {
  if (TemporizadorHabilitado(kTimerSincronizar)) throw std::runtime_error(kMsgFuncaoJaEmpilhada);
  FMetodoASerExecutado = std::move(metodo);
  HabilitarTemporizador(kTimerSincronizar, true);
}

// ---------------------------------------------------------------- error watch

void TnRuvDpNavegadorDomesticoMei::ReiniciarTemporizador(const char* nome) {
  HabilitarTemporizador(nome, false);
  HabilitarTemporizador(nome, true);
}

void TnRuvDpNavegadorDomesticoMei::IniciarVigiaErro() {
  HabilitarTemporizador(kTimerVerificaErro, true);
  FTentativasAguardandoPortalResponder = 0;
}

void TnRuvDpNavegadorDomesticoMei::PararVigiaErro() {
  HabilitarTemporizador(kTimerVerificaErro, false);
  FTentativasAguardandoPortalResponder = 0;
}

void TnRuvDpNavegadorDomesticoMei::TickVigiaErro() {
  ++FTentativasAguardandoPortalResponder;
  if (FListaAcoes.empty()) {
    PararVigiaErro();
    return;
  }
  VerificarErro();
}

void TnRuvDpNavegadorDomesticoMei::VerificarErro() {
  ChamaJavaScript(
      "setTimeout(function() { "
      "var visivel = function(el) { return el && el.offsetParent !== null; }; "
      "var perigo = document.querySelector('.alert-danger'); "
      "var aviso = document.querySelector('.alert-warning'); "
      "if (visivel(perigo)) { external.Notificar('" + std::string(kNotificacaoErroValidacao) +
      "|' + perigo.innerText); return; } "
      "if (visivel(aviso)) { external.Notificar('" + kNotificacaoErroValidacao + "|' + aviso.innerText); return; } "
      "var erros = document.querySelectorAll('span.field-validation-error'); var campos = ''; "
      "for (var i = 0; i < erros.length; i++) { if (visivel(erros[i])) { "
      "campos += erros[i].getAttribute('data-valmsg-for') + ', '; } } "
      "if (campos !== '') { external.Notificar('" + kNotificacaoCampoObrigatorio + "|' + campos); } "
      "}, 500);");
  if (FTentativasAguardandoPortalResponder > kTicksAteTimeout)
    ChamaJavaScript("external.Notificar('" + std::string(kNotificacaoTimeout) +
                    "| O portal eSocial não está respondendo, tente novamente mais tarde! ');");
}

// ---------------------------------------------------------------- downloads and certificate

std::string TnRuvDpNavegadorDomesticoMei::NomeArquivoDownload(const std::string& nomeSugerido) {
  std::string nome = nomeSugerido;
  const auto barra = nome.find_last_of("/\\");
  if (barra != std::string::npos) nome = nome.substr(barra + 1);
  std::string limpo;
  for (char c : nome) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') continue;
    limpo += c;
  }
  limpo = std::string(ApararEspacos(limpo));
  while (!limpo.empty() && limpo.front() == '.') limpo.erase(0, 1);
  return limpo.empty() ? "download" : limpo;
}

// Into the user context's own temporary folder, never a path the page names.
std::string TnRuvDpNavegadorDomesticoMei::DoBeforeDownload(const std::string& nomeSugerido) {
  FTextoProgresso = "Fazendo download ...";
  if (EmpresaDoParametro() != FEmpresaCarregada) CarregarCfgSite(EmpresaDoParametro());
  const std::filesystem::path pasta = PastaTemporariaAtual() / "eSocial";
  std::filesystem::create_directories(pasta);
  FPathDownload = (pasta / NomeArquivoDownload(nomeSugerido)).string();
  return FPathDownload;
}

void TnRuvDpNavegadorDomesticoMei::doDownloadUpdated(const TnItemDownload& item) {
  TnDMPowerParamWebChrome::doDownloadUpdated(item);
  PararVigiaErro();
  if (!item.completo) return;
  FTextoProgresso.clear();
  if (!FListaAcoes.empty()) FListaAcoes.front()->NotificarDownloadFinalizado(FPathDownload);
}

int TnRuvDpNavegadorDomesticoMei::DoSelectClientCertificate(const std::vector<TnCertificadoOferecido>& certificados) {
  if (FCertificado) {
    SetSujeitoCertificado(FCertificado->sujeito);
    SetSerialCertificado(FCertificado->serial);
  }
  return TnDMPowerParamWebChrome::DoSelectClientCertificate(certificados);
}

}  // namespace ostrel

namespace nRuvDpNavegadorDomesticoMei_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDpNavegadorDomesticoMei>(
                                           ostrel::kFatosNavegadorDomesticoMei));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDpNavegadorDomesticoMei_U
