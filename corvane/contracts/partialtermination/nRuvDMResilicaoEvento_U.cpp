/*
 * Shows the calculated pay items of a partial termination and keeps their totals. After each
 * refresh ConfigurarDetalhe lifts the row filter, gathers the rows of one termination, sums them
 * into totais_ and puts the filter back. The web call takes the same path over a dataset of its
 * own, borrowing totais_ and restoring it afterwards. The unit's start and finish routines
 * register and remove that call and its cards, and kUnidade ties them to the classes and the named
 * query.
 */
#include "nRuvDMResilicaoEvento_U.h"

#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseResilicaoEventoDM = "TnRuvDMResilicaoEvento";

// The ORDER BY follows kChaveResilicaoEvento, so the rows of one termination stand together,
// sorted by pay item.
constexpr TnFatosClasse kFatosResilicaoEvento{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionResilicaoEvento,
    .ordem = 2,
    .direitoDe = "TnRuvDMResilicao",
    .tabela = "RESILICAOEVENTO",
    .sql = "SELECT T.* FROM RESILICAOEVENTO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO",
    .criarMenu = false};

constexpr TnFatosClasse kFatosConsultaResilicaoEvento = ConsultaDe(kFatosResilicaoEvento,
                                                                   {.categoria = menu::kConsultas,
                                                                    .caption = kCaptionResilicaoEvento,
                                                                    .ordem = 10,
                                                                    .direito = TnDireitoClasse::NaoControlado,
                                                                    .indice = kChaveResilicaoEvento,
                                                                    .criarMenu = false});

constexpr const char* kSQLEventosDaResilicao = "ResilicaoEventoDaResilicao";
// Returns just the columns ConfigurarDetalhe reads from a dataset that is not the module's own.
// The key columns are absent, so ChaveResilicaoDe cannot be used on this result.
constexpr const char* kTextoEventosDaResilicao =
    "SELECT CODIGOEVENTO, VALOREVENTO, BASEEVENTO FROM RESILICAOEVENTO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND SEQ = :PSEQ ";

// Used on both the master's rows and this module's, so both need the three fields. A NULL part
// reads as 0.
TnChaveRescisaoEvento ChaveResilicaoDe(const TnClientDataSet& ds) {
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
          InteiroOuZero(ds.FieldByName("SEQ"))};
}

}  // namespace

// ---------------------------------------------------------------- the form

void TnRuvDMResilicaoEvento::DepoisConfigurar() {
  TnDMEventosCalculados::DepoisConfigurar();
  LegendasProventosDescontos(nClientDataSet());
  // The rows are the calculation's.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Gravar}, false);
}

// The base class filter is built first and then handed to PegarFiltro, so the company's
// restriction on pay items builds on it. Other fields keep the base filter.
void TnRuvDMResilicaoEvento::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMEventosCalculados::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = payroll::TnEventoEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
}

// Each row of the partial termination above (the link reads the rows again
// as it moves) brings the totals up to date; totals that cannot be made show
// none rather than stopping the screen.
void TnRuvDMResilicaoEvento::nClientDataSetAfterRefresh() {
  TnDMEventosCalculados::nClientDataSetAfterRefresh();
  try {
    ConfigurarDetalhe(nClientDataSet());
  } catch (const std::exception&) {
    // Covers a failure that comes before ConfigurarDetalhe has cleared the totals, which would
    // otherwise leave those of the previous row on display.
    totais_ = {};
  }
}

void TnRuvDMResilicaoEvento::ConfigurarDetalhe(TnClientDataSet& ds) {
  // Walking the rows would leave the one being edited, so during an edit both the cursor and the
  // totals stay as they are.
  if (!ds.Active() || ds.EmEdicao()) return;
  // The destructor runs on every way out after this point, including the return for an empty
  // dataset and an exception. It does not bring back the earlier filter but always sets
  // kFiltroEventosCalculados. Controls are enabled last, so the screen does not follow the walk
  // through hidden rows.
  struct TnRestaurar {
    TnClientDataSet& ds;
    ~TnRestaurar() {
      ds.SetFiltroModulo(kFiltroEventosCalculados);
      ds.SetFiltered(true);
      ds.First();
      ds.EnableControls();
    }
  } restaurar{ds};
  ds.DisableControls();
  totais_ = {};
  // The filter has to be off before the IsEmpty test, or a termination with only hidden rows would
  // look empty and show no totals.
  ds.SetFiltered(false);
  ds.SetFiltroModulo({});
  if (ds.IsEmpty()) return;
  // The module's own rows may hold several partial terminations: those of
  // the one above, else of the first row's; a call's rows are all one's.
  const bool proprio = &ds == &nClientDataSet();
  TnChaveRescisaoEvento resilicao;
  if (proprio) {
    ds.First();
    resilicao = ChaveResilicaoDe(ds);
    if (const TnDMClientDataSet* mestre = DmMaster();
        mestre && mestre->nClientDataSet().Active() && !mestre->nClientDataSet().IsEmpty())
      resilicao = ChaveResilicaoDe(mestre->nClientDataSet());
  }
  std::vector<TnLinhaRescisaoEvento> linhas;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // The test on proprio must come first: the web call's dataset has no key columns to compare,
    // and its query has already limited it to one termination.
    if (proprio && !(ChaveResilicaoDe(ds) == resilicao)) continue;
    linhas.push_back({InteiroOuZero(ds.FieldByName("CODIGOEVENTO")), DecimalOuZero(ds.FieldByName("BASEEVENTO")),
                      DecimalOuZero(ds.FieldByName("VALOREVENTO"))});
  }
  // Assigned only once all rows are gathered, so a failure midway leaves zeros and not a partial
  // sum. With item 5021 at 1000.00 and 5022 at 234.50, earnings come to 1234.50.
  totais_ = SomarTotaisEventos(linhas, eventos_);
}

// The module's own totals stay as they were.
std::string TnRuvDMResilicaoEvento::GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq) {
  // ConfigurarDetalhe always writes to totais_, so the screen's totals are set aside here and put
  // back on both success and failure.
  const TnTotaisRescisaoEvento antes = totais_;
  std::string documento;
  try {
    auto ds = ExecutarSQL(kSQLEventosDaResilicao,
                          {{"PCODIGOEMPRESA", codigoEmpresa}, {"PCODIGOFUNCCONTR", codigoFuncContr}, {"PSEQ", seq}});
    // Works on the query's own dataset, leaving the module's cursor and filter alone. A
    // termination without rows produces zero totals, not an error.
    ConfigurarDetalhe(*ds);
    documento = totais_.DocumentoCloud();
  } catch (...) {
    totais_ = antes;
    // Unlike the refresh handler, this passes the failure on, so the web caller does not receive
    // zeros in place of an error.
    throw;
  }
  totais_ = antes;
  return documento;
}

// ---------------------------------------------------------------- rows

void TnRuvDMResilicaoEvento::ConfigurarAutoValor(TnField* campo) {
  TnDMEventosCalculados::ConfigurarAutoValor(campo);
  // The row is stamped only on the call made without a field; calls for a single field stop at the
  // base class.
  if (!campo) CarimbarLinhaRescisao(*this);
}

void TnRuvDMResilicaoEvento::nClientDataSetBeforePost() {
  TnDMEventosCalculados::nClientDataSetBeforePost();
  // Set after the base handler so that this value is the one stored, whatever ORIGEMDADO held
  // before.
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(2)));
}

void TnRuvDMResilicaoEvento::nClientDataSetCalcFields() {
  TnDMEventosCalculados::nClientDataSetCalcFields();
  // Fills the earnings or discounts column by the pay item's kind: item 70 with 8.00 shows as a
  // discount, 410 with 3150.00 as earnings, and a kind that is neither leaves both blank. Imports
  // skip this work.
  if (!Importacao()) CalcularProventosDescontos(nClientDataSet(), eventos_);
}

// ---------------------------------------------------------------- web calls

namespace {

std::string TotalizadoresResilicaoCloud(TnDM& instancia, std::string_view argumentos) {
  auto* dm = dynamic_cast<TnRuvDMResilicaoEvento*>(&instancia);
  if (!dm) throw std::logic_error(std::string("A chamada não é de ") + kClasseResilicaoEventoDM);
  const TnArgumentosCloud a(argumentos);
  const int empresa = a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"});
  // The company number comes from the request, so it is checked against the selected company
  // before anything is read.
  ExigirEmpresaSelecionada(empresa);
  return dm->GetValoresTotalizadoresCloudAjax(empresa, a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                                              a.Inteiro({"ASeq", "SEQ"}));
}

void AoIniciarResilicaoEvento() {
  RegistrarMetodoCloud(kClasseResilicaoEventoDM, kMetodoTotalizadoresRescisao, TnEfeitoMetodo::Le, TotalizadoresResilicaoCloud);
  // These key fields are among the argument names TotalizadoresResilicaoCloud accepts; renaming
  // one means changing both places.
  TnTotalizadoresCloud t{kMetodoTotalizadoresRescisao, SepararLista("CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"), {}};
  // Members and captions are paired by position, so the two arrays must keep the same length and
  // order. Each card starts with the zero text until real totals arrive.
  for (std::size_t i = 0; i < kMembrosTotaisRescisao.size(); ++i)
    t.cartoes.push_back({kMembrosTotaisRescisao[i], kCaptionsTotaisRescisao[i], kTextoTotalZero});
  RegistrarTotalizadoresCloud(kClasseResilicaoEventoDM, t);
}

// Undoes AoIniciarResilicaoEvento in reverse order, with the same class and method names, so that
// each registration is matched.
void AoFinalizarResilicaoEvento() {
  DesregistrarTotalizadoresCloud(kClasseResilicaoEventoDM);
  DesregistrarMetodoCloud(kClasseResilicaoEventoDM, kMetodoTotalizadoresRescisao);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMResilicaoEvento_U {
namespace {
// The name and text pair registered here is what lets GetValoresTotalizadoresCloudAjax run its
// query by name.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLEventosDaResilicao, corvane::kTextoEventosDaResilicao}},
                                    .aoIniciar = corvane::AoIniciarResilicaoEvento,
                                    .aoFinalizar = corvane::AoFinalizarResilicaoEvento},
                                   fw::Classe<corvane::TnRuvDMResilicaoEvento>(corvane::kFatosResilicaoEvento),
                                   fw::Classe<corvane::TnRuvDCResilicaoEvento>(corvane::kFatosConsultaResilicaoEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMResilicaoEvento_U
