/*
 * Edits the pages of a custom contract, one rich-text row per page, and registers the data module
 * with its query counterpart. A number in the instance's name suffix ties a module to one page: it
 * supplies SEQ on editing, turns off inserting and searching, and tells the template which page to
 * free after a delete. Text enters by typing or as merge tokens added from the field menus, and
 * validation then refuses a page that prints on more than one sheet. NUL characters are handled
 * twice, when text is set and again when the row is written to PostgreSQL. Moving a page needs a
 * saved dataset and refreshes the other open modules of the class.
 */
#include "nRuvDMContratoPersonalizadoDet_U.h"

#include <cctype>
#include <sstream>

#include "nCamposContratoPersonalizado_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMContratoPersonalizado_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nHTMLRichText_U.h"
#include "platform/report/nDocumentoHTML_U.h"
#include "platform/report/nImpressoraPDF_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCampoTexto = "DETALHECONTRATOPERSO";
// Compared with the connection's PegarTipoCon(); on a match, NULs are taken out of the row as it
// is written.
constexpr int kTipoConPostgreSQL = 3;

// A detail: the template's right, no menu item of its own.
constexpr TnFatosClasse kFatosPaginas{
    .categoria = menu::kEditorContratosPersonalizadosDet,
    .caption = "Contrato Personalizado Detalhe",
    .ordem = 20,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMContratoPersonalizado",
    .imageIndex = 112,
    .tabela = "CONTRATOPERSONALIZADODET",
    .sql = "Select t_t.CODIGOCONTRATOPERSO,t_t.SEQ,t_t.DETALHECONTRATOPERSO from CONTRATOPERSONALIZADODET t_t "
           "ORDER BY t_t.CODIGOCONTRATOPERSO, t_t.SEQ"};
// Built from kFatosPaginas, so a change to the facts there can reach the query as well; what is
// listed here is what differs, notably a right that is not controlled instead of one borrowed from
// the template.
constexpr TnFatosClasse kFatosConsultaPaginas =
    ConsultaDe(kFatosPaginas, {.categoria = menu::kConsultas,
                               .caption = "Contrato Personalizado Detalhe",
                               .ordem = 20,
                               .direito = TnDireitoClasse::NaoControlado,
                               .criarMenu = false});

}  // namespace

// Reads the digits that directly follow the first kPrefixoPagina in the name and stops at the
// first other character: prefix plus "12" gives 1, then 1 * 10 + 2 = 12. A name without the
// prefix, or with no digit right after it, gives 0, which callers take as "not tied to a page", so
// real pages must count from 1.
int PegarNumeroPagina(std::string_view nome) {
  const std::size_t onde = nome.find(kPrefixoPagina);
  if (onde == std::string_view::npos) return 0;
  int n = 0;
  for (std::size_t i = onde + std::string_view(kPrefixoPagina).size();
       i < nome.size() && std::isdigit(static_cast<unsigned char>(nome[i])); ++i)
    n = n * 10 + (nome[i] - '0');
  return n;
}

// The number comes from the instance's suffix, not from the SEQ column, so it can be read with no
// current row, as after a delete.
int TnRuvDMContratoPersonalizadoDet::PegarNumeroPagina() const { return corvane::PegarNumeroPagina(Sufixo()); }

// ---------------------------------------------------------------- life cycle

void TnRuvDMContratoPersonalizadoDet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararEditorRichText(*this, kCampoTexto);
  OferecerCamposContrato();
  CriarActions();
}

// The button's menu leaves out what the context menu alone offers.
void TnRuvDMContratoPersonalizadoDet::OferecerCamposContrato() {
  // The groups are given as a function, so the menu's content is built when that function is
  // called and not while the module is being created.
  OferecerMenuInsercao(*this, {.nome = kMenuFormulasContrato,
                               .campo = kCampoTexto,
                               .legenda = "Fórmulas",
                               .dica = "Adicionar fórmulas",
                               .atalho = "F6",
                               .grupos = [] { return GruposCamposContrato(true); }});
  OferecerMenuInsercao(*this, {.nome = kMenuCamposContrato,
                               .campo = kCampoTexto,
                               .legenda = "Campos do Contrato",
                               .grupos = [] { return GruposCamposContrato(false); }});
}

// Fills SEQ from the page number in the pass made with no particular field, and then only while
// the dataset is being edited. A module without a page number leaves SEQ to be given by other
// means.
void TnRuvDMContratoPersonalizadoDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  if (const int pagina = PegarNumeroPagina(); pagina > 0) ds.FieldByName("SEQ").DefinirValor(pagina);
}

void TnRuvDMContratoPersonalizadoDet::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // The key columns are hidden once, in the pass for the whole dataset, not again for each field.
  // They stay in the dataset, since saving and ordering depend on them.
  if (campo) return;
  EdVisibleField("CODIGOCONTRATOPERSO", false);
  EdVisibleField("SEQ", false);
}

// A page of the template's screen takes its row from its tab: no new row
// of its own nor a search for another. Alone (the command line's page
// rows) it inserts a page by its key.
void TnRuvDMContratoPersonalizadoDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (PegarNumeroPagina() > 0)
    HabilitaDesabilitaActions(ActionsDataSet(), std::vector<std::string>{"actDataSetInsert", "ActAbrirCadastroLocaliza"},
                              false);
}

// ---------------------------------------------------------------- tool buttons

void TnRuvDMContratoPersonalizadoDet::CriarActions() {
  TnActionList& lista = ActionsDataSet();
  // The handlers of both buttons capture this, so the actions must not outlive the module.
  CriarToolButton(lista, "MoverAcima", "Mover para cima",
                  {.imageIndex = 153,
                   .shortCut = "Ctrl+Up",
                   .hint = "Reordenar sequência, mover contrato de experiência para cima",
                   .onExecute = [this](TnAction&) { actMoverRegAcima(); }});
  CriarToolButton(lista, "MoverAbaixo", "Mover para baixo",
                  {.imageIndex = 154,
                   .shortCut = "Ctrl+Down",
                   .hint = "Reordenar sequência, mover contrato de experiência para baixo",
                   .onExecute = [this](TnAction&) { actMoverRegAbaixo(); }});
}

void TnRuvDMContratoPersonalizadoDet::actMoverRegAcima() { MoverPagina("acima"); }
void TnRuvDMContratoPersonalizadoDet::actMoverRegAbaixo() { MoverPagina("abaixo"); }

// The other pages of the screen show their new rows too.
void TnRuvDMContratoPersonalizadoDet::MoverPagina(std::string_view direcao) {
  // An open edit and changes still pending are both checked, because a posted row has left edit
  // state yet may not be in the database. Moving reorders saved rows, so unsaved work has to be
  // written first.
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao() || ds.ChangeCount() > 0) CancelarOperacao(kMsgGravarAntesDeMover);
  // When nothing was moved, the other pages still show the right rows and are not refreshed.
  if (!MoverRegistro(direcao, ds)) return;
  for (TnDM* dm : InstanciasAbertas())
    if (dm != this && IguaisSemCaixa(dm->NomeClasse(), NomeClasse())) dm->Refresh();
}

// Adds the token at the end of the page's text, not at the cursor: "@var(RuvEmp;122) - Código
// Empresa" adds "@var(RuvEmp;122)". A caption that yields no token returns before Edit, so the row
// is not put into edit for nothing.
void TnRuvDMContratoPersonalizadoDet::InserirFormula(std::string_view legenda) {
  const std::string token = TokenDaLegenda(legenda);
  if (token.empty()) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) ds.Edit();
  DigitarCampo(*this, kCampoTexto, ds.FieldByName(kCampoTexto).ComoString() + token);
}

// ---------------------------------------------------------------- checks

void TnRuvDMContratoPersonalizadoDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarUmaPagina();
}

// Laid out as the printer lays it out; without a printer installed the
// page cannot be measured and is taken as it is.
void TnRuvDMContratoPersonalizadoDet::ChecarUmaPagina() {
  const TnField& texto = nClientDataSet().FieldByName(kCampoTexto);
  // An empty page has nothing to measure and passes.
  if (texto.EhNulo() || texto.ComoString().empty()) return;
  report::ITnImpressoraPDF& impressora = report::ImpressoraPDF(Contexto());
  if (!impressora.Disponivel()) return;
  std::ostringstream html;
  report::EscreverInicioHTML(html, "Contrato Personalizado");
  // The text is measured after sanitizing and inside the report's own HTML start and end, since
  // both affect how much fits on the sheet. A count of 1 passes; 2 raises the error on the text
  // field.
  html << SanitizarHTMLRichText(texto.ComoString());
  report::EscreverFimHTML(html);
  if (impressora.ContarPaginas(html.str()) > 1) throw EnField(kCampoTexto, kMsgSomenteUmaPagina);
}

// ---------------------------------------------------------------- saving

// A pasted page may carry NUL characters, which no text column keeps: they
// go as it is typed.
bool TnRuvDMContratoPersonalizadoDet::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  // True means the text has been dealt with. The base class goes first, and what it accepts is not
  // looked at again here; a text without NULs is declined, leaving it to the usual handling.
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (campo.Nome() != kCampoTexto || texto.find('\0') == std::string_view::npos) return false;
  campo.DefinirTexto(SemCaracteresNulos(texto));
  return true;
}

// PostgreSQL refuses a NUL in a text: the row is written without them, in
// its own statement.
void TnRuvDMContratoPersonalizadoDet::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                          bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // A delete carries no new text to correct, and other databases get the row as it stands.
  if (kind == TnUpdateKind::ukDelete || Contexto().Conexao().PegarTipoCon() != kTipoConPostgreSQL) return;
  const int campo = delta.IndiceCampo(kCampoTexto);
  if (campo < 0) return;
  const TnValor valor = delta.NewValue(campo);
  if (valor.EhNulo()) return;
  const std::string texto = valor.ComoString();
  // The delta is changed only when a NUL is found, so other rows keep their values untouched.
  // Since aplicado is not set here, the corrected row still goes through the normal update.
  if (texto.find('\0') != std::string::npos) delta.SetNewValue(campo, SemCaracteresNulos(texto));
}

// The page's tab goes; its number stays free until the template is shown
// again.
void TnRuvDMContratoPersonalizadoDet::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  // The cast gives null when the module has no master or its master is not the template, and then
  // there is no tab to free.
  if (auto* modelo = dynamic_cast<TnRuvDMContratoPersonalizado*>(DmMaster())) modelo->LiberarPagina(PegarNumeroPagina());
}

}  // namespace corvane

namespace nRuvDMContratoPersonalizadoDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMContratoPersonalizadoDet>(corvane::kFatosPaginas),
                                   fw::Classe<corvane::TnRuvDCContratoPersonalizadoDet>(corvane::kFatosConsultaPaginas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMContratoPersonalizadoDet_U
