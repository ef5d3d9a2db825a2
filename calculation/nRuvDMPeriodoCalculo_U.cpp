/*
 * Keeps PERIODOCALCULO rows consistent while they are typed and saved. Dataset events drive it:
 * insert, edit, scroll, cancel and post work out again which fields may be typed, while changing
 * or leaving a field fills others from the type, a linked period or the payment term. Proposals
 * and conflict checks share the cursors in cache_, which SetCodigoEmpresaPeriodo builds for one
 * company; a reference row must be located before its fields are read. FlagCadastroRetroativo
 * gives 1 or -1, and that sign turns both proposals and comparisons around. Refusals leave as
 * exceptions.
 */
#include "nRuvDMPeriodoCalculo_U.h"

#include <algorithm>
#include <initializer_list>

#include "frame/nCategoriasMenu_U.h"
#include "frame/nRuvDMSelecaoFiltro_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/nCursorPeriodoCalculo_U.h"
#include "platform/payroll/nRuvOPrazoPgtoMensal_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosPeriodoCalculo{.categoria = menu::kCalculoFolha,
                                             .caption = "Período de Cálculo",
                                             .ordem = 5,
                                             .imageIndex = 76,
                                             .tabela = "PERIODOCALCULO",
                                             .sql = "SELECT T.* FROM PERIODOCALCULO T ORDER BY T.CODIGOEMPRESA, "
                                                    "T.CODIGOPERCALCULO",
                                             .shortCut = "Ctrl+Shift+P"};
// Derived from the edit module's facts, so a change to those reaches the lookup classes too.
constexpr TnFatosClasse kFatosConsultaPeriodoCalculo = ConsultaDe(kFatosPeriodoCalculo);

// The complemented period's code comes back under the name CODIGOPERCALCULO because
// VerificarConflitoPeriodo looks up the current row's own code in that column. Periods that
// complement nothing are left out by the IS NOT NULL test.
constexpr const char* kTextoPeriodoCalculo06 =
    "SELECT DISTINCT P.CODIGOPERCALCCOMPL AS CODIGOPERCALCULO FROM PERIODOCALCULO P "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPERCALCCOMPL IS NOT NULL ORDER BY 1";

// The grouping period's payment dates and complementary kinds.
constexpr const char* kTextoPeriodoAgrupador =
    "select CodigoPerCalculo , CodigoTipoCalc, DataPgto, DataPgtoDiret, TIPODCTOCOMPL, TIPOINTEGRACAO from "
    "PeriodoCalculo where CodigoEmpresa    = :CodigoEmpresa and CodigoPerCalculo = :CodigoPerCalculo order by 1";

constexpr int kMaiorCodigoPeriodo = 9999;
constexpr int kEstabMatriz = 1;
constexpr int kDezembro = 12;
constexpr int kTipoDctoDiferencaFolha = 1;
constexpr int kTipoDctoAdiantamento = 2;
constexpr int kTipoDctoReclamatoria = 3;
constexpr int kTipoIntegracaoNormal = 1;

// The period's detail modules, opened by class name when installed.
constexpr const char* kClasseOutrasInformacoes = "TnRuvDMPeriodoCalculoOutInf";
constexpr const char* kClasseParcelamento = "TnRuvDMPeriodoCalculoParc";
constexpr const char* kCamposLigacao = "CODIGOEMPRESA;CODIGOPERCALCULO";

// The links and complementary kinds a type other than 7, 9 and 15 leaves empty.
constexpr const char* kCamposComplementar[] = {"CODIGOEMPRESACOMPL",        "CODIGOPERCALCCOMPL",
                                               "CODIGOEMPRESAAGRUPADOR",    "CODIGOPERCALCULOAGRUPADOR",
                                               "TIPODCTOCOMPL",             "TIPOINTEGRACAO",
                                               "TIPOAPURACAOANTERIOR"};

// Null and 0 read alike, and the callers rely on it: a type, link or SEQ of 0 counts as not given.
int InteiroOuZero(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }

bool EhUm(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

bool EhCampo(const TnField& campo, const char* nome) { return IguaisSemCaixa(campo.Nome(), nome); }

}  // namespace

std::string NomeTipoCalculoPeriodo(int tipo) {
  switch (tipo) {
    case kTipoCalcMensal: return "mensal";
    case kTipoCalcDifSalariais:
    case kTipoCalcComplementar: return "complementar";
    case kTipoCalcAdiantamento: return "adiantamento";
    case kTipoCalcAdiantamento13: return "adiantamento 13º";
    case kTipoCalc13Integral: return "13º integral";
    case kTipoCalc13ForaDeDezembro: return "13º integral (diferente de mês 12)";
    default: return {};
  }
}

// Type 1 with "maior" and "inserir" gives "Já existe um período mensal com competência maior! Não
// é possível inserir". The mode constants are therefore part of the text shown, not just internal
// switches.
std::string MensagemPeriodoConflitante(int tipo, std::string_view modo, std::string_view operacao) {
  return "Já existe um período " + NomeTipoCalculoPeriodo(tipo) + " com competência " + std::string(modo) +
         "! Não é possível " + std::string(operacao);
}

// The company and establishment configurations, read once, and the
// reference cursors of the company being proposed for.
struct TnRuvDMPeriodoCalculo::TnCache {
  // Filled at the first payment date calculation and not reloaded, so later changes to the
  // configuration tables are not seen by this module instance.
  std::unique_ptr<TnClientDataSet> cfgEmpresa, cfgEstab;
  // SetCodigoEmpresaPeriodo replaces these two together; a reference to the old cursor dies with
  // it.
  std::unique_ptr<TnClientDataSet> referencia, complementados;
};

TnRuvDMPeriodoCalculo::TnRuvDMPeriodoCalculo() : cache_(std::make_unique<TnCache>()) {}
// Defined here because unique_ptr needs the complete TnCache to delete it, and the header only
// declares that type.
TnRuvDMPeriodoCalculo::~TnRuvDMPeriodoCalculo() = default;

int TnRuvDMPeriodoCalculo::TipoDaLinha() const { return InteiroOuZero(nClientDataSet().FieldByName("CODIGOTIPOCALC")); }

// The selection's company; the row's when nothing is selected (the command
// line without a selection).
int TnRuvDMPeriodoCalculo::EmpresaAtiva() const {
  const int ativa = InteiroDeTextoOuZero(ApararEspacos(Contexto().PegarValorExternalVar("gCodigoEmpresaAtiva")));
  if (ativa > 0) return ativa;
  const TnClientDataSet& ds = nClientDataSet();
  // An empty dataset has no row to read unless one is being entered, so the answer is then 0.
  return ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
}

// Writes only a differing value, so AtualizarEstadoCampos can run repeatedly without altering the
// row again. Null counts as different, even from 0.
void TnRuvDMPeriodoCalculo::DefinirSeDiferente(std::string_view campo, int valor) {
  TnField& f = nClientDataSet().FieldByName(campo);
  if (f.EhNulo() || f.ComoInteger() != valor) f.DefinirValor(valor);
}

// ---------------------------------------------------------------- configuration

void TnRuvDMPeriodoCalculo::Refresh() {
  TnDMClientDataSet::Refresh();
  ChecarConfigurarCampo(nClientDataSet().FieldByName("CODIGOPERCALCULO"));
}

void TnRuvDMPeriodoCalculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Both company and period code link master and detail, since codes are numbered per company and
  // the same one can occur in several.
  const std::pair<const char*, const char*> detalhes[] = {{kClasseOutrasInformacoes, "Outras Informações"},
                                                           {kClasseParcelamento, "Parcelamento"}};
  for (const auto& [classe, titulo] : detalhes)
    if (nFindClass(classe))
      AddInfoDetalhe({.classe = classe, .camposMestre = kCamposLigacao, .camposDetalhe = kCamposLigacao, .nome = "",
                      .titulo = titulo});
}

void TnRuvDMPeriodoCalculo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null field stands for the pass over the whole dataset. The typing rules depend on several
  // fields at once, so they are applied in that pass and not field by field.
  if (!campo) ConfigurarEdicao();
}

// What only a new row may type; then the type's own states, which keep the
// final date of a stored period whose assessment is closed. (A row merely
// browsed is not typed: its assessment is read when its edit starts.)
void TnRuvDMPeriodoCalculo::ConfigurarEdicao() {
  if (Importacao()) return;
  const bool inserindo = nClientDataSet().State() == TnDataSetState::dsInsert;
  // This must come before AtualizarEstadoCampos, which decides all of these again by type while a
  // row is being edited, except CODIGOTIPOCALC. That one stays open on a new row only. On a
  // browsed row the whole list stays locked.
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "TIPODCTOCOMPL", "TIPOINTEGRACAO", "COMPET",
                           "DATAINICIALFOLHA", "TIPOREGRATRIBCOMPL"})
    EdEnabledField(nome, inserindo);
  AtualizarEstadoCampos();
}

void TnRuvDMPeriodoCalculo::AtualizarEstadoCampos() {
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  // Without a row the type is 0, which matches none of the cases below, so the fields tied to a
  // type are turned off.
  const int tipo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : TipoDaLinha();
  if (ds.EmEdicao()) {
    // A stored period whose assessment is closed keeps its final date.
    const bool finalLivre = ds.State() == TnDataSetState::dsInsert || PeriodoAbertoParaCalculo();
    // Later calls override earlier ones in this block: fields are opened first and then locked by
    // type. A monthly row with competence 03/2025 ends with COMPET and DATAINICIALFOLHA locked,
    // while DATAFINALFOLHA stays as finalLivre left it.
    EdEnabledField("COMPET", true);
    EdEnabledField("DATAINICIALFOLHA", true);
    EdEnabledField("DATAFINALFOLHA", finalLivre);
    if (tipo == kTipoCalcMensal && !ds.FieldByName("COMPET").EhNulo()) {
      EdEnabledField("COMPET", false);
      EdEnabledField("DATAINICIALFOLHA", false);
    }
    if (EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro})) {
      EdEnabledField("DATAINICIALFOLHA", false);
      EdEnabledField("DATAFINALFOLHA", false);
    }
    EdEnabledField("CODIGOPERCALCCOMPL", tipo == kTipoCalcComplementar);
    if (tipo == kTipoCalcComplementar) {
      // Under a grouping period the document type is copied from that period by
      // SairPeriodoAgrupador, so it may be typed only while the link is empty or 0.
      const bool semAgrupador = InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
      for (const char* nome : {"COMPET", "DATAINICIALFOLHA", "DATAFINALFOLHA"}) EdEnabledField(nome, false);
      EdEnabledField("TIPODCTOCOMPL", semAgrupador);
      EdEnabledField("TIPOREGRATRIBCOMPL", semAgrupador);
    } else {
      EdEnabledField("TIPODCTOCOMPL", false);
      EdEnabledField("TIPOREGRATRIBCOMPL", false);
    }
    if (tipo == kTipoCalcAgrupador || tipo == kTipoCalcAbono) {
      // Type 9 carries document type 3 and type 15 carries 2. The value is put back on each pass
      // while the row is edited, not only when the type field is left.
      DefinirSeDiferente("TIPODCTOCOMPL", tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoria : kTipoDctoAdiantamento);
      EdEnabledField("COMPET", true);
      for (const char* nome : {"TIPODCTOCOMPL", "CODIGOPERCALCCOMPL", "DATAINICIALFOLHA", "DATAFINALFOLHA"})
        EdEnabledField(nome, false);
    }
    EdEnabledField("TIPOINTEGRACAO", tipo == kTipoCalcAgrupador);
    // Opens again what the branch for types other than 7 closed above, so it has to stay after
    // that branch.
    if (tipo == kTipoCalcAgrupador) EdEnabledField("TIPOREGRATRIBCOMPL", true);
  }
  EdEnabledField("POSSUIPARCELAMENTO", tipo == kTipoCalcMensal);
  // From POSSUIPARCELAMENTO on, the states are set for browsed rows too. TIPOAPURACAOANTERIOR is
  // opened and required together: type 7 with document type 3 needs it, type 7 with document type
  // 1 does not.
  const bool apuracaoAnterior =
      tipo == kTipoCalcAgrupador ||
      (tipo == kTipoCalcComplementar && InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")) == kTipoDctoReclamatoria);
  EdEnabledField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
  EdRequiredField("TIPOAPURACAOANTERIOR", apuracaoAnterior);
}

// ---------------------------------------------------------------- new row

void TnRuvDMPeriodoCalculo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || !ds.EmEdicao()) return;
  if (!ds.FieldByName("DATAPGTO").EhNulo()) ds.FieldByName("DATAPGTODIRET").DefinirValor(ds.FieldByName("DATAPGTO").Valor());
  if (!ds.FieldByName("TIPOINTEGRACAO").EhNulo()) DefinirSeDiferente("TIPOINTEGRACAO", kTipoIntegracaoNormal);
  // A period entered before the earliest one goes before it in the order.
  TnField& seq = ds.FieldByName("SEQ");
  if (InteiroOuZero(seq) == 0 && !Importacao() && FlagCadastroRetroativo() == -1) {
    // SEQ 0, the default of a new row, still counts as unset here. The row goes one below the
    // lowest SEQ that is not above 0: with -2 stored it gets -3, and with none stored it gets -1.
    const TnValor menor = PegarValorCampo(Contexto().Conexao(), "PERIODOCALCULO", "MIN(SEQ)",
                                          "CODIGOEMPRESA = :E AND SEQ <= 0",
                                          {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))}});
    seq.DefinirValor((menor.EhNulo() ? 0 : menor.ComoInteger()) - 1);
  }
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  const std::pair<const char*, TnValor> padroes[] = {{"SEQ", TnValor(0)},
                                                      {"TIPOINTEGRACAO", TnValor(kTipoIntegracaoNormal)},
                                                      {"POSSUIPARCELAMENTO", TnValor("0")},
                                                      {"FECHADO", TnValor("0")}};
  // Only empty fields are filled, so values the base insert has already given are kept. The SEQ of
  // 0 set here is what ConfigurarAutoValor later recognises as unset.
  for (const auto& [nome, valor] : padroes)
    if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(valor);
  ConfigurarEdicao();
}

// An import orders its periods by their codes.
void TnRuvDMPeriodoCalculo::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  // Limited to the insert, so editing an existing row during an import leaves its SEQ alone.
  if (Importacao() && ds.State() == TnDataSetState::dsInsert)
    ds.FieldByName("SEQ").DefinirValor(ds.FieldByName("CODIGOPERCALCULO").Valor());
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterEdit() {
  TnDMClientDataSet::nClientDataSetAfterEdit();
  ConfigurarEdicao();
}

// The field states belong to the module and not to a row, so they are worked out again on each
// move; otherwise the locks of the previous row would remain.
void TnRuvDMPeriodoCalculo::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  ConfigurarEdicao();
}

void TnRuvDMPeriodoCalculo::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfigurarEdicao();
}

// The code proposed on the new row is the company's next free one when the
// row was opened; another person may have saved a period under it since.
// The row is then written under the next code still free. Imported periods
// keep the codes they came with.
void TnRuvDMPeriodoCalculo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Updates, deletions and rows already marked as applied keep the base handling.
  if (kind != TnUpdateKind::ukInsert || aplicado || Importacao()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const TnParametros empresa{{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")}};
  GravarInsercaoComCodigoLivre(
      nProvider(), delta, conexao, "CODIGOPERCALCULO",
      [&] {
        // The code is read from the table whenever this callback runs, for the company in the
        // delta and within 1 to 9999, instead of trusting the one proposed when the row was
        // opened.
        return PegarProximoCodigo(conexao, "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                  empresa, 1, kMaiorCodigoPeriodo);
      },
      kMsgSemCodigoPeriodoCalculo);
  // The call above has written the row, so it is marked as applied to keep the provider from
  // inserting it a second time.
  aplicado = true;
}

// ---------------------------------------------------------------- fields

void TnRuvDMPeriodoCalculo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (EhCampo(campo, "COMPET")) {
    // A changed competence moves the payroll dates at once. The four fields below only affect
    // which fields may be typed; the values that need a query wait until the field is left, in
    // nClientDataSetDefIntExit.
    MudarCompetencia();
    return;
  }
  for (const char* nome : {"CODIGOTIPOCALC", "CODIGOPERCALCCOMPL", "CODIGOPERCALCULOAGRUPADOR", "TIPODCTOCOMPL"})
    if (EhCampo(campo, nome)) {
      AtualizarEstadoCampos();
      return;
    }
}

void TnRuvDMPeriodoCalculo::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!nClientDataSet().EmEdicao()) return;
  if (EhCampo(campo, "CODIGOTIPOCALC")) {
    SairTipoCalculo();
  } else if (EhCampo(campo, "CODIGOPERCALCCOMPL")) {
    SairPeriodoComplementado();
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "CODIGOPERCALCULOAGRUPADOR")) {
    SairPeriodoAgrupador();
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "TIPODCTOCOMPL")) {
    AtualizarEstadoCampos();
  } else if (EhCampo(campo, "DATAPGTO")) {
    // For types other than monthly, the payment rule runs on the date just typed. A monthly date
    // is proposed when the type is left on a new row, and what is typed afterwards stands.
    if (TipoDaLinha() != kTipoCalcMensal) CalcularDataPagamento();
    ChecarConfigurarCampo(campo);
  }
}

// Sets the links and document type that belong to the chosen type, then the field states, then the
// date proposal. The order counts: SugerirDatasPeriodo sets the states of COMPET and the payroll
// dates again once it knows whether a reference period exists, and running AtualizarEstadoCampos
// after it would undo that.
void TnRuvDMPeriodoCalculo::SairTipoCalculo() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = TipoDaLinha();
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  switch (tipo) {
    case kTipoCalcComplementar:
      ds.FieldByName("CODIGOEMPRESAAGRUPADOR").DefinirValor(empresa);
      DefinirSeDiferente("TIPODCTOCOMPL", kTipoDctoDiferencaFolha);
      break;
    case kTipoCalcAgrupador:
    case kTipoCalcAbono:
      ds.FieldByName("CODIGOEMPRESACOMPL").DefinirValor(empresa);
      DefinirSeDiferente("TIPODCTOCOMPL", tipo == kTipoCalcAgrupador ? kTipoDctoReclamatoria : kTipoDctoAdiantamento);
      break;
    default:
      // Going from type 7 to type 1, for example, must not leave the link to a complemented period
      // or its document type on the row.
      for (const char* nome : kCamposComplementar)
        if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
      break;
  }
  if (EhUm(tipo, {kTipoCalcComplementar, kTipoCalcAgrupador, kTipoCalcAbono}))
    DefinirSeDiferente("TIPOINTEGRACAO", kTipoIntegracaoNormal);
  AtualizarEstadoCampos();
  perguntarForcar_ = true;
  SugerirDatasPeriodo(EmpresaAtiva(), tipo, ds.FieldByName("COMPET").ComoData(),
                      ds.FieldByName("DATAINICIALFOLHA").ComoData(), false);
  // Comes after the proposal because the payment date is worked out from COMPET, which
  // SugerirDatasPeriodo may just have written.
  if (ds.State() == TnDataSetState::dsInsert && tipo == kTipoCalcMensal) CalcularDataPagamento();
}

// The 13th salary's months, and the payroll dates of the whole month.
void TnRuvDMPeriodoCalculo::MudarCompetencia() {
  TnClientDataSet& ds = nClientDataSet();
  const int tipo = TipoDaLinha();
  const TnField& compet = ds.FieldByName("COMPET");
  // Type 7 is absent from the list because its competence and dates come from the complemented
  // period. Types 5 and 8 are not handled here either.
  if (!ds.EmEdicao() || compet.EhNulo() || compet.ComoData().EhZero() ||
      !EhUm(tipo, {kTipoCalcMensal, kTipoCalcAgrupador, kTipoCalcDistribLucros, kTipoCalcAbono,
                   kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}))
    return;
  const TnData mes = compet.ComoData().InicioDoMes();
  // Type 21 accepts only month 12 and type 23 only months 2 to 11. Both checks precede the writes,
  // so a refused competence leaves the payroll dates as they were.
  if (tipo == kTipoCalc13Integral && mes.Mes() != kDezembro) throw EnField("COMPET", kMsg13SoEmDezembro);
  if (tipo == kTipoCalc13ForaDeDezembro && (mes.Mes() == 1 || mes.Mes() == kDezembro))
    throw EnField("COMPET", kMsg13EntreFevereiroENovembro);
  // A competence of 15/02/2025 gives payroll dates from 01/02/2025 to 28/02/2025.
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(mes);
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(mes.FimDoMes());
}

// A complementary period takes the competence and payroll dates of the
// period it complements.
void TnRuvDMPeriodoCalculo::SairPeriodoComplementado() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& complementado = ds.FieldByName("CODIGOPERCALCCOMPL");
  if (complementado.EhNulo()) return;
  auto periodo = ExecutarSQL(Contexto().Conexao(), kSQLPeriodoCalculo03,
                             {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CODIGOPERCALCULO", complementado.Valor()}});
  // A code that finds no period leaves the competence and dates untouched.
  if (periodo->IsEmpty()) return;
  // MudarCompetencia ignores type 7, so on a complementary row this write does not spread the
  // dates over the whole month, and the two copied below stand.
  ds.FieldByName("COMPET").DefinirValor(periodo->FieldByName("Compet").Valor());
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(periodo->FieldByName("DataInicialFolha").Valor());
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(periodo->FieldByName("DataFinalFolha").Valor());
}

// A period grouped under another is paid with it.
void TnRuvDMPeriodoCalculo::SairPeriodoAgrupador() {
  // Runs before the early returns, so emptying the link opens the payment dates again.
  TravarCamposAgrupador();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& agrupador = ds.FieldByName("CODIGOPERCALCULOAGRUPADOR");
  if (agrupador.EhNulo()) return;
  auto periodo = ExecutarSQL(Contexto().Conexao(), kTextoPeriodoAgrupador,
                             {{"CodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                              {"CodigoPerCalculo", agrupador.Valor()}});
  if (periodo->IsEmpty()) return;
  for (const char* nome : {"DATAPGTO", "DATAPGTODIRET", "TIPODCTOCOMPL", "TIPOINTEGRACAO"})
    ds.FieldByName(nome).DefinirValor(periodo->FieldByName(nome).Valor());
}

void TnRuvDMPeriodoCalculo::TravarCamposAgrupador() {
  const bool livre = InteiroOuZero(nClientDataSet().FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0;
  EdEnabledField("DATAPGTO", livre);
  EdEnabledField("DATAPGTODIRET", livre);
}

// ---------------------------------------------------------------- proposals

void TnRuvDMPeriodoCalculo::CalcularDataPagamento() {
  TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  if (!cache_->cfgEmpresa) cache_->cfgEmpresa = ExecutarSQL(conexao, "SELECT * FROM CFGEMPRESARUV ORDER BY CODIGOEMPRESA");
  if (!cache_->cfgEstab)
    cache_->cfgEstab = ExecutarSQL(conexao, "SELECT * FROM CFGESTABRUV ORDER BY CODIGOEMPRESA, CODIGOESTAB");
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // A company or head office without configuration counts as zeros.
  const TnValores cfg =
      cache_->cfgEmpresa->Lookup("CODIGOEMPRESA", {TnValor(empresa)}, "PRAZOPGTOMENSAL;PGTOFOLHAMENSALADTO");
  // Only establishment 1 is looked up, so its CODIGOTABFERESCALA decides the holiday table for the
  // whole company.
  const TnValores estab = cache_->cfgEstab->Lookup("CODIGOEMPRESA;CODIGOESTAB", {TnValor(empresa), TnValor(kEstabMatriz)},
                                                   "CODIGOTABFERESCALA");
  // Lookup gives the values in the order of the names asked for: cfg[0] is PRAZOPGTOMENSAL and
  // cfg[1] is PGTOFOLHAMENSALADTO. An empty result means the company has no configuration row.
  const int prazo = cfg.empty() || cfg[0].EhNulo() ? 0 : cfg[0].ComoInteger();

  TnRuvOPrazoPgtoMensal prazoPgto;
  prazoPgto.CodigoEmpresa = empresa;
  prazoPgto.Mensal = TipoDaLinha() == kTipoCalcMensal;
  prazoPgto.TabelaFeriado = estab.empty() || estab[0].EhNulo() ? 0 : estab[0].ComoInteger();
  prazoPgto.Compet = ds.FieldByName("COMPET").ComoData();
  prazoPgto.DataPgto = ds.FieldByName("DATAPGTO").ComoData();
  // The target holds a single byte. A term of 300 becomes 255 and -5 becomes 0, where a bare cast
  // would turn 300 into 44.
  prazoPgto.PrazoPgto = static_cast<std::uint8_t>(std::clamp(prazo, 0, 255));
  prazoPgto.PgtoDentroDoMes = !cfg.empty() && cfg.size() > 1 && cfg[1].ComoString() == "1";
  const TnData data = prazoPgto.Executar();
  // A zero date means there is nothing to propose, and the row keeps the payment dates it has.
  if (data.EhZero()) return;
  ds.FieldByName("DATAPGTO").DefinirValor(data);
  ds.FieldByName("DATAPGTODIRET").DefinirValor(data);
}

// Builds both cursors again even for the same company, so they reflect periods saved since and the
// code of the current row, which is 0 when there is no row. A reference obtained earlier from
// CursorReferencia must not be used after this call.
void TnRuvDMPeriodoCalculo::SetCodigoEmpresaPeriodo(int empresa) {
  codigoEmpresaPeriodo_ = empresa;
  TnClientDataSet& ds = nClientDataSet();
  const int codigo = ds.IsEmpty() && !ds.EmEdicao() ? 0 : InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"));
  TnDMConexao& conexao = Contexto().Conexao();
  cache_->referencia = MontarCursor(conexao, empresa, codigo);
  cache_->complementados = ExecutarSQL(conexao, kSQLPeriodoCalculo06, {{"CODIGOEMPRESA", empresa}});
}

TnClientDataSet& TnRuvDMPeriodoCalculo::CursorReferencia() {
  // Builds the cursors on first use; a company set before takes precedence over the active one.
  if (!cache_->referencia) SetCodigoEmpresaPeriodo(codigoEmpresaPeriodo_ > 0 ? codigoEmpresaPeriodo_ : EmpresaAtiva());
  return *cache_->referencia;
}

// Besides answering, it moves the shared cursor to the row found, and callers read COMPET and
// DATAFOLHA from there. Another search in between would change what they read.
bool TnRuvDMPeriodoCalculo::LocalizarReferencia(int tipo, int direcao) {
  return CursorReferencia().Locate("CODIGOTIPOCALC;DIRECAO", {TnValor(tipo), TnValor(direcao)});
}

// Looks for a reference period, sets the field states of a new row, and then writes the proposal
// or, for a copy, compares it with the values given. `compet` and `dataFolha` are read only for a
// copy, and a copy writes nothing to the row.
void TnRuvDMPeriodoCalculo::SugerirDatasPeriodo(int empresa, int tipo, TnData compet, TnData dataFolha, bool copia) {
  TnClientDataSet& ds = nClientDataSet();
  SetCodigoEmpresaPeriodo(empresa);
  const bool editando = ds.EmEdicao();
  // The old payroll dates go even when no reference is found, so dates proposed for a previous
  // type do not linger.
  if (!copia && editando) {
    ds.FieldByName("DATAINICIALFOLHA").Clear();
    ds.FieldByName("DATAFINALFOLHA").Clear();
  }
  const int direcao = FlagCadastroRetroativo();
  int passo = direcao;
  int referencia = 0;
  if (tipo == kTipoCalcMensal && LocalizarReferencia(kTipoCalcMensal, direcao)) referencia = kTipoCalcMensal;
  if (tipo == kTipoCalc13Integral && LocalizarReferencia(kTipoCalc13Integral, direcao)) {
    referencia = kTipoCalc13Integral;
    // Type 21 moves by whole years: a reference in 12/2024 proposes 12/2025, or 12/2023 in the
    // retroactive mode.
    passo = 12 * direcao;
  }
  const bool semReferencia = referencia == 0;
  if (!copia && ds.State() == TnDataSetState::dsInsert) {
    const bool competFixa = EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar});
    const bool datasFixas = EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar, kTipoCalcAdiantamento13,
                                        kTipoCalc13Integral, kTipoCalc13ForaDeDezembro});
    // With a monthly reference and direction 1, COMPET and DATAINICIALFOLHA are locked because
    // they follow from it, and DATAFINALFOLHA stays open. With direction -1 the open date is the
    // initial one. With no reference, type 8 leaves all three open.
    EdEnabledField("COMPET", EhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro}) ||
                                 (semReferencia && !competFixa));
    EdEnabledField("DATAINICIALFOLHA", (semReferencia || direcao == -1) && !datasFixas);
    EdEnabledField("DATAFINALFOLHA", (semReferencia || direcao == 1) && !datasFixas);
  }
  // Only types 1 and 21 can have a reference here, so for the others the method ends without a
  // proposal and without the conflict check below.
  if (semReferencia) return;

  TnClientDataSet& cursor = CursorReferencia();
  // For a monthly reference with competence 01/03/2025 and DATAFOLHA 31/03/2025, direction 1 gives
  // competence 01/04/2025 and initial date 01/04/2025.
  const TnData novaCompet = cursor.FieldByName("COMPET").ComoData().SomarMeses(passo);
  TnData novaData = cursor.FieldByName("DATAFOLHA").ComoData().SomarDias(direcao);
  // Going forward, a DATAFOLHA of 31/12/2024 becomes 01/01/2025 and then 01/12/2025. For type 21
  // this date serves only the comparison made for a copy.
  if (tipo == kTipoCalc13Integral) novaData = novaData.SomarMeses(11);
  if (copia) {
    if (novaData != dataFolha || novaCompet != compet) throw std::runtime_error(kMsgDuplicarIncompativel);
  } else if (editando) {
    // The competence is written before the boundary date because its change handler,
    // MudarCompetencia, fills both payroll dates with the whole month. Written the other way
    // round, the date that continues from the reference would be lost.
    ds.FieldByName("COMPET").DefinirValor(novaCompet);
    if (referencia == kTipoCalcMensal) ds.FieldByName(direcao == 1 ? "DATAINICIALFOLHA" : "DATAFINALFOLHA").DefinirValor(novaData);
  }
  // This call builds the cursors again, so `cursor` must not be used after it.
  VerificarConflitoPeriodo(empresa, novaCompet, tipo);
}

// ---------------------------------------------------------------- conflicts

void TnRuvDMPeriodoCalculo::VerificarConflitoPeriodo(int empresa, TnData compet, int tipo) {
  SetCodigoEmpresaPeriodo(empresa);
  if (tipo == kTipoCalcMensal) ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  if (tipo == kTipoCalcAdiantamento) {
    // An advance is checked against the reference advance and also against the monthly reference,
    // so it cannot fall behind a later monthly period.
    ExistePeriodoConflitante(kTipoCalcAdiantamento, compet, kModoMaior, true);
    ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
  }
  const TnClientDataSet& ds = nClientDataSet();
  // What follows concerns only a stored row that is not being edited, the state OperacaoPendente
  // words as a deletion. Types 5 and 7 are exempt.
  if (EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) || ds.EmEdicao() || ds.IsEmpty()) return;
  const TnValor codigo = ds.FieldByName("CODIGOPERCALCULO").Valor();
  if (!codigo.EhNulo() && cache_->complementados->Locate("CODIGOPERCALCULO", {codigo}))
    throw std::runtime_error(kMsgPeriodoTemComplementar);
}

std::string TnRuvDMPeriodoCalculo::OperacaoPendente() const {
  switch (nClientDataSet().State()) {
    case TnDataSetState::dsInsert: return "inserir";
    case TnDataSetState::dsEdit: return "editar";
    default: return "deletar";
  }
}

// Without a reference period of the type there is nothing to conflict with, and the answer is
// false. A mode other than the two constants also gives false.
bool TnRuvDMPeriodoCalculo::ExistePeriodoConflitante(int tipo, TnData compet, std::string_view modo, bool levantar) {
  const int direcao = FlagCadastroRetroativo();
  if (!LocalizarReferencia(tipo, direcao)) return false;
  // Both sides are brought to the first of the month, so the day of a competence does not matter.
  const TnData referencia = CursorReferencia().FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData dada = compet.InicioDoMes();
  bool conflito = false;
  if (modo == kModoIgual) conflito = referencia == dada;
  // In the normal direction a reference of 04/2025 conflicts with 03/2025 but not with 04/2025 or
  // 05/2025. In the retroactive mode the comparison turns: a reference of 01/2025 conflicts with
  // 02/2025.
  if (modo == kModoMaior) conflito = referencia != dada && (direcao == 1 ? referencia > dada : referencia < dada);
  if (conflito && levantar) throw std::runtime_error(MensagemPeriodoConflitante(tipo, modo, OperacaoPendente()));
  return conflito;
}

bool TnRuvDMPeriodoCalculo::PeriodoAbertoParaCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  // With no row there is nothing to close, so the period counts as open.
  if (ds.IsEmpty() && !ds.EmEdicao()) return true;
  const int tipo = TipoDaLinha();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  TnDMConexao& conexao = Contexto().Conexao();
  if (tipo == kTipoCalc13Integral)
    return TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, compet, kIndApuracaoAnual, true);
  // Types 5 and 7 are settled by the first test, so no assessment is queried for them.
  return EhUm(tipo, {kTipoCalcDifSalariais, kTipoCalcComplementar}) ||
         TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, compet, kIndApuracaoMensal, true);
}

}  // namespace corvane

namespace nRuvDMPeriodoCalculo_U {
namespace {
// Ties the name kSQLPeriodoCalculo06 to its text, which SetCodigoEmpresaPeriodo runs by that name.
// Both lookup classes are registered with the same facts, so they differ only in class name.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLPeriodoCalculo06, corvane::kTextoPeriodoCalculo06}}},
    fw::Classe<corvane::TnRuvDMPeriodoCalculo>(corvane::kFatosPeriodoCalculo),
    fw::Classe<corvane::TnRuvDCPeriodoCalculo>(corvane::kFatosConsultaPeriodoCalculo),
    fw::Classe<corvane::TnRuvDCPeriodoCalculo2>(corvane::kFatosConsultaPeriodoCalculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPeriodoCalculo_U
