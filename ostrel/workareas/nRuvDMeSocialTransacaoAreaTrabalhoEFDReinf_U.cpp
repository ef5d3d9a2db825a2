/*
 * Runs the work area where a person searches EFD-Reinf transactions and acts on them. The panel's
 * text values pass through Valor and Parametros into one parameter set, which Buscar gives first
 * to filtro_ for the grid and then to contador_, whose callback fills the status cards. Toolbar
 * and row actions that change transactions run inside ExecutarPreservandoPosicao, which searches
 * again and returns to the same transaction. DataModuleCreate has to set the filter, the counter
 * and the storage flag before the base's creation, because configuring the screen reads them. Two
 * flags and one counter, exibirAlteracoesSistema_, painelPronto_ and preservando_, hold back
 * updates while rows are moving or the screen is unfinished.
 */
#include "nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "nAssistenteIATransacao_U.h"
#include "nPainelUsuarioAreaTrabalho_U.h"
#include "nStatusAreaTrabalhoeSocial_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "ostrel/transactions/nRuvControleeSocialTransacao_U.h"
#include "ostrel/transactions/nRuvDMTransacaoLista_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nExcluirEventoEFDReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nRuvGerenciadorSelecionador_U.h"

namespace ostrel {

using namespace fw;
using Controle = TnRuvControleeSocialTransacao;
using areareinf::TParametros;

namespace {

// Also the key, with the user's code, under which the panel is stored and read back; with another
// text here the values already stored would no longer be found.
constexpr const char* kClasseAreaReinf = "TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf";
constexpr const char* kWidgetBusca = "Busca";

bool AreaReinfNaFolhaOuFiscal(const TnModulos& rodando) { return menu::NaFolhaOuFiscal(rodando); }

// Handed to the framework by kUnidade at the end. The two columns of indice are the same pair, in
// the same order, that ExecutarPreservandoPosicao collects to find a row again.
constexpr TnFatosClasse kFatosAreaReinf{.categoria = menu::kAreasTrabalho,
                                        .caption = "EFD-Reinf",
                                        .ordem = 250,
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .modulo = 0,
                                        .disponivel = AreaReinfNaFolhaOuFiscal,
                                        .tabela = "ESOCIALTRANSACAO",
                                        .indice = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"};

// ---------------------------------------------------------------- the panel

struct TnParametroPainelReinf {
  const char* nome;
  const char* legenda;
  TnTipoEntradaLivre tipo;
  // For Status and Operação this text is also the end of the error raised by ChecarObrigatorios,
  // so it has to go on listing the values a person may enter.
  const char* hint;
  bool varios = false;
  // Tested by its first character in DeclararPainel, so no lookup means an empty text and never a
  // null pointer.
  const char* lookup = "";
};

using TnTipoPainelReinf = TnTipoEntradaLivre;
// The order is that of TnFiltroAreaReinf: PainelAreaReinf and valores_ both use the enum's number
// as the index. A new filter needs its enum value, its row here at the same position and a larger
// kQtdFiltrosAreaReinf; a row left out would have a null name.
const TnParametroPainelReinf kPainelAreaReinf[kQtdFiltrosAreaReinf] = {
    {"pCodigoEmpresa", "Empresa", TnTipoPainelReinf::Inteiro, "Empresas (obrigatório)", true},
    {"pDataIni", "Data Geração Inicial", TnTipoPainelReinf::Texto, "Data inicial da geração (dd/mm/aaaa, obrigatória)"},
    {"pDataFin", "Data Geração Final", TnTipoPainelReinf::Texto, "Data final da geração (dd/mm/aaaa, obrigatória)"},
    {"pStatus", "Status", TnTipoPainelReinf::Texto,
     "Todos=-1;Em andamento=0;Pendentes=1;Rejeitadas=2;Processadas=3;Outros=4"},
    {"pCodigoeSocialTransacao", "Transação", TnTipoPainelReinf::Inteiro, "Código da transação", false, kConsultaEFDReinfTransacao},
    {"pEventos", "Eventos", TnTipoPainelReinf::Texto, "Evento EFD-Reinf (R-2010, ...) ou Todos"},
    {"pOperacao", "Operação", TnTipoPainelReinf::Inteiro,
     "Todos=-1;Inclusão=1;Alteração=2;Exclusão=3;Retificação=4;Iniciais=5;Lote=6;Zerar Base Testes=99"},
    {"pOutraEmpresa", "Outra Empresa", TnTipoPainelReinf::Inteiro, "Código da outra empresa (CODIGOOUTEMP)"},
    {"pBenefProdRural", "Beneficiário/Produtor Rural", TnTipoPainelReinf::Inteiro, "Código da pessoa (CODIGOPESSOA)"},
    {"pBenefExterior", "Beneficiário do Exterior", TnTipoPainelReinf::Inteiro, "Código da pessoa do exterior (CODIGOPESSOAEXTERIOR)"},
    {"pSocioBeneficiario", "Sócio Beneficiário", TnTipoPainelReinf::Inteiro, "Código do sócio (CODIGOSOCIO)"},
};
// Kept in step with the Status hint above: 4 passes, 5 is refused with that hint as the message.
constexpr int kStatusValidosAreaReinf[] = {-1, 0, 1, 2, 3, 4};
// Accepts 0 besides the codes that the hint shows.
constexpr int kOperacoesValidasAreaReinf[] = {-1, 0, 1, 2, 3, 4, 5, 6, 99};

const TnParametroPainelReinf& PainelAreaReinf(TnFiltroAreaReinf f) { return kPainelAreaReinf[static_cast<int>(f)]; }

// ---------------------------------------------------------------- cards and grid

struct TnCartaoReinf {
  const char* nome;
  const char* titulo;
  const char* texto;
  const char* estilo;
  // CriarAcoes creates an action with this very name and the card calls it by the same text, so
  // the two can't drift apart.
  const char* acao;
  // The code written into the panel's Status when the card is clicked; BuscarDoCartao also uses it
  // to find which card to highlight, so each card needs its own value.
  int filtro;
};
// AtualizarCards pairs these rows by position with its status lists. Reordering or adding a card
// here without the same change there would show one group's count on another's card.
const TnCartaoReinf kCartoesReinf[] = {
    {"EmAndamento", "Em Andamento", "Sob Demanda, Agendadas, Validadas e Enviadas", "indigo", "ActionEmAndamento",
     kFiltroEmAndamento},
    {"Pendentes", "Pendentes", "Pendentes", "yellow", "ActionPendente", kFiltroPendente},
    {"Rejeitadas", "Rejeitadas", "Rejeitadas e Erros", "red", "ActionRejeitada", kFiltroRejeitada},
    {"Processadas", "Processadas", "Processadas", "green", "ActionProcessada", kFiltroProcessada},
    {"OutrosStatus", "Outros Status",
     "Reagendadas, Substituídas, Lotes, Rejeitadas com Intervenções e Excluídas", "blue", "ActionOutrosStatus",
     kFiltroOutros},
};

struct TnRotuloColunaReinf {
  const char* campo;
  const char* legenda;
};
// Applied only to the columns the dataset really has, so a row whose column leaves the query is
// skipped without an error.
const TnRotuloColunaReinf kRotulosAreaReinf[] = {
    {"SELECIONADO", " "},
    {"STATUS", "Status"},
    {"EVENTO", "Evento"},
    {"SITUACAOEVENTO", "Situação Evento"},
    {"CODIGOESOCIALTRANSACAO", "Transação"},
    {"CODIGOESOCIALTRANSACAOLOTE", "Lote Transação"},
    {"DATAHORALCTO", "Data/Hora Geração"},
    {"DATAHORAINICIALENVIO", "Data/Hora Envio"},
    {"OPERACAO", "Operação"},
    {"PROTOCOLO", "Protocolo Envio"},
    {"IDEVENTO", "IDEvento"},
    {"CODIGOESOCIALTRANSACAOSUB", "Transação Substituída"},
    {"CODIGOESOCIALTRANSACAORETIF", "Transação a ser Retificada"},
    {"CODIGORESPOSTAESOCIAL", "Resposta eSocial"},
    {"CODIGORESPOSTAESOCIALLOTE", "Resposta eSocial Lote"},
    {"EVENTOLOTE", "Evento Lote"},
    {"RECIBO", "Recibo"},
    {"CODIGOUSUARIO", "Usuário"},
    {"DATA", "Data"},
};
// Hidden but still needed in the query: AtualizarBusca reads ORIGEMTRANSACAO, and the receipt
// process receives VERSAOLEIAUTEESOCIAL from the row.
const char* const kOcultasAreaReinf[] = {"DATA", "ESCRITURACAO", "ORIGEMTRANSACAO", "VERSAOLEIAUTEESOCIAL"};

// The toolbar's actions on the ticked rows.
struct TnAcaoBarraReinf {
  const char* nome;
  const char* caption;
  const char* hint;
  int imagemDesktop;
  int imagemWeb;
};
// CriarAcoes attaches the code to run by position, from 0 to 5. A row inserted in the middle would
// put one action's caption on another action's work, so add new ones at the end together with
// their call there.
const TnAcaoBarraReinf kBarraAreaReinf[] = {
    {"nActReagendarTransacao", "Reagendar", "", 88, 411},
    {"nActAgilizarEnvio", "Agilizar", "Agilizar Envio/Consulta", 358, 412},
    {"nActExcluirTransacoesNaoProcessadas", "Excluir Transações Não Processadas", "", 6, -1},
    {"nActTransferirParaRejeitadasComIntervencoes", "Transferir Para Rejeitadas Com Intervenções", "", 221, -1},
    {"nActReconsultarLotes", "Reconsultar Lotes", "", 233, -1},
    {"nActGerarExclusaoEventoLote", "Gerar Exclusão dos Eventos Selecionados", "", 116, -1},
};
constexpr const char* kCategoriaAcoesCloudReinf = "Actions Cloud";

// The row actions and the transaction statuses they show for (empty: always).
struct TnAcaoLinhaReinf {
  // Written without the "act" prefix that AtualizarAcoesLinha puts in front when it looks the
  // action up.
  const char* nome;
  std::vector<int> status;
};
// Compared with SITUACAOEVENTO, not with the badge column STATUS. A row at 3 shows the receipt
// action but neither rectification nor exclusion; a row at 8 shows those two and hides the
// receipt.
const TnAcaoLinhaReinf kAcoesLinhaAreaReinf[] = {
    {"nActAbrirXML", {}},
    {"nActAbrirRetorno", {}},
    {"nActAbrirAlteracoesSistema", {}},
    {"nActAbrirIncluirRecibo", {6, 1, 3, 10}},
    {"nActGerarRetificacaoEvento", {8}},
    {"nActGerarExclusaoEvento", {8}},
    {"nActConsultaIA", {}},
};
// The IA action shows on any row, whatever its status; this list is applied only after the click,
// in ConsultarIA.
constexpr int kStatusComSugestaoIA[] = {3, 6, 10};

// An empty list gives false, so a caller for whom empty means "no restriction" must test that
// first, as AtualizarAcoesLinha does.
bool NaListaAreaReinf(std::span<const int> lista, int valor) {
  for (int v : lista)
    if (v == valor) return true;
  return false;
}

// The whole text has to be the number: "12" gives 12, while "", "12a", "+1", " 3" and a value too
// large for int give nothing. Callers trim the text beforehand.
std::optional<int> InteiroAreaReinf(std::string_view texto) {
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

// Same whole-text rule as InteiroAreaReinf, but a failure becomes 0 instead of an empty result:
// "12x" gives 0, not 12.
std::int64_t Int64DeTextoAreaReinf(std::string_view texto) {
  std::int64_t valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : 0;
}

// Text that doesn't read as a date yields a default TnDataHora and raises no error here.
TnDataHora DataDeTextoAreaReinf(std::string_view texto) {
  const auto data = TnData::Ler(ApararEspacos(texto));
  return data ? TnDataHora(*data) : TnDataHora();
}

}  // namespace

// The view points at a string literal of the panel table, so the caller may keep it for as long as
// it likes.
std::string_view ParametroFiltroAreaReinf(TnFiltroAreaReinf filtro) { return PainelAreaReinf(filtro).nome; }

// ---------------------------------------------------------------- life cycle

TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf() = default;
TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::~TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf() = default;

// The condition is false for every row, so the first opening brings the columns that
// DepoisConfigurar labels and locks, but no transactions; those come from filtro_ once Buscar
// runs.
std::string TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::TextoSQL() const {
  return areareinf::MontarSQLAreaTrabalho("", " 1 = -1");
}

// Order matters here. Cards, filter, counter and storage flag come before the base's creation, and
// the actions after it. AtualizarAcoesLinha is therefore called again at the end: when
// DepoisConfigurar called it there were no actions to show or hide yet.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DataModuleCreate() {
  for (const TnCartaoReinf& c : kCartoesReinf)
    cartoes_.AdicionarCartao({.nome = c.nome, .texto = c.texto, .titulo = c.titulo, .estilo = c.estilo,
                              .acao = c.acao});
  // The search widget: the current row's system change; a click searches.
  cartoes_.AdicionarCartao({.nome = kWidgetBusca,
                            .texto = "Alterações no Sistema",
                            .titulo = "Alterações no Sistema",
                            .estilo = "primary",
                            .valor = "",
                            .acao = "ActionBuscarDados"});
  // The badge's codes are not the panel's Status codes, nor those codes shifted by one: rejected
  // is 4 here and 2 in the panel, processed is 3 in both. Don't reuse one list for the other.
  cartoes_.AdicionarColunaBadge({.campo = "STATUS",
                                 .cores = {{"1", 0x82004B}, {"2", 0x00D7FF}, {"3", 0x008000}, {"4", 0x0000FF},
                                           {"5", 0xFF0000}, {"6", 0x808080}},
                                 .textos = {{"1", "Em Andamento"}, {"2", "Pendentes"}, {"3", "Processadas"},
                                            {"4", "Rejeitadas"}, {"5", "Outros"}, {"6", "Inválido"}},
                                 .entrada = {}});
  // Before the base's creation, which configures the screen (DepoisConfigurar).
  exibirAlteracoesSistema_ = false;
  filtro_ = areareinf::TnRuvAreaTrabalhoEFDReinfFiltro::New(*this);
  contador_ = areareinf::TnRuvAreaTrabalhoEFDReinfContarTransacoes::New();
  // The callback keeps this module's address, so the counter must not count after the module is
  // gone.
  contador_->SetDisplay([this](areareinf::IContador& c) { AtualizarCards(c); });
  // Decides both the loading in DepoisConfigurar and the saving in DataModuleDestroy, so it is
  // fixed once, before the first of them.
  parametrosBaseDados_ = GuardaPainelNoBanco(Contexto().Conexao());
  valores_.fill({});
  TnDMClientDataSet::DataModuleCreate();
  CriarAcoes();
  AtualizarAcoesLinha();
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DeclararPainel() {
  // The entries are declared all together, so finding the first is enough to know that the panel
  // already exists; a second configuration then doesn't declare it twice.
  if (TemEntradaLivre(*this, kPainelAreaReinf[0].nome)) return;
  for (int i = 0; i < kQtdFiltrosAreaReinf; ++i) {
    const TnParametroPainelReinf& p = kPainelAreaReinf[i];
    TnDeclaracaoEntradaLivre d{.nome = p.nome, .legenda = p.legenda, .tipo = p.tipo, .hint = p.hint};
    d.variosValores = p.varios;
    d.navegando = true;
    if (*p.lookup) {
      d.lookupClasse = p.lookup;
      d.lookupChave = "CODIGOESOCIALTRANSACAO";
      d.lookupResultado = "EVENTO";
    }
    DeclararEntradaLivre(*this, std::move(d));
  }
}

// Creates three kinds of action: search and cards, which only search; the toolbar, always wrapped
// so that the grid is searched again; and the row actions, which run as they are unless they ask
// for the wrapper themselves.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::CriarAcoes() {
  TnActionList& acoes = ActionsDataSet();
  // The search and the cards' actions go by their own names ("ActionBuscarDados").
  auto busca = [&acoes](const char* nome, const char* caption, const char* atalho, bool visivel,
                        TnExecutarAction executar) {
    acoes.Adicionar(nome)
        .SetCaption(caption)
        .SetHint(caption)
        .SetShortCut(atalho)
        .SetVisible(visivel)
        .SetSemMenu(true)
        .SetControlaDireito(false)
        .SetOnExecute(std::move(executar));
  };
  busca("ActionBuscarDados", "Buscar", "F9", true, [this](TnAction&) { Buscar(true); });
  // The status is copied into the lambda, so each action keeps the code of its own card after the
  // loop has moved on.
  for (const TnCartaoReinf& c : kCartoesReinf)
    busca(c.acao, c.titulo, "", true, [this, filtro = c.filtro](TnAction&) { BuscarDoCartao(filtro); });

  const bool web = Web() || Cloud() || HttpExe();
  // Every toolbar body gets the wrapper here, so a body passed in must neither search nor restore
  // the position by itself.
  auto barra = [&](const TnAcaoBarraReinf& a, std::function<void()> corpo) {
    CriarToolButton(acoes, a.nome, a.caption,
                    {.imageIndex = web ? a.imagemWeb : a.imagemDesktop,
                     .hint = a.hint,
                     .onExecute = [this, corpo = std::move(corpo)](TnAction&) { ExecutarPreservandoPosicao(corpo); }})
        .SetCategoria(kCategoriaAcoesCloudReinf)
        .SetControlaDireito(false);
  };
  // The lambdas below capture this reference, which binds them to the module's dataset and not to
  // a local variable; they stay valid after this method returns, for as long as the dataset lives.
  TnClientDataSet& ds = nClientDataSet();
  barra(kBarraAreaReinf[0], [&ds] { Controle::ReagendarTransacao(ds, false); });
  barra(kBarraAreaReinf[1], [this] { AgilizarEnvio(); });
  barra(kBarraAreaReinf[2], [&ds] { Controle::ExcluirTransacaoNaoProcessada(ds, false); });
  barra(kBarraAreaReinf[3], [&ds] { Controle::EnviarTransacaoParaRejeitadaComIntervencao(ds, false); });
  barra(kBarraAreaReinf[4], [this] { ReconsultarLotes(); });
  barra(kBarraAreaReinf[5], [&ds] { Controle::ExcluirEvento(ds, false); });

  // Unlike barra, runs the body without searching afterwards, which suits actions that just open
  // something. The two that change transactions, rectification and exclusion, call
  // ExecutarPreservandoPosicao in their own body.
  auto linha = [&](const char* nome, const char* caption, int imagem, std::function<void()> corpo,
                   const char* atalho = "") {
    CriarToolButton(acoes, nome, caption,
                    {.imageIndex = imagem, .shortCut = atalho, .onExecute = [corpo = std::move(corpo)](TnAction&) {
                       corpo();
                     }})
        .SetCategoria(kCategoriaAcoesCloudReinf)
        .SetControlaDireito(false);
  };
  linha("nActAbrirXML", "Abrir XML", web ? 93 : 18, [this] { AbrirDetalheDaLinha(kClasseEditorXML); }, "Ctrl+X");
  linha("nActAbrirRetorno", "Retorno EFD-Reinf", web ? 94 : 73,
        [this] { AbrirDetalheDaLinha("TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho"); });
  linha("nActAbrirAlteracoesSistema", "Alterações do Sistema", -1,
        [this] { AbrirDetalheDaLinha("TnRuvDMeSocialAlteracaoSistema"); });
  // The receipt is typed by the person on the process's screen, opened with
  // the row's keys; the process refreshes the open work areas once it saved.
  CriarActAbrirProcesso(*this, {.nome = "nActAbrirIncluirRecibo",
                                .caption = "Incluir Recibo",
                                .classeProcesso = kClasseReciboReinfCloud,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;VERSAOLEIAUTEESOCIAL",
                                .parametrosDestino = "PCODIGOEMPRESA;PCODIGOTRANSACAO;PVERSAOLEIAUTE"})
      .SetShortCut("");
  linha("nActGerarRetificacaoEvento", "Gerar Retificação do Evento", 285,
        [this, &ds] { ExecutarPreservandoPosicao([&ds] { Controle::RetificarTransacoes(ds, false); }); });
  linha("nActGerarExclusaoEvento", "Gerar Exclusão do Evento", -1,
        [this] { ExecutarPreservandoPosicao([this] { ExcluirEventoDaLinha(); }); });
  linha("nActConsultaIA", "Consultar IATavirel", 127, [this] { ConsultarIA(); });
}

// The sequence decides which value wins: the entries are declared, stored values loaded over them,
// defaults applied to what is still empty (and to the dates in any case), and only then is the
// result copied to valores_.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DeclararPainel();
  if (parametrosBaseDados_) CarregarPainelGuardado();
  DefinirPadroes();
  // Valor reads this copy whenever the search panel is hidden, so it has to start equal to the
  // panel.
  for (int i = 0; i < kQtdFiltrosAreaReinf; ++i)
    valores_[static_cast<std::size_t>(i)] = ValorEntradaLivre(*this, kPainelAreaReinf[i].nome);
  TnClientDataSet& ds = nClientDataSet();
  for (const TnRotuloColunaReinf& r : kRotulosAreaReinf)
    if (TnField* f = ds.FindField(r.campo)) f->DisplayLabel = r.legenda;
  if (TnField* f = ds.FindField("DATAHORAINICIALENVIO")) f->DisplayFormat = "dd/mm/yyyy h:nn:ss";
  for (const char* oculta : kOcultasAreaReinf)
    if (ds.FindField(oculta)) EdVisibleField(oculta, false);
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TnField& f = ds.Fields(i);
    // The tick column is the one left editable; locked like the others, no row could be selected
    // for the toolbar's actions.
    if (f.Nome() == kCampoSelecionado) continue;
    // Where a column has a definition, the lock is set on the definition; otherwise directly on
    // the field.
    if (TemDefinicao(f.Nome()))
      GetDefinicao(f.Nome()).SetReadOnly(true);
    else
      f.ReadOnly = true;
  }
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  selecionador_ = std::make_unique<report::TnRuvGerenciadorSelecionador>();
  // Comes after the columns are configured, because the selection works on the tick column left
  // editable above.
  selecionador_->Configurar(ds, kCampoSelecionado);
  AtualizarAcoesLinha();
  // Set last: until here Refresh goes to the base, since a search would read a panel not yet
  // filled.
  painelPronto_ = true;
}

// The company of the selection when none is kept, the last 30 days of the
// server's date always, every status when none is kept.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DefinirPadroes() {
  const std::string empresa = PegarValorExternalVar("gCodigoEmpresa");
  if (ApararEspacos(Valor(TnFiltroAreaReinf::CodigoEmpresa)).empty())
    DefinirValor(TnFiltroAreaReinf::CodigoEmpresa, std::string(ApararEspacos(empresa)));
  // The condition on the code is there to read one row, as the table serves only to ask the server
  // for its date.
  auto hoje = Contexto().Conexao().Abrir(
      "select CURRENT_DATE as HOJE from OPCAOSISTEMA where CODIGOOPCAOSISTEMA = 1");
  // Falls back to this machine's date when the query brings no row. With a server date of 31/03
  // the period becomes 01/03 to 31/03, replacing any stored dates.
  const TnData servidor = hoje->IsEmpty() ? TnData::Hoje() : hoje->Fields(0).ComoData();
  DefinirValor(TnFiltroAreaReinf::DataInicial, servidor.SomarDias(-30).ParaTextoBR());
  DefinirValor(TnFiltroAreaReinf::DataFinal, servidor.ParaTextoBR());
  if (ApararEspacos(Valor(TnFiltroAreaReinf::Status)).empty()) DefinirValor(TnFiltroAreaReinf::Status, "-1");
}

// Walks the panel's own names, so a stored value whose parameter no longer exists is ignored, and
// a parameter never stored keeps what it had.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::CarregarPainelGuardado() {
  const auto guardado = PainelGuardado(Contexto().Conexao(), Contexto().CodigoUsuario(), kClasseAreaReinf);
  for (int i = 0; i < kQtdFiltrosAreaReinf; ++i)
    if (auto it = guardado.find(kPainelAreaReinf[i].nome); it != guardado.end())
      DefinirValorEntradaLivre(*this, kPainelAreaReinf[i].nome, it->second);
}

// Stores every entry, the dates included, though DefinirPadroes replaces the dates the next time
// the screen opens.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::GuardarPainel() {
  std::map<std::string, std::string> valores;
  for (int i = 0; i < kQtdFiltrosAreaReinf; ++i) valores[kPainelAreaReinf[i].nome] = ValorEntradaLivre(*this, kPainelAreaReinf[i].nome);
  GuardarPainelUsuario(Contexto().Conexao(), Contexto().CodigoUsuario(), kClasseAreaReinf, valores);
}

// Saves before the base's destruction, because the values are read from the module's own entries.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DataModuleDestroy() {
  if (parametrosBaseDados_) {
    try {
      GuardarPainel();
    } catch (const std::exception&) {
      // Closing the screen never fails for the panel's keeping.
    }
  }
  TnDMClientDataSet::DataModuleDestroy();
}

// ---------------------------------------------------------------- filter values

std::string TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::Valor(TnFiltroAreaReinf filtro) const {
  // With the panel on screen the entry itself is the source, so what the person has just typed
  // counts; hidden, the copy in valores_ answers.
  if (buscaVisivel_) {
    auto& dm = const_cast<TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf&>(*this);
    return ValorEntradaLivre(dm, PainelAreaReinf(filtro).nome);
  }
  return valores_[static_cast<std::size_t>(filtro)];
}

// The copy is updated in both cases, so hiding the panel later doesn't bring back an older value.
// The move comes last because the line before still reads the text.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::DefinirValor(TnFiltroAreaReinf filtro, std::string valor) {
  if (buscaVisivel_) DefinirValorEntradaLivre(*this, PainelAreaReinf(filtro).nome, valor);
  valores_[static_cast<std::size_t>(filtro)] = std::move(valor);
}

// Turns the panel's texts into typed values without raising errors for the person; Buscar calls
// ChecarObrigatorios first for that. Company and events stay as text, since the company entry
// accepts several values.
TParametros TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::Parametros() const {
  using F = TnFiltroAreaReinf;
  auto inteiro = [this](F f) { return InteiroDeTextoOuZero(ApararEspacos(Valor(f))); };
  TParametros p;
  p.CodigoEmpresa = Valor(F::CodigoEmpresa);
  p.Status = Valor(F::Status);
  if (ApararEspacos(p.Status).empty()) p.Status = "-1";
  p.Eventos = Valor(F::Eventos);
  p.DataInicial = DataDeTextoAreaReinf(Valor(F::DataInicial));
  p.DataFinal = DataDeTextoAreaReinf(Valor(F::DataFinal));
  p.CodigoeSocialTransacao = Int64DeTextoAreaReinf(ApararEspacos(Valor(F::CodigoeSocialTransacao)));
  p.Operacao = inteiro(F::Operacao);
  p.SocioBeneficiario = inteiro(F::SocioBeneficiario);
  p.BenefExterior = inteiro(F::BenefExterior);
  p.BenefProdRural = inteiro(F::BenefProdRural);
  p.OutraEmpresa = inteiro(F::OutraEmpresa);
  return p;
}

// The panel's required values and its two lists, checked before a search.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::ChecarObrigatorios() const {
  using F = TnFiltroAreaReinf;
  // Stops at the first empty one in this order, and the error carries the parameter's name along
  // with a message built from its caption.
  for (F f : {F::CodigoEmpresa, F::DataInicial, F::DataFinal})
    if (ApararEspacos(Valor(f)).empty())
      throw EnField(PainelAreaReinf(f).nome, std::string("O campo ") + PainelAreaReinf(f).legenda + " é obrigatório");
  const std::string status(ApararEspacos(Valor(F::Status)));
  const std::optional<int> codigoStatus = InteiroAreaReinf(status);
  if (!status.empty() && status != "Todos" && (!codigoStatus || !NaListaAreaReinf(kStatusValidosAreaReinf, *codigoStatus)))
    throw EnField(PainelAreaReinf(F::Status).nome, std::string("Informe um destes valores: ") + PainelAreaReinf(F::Status).hint);
  const std::string operacao(ApararEspacos(Valor(F::Operacao)));
  const std::optional<int> codigoOperacao = InteiroAreaReinf(operacao);
  if (!operacao.empty() && (!codigoOperacao || !NaListaAreaReinf(kOperacoesValidasAreaReinf, *codigoOperacao)))
    throw EnField(PainelAreaReinf(F::Operacao).nome, std::string("Informe um destes valores: ") + PainelAreaReinf(F::Operacao).hint);
}

// ---------------------------------------------------------------- search

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::Buscar(bool limparFiltroGrade) {
  // Checked before anything is touched, so a refused search leaves the grid, its filter and the
  // cards as they were.
  ChecarObrigatorios();
  TnClientDataSet& ds = nClientDataSet();
  ds.DisableControls();
  // Keeps AfterScroll from rewriting the search widget for each row the dataset passes through
  // while it loads.
  exibirAlteracoesSistema_ = false;
  struct TnFim {
    TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf& dm;
    TnClientDataSet& ds;
    // Runs on success and on an exception from the filter or the counter alike, so the grid never
    // stays frozen. The flag and the controls are restored before the two updates, which then
    // describe the row finally current. Nothing called here may let an exception out, since that
    // would end the program.
    ~TnFim() {
      dm.exibirAlteracoesSistema_ = true;
      ds.EnableControls();
      dm.AtualizarBusca();
      dm.AtualizarAcoesLinha();
    }
  } fim{*this, ds};
  AtualizarBusca();
  // The search button and the cards start from a clean grid; Refresh passes false, so a filter the
  // person set on the grid survives a refresh.
  if (limparFiltroGrade) {
    ds.SetFiltered(false);
    ds.SetFilter("");
  }
  filtro_->SetParametros(Parametros()).Filtrar();
  // Both steps take the same panel values, so the cards' counts and the rows come from one set of
  // criteria. The result arrives through the callback set in DataModuleCreate.
  contador_->SetParametros(Parametros()).Contar();
}

// A refresh asked by another screen (AtualizarDM) searches again, unless the
// panel lacks what a search needs: the grid then stays as it is.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::Refresh() {
  if (!painelPronto_) return TnDMClientDataSet::Refresh();
  // Returns in silence where ChecarObrigatorios would raise an error, because nobody pressed
  // search. An invalid Status or Operação still raises one, from Buscar.
  for (TnFiltroAreaReinf f : {TnFiltroAreaReinf::CodigoEmpresa, TnFiltroAreaReinf::DataInicial,
                              TnFiltroAreaReinf::DataFinal})
    if (ApararEspacos(Valor(f)).empty()) return;
  Buscar(false);
}

// The card's status stays in the panel afterwards, so a later F9 searches with it again until the
// person changes it.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::BuscarDoCartao(int filtroStatus) {
  DefinirValor(TnFiltroAreaReinf::Status, std::to_string(filtroStatus));
  for (const TnCartaoReinf& c : kCartoesReinf)
    if (c.filtro == filtroStatus) cartoes_.DefinirAtivo(c.nome);
  Buscar(true);
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::AtualizarCards(areareinf::IContador& contador) {
  if (!cardsVisiveis_) return;
  // Same order as kCartoesReinf: index 1 puts the quantity of kStatusReinfPendentes on the
  // "Pendentes" card. The loop runs over the cards, so this list must not be shorter.
  const std::span<const int> listas[] = {kStatusReinfEmAndamento, kStatusReinfPendentes, kStatusReinfRejeitadas,
                                         kStatusReinfProcessadas, kStatusReinfOutros};
  for (std::size_t i = 0; i < std::size(kCartoesReinf); ++i)
    cartoes_.DefinirValor(kCartoesReinf[i].nome, std::to_string(contador.PegarQuantidade(listas[i])));
}

// The current row's system change, while the search container is shown; a
// row without one leaves the text as it was.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::AtualizarBusca() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!buscaVisivel_ || !ds.Active() || ds.IsEmpty()) return;
  const TnField* origem = ds.FindField("ORIGEMTRANSACAO");
  if (!origem || origem->EhNulo()) return;
  const std::string texto = origem->ComoString();
  if (ApararEspacos(texto).empty()) return;
  cartoes_.DefinirValor(kWidgetBusca, texto);
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // An action may walk through many rows; the updates are skipped meanwhile, and the return to the
  // bookmark and the new search bring them up to date.
  if (preservando_ > 0) return;
  // The flag holds back only the widget's text; the visibility of the row actions follows the row
  // during a search as well.
  if (exibirAlteracoesSistema_) AtualizarBusca();
  AtualizarAcoesLinha();
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  // A tick is the grid's alone: the work area writes no row.
  TnClientDataSet& ds = nClientDataSet();
  // Merging the log takes the tick out of the pending changes, so it is never left waiting to be
  // sent to the database.
  if (ds.ChangeCount() > 0) ds.MergeChangeLog();
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::AtualizarAcoesLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = ds.Active() && !ds.IsEmpty();
  const TnField* situacao = temLinha ? ds.FindField("SITUACAOEVENTO") : nullptr;
  // Without a row, the column or a value the status is -1, which is in none of the lists, so only
  // the actions without a status restriction can show.
  const int status = situacao && !situacao->EhNulo() ? situacao->ComoInteger() : -1;
  for (const TnAcaoLinhaReinf& a : kAcoesLinhaAreaReinf) {
    // For example, "nActAbrirXML" is looked up as "actnActAbrirXML". An action not created yet is
    // simply skipped.
    TnAction* acao = ActionsDataSet().FindAction(std::string("act") + a.nome);
    if (!acao) continue;
    acao->SetVisible(temLinha && (a.status.empty() || NaListaAreaReinf(a.status, status)));
  }
}

// ---------------------------------------------------------------- actions

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::ExecutarPreservandoPosicao(const std::function<void()>& corpo) {
  TnClientDataSet& ds = nClientDataSet();
  const bool temLinha = ds.Active() && !ds.IsEmpty();
  const TnBookmark posicao = temLinha ? ds.GetBookmark() : TnBookmark{};
  // A counter and not a flag, so that a wrapped action called inside another doesn't release the
  // outer one's hold when it finishes.
  ++preservando_;
  try {
    corpo();
  } catch (...) {
    // On failure the hold is released and the row restored, but there is no new search: the error
    // goes on to the caller with the grid as the body left it.
    --preservando_;
    if (temLinha && ds.BookmarkValid(posicao)) ds.GotoBookmark(posicao);
    throw;
  }
  --preservando_;
  // The bookmark is tested because the body may have removed the row. The hold is released one
  // line earlier, so this move already updates the widget and the row actions.
  if (temLinha && ds.BookmarkValid(posicao)) ds.GotoBookmark(posicao);
  // Read after the return to the bookmark and before Refresh: the search replaces the rows, so a
  // bookmark from before it can't be relied on and the key takes its place.
  const TnValores chave = temLinha ? TnValores{ds.FieldByName("CODIGOEMPRESA").Valor(),
                                               ds.FieldByName("CODIGOESOCIALTRANSACAO").Valor()}
                                   : TnValores{};
  Refresh();
  // The searched grid comes back on the same transaction when it still lists it.
  if (temLinha && ds.Active() && !ds.IsEmpty()) ds.Locate(kChaveTransacao, chave);
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::AgilizarEnvio() {
  TnAction* acao = ActionsDataSet().FindAction("actnActAgilizarEnvio");
  // Disabled while the process runs, so a second click can't start it again in the middle.
  if (acao) acao->SetEnabled(false);
  struct TnReabilitar {
    TnAction* acao;
    ~TnReabilitar() {
      if (acao) acao->SetEnabled(true);
    }
  } reabilitar{acao};
  auto& processo = dynamic_cast<report::TnDMPowerParam&>(InstanciasDM(Contexto()).CriarDMNovo(
      "TnRuvDPProcessarEmpresaESocial"));
  // Declared after reabilitar and so destroyed before it: the process's instance is gone by the
  // time the button works again, also when Executar throws.
  struct TnDestruir {
    TnContextoHost& contexto;
    TnDM* dm;
    ~TnDestruir() { InstanciasDM(contexto).DestruirDM(dm); }
  } destruir{Contexto(), &processo};
  // Takes the active company from gCodigoEmpresaAtiva, not the companies typed in the panel, which
  // may be several.
  processo.SetControlValues(
      "pCodigoEmpresa",
      std::to_string(InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar("gCodigoEmpresaAtiva")))));
  processo.SetControlValues("pEscrituracao", "2");
  processo.Executar();
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::ReconsultarLotes() {
  // The answer is the button's position, so 0 is "Sim" and anything else gives up. Even then the
  // toolbar's wrapper searches the grid again.
  if (nMessageDlg(kPerguntaReconsultarLotesReinf, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  const std::string empresa(ApararEspacos(Valor(TnFiltroAreaReinf::CodigoEmpresa)));
  // Converted before the process is created, so a list of companies stops here and nothing has
  // been started.
  const TnValor codigo = TnValor(empresa).Converter(TnDefTipo{TnTipoCampo::Integer});  // several companies: the error
  report::TnSubProcesso processo("TnRuvDPReagendarLoteEFDReinf");
  processo->SetControlValues("pEmpresa", codigo.ComoString());
  processo->Executar();
}

// Acts on the current row alone, after a confirmation that names its event, while the toolbar's
// exclusion hands the whole dataset to Controle.
void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::ExcluirEventoDaLinha() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return;
  const std::string evento(ApararEspacos(ds.FieldByName("EVENTO").ComoString()));
  if (nMessageDlg("Confirma a exclusão do evento " + evento + " selecionado da base?", TnTipoDialogo::Confirmacao,
                  {"Sim", "Não"}) != 0)
    return;
  bookkeeping::TnHalmEFDReinfExcluirEvento exclusao(bookkeeping::eSocialRuv());
  exclusao.Executar(ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                    ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(), evento);
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::AbrirDetalheDaLinha(const char* classe) {
  const TnClientDataSet& ds = nClientDataSet();
  // With no current row, or with a class that isn't registered, the click does nothing and shows
  // no message.
  if (!ds.Active() || ds.IsEmpty() || !nFindClass(classe)) return;
  // Master and detail are linked by the same transaction key, so the screen that opens follows the
  // row it was called from.
  TnDMClientDataSet& detalhe =
      CriarDetalhe({.classe = classe,
                    .camposMestre = kChaveTransacao,
                    .camposDetalhe = kChaveTransacao,
                    .nome = {},
                    .titulo = {}});
  InstanciasDM(Contexto()).Apresentar(detalhe, true);
}

// Needs an open dataset placed on a row, which ConsultarIA checks before calling.
std::string TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::MensagemRetorno() const {
  const TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  const int tipoCon = conexao.PegarTipoCon();
  // The order picks the lowest CODIGOOCORRENCIA and, within it, the highest SEQ: among (5,2),
  // (3,1) and (3,4) the message of (3,4) is returned.
  auto linhas = conexao.Abrir(
      "select {LIMIT(1)} MENSAGEMUSUARIO from ESOCIALTRANSACAORETORNO where CODIGOEMPRESA = " +
          ValorParaSQL(ds.FieldByName("CODIGOEMPRESA").Valor(), tipoCon, TnTipoCampo::Integer) +
          " and CODIGOESOCIALTRANSACAO = " +
          ValorParaSQL(ds.FieldByName("CODIGOESOCIALTRANSACAO").Valor(), tipoCon, TnTipoCampo::LargeInt) +
          " order by CODIGOOCORRENCIA, SEQ desc");
  // No return row and a null message both become an empty text, which ConsultarIA treats as having
  // nothing to ask.
  if (linhas->IsEmpty() || linhas->Fields(0).EhNulo()) return {};
  return linhas->Fields(0).ComoString();
}

void TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf::ConsultarIA() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return nShowMessage(kMsgSemSugestaoIA);
  const std::string mensagem = MensagemRetorno();
  const int situacao = ds.FieldByName("SITUACAOEVENTO").ComoInteger();
  // Both are required: a status in the list and a message that isn't blank. Otherwise the person
  // gets the same notice as with an empty grid.
  if (!NaListaAreaReinf(kStatusComSugestaoIA, situacao) || ApararEspacos(mensagem).empty())
    return nShowMessage(kMsgSemSugestaoIA);
  // The event goes ahead of the message so that the question carries its context, as in "Evento
  // R-2010: " followed by the message.
  const std::string pergunta =
      "Evento " + std::string(ApararEspacos(ds.FieldByName("EVENTO").ComoString())) + ": " + mensagem;
  if (!ConsultarExibirRetornoIA(1, pergunta, "AssistantEFDReinf")) nShowMessage(kMsgAssistenteIAIndisponivel);
}

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U {
namespace {
// Built when the module is loaded, so the class and its facts reach the framework without any call
// in this code.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDMeSocialTransacaoAreaTrabalhoEFDReinf>(ostrel::kFatosAreaReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacaoAreaTrabalhoEFDReinf_U
