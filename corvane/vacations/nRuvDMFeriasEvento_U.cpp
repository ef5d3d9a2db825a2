/*
 * Shows the pay items calculated for a vacation receipt and derives that receipt's five totals
 * from the same rows. On screen, opening or refreshing the dataset leads to LoadValues, which
 * lifts the filter, decides which receipt is meant, sums its rows through CalcularTotais and keeps
 * the result in totais_. The web calls arrive with a receipt key instead: TotaisDoRecibo reads
 * that receipt's rows into a separate dataset and sends them through the same LoadValues, putting
 * the module's own totals back afterwards. Pay-item types and structure codes come from a cache
 * for the module's own rows and from a lookup module for the web rows. The named statements and
 * web methods used here are registered by the unit object at the end.
 */
#include "nRuvDMFeriasEvento_U.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/payitems/nTotaisPorEvento_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr const char* kSQLFeriasEvento =
    "SELECT T.* FROM FERIASEVENTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
    "T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, T.CODIGOEVENTO";

constexpr TnFatosClasse kFatosFeriasEvento{.categoria = menu::kDireitoFerias,
                                           .caption = kCaptionEventosFerias,
                                           .ordem = 0,
                                           .direitoDe = "TnRuvDMReciboFerias",
                                           .tabela = "FERIASEVENTO",
                                           .sql = kSQLFeriasEvento};
// Differs from the entry above in direitoDe alone, so a change of caption, table or statement has
// to be made in both.
constexpr TnFatosClasse kFatosFeriasEventoResc{.categoria = menu::kDireitoFerias,
                                               .caption = kCaptionEventosFerias,
                                               .ordem = 0,
                                               .direitoDe = "TnRuvDMReciboFeriasResc",
                                               .tabela = "FERIASEVENTO",
                                               .sql = kSQLFeriasEvento};

// The cloud statement: the ordinary pay items with a value.
constexpr const char* kSQLFeriasEventoCloud =
    "Select t_t.CODIGOEMPRESA, t_t.CODIGOFUNCCONTR, t_t.DATAINICIAL, t_t.DATAINICIALFERIAS, t_t.SEQRECIBOFERIAS, "
    "t_t.CODIGOEVENTO, t_t.BASEEVENTO, t_t.REFEREVENTO, t_t.VALOREVENTO, t_t.ORIGEMDADO, t_t.CODIGOUSUARIO, "
    "t_t.DATAHORALCTO FROM FERIASEVENTO t_t WHERE t_t.CODIGOEVENTO < 5000 and t_t.VALOREVENTO > 0 "
    "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.DATAINICIAL, T_T.DATAINICIALFERIAS, "
    "T_T.SEQRECIBOFERIAS, T_T.CODIGOEVENTO";

// ---------------------------------------------------------------- named statements

// Every row of one receipt, totalisers included, for the cloud totals.
constexpr const char* kSQLEventosDoRecibo = "FeriasEventoDoRecibo";
constexpr const char* kTextoEventosDoRecibo =
    "Select t_t.CODIGOEMPRESA, t_t.CODIGOFUNCCONTR, t_t.DATAINICIAL, t_t.DATAINICIALFERIAS, t_t.SEQRECIBOFERIAS, "
    "t_t.CODIGOEVENTO, t_t.BASEEVENTO, t_t.REFEREVENTO, t_t.VALOREVENTO, t_t.ORIGEMDADO, t_t.CODIGOUSUARIO, "
    "t_t.DATAHORALCTO FROM FERIASEVENTO t_t WHERE t_t.CODIGOEMPRESA = :PCODIGOEMPRESA AND t_t.CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND t_t.DATAINICIAL = :PDATAINICIAL AND t_t.DATAINICIALFERIAS = :PDATAINICIALFERIAS AND "
    "t_t.SEQRECIBOFERIAS = :PSEQRECIBOFERIAS ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.DATAINICIAL, "
    "T_T.DATAINICIALFERIAS, T_T.SEQRECIBOFERIAS, T_T.CODIGOEVENTO";

constexpr const char* kSQLDataPgtoRecibo = "FeriasEventoDataPgtoRecibo";
// DATAPGTO may come back null here, and DataPagamentoReciboFerias then turns to the instalments.
constexpr const char* kTextoDataPgtoRecibo =
    "SELECT R.DATAPGTO FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND R.DATAINICIAL = :PDATAINICIAL AND R.DATAINICIALFERIAS = :PDATAINICIALFERIAS AND "
    "R.SEQRECIBOFERIAS = :PSEQRECIBOFERIAS";

// The instalments of a main receipt, the first first.
constexpr const char* kSQLDataPgtoParcela = "FeriasEventoDataPgtoParcela";
// Sequence 1 is the main receipt itself, so the instalments start above it. The ascending order
// makes the first row the one with the lowest sequence, the only row the caller reads.
constexpr const char* kTextoDataPgtoParcela =
    "SELECT R.SEQRECIBOFERIAS, R.DATAPGTO FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "R.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND R.DATAINICIAL = :PDATAINICIAL AND R.DATAINICIALFERIAS = "
    ":PDATAINICIALFERIAS AND R.SEQRECIBOFERIAS > 1 ORDER BY R.SEQRECIBOFERIAS";

constexpr const char* kSQLDadosEventos = "FeriasEventoDadosEventos";
// Reads the whole pay-item table with no condition, because TnEventosDoRecibo answers later
// questions from memory instead of running one query per row.
constexpr const char* kTextoDadosEventos = "SELECT E.CODIGOEVENTO, E.CODIGOESTRUT, E.TIPOEVENTO FROM EVENTO E";

constexpr const char* kSQLEventoDaEstrutura = "FeriasEventoDaEstrutura";
// MIN without GROUP BY yields one row even when no pay item has the structure, and its value is
// then null. If several share the structure, the lowest code is taken.
constexpr const char* kTextoEventoDaEstrutura =
    "SELECT MIN(E.CODIGOEVENTO) AS CODIGOEVENTO FROM EVENTO E WHERE E.CODIGOESTRUT = :PCODIGOESTRUT";

// The pay-item lookup the cloud variant reads: "T" + its name.
constexpr const char* kLookupEvento = "nRuvDCEvento";
constexpr const char* kCampoChaveLookupEvento = "CodigoEvento";
constexpr const char* kTabelaEvento = "EVENTO";

// ConfigurarAutoValor stamps this on a row being edited. It has to stay within the range 1 to 3
// that ChecarLinha accepts.
constexpr int kOrigemDigitadoFerias = 2;

// Works on any dataset that has the five key columns, which lets LoadValues take the key from the
// master receipt as well as from a pay-item row.
TnChaveReciboFerias ChaveDe(const TnClientDataSet& ds) {
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
          DataOuZero(ds.FieldByName("DATAINICIAL")), DataOuZero(ds.FieldByName("DATAINICIALFERIAS")),
          InteiroOuZero(ds.FieldByName("SEQRECIBOFERIAS"))};
}

// The names must match the placeholders of the statements that select by receipt: the rows, the
// payment date and the instalments.
TnParametros ParametrosRecibo(const TnChaveReciboFerias& r) {
  return {{"PCODIGOEMPRESA", r.codigoEmpresa},
          {"PCODIGOFUNCCONTR", r.codigoFuncContr},
          {"PDATAINICIAL", r.dataInicial},
          {"PDATAINICIALFERIAS", r.dataInicialFerias},
          {"PSEQRECIBOFERIAS", r.seqReciboFerias}};
}

bool EhEstruturaBaseIRRF(const std::string& estrutura) {
  return std::any_of(std::begin(kEstruturasBaseIRRFFerias), std::end(kEstruturasBaseIRRFFerias),
                     [&](const char* e) { return estrutura == e; });
}

// A null structure becomes empty text, which equals none of the structure codes the totals look
// for, so such a row feeds neither base.
std::string TextoDe(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

// The pay item a structure code names; 0 without one.
int EventoDaEstrutura(const char* estrutura) {
  auto ds = ExecutarSQL(kSQLEventoDaEstrutura, {{"PCODIGOESTRUT", std::string(estrutura)}});
  if (ds->IsEmpty()) return 0;
  // The result for an unknown structure is normally settled here, through the null that MIN
  // returns, rather than by the empty test above.
  return InteiroOuZero(ds->FieldByName("CODIGOEVENTO"));
}

// A row of the receipt as the totals read it.
struct TnLinhaTotal {
  int evento = 0;
  TnDecimal base, valor;
  // Stays empty for totaliser rows, whose structure is never looked up.
  std::string estrutura;
};

}  // namespace

// ---------------------------------------------------------------- totals

std::array<std::string, 5> TnTotaisFeriasEvento::Textos() const {
  // Rounds to two places before formatting, so the text and the rounded figure agree.
  auto texto = [](const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2, true); };
  return {texto(baseIRRF), texto(baseINSS), texto(proventos), texto(descontos), texto(liquido)};
}

std::string TnTotaisFeriasEvento::TextoCloud() const {
  std::string r;
  // The semicolon keeps the five figures separable, since the comma is already the decimal mark: a
  // receipt with no totals gives "0,00;0,00;0,00;0,00;0,00".
  for (const std::string& t : Textos()) r += (r.empty() ? "" : ";") + t;
  return r;
}

// Whatever fails, the caller sees one message: the catch turns a database error into the same text
// as a missing receipt. CalcularTotais reaches this through DeducoesIRRF, so a receipt with no
// date makes its totals fail once they need the IRRF deductions.
TnData DataPagamentoReciboFerias(const TnChaveReciboFerias& recibo) {
  TnData data;
  try {
    auto ds = ExecutarSQL(kSQLDataPgtoRecibo, ParametrosRecibo(recibo));
    if (ds->IsEmpty()) throw std::runtime_error(kMsgFalhaDataPagamentoRecibo);
    data = DataOuZero(ds->FieldByName("DATAPGTO"));
    // A main receipt paid in instalments keeps no date: the first one's.
    if (data.EhZero() && recibo.seqReciboFerias == 1) {
      // Only sequence 1 falls back to the instalments; an instalment without a date of its own
      // fails below. If the first instalment has no date either, the later ones are not tried.
      auto parcelas = ExecutarSQL(kSQLDataPgtoParcela, ParametrosRecibo(recibo), 1);
      if (!parcelas->IsEmpty()) data = DataOuZero(parcelas->FieldByName("DATAPGTO"));
    }
  } catch (const std::exception&) {
    throw std::runtime_error(kMsgFalhaDataPagamentoRecibo);
  }
  if (data.EhZero()) throw std::runtime_error(kMsgFalhaDataPagamentoRecibo);
  return data;
}

// ---------------------------------------------------------------- pay items

void TnEventosDoRecibo::Ler() {
  // The flag is set after the loop, so a read that fails halfway is tried again on the next call,
  // and rows already stored are simply overwritten. An empty table still counts as read.
  if (lido_) return;
  auto ds = ExecutarSQL(kSQLDadosEventos);
  for (ds->First(); !ds->Eof(); ds->Next())
    dados_[InteiroOuZero(ds->FieldByName("CODIGOEVENTO"))] = {TextoDe(ds->FieldByName("CODIGOESTRUT").Valor()),
                                                             InteiroOuZero(ds->FieldByName("TIPOEVENTO"))};
  lido_ = true;
}

// The pointer leads into the map and holds until Esquecer clears it, so callers should use it at
// once and not keep it across a refresh.
const TnEventosDoRecibo::TnDados* TnEventosDoRecibo::Dados(int evento) {
  Ler();
  auto it = dados_.find(evento);
  return it == dados_.end() ? nullptr : &it->second;
}

int TnEventosDoRecibo::EventoDaEstrutura(std::string_view estrutura) {
  Ler();
  // The map is ordered by pay-item code, so the first match is the lowest code, in line with the
  // MIN of the named statement.
  for (const auto& [evento, dados] : dados_)
    if (dados.estrutura == estrutura) return evento;
  return 0;
}

void CalcularProventosDescontos(TnClientDataSet& ds, TnEventosDoRecibo& eventos) {
  TnField* proventos = ds.FindField(kCampoProventos);
  TnField* descontos = ds.FindField(kCampoDescontos);
  // A dataset without the two calculated columns is left alone, which lets this run on any dataset
  // of pay items.
  if (!proventos || !descontos) return;
  const int evento = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  if (evento <= 0 || payroll::EhEventoSistema(evento)) return;
  const TnEventosDoRecibo::TnDados* dados = eventos.Dados(evento);
  const int t = dados ? dados->tipo : 0;
  const TnValor valor = ds.FieldByName("VALOREVENTO").Valor();
  // One column receives the value and the other null, not zero. A row of type 3 with value 150.00
  // gets DESCONTOS 150.00 and an empty PROVENTOS; a type outside 1 to 6, or a pay item missing
  // from the table, leaves both empty.
  proventos->DefinirValor(t == 1 || t == 2 || t == 4 || t == 5 ? valor : TnValor());
  descontos->DefinirValor(t == 3 || t == 6 ? valor : TnValor());
}

// Skips a column that is already there, so calling it twice adds nothing. The columns are
// calculated ones, filled by CalcularProventosDescontos and not read from FERIASEVENTO.
void AdicionarProventosDescontos(TnClientDataSet& ds) {
  for (const char* nome : {kCampoProventos, kCampoDescontos})
    if (!ds.FindField(nome)) ds.AdicionarCampo(nome, {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkCalculated);
}

// Reads the columns by name without testing for them, so AdicionarProventosDescontos must have run
// first; the module does that in AntesConfigurar and calls this in DepoisConfigurar.
void LegendasProventosDescontos(TnClientDataSet& ds) {
  for (const auto& [nome, legenda] : {std::pair{kCampoProventos, kCaptionProventos},
                                      std::pair{kCampoDescontos, kCaptionDescontos}}) {
    TnField& f = ds.FieldByName(nome);
    f.DisplayLabel = legenda;
    f.DisplayFormat = kFormatoTotaisFerias;
  }
}

// ---------------------------------------------------------------- life cycle

TnRuvDMFeriasEvento::TnRuvDMFeriasEvento() = default;
TnRuvDMFeriasEvento::~TnRuvDMFeriasEvento() = default;

// The cloud statement repeats in SQL the limits of kFiltroEventosCalculados (code below 5000,
// value above zero), so the two must change together. Its rows carry no totalisers, which is why
// the web totals read the receipt again through kSQLEventosDoRecibo.
std::string TnRuvDMFeriasEvento::TextoSQL() const {
  if (Cloud() || EhCloud()) return kSQLFeriasEventoCloud;
  return TnDMClientDataSetRescisao::TextoSQL();
}

// ---------------------------------------------------------------- a receipt's calculated pay items

// The two calculated columns are there from the first open.
void TnDMEventosCalculados::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  AdicionarProventosDescontos(nClientDataSet());
}

// Who wrote a row and when are this database's own: an import never gives them.
void TnDMEventosCalculados::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // With the imported value ignored, the user code comes from ConfigurarAutoValor instead.
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
}

void TnDMEventosCalculados::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  ds.SetFiltroModulo(kFiltroEventosCalculados);
  // The first open ran before the hooks: its rows have no earnings and
  // deductions yet, and the totals are still to be made.
  if (ds.Active()) ds.Refresh();
}

// Both helper modules are released before the inherited teardown. The lookup's pointer is cleared
// before the module is destroyed, so nothing that runs during the destruction can reach it through
// this field.
void TnRuvDMFeriasEvento::DataModuleDestroy() {
  if (lookupEvento_) {
    TnDM* lookup = lookupEvento_;
    lookupEvento_ = nullptr;
    DestruirDM(lookup);
  }
  detalheProf_.Destruir();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMFeriasEvento::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  // The inherited configuration runs before the captions, visibility and actions set here, so
  // these settings are the ones that remain.
  OferecerTotaisPorEvento(*this);
  EdVisibleField("ORIGEMDADO", false);
  // The row checks tell what a row the import brings lacks.
  for (const char* campo : {"DATAINICIAL", "DATAINICIALFERIAS"}) EdRequiredField(campo, false);
  // The rows are the calculation's: no typing, no deleting.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar}, false);
  HabilitaDesabilitaActions(ActionsDataSet(), std::vector<TnDataSetAction>{TnDataSetAction::Delete}, false);
  detalheProf_.CriarBotao(*this);
}

// ---------------------------------------------------------------- refresh

void TnRuvDMFeriasEvento::Refresh() {
  // The cache is dropped before the rows are read again, because calculating the earnings and
  // deductions columns uses it. Dropped afterwards, a changed pay-item type would still show under
  // its old column.
  eventos_.Esquecer();
  TnDMClientDataSetRescisao::Refresh();
  // Runs the totals again outside the catch of nClientDataSetAfterRefresh, so a missing payment
  // date reaches whoever asked for the refresh.
  LoadValues(nClientDataSet());
}

// Each row of the receipt above (the link refreshes the rows as it moves)
// and every read again brings the totals up to date. A receipt whose totals
// cannot be made (no payment date) shows none rather than stopping the
// receipt's screen; Refresh and the cloud call report it.
void TnRuvDMFeriasEvento::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  try {
    LoadValues(nClientDataSet());
  } catch (const std::exception&) {
    totais_ = {};
  }
}

TnChaveReciboFerias TnRuvDMFeriasEvento::ReciboCorrente() const {
  if ((Cloud() || EhCloud()) && temReciboCloud_) return reciboCloud_;
  const TnClientDataSet& ds = nClientDataSet();
  // An empty dataset still answers while a row is being edited, since a first row under insertion
  // already has key fields. Otherwise the result is the default key, with company 0 and zero
  // dates.
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return {};
  return ChaveDe(ds);
}

int TnRuvDMFeriasEvento::GetCodigoEmpresa() const { return ReciboCorrente().codigoEmpresa; }
TnData TnRuvDMFeriasEvento::GetDataInicial() const { return ReciboCorrente().dataInicial; }

// The IRRF deductions of the receipt: its row of the deduction pay item
// (structure 98.06.03) and the dependants the net's base counts times the
// deduction per dependant at the payment date.
TnDecimal TnRuvDMFeriasEvento::DeducoesIRRF(const TnChaveReciboFerias& recibo, const TnDecimal& valorDeducao,
                                            const TnDecimal& dependentes) const {
  // The payment date selects the table, so a receipt without one throws here. With 2 dependants, a
  // deduction of 150.25 each and a deduction row of 100.00, the result is 300.50 + 100.00 =
  // 400.50. A null table value leaves just the 100.00.
  const TnValor porDependente = payroll::PegarCampoTabelaIRRF("DEDUCAODEPEND", DataPagamentoReciboFerias(recibo));
  const TnDecimal deducaoDependentes =
      porDependente.EhNulo() ? TnDecimal() : (dependentes * porDependente.ComoDecimal()).Arredondar(2);
  return valorDeducao + deducaoDependentes;
}

// Works in two passes: it first copies the receipt's rows, then adds them up, because the IRRF
// deductions need the deduction and net rows wherever they stand in the order. The dataset must
// arrive unfiltered, or the totalisers from 5000 up would be missing; LoadValues sees to that. The
// cursor is left at the end.
TnTotaisFeriasEvento TnRuvDMFeriasEvento::CalcularTotais(TnClientDataSet& ds, const TnChaveReciboFerias& recibo,
                                                         bool proprio) {
  std::vector<TnLinhaTotal> linhas;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // When the module is not a receipt's detail, its dataset can hold many receipts, so rows of
    // other keys are passed over.
    if (!(ChaveDe(ds) == recibo)) continue;
    TnLinhaTotal l{InteiroOuZero(ds.FieldByName("CODIGOEVENTO")), DecimalOuZero(ds.FieldByName("BASEEVENTO")),
                   DecimalOuZero(ds.FieldByName("VALOREVENTO")), {}};
    if (!payroll::EhEventoSistema(l.evento)) {
      // The module's own rows use the in-memory pay items; the rows of a web call go through the
      // lookup module and, failing that, the table.
      if (proprio) {
        const TnEventosDoRecibo::TnDados* dados = eventos_.Dados(l.evento);
        l.estrutura = dados ? dados->estrutura : std::string();
      } else {
        l.estrutura = TextoDe(EdFindValueDataSetLookupCloud(ds, "CODIGOEVENTO", "CODIGOESTRUT"));
      }
    }
    linhas.push_back(std::move(l));
  }
  // Returns a pointer into linhas, which holds because the list no longer grows from here on.
  auto linhaDe = [&](int evento) -> const TnLinhaTotal* {
    for (const TnLinhaTotal& l : linhas)
      if (l.evento == evento) return &l;
    return nullptr;
  };
  // Worked out at the first IRRF base row and kept for the rest, so the queries run at most once
  // per receipt. A receipt with no IRRF base never asks for the payment date and gets its totals
  // even without one.
  std::optional<TnDecimal> deducoes;
  auto deducoesDoRecibo = [&] {
    if (!deducoes) {
      const int eventoDeducao = EventoDaEstrutura(kEstruturaDeducaoIRRFFerias);
      const TnLinhaTotal* deducao = eventoDeducao > 0 ? linhaDe(eventoDeducao) : nullptr;
      const TnLinhaTotal* liquido = linhaDe(payroll::kEventoLiquido);
      // The net row's base field carries the number of dependants. Without a deduction row or a
      // net row, the missing part counts as zero.
      deducoes = DeducoesIRRF(recibo, deducao ? deducao->valor : TnDecimal(), liquido ? liquido->base : TnDecimal());
    }
    return *deducoes;
  };
  TnTotaisFeriasEvento t;
  for (const TnLinhaTotal& l : linhas) {
    if (l.evento == payroll::kEventoLiquido) t.liquido = l.valor;
    // Earnings have two totaliser rows and are added: 3000.00 and 200.00 give 3200.00. Deductions
    // and net have one pay item each and are assigned.
    if (l.evento == payroll::kEventoTotalProventos || l.evento == payroll::kEventoTotalOutrosProventos)
      t.proventos = t.proventos + l.valor;
    if (l.evento == payroll::kEventoTotalDescontos) t.descontos = l.valor;
    if (EhEstruturaBaseIRRF(l.estrutura) && l.base > t.baseIRRF) {
      const TnDecimal base = l.base - deducoesDoRecibo();
      // Deductions larger than the base give zero: 300.00 less 400.50 is shown as 0.00, not as
      // -100.50.
      t.baseIRRF = base.Sinal() < 0 ? TnDecimal() : base;
    } else if (l.estrutura == kEstruturaBaseINSSFerias) {
      t.baseINSS = l.base;
    }
  }
  return t;
}

TnLeituraEventosCalculados::TnLeituraEventosCalculados(TnClientDataSet& ds, const char* chave, bool filtrarAoFim)
    : ds_(ds), chaveCampos_(chave), filtrarAoFim_(filtrarAoFim) {
  // The key is taken before the filter is lifted, because changing a filter can move the current
  // row. With no row there is no key, and Voltar then does nothing.
  if (!ds.IsEmpty())
    for (const std::string& campo : SepararLista(chave)) chave_.push_back(ds.FieldByName(campo).Valor());
  ds.DisableControls();
  ds.SetFiltered(false);
  ds.SetFiltroModulo({});
}

TnLeituraEventosCalculados::~TnLeituraEventosCalculados() {
  // The filters come back before the row is sought, so the search runs over the rows the grid
  // shows. The controls are switched on last, which keeps the scan and the jump back off the
  // screen.
  ds_.SetFiltered(filtrarAoFim_);
  ds_.SetFiltroModulo(kFiltroEventosCalculados);
  Voltar();
  ds_.EnableControls();
}

void TnLeituraEventosCalculados::Voltar() {
  if (!chave_.empty()) ds_.Locate(chaveCampos_, chave_);
}

// The rows of the receipt of the current row (all of them when the module
// is the receipt's detail), with every filter lifted; the grid's filter and
// the row are given back in every case.
void TnRuvDMFeriasEvento::LoadValues(TnClientDataSet& ds) {
  // A closed dataset, or one being edited, keeps the totals it had: the scan moves the cursor and
  // would leave the row under edit.
  if (!ds.Active() || ds.EmEdicao()) return;
  const bool proprio = &ds == &nClientDataSet();
  // Declared before any step that can throw, so its destructor restores filter, row and controls
  // on every way out. The filtering state is read as an argument, before the constructor turns it
  // off.
  TnLeituraEventosCalculados restaurar(ds, kChaveFeriasEvento, ds.Filtered());
  totais_ = {};
  // Tested with the filter lifted, so a receipt that holds nothing but totalisers still gets its
  // totals.
  if (ds.IsEmpty()) return;
  // The receipt: the one the cloud call named, the receipt above the
  // detail, else the current row's.
  TnChaveReciboFerias recibo;
  if (!proprio && temReciboCloud_) {
    recibo = reciboCloud_;
  } else if (const TnDMClientDataSet* mestre = proprio ? DmMaster() : nullptr;
             mestre && mestre->nClientDataSet().Active() && !mestre->nClientDataSet().IsEmpty() &&
             mestre->nClientDataSet().FindField("SEQRECIBOFERIAS")) {
    recibo = ChaveDe(mestre->nClientDataSet());
  } else {
    // Lifting the filter may have moved the cursor, and the key must be that of the row the person
    // was on.
    restaurar.Voltar();
    recibo = ChaveDe(ds);
  }
  totais_ = CalcularTotais(ds, recibo, proprio);
}

// ---------------------------------------------------------------- the cloud call

TnTotaisFeriasEvento TnRuvDMFeriasEvento::TotaisDoRecibo(const TnChaveReciboFerias& recibo) {
  // The receipt is set before LoadValues runs, because LoadValues takes it from here when given a
  // dataset other than the module's own.
  reciboCloud_ = recibo;
  temReciboCloud_ = true;
  // LoadValues leaves its result in totais_, so the totals on screen are set aside and put back
  // whether it succeeds or throws. A web call thus never changes what Totais returns.
  const TnTotaisFeriasEvento antes = totais_;
  auto ds = ExecutarSQL(kSQLEventosDoRecibo, ParametrosRecibo(recibo));
  try {
    LoadValues(*ds);
  } catch (...) {
    totais_ = antes;
    temReciboCloud_ = false;
    throw;
  }
  const TnTotaisFeriasEvento t = totais_;
  totais_ = antes;
  temReciboCloud_ = false;
  return t;
}

std::string TnRuvDMFeriasEvento::GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr,
                                                                  TnData dataInicial, TnData dataInicialFerias,
                                                                  int seqReciboFerias) {
  return TotaisDoRecibo({codigoEmpresa, codigoFuncContr, dataInicial, dataInicialFerias, seqReciboFerias})
      .TextoCloud();
}

// The pay-item lookup on another dataset than the module's: its dataset is
// the lookup module's (made once, by class name), searched with its filter
// lifted; a pay item it does not hold is read from its table, the key bound.
TnValor TnRuvDMFeriasEvento::EdFindValueDataSetLookupCloud(TnClientDataSet& ds, std::string_view campoChave,
                                                           std::string_view campoResultado) {
  try {
    const std::string chaveLookup = kCampoChaveLookupEvento;
    const std::string classe = std::string("T") + kLookupEvento;
    if (chaveLookup.empty()) throw std::runtime_error(kMsgLinkNulo);
    if (std::string_view(kLookupEvento).empty()) throw std::runtime_error(kMsgLookupDataSetNulo);
    const TnValor chave = ds.FieldByName(campoChave).Valor();
    if (chave.EhNulo()) return {};
    // The column name becomes part of the statement below and cannot be bound as a parameter, so
    // it must be a column the dictionary knows, and the dictionary's own spelling is the one used.
    const TnColunaDef* coluna = TnDicionario::Instancia()->PegarTabela(kTabelaEvento).Coluna(campoResultado);
    if (!coluna) throw std::runtime_error("Campo " + std::string(campoResultado) + " não encontrado");
    // Created on first need and kept until DataModuleDestroy. If the class is not registered, or
    // is not a dataset module, the pointer stays null and the value comes from the table.
    if (!lookupEvento_ && nFindClass(classe))
      lookupEvento_ = dynamic_cast<TnDMClientDataSet*>(&CriarDM(classe, nullptr, "_Lookup"));
    if (lookupEvento_) {
      TnClientDataSet& lds = lookupEvento_->nClientDataSet();
      // The lookup's filter could hide the pay item, so it is off during the search and returns to
      // its former state on both the normal and the failing path.
      const bool filtrado = lds.Filtered();
      lds.SetFiltered(false);
      TnValores achado;
      try {
        achado = lds.Lookup(chaveLookup, {chave}, coluna->nome);
      } catch (...) {
        lds.SetFiltered(filtrado);
        throw;
      }
      lds.SetFiltered(filtrado);
      if (!achado.empty()) return achado.front();
    }
    try {
      // Reached when there is no lookup module or it found nothing. A failure of this read gives
      // null without a dialog, unlike a configuration problem.
      return PegarValorCampo(kTabelaEvento, coluna->nome, "CODIGOEVENTO = :PCODIGOEVENTO",
                             {{"PCODIGOEVENTO", chave}});
    } catch (const std::exception&) {
      return {};
    }
  } catch (const std::exception& e) {
    // After the dialog the caller gets null, so the totals go on with that row having no
    // structure.
    nMessageDlg(std::string(kMsgProblemaConfiguracao) + NomeClasse() + ": " + kCaptionEventosFerias + "\r\n" +
                    kMsgNaoRecomendavel + "TnDMClientDataSet.EdFindValueDataSetLookup(" + std::string(campoChave) +
                    ", " + std::string(campoResultado) + ")" + "Msg Original: " + e.what(),
                TnTipoDialogo::Erro, {"Ok"});
    return {};
  }
}

// ---------------------------------------------------------------- rows

// A person never adds a calculated pay item: only an import writes one.
void TnRuvDMFeriasEvento::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  if (Importacao()) return;
  // The new row is dropped before Abort ends the operation; otherwise the dataset would stay in
  // insert state.
  nClientDataSet().Cancel();
  Abort();
}

void TnRuvDMFeriasEvento::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  if (!Importacao()) CalcularProventosDescontos(nClientDataSet(), eventos_);
}

void TnRuvDMFeriasEvento::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  // Works just on the call that names no field; a call for a single field ends with the inherited
  // handling.
  if (campo) return;
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // User and time are stamped on a new or changed row, not on one merely opened for editing. The
  // test comes before ORIGEMDADO is written, so that write cannot pass for a change.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnValor(TnDataHora::Agora()));
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemDigitadoFerias)));
}

void TnRuvDMFeriasEvento::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarLinha();
}

// The first failing check ends the validation, so one message appears at a time. Null codes read
// as zero and fail the tests below 1; an origin of 0 or 4 is refused, while 1, 2 and 3 pass. The
// inactive check comes last because it needs a company and pay item already known to be valid.
void TnRuvDMFeriasEvento::ChecarLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int evento = InteiroOuZero(ds.FieldByName("CODIGOEVENTO"));
  if (empresa < 1) throw std::runtime_error(kMsgEmpresaInvalida);
  if (evento < 1) throw std::runtime_error(kMsgEventoInvalidoFerias);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1) throw std::runtime_error(kMsgContratoInvalidoFerias);
  if (ds.FieldByName("DATAINICIAL").EhNulo()) throw std::runtime_error(kMsgDataInicialVazia);
  if (ds.FieldByName("DATAINICIALFERIAS").EhNulo()) throw std::runtime_error(kMsgDataInicialFeriasVazia);
  const int origem = InteiroOuZero(ds.FieldByName("ORIGEMDADO"));
  if (origem < 1 || origem > 3) throw std::runtime_error(kMsgOrigemDadoInvalidaFerias);
  if (payroll::EhEventoInativo(empresa, evento)) throw std::runtime_error(payroll::kMensagemEventoInativo);
}

// ---------------------------------------------------------------- the breakdown

void TnDetalheProfessores::CriarBotao(TnDMClientDataSet& dm) {
  if (botao_) return;
  // The handler keeps references to this object and to the module, so both must live as long as
  // the button. Here that holds because the object is a member of the module it serves.
  botao_ = &CriarToolButton(dm.ActionsDataSet(), kNomeBotaoDetalharProf, kCaptionDetalharProf,
                            {.imageIndex = kImagemDetalharProf,
                             .shortCut = kAtalhoDetalharProf,
                             .hint = kHintDetalharProf,
                             .alternavel = true,
                             .onExecute = [this, &dm](TnAction& a) { Alternar(dm, a); }});
}

void TnDetalheProfessores::Destruir() {
  if (!modulo_) return;
  // The instance name is copied while the module still exists, since the destruction goes by class
  // and name and the pointer is cleared first.
  const std::string instancia = modulo_->Nome();
  modulo_ = nullptr;
  DestruirDMDefinitivo(classe_, instancia);
}

// The button's checked state decides the link: checked, the breakdown is tied to the master's
// dataset; unchecked, the link is removed. The breakdown module is kept between presses.
void TnDetalheProfessores::Alternar(TnDMClientDataSet& dm, TnAction& botao) {
  if (!nFindClass(classe_)) {
    botao.SetChecked(false);
    throw EAction(MensagemProcessoIndisponivel(kCaptionDetalharProf));
  }
  if (!modulo_) modulo_ = &CriarDM(classe_);
  auto* prof = dynamic_cast<TnDMClientDataSet*>(modulo_);
  TnClientDataSet& proprio = dm.nClientDataSet();
  // Both datasets are closed while the master link changes and are opened again afterwards, also
  // when the change throws, so a failed press does not leave the screen with closed grids.
  if (prof) prof->nClientDataSet().Close();
  proprio.Close();
  try {
    if (prof) {
      // Checked without a master matches neither branch, and the breakdown's link stays as it was.
      if (botao.Checked() && dm.DmMaster())
        prof->nClientDataSet().DefinirMestre(&dm.DmMaster()->nClientDataSet(), chaveMestre_, chaveMestre_);
      else if (!botao.Checked())
        prof->nClientDataSet().DefinirMestre(nullptr, {}, {});
    }
  } catch (...) {
    if (prof) prof->nClientDataSet().Open();
    proprio.Open();
    throw;
  }
  if (prof) prof->nClientDataSet().Open();
  proprio.Open();
  modulo_->Refresh();
}

// ---------------------------------------------------------------- web calls

namespace {

// Both web calls build their key here, and the company is checked before any receipt is read. Each
// value may arrive under its parameter name or its column name.
TnChaveReciboFerias ReciboDoPedido(std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  TnChaveReciboFerias r{a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                        a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                        a.Data({"ADataInicial", "DATAINICIAL"}),
                        a.Data({"ADataInicialFerias", "DATAINICIALFERIAS"}),
                        a.Inteiro({"ASeqReciboFerias", "SEQRECIBOFERIAS"})};
  // The person reads the company selected only.
  ExigirEmpresaSelecionada(r.codigoEmpresa);
  return r;
}

// A termination's module passes too, since its class derives from this one. Another kind of module
// means the method was registered for the wrong class, hence a logic error.
TnRuvDMFeriasEvento& ModuloDaChamada(TnDM& instancia) {
  auto* dm = dynamic_cast<TnRuvDMFeriasEvento*>(&instancia);
  if (!dm) throw std::logic_error("A chamada não é de " + std::string(kClasseFeriasEventoDM));
  return *dm;
}

std::string TotalizadoresCloud(TnDM& instancia, std::string_view argumentos) {
  const TnChaveReciboFerias r = ReciboDoPedido(argumentos);
  // The result is a JSON string, so the joined text goes out inside quotes.
  return nlohmann::json(ModuloDaChamada(instancia).TotaisDoRecibo(r).TextoCloud()).dump();
}

std::string CartoesCloud(TnDM& instancia, std::string_view argumentos) {
  const TnChaveReciboFerias r = ReciboDoPedido(argumentos);
  const std::array<std::string, 5> t = ModuloDaChamada(instancia).TotaisDoRecibo(r).Textos();
  // The default nlohmann object sorts its members by name, so BASEINSS is written before BASEIRRF.
  // Readers must go by member name and not by position.
  return nlohmann::json{{kMembroBaseIRRF, t[0]},
                        {kMembroBaseINSS, t[1]},
                        {kMembroProventos, t[2]},
                        {kMembroDescontos, t[3]},
                        {kMembroLiquido, t[4]}}
      .dump();
}

// The key columns listed must be among the names ReciboDoPedido accepts, and the members must be
// the ones CartoesCloud writes, or a card would have no figure to show.
TnTotalizadoresCloud CartoesTotais() {
  return {kMetodoCartoesFerias,
          {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "SEQRECIBOFERIAS"},
          {{kMembroBaseIRRF, kCaptionBaseIRRF, kTextoTotalZero},
           {kMembroBaseINSS, kCaptionBaseINSS, kTextoTotalZero},
           {kMembroProventos, kCaptionProventos, kTextoTotalZero},
           {kMembroDescontos, kCaptionDescontos, kTextoTotalZero},
           {kMembroLiquido, kCaptionLiquido, kTextoTotalZero}}};
}

void AoIniciar() {
  // Methods are registered per class name, so the termination variant needs its own entries even
  // though it shares the handlers.
  for (const char* classe : {kClasseFeriasEventoDM, kClasseFeriasEventoResc}) {
    RegistrarMetodoCloud(classe, kMetodoTotalizadoresFerias, fw::TnEfeitoMetodo::Le, TotalizadoresCloud);
    RegistrarMetodoCloud(classe, kMetodoCartoesFerias, fw::TnEfeitoMetodo::Le, CartoesCloud);
    RegistrarTotalizadoresCloud(classe, CartoesTotais());
  }
}

void AoFinalizar() {
  for (const char* classe : {kClasseFeriasEventoDM, kClasseFeriasEventoResc}) {
    // Undoes AoIniciar in reverse order, so the cards go before the method they name.
    DesregistrarTotalizadoresCloud(classe);
    DesregistrarMetodoCloud(classe, kMetodoCartoesFerias);
    DesregistrarMetodoCloud(classe, kMetodoTotalizadoresFerias);
  }
}

}  // namespace

}  // namespace corvane

namespace nRuvDMFeriasEvento_U {
namespace {
// ExecutarSQL is called with a statement's name alone, so a new named statement must be listed
// here as well as declared above. The two classes are registered with their facts, and the start
// and end routines add and remove the web methods.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLEventosDoRecibo, corvane::kTextoEventosDoRecibo},
                                             {corvane::kSQLDataPgtoRecibo, corvane::kTextoDataPgtoRecibo},
                                             {corvane::kSQLDataPgtoParcela, corvane::kTextoDataPgtoParcela},
                                             {corvane::kSQLEventoDaEstrutura, corvane::kTextoEventoDaEstrutura},
                                             {corvane::kSQLDadosEventos, corvane::kTextoDadosEventos}},
                                    .aoIniciar = corvane::AoIniciar,
                                    .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFeriasEvento>(corvane::kFatosFeriasEvento),
                                   fw::Classe<corvane::TnRuvDMFeriasEventoResc>(corvane::kFatosFeriasEventoResc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasEvento_U
