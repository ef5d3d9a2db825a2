/*
 * Keeps the variable entries of EVENTOVARIAVEL and turns the one text typed in ReferValor into the
 * stored reference or value. AntesConfigurar adds that in-memory field, and the other
 * configuration hooks set up lookups, defaults and visibility around it. While a row is edited, a
 * change of pay item decides again whether the beneficiary is open. On saving, ValidarDado refuses
 * inactive items, then the before-post hook splits the text and asks about repeated entries. After
 * an import has been applied, repeated rows are resolved and the dataset is read again.
 */
#include "nRuvDMEventoVariavelKIV_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "corvane/terminations/nRuvDMRescisaoMovimKIV_U.h"
#include "corvane/vacations/nRuvDMFeriasEvDcto_U.h"
#include "corvane/vacations/nRuvExpressoesHelper_U.h"
#include "nResolucaoDuplicadosKiv_U.h"
#include "nRuvDCEventoKIVWeb_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The ORDER BY lists the primary key columns in key order. The selection text is written a second
// time in PegarVerificaSelecao in the class, so the two have to be changed together.
constexpr TnFatosClasse kFatosEventoVariavelKIV{
    .categoria = menu::kEventosVariaveis,
    .caption = "Eventos Variáveis - Kiv",
    .ordem = 10,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.* FROM EVENTOVARIAVEL T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR",
    .verificaSelecao = "CodigoEmpresa;CodigoPerCalculo"};

// Used for both sides of the lookup link, so the pay-item lookup must offer both columns under
// these same names.
constexpr const char* kChaveEventoKIVWeb = "CODIGOEMPRESA;CODIGOEVENTO";
constexpr const char* kContratoNuvem = "NOMEFUNC;CPFFUNC";
constexpr const char* kContratoDesktop = "NOMEFUNC;CPFFUNC;DATADEM";
constexpr std::size_t kTamanhoReferValor = 20;
}  // namespace

// Goes to the first day of the month before stepping back one month: 31/03/2025 becomes 01/03 and
// then 2025-02-01, with no invalid 31 February on the way, and 10/01/2026 gives 2025-12-01. A
// blank filter is replaced, since joining to it would leave a condition that starts with AND.
std::string FiltroPeriodosKiv(const std::string& filtro, TnData hoje) {
  const std::string desde = "'" + hoje.InicioDoMes().SomarMeses(-1).ParaTextoISO() + "'";
  if (ApararEspacos(filtro).empty()) return " (COMPET >= " + desde + ")";
  return filtro + " AND (COMPET >= " + desde + ")";
}

// ---------------------------------------------------------------- life cycle

// What the person types is there from the first open, which comes before
// the hooks.
void TnRuvDMEventoVariavelKIV::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  // The check keeps a repeated call from adding the field twice. As an internal calculated field
  // it lives in the dataset only; EVENTOVARIAVEL has no such column.
  if (!ds.FindField(kCampoReferValor))
    ds.AdicionarCampo(kCampoReferValor, {TnTipoCampo::String, static_cast<int>(kTamanhoReferValor)},
                      TnFieldKind::fkInternalCalc);
}

// The beneficiary utility first: the base's creation configures the fields.
void TnRuvDMEventoVariavelKIV::DataModuleCreate() {
  FUtilCodBenef = TnSingleton<payroll::TnRuvUtilEventoCodBenef>::GetInstance();
  FUtilCodBenef->CarregarEventos();
  TnDMClientDataSet::DataModuleCreate();
  TnFieldDefinicao& evento = GetDefinicao("CODIGOEVENTO");
  evento.SetLinkLookupDataSetNome(kClasseEventoKIVWeb);
  evento.SetLinkKeyFields(kChaveEventoKIVWeb);
  evento.SetLinkLookupKeyFields(kChaveEventoKIVWeb);
  evento.SetDicListaProperty({"LinkLookupDataSetNome", "LinkKeyFields", "LinkLookupKeyFields"});
  TnFieldDefinicao& referValor = GetDefinicao(kCampoReferValor);
  referValor.SetDisplayLabel(kLegendaReferValor);
  referValor.SetRequired(true);
  // The field itself already exists since AntesConfigurar, so it gets the label as well as its
  // definition.
  nClientDataSet().FieldByName(kCampoReferValor).DisplayLabel = kLegendaReferValor;
  GetDefinicao("CODIGOFUNCCONTR").SetLinkLookupResultField(EhCloud() ? kContratoNuvem : kContratoDesktop);
}

void TnRuvDMEventoVariavelKIV::DataModuleDestroy() {
  // This module's own reference goes first, so that it no longer keeps the utility alive when the
  // instance taken in DataModuleCreate is given back.
  FUtilCodBenef.reset();
  if (TemContexto()) TnSingleton<payroll::TnRuvUtilEventoCodBenef>::ReleaseInstance();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMEventoVariavelKIV::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  GetDefinicao("BUSCARULTVALORCALC").SetVisible(false);
}

// The beneficiary only for the pay items that take one.
void TnRuvDMEventoVariavelKIV::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null field means a general configuration and passes; of the named fields only the pay item
  // does. Without the utility there is nothing to ask, which is why DataModuleCreate loads it
  // before calling the base.
  if (!FUtilCodBenef || (campo && !IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO"))) return;
  const TnClientDataSet& ds = nClientDataSet();
  // An empty dataset has no row to read, except while its first row is being inserted.
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  if (!evento.EhNulo()) EdEnabledField("CODIGOBENEF", FUtilCodBenef->HabilitarEnabledCodigoBenef(evento.Valor()));
}

void TnRuvDMEventoVariavelKIV::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // A new entry is the portal's (the dictionary's default origin is the
  // typed one); read only for the person, not for the module that stamps it.
  if (TnField& origem = ds.FieldByName("ORIGEMDADO"); origem.EhNulo() || ds.State() == TnDataSetState::dsInsert) {
    // The flag is put back on both paths, because an error while writing would otherwise leave the
    // origin open to typing.
    const bool somenteLeitura = origem.ReadOnly;
    origem.ReadOnly = false;
    try {
      // The braces accept the int constant only because 7 fits in 16 bits; a constant too large
      // would stop the build instead of being cut.
      origem.DefinirValor(std::int16_t{kOrigemDadoKiv});
    } catch (...) {
      origem.ReadOnly = somenteLeitura;
      throw;
    }
    origem.ReadOnly = somenteLeitura;
  }
  if (TnField& buscar = ds.FieldByName("BUSCARULTVALORCALC"); buscar.EhNulo()) buscar.DefinirValor("0");
}

// The reference and the value are filled from "Referência/Valor"; in the
// web client the reference shows 0 for an item not entered by reference.
void TnRuvDMEventoVariavelKIV::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The person sees only ReferValor; these columns are filled by the code.
  for (const char* campo : {"REFEREVENTO", "VALOREVENTO", "SEQ", "BUSCARULTVALORCALC"}) EdVisibleField(campo, false);
  if (!Cloud() && !EhCloud()) return;
  TnFieldDefinicao& referencia = GetDefinicao("REFEREVENTO");
  referencia.SetValorPadrao("0");
  TnRuvExpressoesHelper(referencia).SetExpressaoValue(kExprReferEventoEvDcto);
}

// The periods from the previous month on.
void TnRuvDMEventoVariavelKIV::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  // The date is taken each time the filter is built, so the first listed period moves on with the
  // calendar.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOPERCALCULO")) filtro = FiltroPeriodosKiv(filtro, TnData::Hoje());
}

void TnRuvDMEventoVariavelKIV::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoVariavelKIV::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  // An entry without a pay item is not checked here. EnField ties the message to the field, which
  // puts "CODIGOEVENTO: " before it in the reported error.
  if (!evento.EhNulo() && payroll::EhEventoInativo(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), evento.ComoInteger()))
    throw EnField("CODIGOEVENTO", payroll::kMensagemEventoInativo);
}

void TnRuvDMEventoVariavelKIV::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // The split runs before the question, so a text that cannot be read is refused without first
  // asking about a repeated entry.
  DistribuirReferValor();
  ConfirmarLancamentoIgual();
}

// The pay item decides which column takes the text, and the other one gets 0: "8,30" on an hours
// item is stored as reference 510 (8 * 60 + 30) and value 0. A missing item is passed on as
// nullopt.
void TnRuvDMEventoVariavelKIV::DistribuirReferValor() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& referValor = ds.FieldByName(kCampoReferValor);
  const std::string texto(ApararEspacos(referValor.ComoString()));
  if (texto.empty()) throw EnField(kCampoReferValor, "O campo " + std::string(kLegendaReferValor) + " é obrigatório");
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  const bool comoReferencia =
      DecidirCamposEntradaEvento(evento.EhNulo() ? std::nullopt : std::optional<int>(evento.ComoInteger()), false)
          .referenciaAtivo;
  const std::string lido = GravarReferValorKIV(*this, kCampoReferValor, texto, comoReferencia);
  // The text as it was understood replaces the typed one, and only when they differ, which spares
  // a needless field change.
  if (lido != referValor.ComoString()) referValor.DefinirValor(lido);
}

// A person decides whether a new repeated entry is kept; rows an import
// feeds are kept (the import's resolution settles them). A stored entry
// changed is no new entry.
void TnRuvDMEventoVariavelKIV::ConfirmarLancamentoIgual() {
  // The cheap tests come first, so the table is searched only for a new entry made outside an
  // import.
  if (nClientDataSet().State() != TnDataSetState::dsInsert || Importacao() || !ExisteLancamentoIgual()) return;
  const TnTipoDialogo tipo = EhCloud() ? TnTipoDialogo::Confirmacao : TnTipoDialogo::Aviso;
  // The answer is the button's position: 0 is the first legend, which keeps the entry, and
  // anything else cancels. Changing the order of the legends would reverse the meaning. The
  // exception leaves the before-post hook and so stops the post.
  if (nMessageDlg(kPerguntaLancamentoIgualKiv, tipo, {kBotaoIncluirNovoLancamento, kBotaoIgnorarLancamento}) != 0)
    throw std::runtime_error(kMsgInsercaoCancelada);
}

// A stored entry of the company, period, contract and pay item other than
// the row itself.
bool TnRuvDMEventoVariavelKIV::ExisteLancamentoIgual() const {
  const TnClientDataSet& ds = nClientDataSet();
  std::string condicao = "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :V";
  TnParametros p{{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                 {"P", InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO"))},
                 {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                 {"V", InteiroOuZero(ds.FieldByName("CODIGOEVENTO"))}};
  // A row without SEQ gets no exclusion: in SQL a comparison with null is never true, so the added
  // condition would make the search find nothing.
  if (const TnField& seq = ds.FieldByName("SEQ"); !seq.EhNulo()) {
    condicao += " AND SEQ <> :S";
    p.Adicionar("S", seq.ComoInteger());
  }
  return PegarTemRegistro("EVENTOVARIAVEL", "CODIGOEMPRESA", condicao, p);
}

// Repeated entries an import brought are resolved as the company says; the
// rows are then read again.
void TnRuvDMEventoVariavelKIV::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  if (!Importacao() || !TemContexto()) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  // The whole resolution runs for one company, that of the current row, or the module's own when
  // the row has none.
  const int empresa = ds.FieldByName("CODIGOEMPRESA").EhNulo() ? CodigoEmpresaDM() : InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (ResolverDuplicadosImportacaoKiv(Contexto().Conexao(), ds, empresa)) Refresh();
}

}  // namespace corvane

namespace nRuvDMEventoVariavelKIV_U {
namespace {
// Joins the class to its facts; the macro below supplies the Inicializar and Finalizar declared in
// the header.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoVariavelKIV>(corvane::kFatosEventoVariavelKIV));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoVariavelKIV_U
