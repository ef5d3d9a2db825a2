/*
 * Presents the calculated items of an intermittent receipt and works out its fourteen totals. The
 * screen path reads the module's own dataset after it opens or refreshes, while the web path
 * queries the rows of one named receipt. Both go through CalcularTotais, which picks the receipt,
 * gathers its rows and passes them to CalcularTotaisIntermitente. The result lands in totais_,
 * which the web path borrows and then gives back, so a web call leaves the screen's totals as they
 * were. Rows can be inserted or edited only during an import.
 */
#include "nRuvDMIntermitenteEvento_U.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncSalario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosIntermitenteEvento{
    .categoria = menu::kIntermitente,
    .caption = "Intermitente Evento",
    .ordem = 40,
    .direitoDe = "TnRuvDMReciboIntermitente",
    .tabela = "INTERMITENTEEVENTO",
    .sql = "SELECT T.* FROM INTERMITENTEEVENTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOCONVOCACAO, "
           "T.COMPET, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE, T.CODIGOEVENTO"};
// Starts from the facts above and replaces just the menu place, the caption, the order and the
// access right.
constexpr TnFatosClasse kFatosConsultaIntermitenteEvento = ConsultaDe(
    kFatosIntermitenteEvento, {.categoria = menu::kConsultaHistoricos,
                               .caption = "Intermitente Evento",
                               .ordem = 100,
                               .direito = TnDireitoClasse::NaoControlado});

// Every row of one receipt, informative items included, for the cloud totals.
constexpr const char* kSQLEventosDoRecibo =
    "SELECT * FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND CODIGOCONVOCACAO = :PCODIGOCONVOCACAO AND COMPET = :PCOMPET AND CODIGOTIPOCALC = :PCODIGOTIPOCALC AND "
    "SEQRECIBOINTERMITENTE = :PSEQRECIBO ";
// Uses the same six parameter names as the query above, so that ParametrosRecibo serves both.
constexpr const char* kSQLDataPgtoRecibo =
    "SELECT DATAPGTO FROM RECIBOINTERMITENTE WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND CODIGOCONVOCACAO = :PCODIGOCONVOCACAO AND COMPET = :PCOMPET AND CODIGOTIPOCALC = "
    ":PCODIGOTIPOCALC AND SEQRECIBOINTERMITENTE = :PSEQRECIBO";

// The names must match the placeholders of both receipt queries; a renamed one has to change in
// all three places.
TnParametros ParametrosRecibo(const TnChaveReciboIntermitenteEvento& r) {
  return {{"PCODIGOEMPRESA", r.codigoEmpresa},     {"PCODIGOFUNCCONTR", r.codigoFuncContr},
          {"PCODIGOCONVOCACAO", r.codigoConvocacao}, {"PCOMPET", r.compet},
          {"PCODIGOTIPOCALC", r.codigoTipoCalc},   {"PSEQRECIBO", r.seqRecibo}};
}

// Works on the item rows and on a master alike, provided it has these six fields. Null numbers
// become 0 and a null competence an empty date, so two rows with the same gaps compare as one
// receipt.
TnChaveReciboIntermitenteEvento ChaveDe(const TnClientDataSet& ds) {
  const TnField& compet = ds.FieldByName("COMPET");
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
          InteiroOuZero(ds.FieldByName("CODIGOCONVOCACAO")), compet.EhNulo() ? TnData() : compet.ComoData(),
          InteiroOuZero(ds.FieldByName("CODIGOTIPOCALC")),   InteiroOuZero(ds.FieldByName("SEQRECIBOINTERMITENTE"))};
}

// Keeps the larger of the two and the first on a tie. The bases below use it because rows of one
// structure are not added up: 1000 and then 1500 give 1500, not 2500.
TnDecimal Maior(const TnDecimal& a, const TnDecimal& b) { return b > a ? b : a; }

// The IRRF table's deduction per dependant at the receipt's payment date.
TnDecimal DeducaoDependenteIntermitente(const TnChaveReciboIntermitenteEvento& r) {
  auto ds = ExecutarSQL(kSQLDataPgtoRecibo, ParametrosRecibo(r));
  // A missing receipt or payment date gives a deduction of zero, which makes the dependants' total
  // zero and leaves the other receipt figures to be computed.
  if (ds->IsEmpty() || ds->FieldByName("DATAPGTO").EhNulo()) return {};
  const TnValor v = payroll::PegarCampoTabelaIRRF("DEDUCAODEPEND", ds->FieldByName("DATAPGTO").ComoData());
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal();
}

// The worker's salary type at the competence's end; 0 when none.
int TipoSalarioIntermitente(const TnChaveReciboIntermitenteEvento& r) {
  auto ds = ExecutarSQL(kSQLFuncSalario07, {{"CODIGOEMPRESA", r.codigoEmpresa},
                                            {"CODIGOFUNCCONTR", r.codigoFuncContr},
                                            {"DATA", r.compet.FimDoMes()}});
  // The 0 lies outside the types 3, 4 and 5, so without a salary record the base salary is read
  // from the item's value.
  return ds->IsEmpty() || ds->Fields(0).EhNulo() ? 0 : ds->Fields(0).ComoInteger();
}

}  // namespace

// ---------------------------------------------------------------- totals

std::array<std::string, 14> TnTotaisIntermitenteEvento::Textos() const {
  // The order of this list is a contract: DocumentoCloud pairs it by position with the member
  // names, and the cards rely on position 12 being the dependants. Those are a count and carry no
  // decimals, while the others are rounded to two.
  auto texto = [](const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2, true); };
  return {texto(proventos),  texto(descontos),  texto(liquido),    texto(salarioBase),
          texto(irrfNormal), texto(inssNormal), texto(fgtsNormal), texto(irrf13),
          texto(inss13),     texto(fgts13),     texto(irrfFerias), texto(irrfLucro),
          dependentes.Arredondar(0).ParaTextoBR(0, false),         texto(deducaoDependentes)};
}

std::string TnTotaisIntermitenteEvento::DocumentoCloud() const {
  // The ordered variant keeps the members in the order they are inserted; the plain JSON object
  // would sort them by name.
  nlohmann::ordered_json d = nlohmann::ordered_json::object();
  const auto textos = Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) d[kMembrosTotaisIntermitente[i]] = textos[i];
  return d.dump();
}

// The termination's totals of the same structure codes, with what only the
// receipt tells: the 13th's income-tax base as it stands, the profit
// sharing's, the base salary and the dependants.
TnTotaisIntermitenteEvento CalcularTotaisIntermitente(const std::vector<TnLinhaRescisaoEvento>& linhas,
                                                      TnEventosDoRecibo& eventos, const TnDecimal& deducaoPorDependente,
                                                      int tipoSalario) {
  // The common figures come from the termination's routine over the same rows; the loop below then
  // reads only what that result is not used for.
  const TnTotaisRescisaoEvento comuns = CalcularTotaisRescisao(linhas, eventos, deducaoPorDependente);
  TnTotaisIntermitenteEvento t;
  t.proventos = comuns.proventos;
  t.descontos = comuns.descontos;
  t.liquido = comuns.liquido;
  t.irrfNormal = comuns.irrfNormal;
  t.inssNormal = comuns.inssNormal;
  t.fgtsNormal = comuns.fgtsNormal;
  t.inss13 = comuns.inss13;
  t.fgts13 = comuns.fgts13;
  t.irrfFerias = comuns.irrfFerias;
  for (const TnLinhaRescisaoEvento& l : linhas) {
    // For salary types 3, 4 and 5 the item's base is shown, otherwise its value. A row with base
    // 30 and value 900 gives 30 for type 5 and 900 for type 1.
    if (l.evento == payroll::kEventoSalarioBase)
      t.salarioBase = tipoSalario == 3 || tipoSalario == 4 || tipoSalario == 5 ? l.base : l.valor;
    // The net pay item carries the number of dependants in its base column. It is assigned, not
    // added, so a second such row would replace the first.
    if (l.evento == payroll::kEventoLiquido) t.dependentes = l.base;
    // An item without registered data gets an empty structure, which matches none of the codes
    // below and so adds nothing.
    const TnEventosDoRecibo::TnDados* dados = eventos.Dados(l.evento);
    const std::string_view e = dados ? std::string_view(dados->estrutura) : std::string_view();
    if (e == "98.03.03") t.irrf13 = Maior(t.irrf13, l.base);
    if (e == "98.03.06" || e == "98.03.08") t.irrfLucro = Maior(t.irrfLucro, l.base);
  }
  // Computed after the loop, once the number of dependants is known: 2 dependants at 150.25 give
  // 300.50.
  t.deducaoDependentes = (t.dependentes * deducaoPorDependente).Arredondar(2);
  return t;
}

// ---------------------------------------------------------------- the module

void TnRuvDMIntermitenteEvento::DataModuleDestroy() {
  // The detail goes first, while the module it belongs to is still whole.
  detalheProf_.Destruir();
  TnDMEventosCalculados::DataModuleDestroy();
}

void TnRuvDMIntermitenteEvento::DepoisConfigurar() {
  TnDMEventosCalculados::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  // The rows are the engine's: no typing.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Alterar, TnActBtnForm::Excluir, TnActBtnForm::Gravar},
                       false);
  detalheProf_.CriarBotao(*this);
  // Comes last because it needs the dataset configured by the base class; on a dataset that is not
  // open it returns at once.
  CalcularTotais(nClientDataSet());
}

void TnRuvDMIntermitenteEvento::Refresh() {
  // Forgotten before the rows are read again, because the calculated columns consult this cache
  // during the refresh and would otherwise show the old event data.
  eventos_.Esquecer();
  TnDMEventosCalculados::Refresh();
  CalcularTotais(nClientDataSet());
}

void TnRuvDMIntermitenteEvento::nClientDataSetAfterRefresh() {
  TnDMEventosCalculados::nClientDataSetAfterRefresh();
  // A failure while totalling must not break a refresh that has already brought the rows. The
  // totals go to zero instead of keeping figures that belong to the rows from before.
  try {
    CalcularTotais(nClientDataSet());
  } catch (const std::exception&) {
    totais_ = {};
  }
}

void TnRuvDMIntermitenteEvento::nClientDataSetBeforeInsert() {
  TnDMEventosCalculados::nClientDataSetBeforeInsert();
  // The base class runs first, then the insertion is cancelled unless an import is under way; the
  // edit handler follows the same rule.
  if (!Importacao()) Abort();
}

void TnRuvDMIntermitenteEvento::nClientDataSetBeforeEdit() {
  TnDMEventosCalculados::nClientDataSetBeforeEdit();
  if (!Importacao()) Abort();
}

void TnRuvDMIntermitenteEvento::nClientDataSetCalcFields() {
  TnDMEventosCalculados::nClientDataSetCalcFields();
  // Skipped during an import, where the earnings and deductions columns serve no screen and would
  // cost a lookup per row.
  if (!Importacao()) CalcularProventosDescontos(nClientDataSet(), eventos_);
}

// An imported row: its user, moment and origin (3).
void TnRuvDMIntermitenteEvento::ConfigurarAutoValor(TnField* campo) {
  TnDMEventosCalculados::ConfigurarAutoValor(campo);
  // The stamp concerns the record as a whole, so it is applied on the call that names no field;
  // calls for a single field get only the base class's treatment.
  if (!campo) CarimbarLinhaRescisao(*this);
}

void TnRuvDMIntermitenteEvento::CalcularTotais(TnClientDataSet& ds) {
  // The walk below moves the cursor, which must not happen under a record being edited. In that
  // case, and on a closed dataset, the previous totals stay.
  if (!ds.Active() || ds.EmEdicao()) return;
  const bool proprio = &ds == &nClientDataSet();
  // Created before anything moves, since the loop leaves the dataset at its end and the user's
  // current row has to be found again.
  TnLeituraEventosCalculados restaurar(ds, kChaveIntermitenteEvento, true);
  // Cleared ahead of the early returns, so that an empty dataset or a receipt without rows shows
  // zeros and not the totals of the receipt before.
  totais_ = {};
  if (ds.IsEmpty()) return;
  // The receipt: the one the cloud call named, the one above, else the current row's.
  TnChaveReciboIntermitenteEvento recibo;
  // The named receipt counts only for a dataset other than the module's own. The own dataset looks
  // to its master, which must be open, hold a row and have CODIGOCONVOCACAO, since a master
  // without that field cannot give the receipt's key.
  if (!proprio && reciboChamado_) {
    recibo = *reciboChamado_;
  } else if (const TnDMClientDataSet* mestre = proprio ? DmMaster() : nullptr;
             mestre && mestre->nClientDataSet().Active() && !mestre->nClientDataSet().IsEmpty() &&
             mestre->nClientDataSet().FindField("CODIGOCONVOCACAO")) {
    recibo = ChaveDe(mestre->nClientDataSet());
  } else {
    // The row the user stands on has to be current again before its key is read.
    restaurar.Voltar();
    recibo = ChaveDe(ds);
  }
  std::vector<TnLinhaRescisaoEvento> linhas;
  // The dataset may hold several receipts, as when no master narrows it. With rows of sequence 1
  // and 2 and the current row in sequence 2, only the rows of sequence 2 are summed.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ChaveDe(ds) == recibo)
      linhas.push_back({InteiroOuZero(ds.FieldByName("CODIGOEVENTO")), DecimalOuZero(ds.FieldByName("BASEEVENTO")),
                        DecimalOuZero(ds.FieldByName("VALOREVENTO"))});
  // Leaves the zeros set above and spares the two lookups of deduction and salary type.
  if (linhas.empty()) return;
  totais_ = CalcularTotaisIntermitente(linhas, eventos_, DeducaoDependenteIntermitente(recibo),
                                       TipoSalarioIntermitente(recibo));
}

TnTotaisIntermitenteEvento TnRuvDMIntermitenteEvento::TotaisDoRecibo(const TnChaveReciboIntermitenteEvento& recibo) {
  // Puts the screen's totals back and clears the named receipt on the way out, by return or by
  // exception. It is created before either of them changes, so it holds the earlier totals.
  struct TnDevolver {
    TnRuvDMIntermitenteEvento& dm;
    TnTotaisIntermitenteEvento antes;
    ~TnDevolver() {
      dm.totais_ = antes;
      dm.reciboChamado_.reset();
    }
  } devolver{*this, totais_};
  reciboChamado_ = recibo;
  auto ds = ExecutarSQL(kSQLEventosDoRecibo, ParametrosRecibo(recibo));
  // This dataset is not the module's own, which is what makes CalcularTotais use the receipt named
  // above.
  CalcularTotais(*ds);
  // The returned copy is made before devolver is destroyed, so the caller receives the new totals
  // while the member goes back to the old ones.
  return totais_;
}

std::string TnRuvDMIntermitenteEvento::GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr,
                                                                        int codigoConvocacao, int codigoTipoCalc,
                                                                        int seqRecibo, TnData compet) {
  // The competence arrives last but stands fourth in the key, before the calculation type, so the
  // arguments are reordered here.
  return TotaisDoRecibo({codigoEmpresa, codigoFuncContr, codigoConvocacao, compet, codigoTipoCalc, seqRecibo})
      .DocumentoCloud();
}

// ---------------------------------------------------------------- web calls

namespace {

TnChaveReciboIntermitenteEvento ReciboDoPedido(std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  // Each argument is looked up under two names, the parameter's and the column's, so a caller may
  // send either form.
  TnChaveReciboIntermitenteEvento r{a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                                    a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                                    a.Inteiro({"ACodigoConvocacao", "CODIGOCONVOCACAO"}),
                                    a.Data({"ACompet", "COMPET"}),
                                    a.Inteiro({"ACodigoTipoCalc", "CODIGOTIPOCALC"}),
                                    a.Inteiro({"ASeqReciboIntermitente", "SEQRECIBOINTERMITENTE"})};
  // Checked before the key is returned, so a request for a company that is not selected stops
  // before any receipt query runs.
  ExigirEmpresaSelecionada(r.codigoEmpresa);
  return r;
}

std::string TotalizadoresCloud(TnDM& instancia, std::string_view argumentos) {
  // The registry hands over the general module type, so the class is confirmed before its totals
  // are asked for; another class raises an error instead of being misread.
  auto* dm = dynamic_cast<TnRuvDMIntermitenteEvento*>(&instancia);
  if (!dm) throw std::logic_error("A chamada não é de " + std::string(kClasseIntermitenteEventoDM));
  return dm->TotaisDoRecibo(ReciboDoPedido(argumentos)).DocumentoCloud();
}

TnTotalizadoresCloud CartoesTotais() {
  TnTotalizadoresCloud t{kMetodoTotalizadoresIntermitente, SepararLista(kChaveReciboDoIntermitenteEvento), {}};
  // Names and captions are paired by index. Position 12 is the dependants, a plain count, so its
  // card starts as "0" and not with the zero text of the amounts.
  for (std::size_t i = 0; i < kMembrosTotaisIntermitente.size(); ++i)
    t.cartoes.push_back({kMembrosTotaisIntermitente[i], kCaptionsTotaisIntermitente[i], i == 12 ? "0" : kTextoTotalZero});
  return t;
}

void AoIniciar() {
  // The cards name this same method as the source of their figures, so it is registered before
  // them; AoFinalizar undoes the two in reverse.
  RegistrarMetodoCloud(kClasseIntermitenteEventoDM, kMetodoTotalizadoresIntermitente, fw::TnEfeitoMetodo::Le,
                       TotalizadoresCloud);
  RegistrarTotalizadoresCloud(kClasseIntermitenteEventoDM, CartoesTotais());
}

void AoFinalizar() {
  DesregistrarTotalizadoresCloud(kClasseIntermitenteEventoDM);
  DesregistrarMetodoCloud(kClasseIntermitenteEventoDM, kMetodoTotalizadoresIntermitente);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMIntermitenteEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMIntermitenteEvento>(corvane::kFatosIntermitenteEvento),
                                   fw::Classe<corvane::TnRuvDCIntermitenteEvento>(corvane::kFatosConsultaIntermitenteEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntermitenteEvento_U
