/*
 * Keeps one tab for each page of the template on screen and rebuilds the tabs as the template's
 * dataset scrolls, saves or deletes. Scrolling and saving lead to RecriarPaginas, which drops the
 * tabs and calls MontarPages; that reads the highest saved SEQ and calls CriarPagina for each
 * number from 1 up to it. The page modules live in FModulosPaginas and outlast their tabs, so a
 * rebuild registers them again instead of making new ones. Gravar acts on flags raised by the
 * provider's event during the save. Where SemForm() holds, these reactions build nothing.
 */
#include "nRuvDMContratoPersonalizado_U.h"

#include <algorithm>
#include <map>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMContratoPersonalizadoDet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLContratoPersonalizado01 = "ContratoPersonalizado01";
// MAX over no rows still returns one row, holding null, so PaginasGravadas tests the field as well
// as the result. It is the highest number and not a count: pages 1, 2, 4 and 5 give 5.
constexpr const char* kTextoContratoPersonalizado01 =
    "select max(SEQ) as SEQ from CONTRATOPERSONALIZADODET where CODIGOCONTRATOPERSO = :pCodigoContratoPerso";

constexpr TnFatosClasse kFatosContratos{
    .categoria = menu::kEditorContratosPersonalizados,
    .caption = "Contrato Personalizado",
    .ordem = 10,
    .imageIndex = 112,
    .tabela = "CONTRATOPERSONALIZADO",
    .sql = "Select t_t.CODIGOCONTRATOPERSO, t_t.DESCCONTRATOPERSO from CONTRATOPERSONALIZADO t_t "
           "ORDER BY t_t.CODIGOCONTRATOPERSO"};
constexpr TnFatosClasse kFatosConsultaContratos = ConsultaDe(kFatosContratos, {.categoria = menu::kConsultas,
                                                                               .caption = "Contrato Personalizado",
                                                                               .ordem = 14,
                                                                               .direito = TnDireitoClasse::NaoControlado,
                                                                               .indice = "DESCCONTRATOPERSO",
                                                                               .criarMenu = false});

}  // namespace

std::string TituloPagina(int pagina) { return "Página (" + std::to_string(pagina) + ")"; }

// ---------------------------------------------------------------- life cycle

// The state is cleared before the base's creation, which builds the tabs.
void TnRuvDMContratoPersonalizado::DataModuleCreate() {
  Fpages = 0;
  FEhPageNova = false;
  FDMDetalhe = nullptr;
  FListaTabSheet.clear();
  TnDMClientDataSet::DataModuleCreate();
  // The printed template, once its report is installed here.
  report::CriarAcaoImprimir(*this, kRelatorioContratoPersonalizado);
}

void TnRuvDMContratoPersonalizado::DataModuleDestroy() {
  LiberarPaginas();
  std::map<int, TnDMClientDataSet*> modulos;
  // The map is emptied into a local first, so whatever runs while a module is destroyed finds no
  // page module registered here, and the loop walks a container that nothing else changes.
  modulos.swap(FModulosPaginas);
  for (const auto& [pagina, modulo] : modulos) DestruirDM(modulo);
  TnDMClientDataSet::DataModuleDestroy();
}

// The tabs only where the screen is shown.
void TnRuvDMContratoPersonalizado::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CriarToolButton(ActionsDataSet(), "NovaPage", "Criar Nova Página",
                  {.imageIndex = 81, .shortCut = "Ctrl+T", .hint = "Criar Nova Página",
                   .onExecute = [this](TnAction&) { actNovaPage(); }});
  if (!SemForm()) RecriarPaginas();
}

void TnRuvDMContratoPersonalizado::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  // A page links to its template by code, so the button is off with no template or while a new one
  // is still being typed, besides the limit: on with 19 pages, off with 20.
  if (TnAction* nova = ActionsDataSet().FindAction(kAcaoNovaPage))
    nova->SetEnabled(Fpages < kMaximoPaginasContrato && !nClientDataSet().IsEmpty() &&
                     nClientDataSet().State() != TnDataSetState::dsInsert);
}

// ---------------------------------------------------------------- pages

void TnRuvDMContratoPersonalizado::RecriarPaginas() {
  // A page module made while the tabs are built may move the template's
  // row; the build under way already follows it.
  if (FMontando) return;
  FMontando = true;
  try {
    // MontarPages returns early on a closed or empty dataset and on a row being inserted, so the
    // old tabs are dropped here first; otherwise the previous template's would stay.
    LiberarPaginas();
    MontarPages();
  } catch (...) {
    // Left set after an exception, the flag would make each later rebuild return at once.
    FMontando = false;
    throw;
  }
  FMontando = false;
}

int TnRuvDMContratoPersonalizado::PaginasGravadas() {
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOCONTRATOPERSO");
  if (codigo.EhNulo()) return 0;
  auto r = ExecutarSQL(kSQLContratoPersonalizado01, {{"pCodigoContratoPerso", codigo.Valor()}});
  return r->IsEmpty() || r->Fields(0).EhNulo() ? 0 : r->Fields(0).ComoInteger();
}

void TnRuvDMContratoPersonalizado::MontarPages() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert) return;
  // Set by actNovaPage for one call: only the tab numbered Fpages is added and the open ones are
  // not touched. The next call is a full rebuild again.
  if (FEhPageNova) {
    FEhPageNova = false;
    CriarPagina(Fpages);
    return;
  }
  LiberarPaginas();
  // A template without saved pages gives 0, raised to 1, so there is a tab in which to type the
  // first page.
  const int n = std::max(PaginasGravadas(), 1);
  Fpages = n;
  for (int i = 1; i <= n; ++i) CriarPagina(i);
}

void TnRuvDMContratoPersonalizado::CriarPagina(int pagina) {
  // The suffix, "Pagina_3" for page 3, is the text PegarNumeroPagina reads the number from, so
  // both must keep the same prefix.
  FSufixo = kPrefixoPagina + std::to_string(pagina);
  TnInfoDetalhe info{.classe = kClassePaginaContrato,
                     .camposMestre = "CODIGOCONTRATOPERSO",
                     .camposDetalhe = "CODIGOCONTRATOPERSO",
                     .nome = FSufixo,
                     .titulo = TituloPagina(pagina)};
  AddInfoDetalhe(info);
  // A page's module, made once, follows the template's row by its link and
  // keeps its own page's filter.
  TnDMClientDataSet*& modulo = FModulosPaginas[pagina];
  if (!modulo) {
    modulo = &CriarDetalhe(info);
    // Done once, at creation: SetFilter appends to the filter already there, so running it on a
    // reused module would add the SEQ condition twice.
    SetFilter(*modulo, pagina);
  }
  FDMDetalhe = modulo;
  FListaTabSheet.push_back({pagina, FSufixo, modulo});
}

// The page's own row among the template's.
void TnRuvDMContratoPersonalizado::SetFilter(TnDMClientDataSet& pagina, int n) {
  TnClientDataSet& ds = pagina.nClientDataSet();
  const std::string atual = ds.FiltroModulo();
  // For page 3, an empty filter becomes " SEQ = 3" and a filter "X" becomes "X and SEQ = 3".
  ds.SetFiltroModulo(atual + (atual.empty() ? "" : " and") + " SEQ = " + std::to_string(n));
}

// The tabs go; their modules stay with the template's (they may be running
// an event of the template's dataset now) and are released with it.
void TnRuvDMContratoPersonalizado::LiberarPaginas() {
  // The names are copied out before the first removal, so the list of details is not walked while
  // entries leave it.
  std::vector<std::string> paginas;
  for (const TnInfoDetalhe& info : InfoDetalhes())
    if (IguaisSemCaixa(info.classe, kClassePaginaContrato)) paginas.push_back(info.nome);
  for (const std::string& nome : paginas) RemoverInfoDetalhe(nome);
  FListaTabSheet.clear();
  FDMDetalhe = nullptr;
}

void TnRuvDMContratoPersonalizado::LiberarPagina(int pagina) {
  for (auto it = FListaTabSheet.begin(); it != FListaTabSheet.end(); ++it) {
    if (it->pagina != pagina) continue;
    // The module itself is deleting its row: it stays until the tabs are
    // built again.
    RemoverInfoDetalhe(it->sufixo);
    // Fpages stays as it was: with page 3 of 5 deleted the tabs are 1, 2, 4 and 5, and the next
    // new page is 6, which repeats no number in use.
    FListaTabSheet.erase(it);
    return;
  }
}

void TnRuvDMContratoPersonalizado::actNovaPage() {
  if (TnAction* nova = ActionsDataSet().FindAction(kAcaoNovaPage)) nova->SetEnabled(Fpages < kMaximoPaginasContrato);
  if (Fpages >= kMaximoPaginasContrato) {
    nShowMessage(kMsgMaximoPaginas);
    return;
  }
  // Raised before MontarPages, which takes Fpages as the number of the page to create.
  ++Fpages;
  FEhPageNova = true;
  MontarPages();
  if (TnAction* nova = ActionsDataSet().FindAction(kAcaoNovaPage)) nova->SetEnabled(Fpages < kMaximoPaginasContrato);
}

std::vector<std::string> TnRuvDMContratoPersonalizado::TitulosPaginas() const {
  std::vector<std::string> titulos;
  for (const TnAbaPagina& aba : FListaTabSheet) titulos.push_back(TituloPagina(aba.pagina));
  return titulos;
}

TnDMClientDataSet* TnRuvDMContratoPersonalizado::ModuloPagina(int pagina) const {
  for (const TnAbaPagina& aba : FListaTabSheet)
    if (aba.pagina == pagina) return aba.modulo;
  return nullptr;
}

// ---------------------------------------------------------------- screen reactions

void TnRuvDMContratoPersonalizado::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // A rebuild during an edit would take away the tabs the person is working in.
  if (SemForm() || nClientDataSet().EmEdicao()) return;
  RecriarPaginas();
}

void TnRuvDMContratoPersonalizado::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  if (!SemForm()) LiberarPaginas();
}

// The tabs change after the save that called for it, never while the
// save walks the modules.
void TnRuvDMContratoPersonalizado::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (SemForm()) return;
  if (kind == TnUpdateKind::ukInsert) FMontarAposGravar = true;
  if (kind == TnUpdateKind::ukDelete) FLiberarAposGravar = true;
}

void TnRuvDMContratoPersonalizado::Gravar() {
  struct TnLimpar {
    TnRuvDMContratoPersonalizado& dm;
    // Runs on an exception too, so a failed save leaves no flag for the next one to act on.
    ~TnLimpar() { dm.FMontarAposGravar = dm.FLiberarAposGravar = false; }
  } limpar{*this};
  TnDMClientDataSet::Gravar();
  // Dropping comes before building, so a save that both deleted one template and inserted another
  // ends with the tabs of the row now shown.
  if (FLiberarAposGravar) LiberarPaginas();
  if (FMontarAposGravar) RecriarPaginas();
}

}  // namespace corvane

namespace nRuvDMContratoPersonalizado_U {
namespace {
// PaginasGravadas runs its statement by the name registered here.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLContratoPersonalizado01, corvane::kTextoContratoPersonalizado01}}},
    fw::Classe<corvane::TnRuvDMContratoPersonalizado>(corvane::kFatosContratos),
    fw::Classe<corvane::TnRuvDCContratoPersonalizado>(corvane::kFatosConsultaContratos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMContratoPersonalizado_U
