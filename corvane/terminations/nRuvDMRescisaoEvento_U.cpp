/*
 * Turns the pay item rows of a termination into ten totals (tax, INSS and FGTS bases, earnings,
 * deductions, net) and serves them both to the items screen and to a cloud call. Rows flow through
 * SomarTotaisEventos, which sorts them by pay item structure, then CalcularTotaisRescisao, which
 * takes deductions off the tax bases. ConfigurarDetalhe feeds that path and leaves the result in
 * totais_, which the cloud call borrows and gives back. The items module also limits who may
 * insert or edit rows and stamps them on saving. A second module offers the same table as a
 * lookup, sharing the date condition and the earnings and deductions columns. The unit object at
 * the end registers both modules, the named statements and the cloud method.
 */
#include "nRuvDMRescisaoEvento_U.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDCEventoMenor1000_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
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

constexpr const char* kSQLRescisaoEvento =
    "SELECT T.* FROM RESCISAOEVENTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO";

// A menu item of its own under the terminations, on the termination's right.
constexpr TnFatosClasse kFatosRescisaoEvento{.categoria = menu::kRescisoes,
                                             .caption = kCaptionEventosRescisao,
                                             .direitoDe = "TnRuvDMRescisao",
                                             .tabela = "RESCISAOEVENTO",
                                             .sql = kSQLRescisaoEvento};

// The lookup shows every worker's termination pay: the termination's right
// is checked, as for the items themselves.
constexpr TnFatosClasse kFatosConsultaRescisaoEvento{
    .categoria = menu::kConsultaRescisoes,
    .caption = kCaptionConsultaEventosRescisao,
    .direitoDe = "TnRuvDMRescisao",
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "RESCISAOEVENTO",
    .sql = "Select T_T.CodigoEmpresa, T_T.CodigoFuncContr, T_T.Complementar, T_T.CodigoEvento, T_T.BaseEvento, "
           "T_T.ReferEvento, T_T.ValorEvento from RescisaoEvento T_T where T_T.CodigoEvento < 5000 and "
           "T_T.ValorEvento > 0 ORDER BY T_T.CodigoEmpresa, T_T.CodigoFuncContr, T_T.Complementar, "
           "T_T.CodigoEvento"};

// ---------------------------------------------------------------- named statements

// Every row of one termination, totalisers included, for the cloud totals.
constexpr const char* kSQLEventosDaRescisao = "RescisaoEventoDaRescisao";
// The three key columns are selected although the WHERE fixes them, because ConfigurarDetalhe runs
// ChaveDe on each row of this result too.
constexpr const char* kTextoEventosDaRescisao =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO, T.VALOREVENTO, T.BASEEVENTO FROM "
    "RESCISAOEVENTO T WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA AND T.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND "
    "T.COMPLEMENTAR = :PCOMPLEMENTAR ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOEVENTO";

constexpr const char* kSQLDataPgtoRescisao = "RescisaoEventoDataPgto";
// DeducaoDependenteRescisao reads this payment date to look up the dependant deduction.
constexpr const char* kTextoDataPgtoRescisao =
    "SELECT R.DATAPGTORESC FROM RESCISAO R WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND R.COMPLEMENTAR = :PCOMPLEMENTAR";

// Structures of the pay items whose value is deducted from a tax base. CalcularTotaisRescisao
// resolves each to a pay item number through the pay item cache.
constexpr const char* kEstruturaDeducaoIRRFNormal = "98.06.01";
constexpr const char* kEstruturaDeducaoIRRF13 = "98.06.02";

// Works on any dataset holding the three key columns: the module's own rows, the master's and the
// cloud call's result.
TnChaveRescisaoEvento ChaveDe(const TnClientDataSet& ds) {
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
          InteiroOuZero(ds.FieldByName("COMPLEMENTAR"))};
}

// The names must match the placeholders in both named statements above, which share this list.
TnParametros ParametrosRescisao(const TnChaveRescisaoEvento& r) {
  return {{"PCODIGOEMPRESA", r.codigoEmpresa},
          {"PCODIGOFUNCCONTR", r.codigoFuncContr},
          {"PCOMPLEMENTAR", r.complementar}};
}

// Matches whole structures, not prefixes: "98.02" would not match "98.02.01".
bool EntreDMRescisaoEvento(std::string_view estrutura, std::initializer_list<std::string_view> codigos) {
  return std::find(codigos.begin(), codigos.end(), estrutura) != codigos.end();
}

TnDecimal Maior(const TnDecimal& a, const TnDecimal& b) { return b > a ? b : a; }
TnDecimal NuncaNegativo(const TnDecimal& v) { return v.Sinal() < 0 ? TnDecimal() : v; }

}  // namespace

// ---------------------------------------------------------------- totals

std::array<std::string, 10> TnTotaisRescisaoEvento::Textos() const {
  // Rounding to two places happens here, at output. The order of the texts below must follow
  // kMembrosTotaisRescisao and kCaptionsTotaisRescisao, since DocumentoCloud and CartoesTotais
  // pair them by position.
  auto texto = [](const TnDecimal& v) { return v.Arredondar(2).ParaTextoBR(2, true); };
  return {texto(irrfNormal), texto(irrf13),    texto(irrfFerias), texto(inssNormal), texto(inss13),
          texto(fgtsNormal), texto(fgts13),    texto(proventos),  texto(descontos),  texto(liquido)};
}

std::string TnTotaisRescisaoEvento::DocumentoCloud() const {
  // The ordered variant keeps the members in insertion order, where the plain json object would
  // sort them by name.
  nlohmann::ordered_json d = nlohmann::ordered_json::object();
  const std::array<std::string, 10> textos = Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) d[kMembrosTotaisRescisao[i]] = textos[i];
  return d.dump();
}

// Net, earnings and deductions come from a row's value, while the INSS, FGTS and tax totals come
// from its base. The tax totals returned are still gross: CalcularTotaisRescisao takes the
// deductions off.
TnTotaisRescisaoEvento SomarTotaisEventos(const std::vector<TnLinhaRescisaoEvento>& linhas, TnEventosDoRecibo& eventos) {
  TnTotaisRescisaoEvento t;
  TnDecimal inssMaior, inssSomado;
  for (const TnLinhaRescisaoEvento& l : linhas) {
    // Net and deductions are assigned, so a later row of the same pay item replaces an earlier
    // one. Earnings add up over two pay items: 1000.00 and 200.00 give 1200.00.
    if (l.evento == payroll::kEventoLiquido) t.liquido = l.valor;
    if (l.evento == payroll::kEventoTotalProventos || l.evento == payroll::kEventoTotalOutrosProventos) t.proventos = t.proventos + l.valor;
    if (l.evento == payroll::kEventoTotalDescontos) t.descontos = l.valor;
    // A pay item without data gets an empty structure, which matches no branch below, so its base
    // enters no total.
    const TnEventosDoRecibo::TnDados* dados = eventos.Dados(l.evento);
    const std::string_view e = dados ? std::string_view(dados->estrutura) : std::string_view();
    const TnDecimal& b = l.base;
    if (EntreDMRescisaoEvento(e, {"98.02.01", "98.02.03"})) {
      // These two structures compete and only the larger base counts, whereas 98.02.02 is kept
      // apart and added after the loop. Bases of 1000 and 1200 here plus 300 there give 1500, not
      // 2500.
      inssMaior = Maior(inssMaior, b);
    } else if (e == "98.02.02") {
      inssSomado = b;
    } else if (EntreDMRescisaoEvento(e, {"98.02.04", "98.02.05", "98.02.06"})) {
      t.inss13 = t.inss13 + b;
    } else if (EntreDMRescisaoEvento(e, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) {
      t.fgtsNormal = t.fgtsNormal + b;
    } else if (EntreDMRescisaoEvento(e, {"98.01.04", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13", "98.01.14",
                         "98.01.17"})) {
      t.fgts13 = t.fgts13 + b;
    } else if (e == "98.03.01") {
      // The tax bases take the largest row instead of a sum. Each total starts at zero, so a
      // negative base never gets in.
      t.irrfNormal = Maior(t.irrfNormal, b);
    } else if (EntreDMRescisaoEvento(e, {"98.03.02", "98.03.04", "98.03.05"})) {
      t.irrfFerias = Maior(t.irrfFerias, b);
    } else if (e == "98.03.03") {
      t.irrf13 = Maior(t.irrf13, b);
    }
  }
  // Done after the loop because the larger base is known only once every row has been seen,
  // whatever their order.
  t.inssNormal = inssMaior + inssSomado;
  return t;
}

// Nets the two tax bases, normal and 13th salary; the other totals pass through as summed. With a
// normal base of 5000, a deduction row of 500, two dependants and 100 per dependant, the result is
// 5000 - (500 + 200) = 4300.
TnTotaisRescisaoEvento CalcularTotaisRescisao(const std::vector<TnLinhaRescisaoEvento>& linhas,
                                              TnEventosDoRecibo& eventos, const TnDecimal& deducaoPorDependente) {
  TnTotaisRescisaoEvento t = SomarTotaisEventos(linhas, eventos);
  const TnDecimal irrfNormal = t.irrfNormal, irrf13 = t.irrf13;
  // The deductions of a base: its deduction pay item's row and the
  // dependants the net's base counts.
  auto linhaDe = [&](int evento) -> const TnLinhaRescisaoEvento* {
    // A number of zero or less stands for no pay item, so it finds no row and the deduction falls
    // back to the dependants alone.
    if (evento <= 0) return nullptr;
    for (const TnLinhaRescisaoEvento& l : linhas)
      if (l.evento == evento) return &l;
    return nullptr;
  };
  // The net row's base holds the number of dependants, not an amount of money. Without a net row
  // the dependants deduct nothing.
  const TnLinhaRescisaoEvento* liquido = linhaDe(payroll::kEventoLiquido);
  const TnDecimal dependentes =
      liquido ? (liquido->base * deducaoPorDependente).Arredondar(2) : TnDecimal();
  auto deducao = [&](const char* estrutura) {
    // With no rows there is nothing to deduct, so the structure lookup is skipped.
    if (linhas.empty()) return TnDecimal();
    const TnLinhaRescisaoEvento* l = linhaDe(eventos.EventoDaEstrutura(estrutura));
    return (l ? l->valor : TnDecimal()) + dependentes;
  };
  // The deductions may exceed the base: 600 less 700 gives zero, not -100. The dependants' amount
  // is taken off both this base and the 13th salary one.
  t.irrfNormal = NuncaNegativo(irrfNormal - deducao(kEstruturaDeducaoIRRFNormal));
  t.irrf13 = NuncaNegativo(irrf13 - deducao(kEstruturaDeducaoIRRF13));
  return t;
}

// The deduction per dependant depends on the termination's payment date. A termination not found,
// one without a payment date, or a null table value gives zero, so the totals are still made,
// without that deduction.
TnDecimal DeducaoDependenteRescisao(const TnChaveRescisaoEvento& rescisao) {
  auto ds = ExecutarSQL(kSQLDataPgtoRescisao, ParametrosRescisao(rescisao));
  // The empty test must come first: the field is read only when there is a row.
  if (ds->IsEmpty() || ds->FieldByName("DATAPGTORESC").EhNulo()) return {};
  const TnValor v = payroll::PegarCampoTabelaIRRF("DEDUCAODEPEND", ds->FieldByName("DATAPGTORESC").ComoData());
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal();
}

// Builds a filter on the termination's date for rows of RESCISAOEVENTO, through the RESCISAO row
// with the same three keys. Type 1 is compared by DATARESC and other types by DATAPGTORESC; a row
// with a null type matches neither side.
std::string CondicaoDataRescisaoDoEvento(const TnNomeSelecao& nome, const std::string& alias) {
  // The prefix is needed because the key columns have the same names in both tables: unqualified,
  // they would resolve to RESC_T inside the subquery and compare with themselves.
  const std::string a = (alias.empty() ? std::string("RESCISAOEVENTO") : alias) + ".";
  // An operator ">=" and a name "INI" give ">=:INI", so the first comparison reads
  // RESC_T.DATARESC>=:INI. Both comparisons use the same parameter name.
  const std::string p = nome.operador + ":" + nome.nome;
  return "EXISTS (SELECT 1 FROM RESCISAO RESC_T WHERE RESC_T.CODIGOEMPRESA = " + a +
         "CODIGOEMPRESA AND RESC_T.CODIGOFUNCCONTR = " + a + "CODIGOFUNCCONTR AND RESC_T.COMPLEMENTAR = " + a +
         "COMPLEMENTAR AND ((RESC_T.DATARESC" + p + " AND RESC_T.TIPORESCISAO = 1) OR (RESC_T.DATAPGTORESC" + p +
         " AND RESC_T.TIPORESCISAO <> 1)))";
}

// ---------------------------------------------------------------- the items module

std::optional<std::string> TnRuvDMRescisaoEvento::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  // The field name is compared without regard to case; any other field is left to the inherited
  // condition.
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataRescisaoDoEvento(nome, alias);
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMRescisaoEvento::DataModuleDestroy() {
  // The button made in DepoisConfigurar is destroyed before the base tears the module down.
  detalheProf_.Destruir();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMRescisaoEvento::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  OferecerTotaisPorEvento(*this);
  // The rows are the calculation's: no typing.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Alterar}, false);
  detalheProf_.CriarBotao(*this);
}

void TnRuvDMRescisaoEvento::Refresh() {
  // The pay item cache is dropped before the rows are read, so the calculated columns and the
  // totals use current pay item data. ConfigurarDetalhe runs outside any try here, so its errors
  // reach the caller.
  eventos_.Esquecer();
  TnDMClientDataSetRescisao::Refresh();
  ConfigurarDetalhe(nClientDataSet());
}

// Each row of the termination above (the link refreshes the rows as it
// moves) and every read again brings the totals up to date. Totals that
// cannot be made show none rather than stopping the termination's screen;
// Refresh and the cloud call report the failure.
void TnRuvDMRescisaoEvento::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  try {
    ConfigurarDetalhe(nClientDataSet());
  } catch (const std::exception&) {
    // ConfigurarDetalhe can throw before it clears the totals, so they are cleared here too;
    // otherwise those of the previous termination could stay on screen.
    totais_ = {};
  }
}

// Recomputes totais_ from the rows of one termination. The dataset is either the module's own or
// the result read by TotaisDaRescisao, and that decides where the termination's key comes from.
void TnRuvDMRescisaoEvento::ConfigurarDetalhe(TnClientDataSet& ds) {
  // The loop below moves the cursor, so a dataset being edited is left alone, and the totals keep
  // their last values.
  if (!ds.Active() || ds.EmEdicao()) return;
  const bool proprio = &ds == &nClientDataSet();
  TnLeituraEventosCalculados restaurar(ds, kChaveRescisaoEvento, true);
  totais_ = {};
  if (ds.IsEmpty()) return;
  // The termination: the one the cloud call named, the one above the
  // detail, else the current row's.
  TnChaveRescisaoEvento rescisao;
  // The key named by the call applies only to the call's own result, so the module's rows are
  // never totalled under it.
  if (!proprio && rescisaoChamada_) {
    rescisao = *rescisaoChamada_;
  } else if (const TnDMClientDataSet* mestre = proprio ? DmMaster() : nullptr;
             mestre && mestre->nClientDataSet().Active() && !mestre->nClientDataSet().IsEmpty() &&
             mestre->nClientDataSet().FindField("COMPLEMENTAR")) {
    rescisao = ChaveDe(mestre->nClientDataSet());
  } else {
    // Voltar comes before the key is read, as the key must be that of the current row.
    restaurar.Voltar();
    rescisao = ChaveDe(ds);
  }
  std::vector<TnLinhaRescisaoEvento> linhas;
  // The dataset may hold several terminations, and rows with another key are skipped. Complement 0
  // and complement 1 of the same contract are therefore totalled apart.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ChaveDe(ds) == rescisao)
      linhas.push_back({InteiroOuZero(ds.FieldByName("CODIGOEVENTO")), DecimalOuZero(ds.FieldByName("BASEEVENTO")),
                        DecimalOuZero(ds.FieldByName("VALOREVENTO"))});
  // When no row matched, the payment date query is skipped and the totals come out as zero.
  totais_ = CalcularTotaisRescisao(linhas, eventos_, linhas.empty() ? TnDecimal() : DeducaoDependenteRescisao(rescisao));
}

// ---------------------------------------------------------------- the cloud call

TnTotaisRescisaoEvento TnRuvDMRescisaoEvento::TotaisDaRescisao(const TnChaveRescisaoEvento& rescisao) {
  // Reuses ConfigurarDetalhe, which writes to totais_, so the screen's totals are saved first and
  // put back afterwards.
  const TnTotaisRescisaoEvento antes = totais_;
  // The destructor does the restoring, so it happens even if the query or the calculation throws.
  // It must be in place before rescisaoChamada_ is set, or a failure could leave that key behind
  // for later calls.
  struct TnDevolver {
    TnRuvDMRescisaoEvento& dm;
    TnTotaisRescisaoEvento antes;
    ~TnDevolver() {
      dm.totais_ = antes;
      dm.rescisaoChamada_.reset();
    }
  } devolver{*this, antes};
  rescisaoChamada_ = rescisao;
  auto ds = ExecutarSQL(kSQLEventosDaRescisao, ParametrosRescisao(rescisao));
  ConfigurarDetalhe(*ds);
  // The return value is copied before the guard's destructor runs, so the caller gets the called
  // termination's totals and the module keeps its own.
  return totais_;
}

std::string TnRuvDMRescisaoEvento::GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr,
                                                                    int complementar) {
  return TotaisDaRescisao({codigoEmpresa, codigoFuncContr, complementar}).DocumentoCloud();
}

// ---------------------------------------------------------------- rows

// A person never adds a calculated pay item: an import does, and a caller
// that drives the module for a reinstated contract.
void TnRuvDMRescisaoEvento::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  if (!Importacao() && !FEhReintegracao) Abort();
}

// Nor changes one: an import does.
void TnRuvDMRescisaoEvento::nClientDataSetBeforeEdit() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeEdit();
  // FEhReintegracao opens inserting but not editing, so it is not tested here.
  if (!Importacao()) Abort();
}

// A row saved by hand is typed; an imported one keeps its origin.
void TnRuvDMRescisaoEvento::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  if (!Importacao())
    nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
}

void TnRuvDMRescisaoEvento::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  // The earnings and deductions columns are not filled during an import or a reinstatement; the
  // lookup module fills them without this condition.
  if (!Importacao() && !FEhReintegracao) CalcularProventosDescontos(nClientDataSet(), eventos_);
}

// Stamps the current row with user, time and origin. It takes the base module type, so it relies
// only on the dataset having these columns and on the import flag.
void CarimbarLinhaRescisao(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.EmEdicao()) return;
  // A new row is stamped even if untouched, an edited one only if something changed, so opening
  // and saving a row without changes keeps its previous user and time. The origin below is written
  // in both cases.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnValor(TnDataHora::Agora()));
  }
  ds.FieldByName("ORIGEMDADO")
      .DefinirValor(TnValor(static_cast<std::int16_t>(dm.Importacao() ? kOrigemImportado : kOrigemDigitado)));
}

void TnRuvDMRescisaoEvento::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  // A null field means the call is for the whole row and not for one field, so the stamp is not
  // repeated for each field.
  if (!campo) CarimbarLinhaRescisao(*this);
}

void TnRuvDMRescisaoEvento::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarEventoAtivo();
}

// Throws when the pay item is inactive for the row's company, which makes ValidarDado fail after
// the inherited checks have passed.
void TnRuvDMRescisaoEvento::ChecarEventoAtivo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (payroll::EhEventoInativo(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                             InteiroOuZero(ds.FieldByName("CODIGOEVENTO"))))
    throw std::runtime_error(payroll::kMensagemEventoInativo);
}

// ---------------------------------------------------------------- the lookup

std::optional<std::string> TnRuvDCRescisaoEvento::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  // The same date rule as in the items module, so both filter terminations alike.
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataRescisaoDoEvento(nome, alias);
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCRescisaoEvento::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  // The first open ran before the hooks: its rows have no earnings and
  // deductions yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDCRescisaoEvento::AntesConfigurar() {
  TnDMConsultaRescisao::AntesConfigurar();
  // The columns are added before configuration because DepoisConfigurar captions them and the
  // calculated-fields hook fills them.
  AdicionarProventosDescontos(nClientDataSet());
}

void TnRuvDCRescisaoEvento::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  // Adds an index by the base value under the shared index name, once the inherited table setup is
  // done.
  nClientDataSet().AddIndex(kIndiceNomeRescisaoEvento, "BASEEVENTO");
}

void TnRuvDCRescisaoEvento::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  OferecerTotaisPorEvento(*this);
}

// Earnings or deductions by the pay item's type, as in the items' grid.
void TnRuvDCRescisaoEvento::nClientDataSetCalcFields() {
  TnDMConsultaRescisao::nClientDataSetCalcFields();
  CalcularProventosDescontos(nClientDataSet(), eventos_);
}

void TnRuvDCRescisaoEvento::nClientDataSetBeforePost() {
  // Here the inherited call comes last, unlike in the other hooks: the SQL is adjusted before the
  // base handles the post.
  ArrumarSQLEventos(nClientDataSet());
  TnDMConsultaRescisao::nClientDataSetBeforePost();
}

// ---------------------------------------------------------------- web calls

namespace {

// Reads the termination's key from the call's arguments, each accepted under either of two names.
// The company check is made before the key is returned, hence before any statement runs with it.
TnChaveRescisaoEvento RescisaoDoPedido(std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  TnChaveRescisaoEvento r{a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}),
                          a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                          a.Inteiro({"AComplementar", "COMPLEMENTAR"})};
  // The person reads the company selected only.
  ExigirEmpresaSelecionada(r.codigoEmpresa);
  return r;
}

std::string TotalizadoresCloud(TnDM& instancia, std::string_view argumentos) {
  // The registry passes a general module, and the pointer cast yields null for another class,
  // which becomes an error naming the expected one.
  auto* dm = dynamic_cast<TnRuvDMRescisaoEvento*>(&instancia);
  if (!dm) throw std::logic_error("A chamada não é de " + std::string(kClasseRescisaoEventoDM));
  return dm->TotaisDaRescisao(RescisaoDoPedido(argumentos)).DocumentoCloud();
}

// Describes the cards shown for the totals. Each starts at the zero text, and its member name is
// the key under which DocumentoCloud returns the value, so both must go on using
// kMembrosTotaisRescisao.
TnTotalizadoresCloud CartoesTotais() {
  TnTotalizadoresCloud t{kMetodoTotalizadoresRescisao, SepararLista(kChaveRescisaoDoEvento), {}};
  for (std::size_t i = 0; i < kMembrosTotaisRescisao.size(); ++i)
    t.cartoes.push_back({kMembrosTotaisRescisao[i], kCaptionsTotaisRescisao[i], kTextoTotalZero});
  return t;
}

void AoIniciar() {
  // Registered as a read: TotaisDaRescisao only queries, and restores the module's state.
  RegistrarMetodoCloud(kClasseRescisaoEventoDM, kMetodoTotalizadoresRescisao, fw::TnEfeitoMetodo::Le, TotalizadoresCloud);
  RegistrarTotalizadoresCloud(kClasseRescisaoEventoDM, CartoesTotais());
}

void AoFinalizar() {
  // Undoes AoIniciar in reverse order, so the cards go before the method they call.
  DesregistrarTotalizadoresCloud(kClasseRescisaoEventoDM);
  DesregistrarMetodoCloud(kClasseRescisaoEventoDM, kMetodoTotalizadoresRescisao);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMRescisaoEvento_U {
namespace {
// Ties each statement name to its text, which is how ExecutarSQL can be given only the name, and
// gives each module class its facts. A new named statement must be added to this list as well.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLEventosDaRescisao, corvane::kTextoEventosDaRescisao},
                                             {corvane::kSQLDataPgtoRescisao, corvane::kTextoDataPgtoRescisao}},
                                    .aoIniciar = corvane::AoIniciar,
                                    .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMRescisaoEvento>(corvane::kFatosRescisaoEvento),
                                   fw::Classe<corvane::TnRuvDCRescisaoEvento>(corvane::kFatosConsultaRescisaoEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoEvento_U
