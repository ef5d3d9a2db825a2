/*
 * Hosts several work areas as tabs of one screen, for either the payroll or the fiscal module.
 * GerarPrincAction makes one menu entry per module and tags it; ModuloAtual reads that tag back,
 * and DepoisConfigurar uses it to choose the tabs and the first active one. Each controlled tab
 * gets a builder that creates its module and records it in FModulos, the list DataModuleDestroy
 * works through. The remaining methods answer for the tabs by name and refuse the operations this
 * screen does not have.
 */
#include "nRuvDPAreaTrabalhoeSocialEFDReinf_U.h"

#include <algorithm>
#include <stdexcept>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nAcessoPortalDomestico_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr const char* kShortCutAreaCombinada = "Ctrl+Shift+Alt+E";

// Facts of the payroll entry. The fiscal entry is put together by hand in GerarPrincAction and
// shares the shortcut and the company check, so a change to either belongs in both places.
constexpr TnFatosClasse kFatosAreaTrabalhoeSocialEFDReinf{.categoria = menu::kArquivos,
                                                          .caption = "Área de Trabalho eSocial/EFD-Reinf",
                                                          .ordem = 1010,
                                                          .direito = TnDireitoClasse::NaoControlado,
                                                          .modulo = kModuloFolha,
                                                          .imageIndex = 284,
                                                          .shortCut = kShortCutAreaCombinada,
                                                          .verificaSelecao = "CodigoEmpresa"};

constexpr const char* kCaptionAcaoFiscal = "Área de Trabalho";
constexpr int kOrdemAcaoFiscal = 10;

// The installation's switch of the older EFD-Reinf work area (off by default).
bool GetHabilitarAntigaAreaTrabalhoEFDReinf() {
  return ChaveLigadaNoAmbiente("TAVIREL_HABILITAR_ANTIGA_AREA_TRABALHO_EFDREINF");
}

// Tabs are told apart by address, not by name or caption, so the argument must be a tab of this
// same form. A tab that matches none of the four tests, cxTabFGTS here, falls through to the FGTS
// class.
std::string ClasseDaAba(const TnRuvFPAreaTrabalhoeSocialEFDReinf& form, const TnTabSheet& aba) {
  if (&aba == &form.cxTabeSocial) return "TnRuvDPAreaTrabalhoeSocial";
  if (&aba == &form.cxTabEFDReinf) return "TnRuvDPAreaTrabalhoEFDReinf";
  if (&aba == &form.cxTabDomesticoMei) return "TnRuvDpAreaTrabalhoDomesticoMei";
  if (&aba == &form.cxTabDCTFWEB) return "TnRuvDPControleDCTFWeb";
  return kClasseAreaTrabalhoFGTS;
}

}  // namespace

// ---------------------------------------------------------------- the form

TnRuvFPAreaTrabalhoeSocialEFDReinf::TnRuvFPAreaTrabalhoeSocialEFDReinf()
    : cxTabeSocial(cxPageControlAreaTrabalho.AdicionarAba("cxTabeSocial", "e&Social  ", 62)),
      cxTabEFDReinf(cxPageControlAreaTrabalho.AdicionarAba("cxTabEFDReinf", "EFD-&Reinf  ", 63)),
      cxTabDomesticoMei(cxPageControlAreaTrabalho.AdicionarAba("cxTabDomesticoMei", "Doméstico", 73)),
      cxTabDCTFWEB(cxPageControlAreaTrabalho.AdicionarAba("cxTabDCTFWEB", "DCTFWeb", 2)),
      cxTabFGTS(cxPageControlAreaTrabalho.AdicionarAba("cxTabFGTS", "&FGTS", 72)) {
  cxTabDomesticoMei.visivel = false;
}

// ---------------------------------------------------------------- the menu

void TnRuvDPAreaTrabalhoeSocialEFDReinf::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  const bool antiga = GetHabilitarAntigaAreaTrabalhoEFDReinf();
  // A null result means that no payroll entry was added; the name of the fiscal entry depends on
  // this.
  TnAction* folha = AdicionarActionDe<TnRuvDPAreaTrabalhoeSocialEFDReinf>(lista, kFatosAreaTrabalhoeSocialEFDReinf,
                                                                          executar, rodando);
  // The tag is what later tells ModuloAtual which of the entries opened the screen.
  if (folha) folha->SetTag(kModuloFolha).SetAjusteBooleano(antiga);
  if (!ModulosAtendem({kModuloFiscal}, rodando)) return;
  // The fiscal module's entry; a host running both modules keeps both, the
  // fiscal one under a name of its own.
  const std::string nome = NomeActionDaClasse(kClasseAreaTrabalhoeSocialEFDReinf) + (folha ? "Fiscal" : "");
  lista.Adicionar(nome)
      .SetCategoria(std::string(menu::kImpostosEFDReinfFolha.caminho))
      .SetCaption(kCaptionAcaoFiscal)
      .SetOrdem(kOrdemAcaoFiscal)
      .SetShortCut(kShortCutAreaCombinada)
      .SetVerificaSelecao("CodigoEmpresa")
      .SetClasseDM(kClasseAreaTrabalhoeSocialEFDReinf)
      .SetCriarMenu(true)
      .SetCriarHTTP(true)
      .SetOnExecute(executar)
      .SetControlaDireito(false)
      .SetTag(kModuloFiscal)
      .SetAjusteBooleano(antiga);
}

// ---------------------------------------------------------------- life cycle

TnRuvDPAreaTrabalhoeSocialEFDReinf::TnRuvDPAreaTrabalhoeSocialEFDReinf() = default;
TnRuvDPAreaTrabalhoeSocialEFDReinf::~TnRuvDPAreaTrabalhoeSocialEFDReinf() = default;

// The tag of the opening action decides when it is one of the two modules. With no action or
// another tag, the running modules decide and payroll wins: a host running both gives payroll, one
// without payroll gives fiscal.
int TnRuvDPAreaTrabalhoeSocialEFDReinf::ModuloAtual() const {
  if (Action() && (Action()->Tag() == kModuloFolha || Action()->Tag() == kModuloFiscal)) return Action()->Tag();
  return ModulosRodando().count(kModuloFolha) ? kModuloFolha : kModuloFiscal;
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  DepoisConfigurar();
}

TnRuvOAreaTrabalhoControlaTab::TnMetodoConstrutor TnRuvDPAreaTrabalhoeSocialEFDReinf::Construtor(std::string classe,
                                                                                                 bool recebeAba) {
  // The builder owns its copy of the class name but holds this screen by pointer, so it must not
  // be called after the screen is gone; DataModuleDestroy drops the tab controller for that reason
  // among others.
  return [this, classe = std::move(classe), recebeAba](TnTabSheet& aba) {
    TnDM& dm = CriarDM(classe);
    // Recorded in creation order, which DataModuleDestroy walks backwards. A module created
    // without being added here would not be released by this screen.
    FModulos.push_back(&dm);
    aba.modulo = &dm;
    if (recebeAba)
      if (auto* recebe = dynamic_cast<ITnRecebeAba*>(&dm)) recebe->SetTab(&aba);
  };
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::DepoisConfigurar() {
  FForm = std::make_unique<TnRuvFPAreaTrabalhoeSocialEFDReinf>();
  TnRuvFPAreaTrabalhoeSocialEFDReinf& f = *FForm;
  // Only the DCTFWeb tab asks for its module to be handed the tab itself; the others are merely
  // linked through aba.modulo.
  const auto construtor = [&](TnTabSheet& aba) { return Construtor(ClasseDaAba(f, aba), &aba == &f.cxTabDCTFWEB); };
  f.acoesHabilitadas = false;
  // All tabs start hidden, and the steps below show just those that apply to the module, the
  // company and the host.
  for (const auto& aba : f.cxPageControlAreaTrabalho.Abas()) aba->visivel = false;
  FControladorAbas = std::make_unique<TnRuvOAreaTrabalhoControlaTab>(&f.cxPageControlAreaTrabalho);
  const bool folha = ModuloAtual() == kModuloFolha;
  if (folha) {
    f.cxTabeSocial.visivel = true;
    FControladorAbas->AdicionarControlado(f.cxTabeSocial, construtor(f.cxTabeSocial));
  }
  FControladorAbas->AdicionarControlado(f.cxTabEFDReinf, construtor(f.cxTabEFDReinf));
  FControladorAbas->AdicionarControlado(f.cxTabDCTFWEB, construtor(f.cxTabDCTFWEB));
  const int empresa = InteiroDeTextoOuZero(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  // A company of zero or less stops the condition before the site configuration is looked up, and
  // the domestic tab stays hidden.
  if (empresa > 0 &&
      bookkeeping::TnRuvESocialCFGSiteDomesticoMei::BuscarConfigSite(Contexto().Conexao(), empresa).emUso) {
    f.cxTabDomesticoMei.visivel = true;
    FControladorAbas->AdicionarControlado(f.cxTabDomesticoMei, construtor(f.cxTabDomesticoMei));
  }
  if (folha) FControladorAbas->AdicionarControlado(f.cxTabFGTS, construtor(f.cxTabFGTS));
  f.cxTabEFDReinf.visivel = true;
  f.cxTabDCTFWEB.visivel = true;
  f.cxTabFGTS.visivel = ModosHostAtual().opcoes.usoInterno;
  // Activation comes last, when the chosen tab is visible and already has its builder. Payroll
  // starts on eSocial, fiscal on EFD-Reinf, since the eSocial tab is not set up there.
  f.cxPageControlAreaTrabalho.SetAbaAtiva(folha ? &f.cxTabeSocial : &f.cxTabEFDReinf);
}

// Only the modules this screen made are released, and only while they are
// still open: one opened from its own menu entry meanwhile keeps its other
// use, and at the context's end the newer ones went first.
void TnRuvDPAreaTrabalhoeSocialEFDReinf::DataModuleDestroy() {
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  std::vector<TnDM*> modulos = std::move(FModulos);
  FModulos.clear();
  for (auto it = modulos.rbegin(); it != modulos.rend(); ++it) {
    // Asked before the dynamic_cast, which may only be applied to an object that is still alive.
    if (instancias.Usos(**it) == 0) continue;
    // A module with another use can outlive this screen, so it must let go of the tab before the
    // form that owns the tab is destroyed.
    if (auto* recebe = dynamic_cast<ITnRecebeAba*>(*it)) recebe->SetTab(nullptr);
    instancias.DestruirDM(*it);
  }
  // The tab controller holds a pointer to the form's page control and therefore goes before the
  // form.
  FControladorAbas.reset();
  FForm.reset();
  TnDMPowerParam::DataModuleDestroy();
}

// ---------------------------------------------------------------- the faces

std::vector<TnAbaArea> TnRuvDPAreaTrabalhoeSocialEFDReinf::AbasArea() const {
  std::vector<TnAbaArea> abas;
  // Without a form, before set-up or after destruction, there are no tabs to report.
  if (!FForm) return abas;
  for (const auto& aba : FForm->cxPageControlAreaTrabalho.Abas()) {
    if (!aba->visivel) continue;
    TnAbaArea a;
    a.nome = aba->nome;
    // Drops the count and the padding spaces from the caption, so "e&Social  " is given as
    // "e&Social".
    a.caption = std::string(ApararEspacos(CaptionSemContagem(aba->caption)));
    // Agrees with FecharAba, which refuses to close a shown tab.
    a.fechavel = false;
    a.modulo = aba->modulo;
    abas.push_back(std::move(a));
  }
  return abas;
}

std::string TnRuvDPAreaTrabalhoeSocialEFDReinf::AbaAtual() const {
  const TnTabSheet* ativa = FForm ? FForm->cxPageControlAreaTrabalho.AbaAtiva() : nullptr;
  return ativa ? ativa->nome : std::string();
}

// The common gate for tab names: no form, an unknown name and a hidden tab all end in the same
// out_of_range, so callers cannot reach a tab that AbasArea does not list.
TnTabSheet& TnRuvDPAreaTrabalhoeSocialEFDReinf::AbaMostrada(std::string_view aba) const {
  TnTabSheet* achada = FForm ? FForm->cxPageControlAreaTrabalho.Aba(aba) : nullptr;
  if (!achada || !achada->visivel) throw std::out_of_range("A área de trabalho não tem a aba " + std::string(aba));
  return *achada;
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::SelecionarAba(std::string_view aba) {
  FForm->cxPageControlAreaTrabalho.SetAbaAtiva(&AbaMostrada(aba));
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::FecharAba(std::string_view aba) {
  // The name is checked first: an unknown or hidden tab raises out_of_range, and only a shown one
  // gets the EAction.
  throw EAction("A aba " + AbaMostrada(aba).nome + " não pode ser fechada");
}

// A shown tab is accepted with no further effect; other names still raise out_of_range.
void TnRuvDPAreaTrabalhoeSocialEFDReinf::VisualizarXmlAba(std::string_view aba) { AbaMostrada(aba); }

void TnRuvDPAreaTrabalhoeSocialEFDReinf::ExecutarItemNavegacao(std::string_view item) {
  throw std::out_of_range("A área de trabalho não tem o item " + std::string(item));
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::SelecionarLinhaAba(std::string_view aba, int) {
  // Throws in either case, but a bad tab name is reported as such before the message about rows.
  // AbrirLinhaAba gives the same answers by calling this method.
  throw std::out_of_range("A aba " + AbaMostrada(aba).nome + " não tem linhas");
}

void TnRuvDPAreaTrabalhoeSocialEFDReinf::AbrirLinhaAba(std::string_view aba, int linha) { SelecionarLinhaAba(aba, linha); }

void TnRuvDPAreaTrabalhoeSocialEFDReinf::SelecionarPagina(std::string_view pagina) {
  throw std::out_of_range("A área de trabalho não tem a página " + std::string(pagina));
}

}  // namespace ostrel

namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPAreaTrabalhoeSocialEFDReinf>(
                                           ostrel::kFatosAreaTrabalhoeSocialEFDReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoeSocialEFDReinf_U
