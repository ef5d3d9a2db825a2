/*
 * Edits the pay items of a termination and decides whether each one may be stored. Dataset events
 * open or close reference and amount according to the pay item, propose the apportionment of a new
 * entry and fill defaults, and ValidarDado runs the checks before a save. Shared payroll rules are
 * delegated to regras_, while the checks that need the termination's date or the normal
 * termination's figures are made here. That date comes from the termination screen when it opened
 * this module as its detail, otherwise from the RESCISAO table. After a save, the callback left by
 * that screen lets it take the change in.
 */
#include "nRuvDMRescisaoMovim_U.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRuvDMRescisaoEvento_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

// Reached from the termination screen only, on the termination's right: the
// action exists for the rights and by name, without a menu item.
constexpr TnFatosClasse kFatosRescisaoMovim{
    .categoria = menu::kRescisoes,
    .caption = kCaptionRescisaoMovim,
    .direitoDe = "TnRuvDMRescisao",
    .tabela = "RESCISAOMOVIM",
    .sql = "SELECT T.* FROM RESCISAOMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, "
           "T.CODIGOEVENTO, T.SEQ",
    .criarMenu = false};

// A stored entry of the same termination and pay item, whatever its
// sequence: a cost centre, other company, class type or beneficiary tells
// two entries apart only when both carry one (an empty one of the new entry
// is bound as 0).
constexpr const char* kTextoRescisaoMovimDuplicado =
    "select CodigoEmpresa from RescisaoMovim where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = "
    ":pCodigoFuncContr and CodigoEvento = :pCodigoEvento and Complementar = :pComplementar and "
    "(CodigoCentroCusto = :pCodigoCentroCusto or CodigoCentroCusto is null or :pCodigoCentroCusto = 0) and "
    "(CodigoOutEmp = :pCodigoOutEmp or CodigoOutEmp is null or :pCodigoOutEmp = 0) and (CodigoProfTipoAula = "
    ":pCodigoProfTipoAula or CodigoProfTipoAula is null or :pCodigoProfTipoAula = 0) and (CodigoBenef = "
    ":pCodigoBenef or CodigoBenef is null or :pCodigoBenef = 0) order by 1";

constexpr const char* kLookupCadastroEvento = "TnRuvDMEvento";
// An item in either of these two structures is accepted only when the contract has a worker's
// credit at the termination's date; ValidarEmprestimoCredito makes the check.
constexpr const char* kEstruturaCreditoTrabalhador = "97.05.03";
constexpr const char* kEstruturaCreditoTrabalhadorParcela = "97.05.04";

// Keeps a null apart from a stored 0, a difference InteiroOuZero would lose and
// CamposReferValorRescisao depends on.
std::optional<int> InteiroOuNada(const TnValor& v) {
  if (v.EhNulo()) return std::nullopt;
  return v.ComoInteger();
}

}  // namespace

std::optional<TnCamposEntrada> CamposReferValorRescisao(std::optional<int> codigoEvento) {
  // Nullopt means "no decision", not "both closed": it is the answer for no item, an unknown item,
  // or an item without procedure or reference type. The desktop form then leaves its fields as
  // they are, and the portal's entry reads the text as an amount.
  if (!codigoEvento) return std::nullopt;
  const TnParametros p{{"E", *codigoEvento}};
  const std::optional<int> proced = InteiroOuNada(PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", p));
  const std::optional<int> tipo = InteiroOuNada(PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", p));
  if (!proced || !tipo) return std::nullopt;
  return DecidirCamposEntrada(proced, tipo, false);
}

// ---------------------------------------------------------------- selection

// A normal termination by its date, a complementary one by its payment date.
std::optional<std::string> TnRuvDMRescisaoMovim::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc"))
    return CondicaoDataRescisaoDoEvento(nome, alias.empty() ? std::string("RESCISAOMOVIM") : alias);
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMRescisaoMovim::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  regras_.AoCriar({});
  TnFieldDefinicao& evento = GetDefinicao("CODIGOEVENTO");
  // Outside the web client the lookup link is all that is needed here, since
  // ControlarCamposReferValor sets the two fields directly on the form.
  if (!EhCloud()) {
    evento.SetLinkLookupCadastro(kLookupCadastroEvento);
    return;
  }
  // In the web client the module opens and closes reference and amount.
  for (const char* campo : {"VALOREVENTO", "REFEREVENTO"}) {
    TnFieldDefinicao& d = GetDefinicao(campo);
    d.SetDicLista("Enabled");
    d.SetEnabled(true);
  }
}

void TnRuvDMRescisaoMovim::DataModuleDestroy() {
  regras_.AoDestruir();
  // The statement exists only after a first duplicate check, so a module that never made one has
  // nothing to destroy. It and the rules are released before the base module goes down.
  if (cDuplicado_) DestruirSQL(cDuplicado_);
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// The apportionment columns with the company's switches; the complementary
// option only in a complementary termination (always in the web client,
// where its expression decides).
void TnRuvDMRescisaoMovim::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // The published calculation period is copied here for nClientDataSetChange to hand to
  // ProporRateio; dates published later are not seen until the table is configured again.
  dataIniCalc_ = DataPublicada("gDataIniCalc");
  dataFinCalc_ = DataPublicada("gDataFinCalc");
  regras_.LerChaves();
  regras_.MostrarColunasDoRateio(nullptr);
  bool complementar = EhCloud();
  // The sequence is that of the termination this module hangs on: null or 1 keeps the option
  // hidden and 2 shows it. Without a master it stays hidden on the desktop.
  if (const TnDMClientDataSet* mestre = DmMaster()) {
    const TnField* seq = mestre->nClientDataSet().FindField("COMPLEMENTAR");
    complementar = complementar || (seq && !seq->EhNulo() && seq->ComoInteger() > 1);
  }
  EdVisibleField("BUSCARULTVALORCALC", complementar);
}

void TnRuvDMRescisaoMovim::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  Horas().Ligar();
  EdVisibleField("SEQ", false);
  GetDefinicao("BUSCARULTVALORCALC").SetHint(kHintComplementar);
  regras_.ConfigurarValorCentroCusto();
}

void TnRuvDMRescisaoMovim::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  // PegarFiltro receives the filter built so far and its answer replaces it, so the base has to
  // run first. A code left out of the lookup can still be typed, which nClientDataSetSetText deals
  // with.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
}

// ---------------------------------------------------------------- field states

void TnRuvDMRescisaoMovim::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (EhCloud()) ConfigurarExpressoesMovimCloud();
  // A null field stands for the whole row, so the beneficiary is evaluated then as well; otherwise
  // only the pay item can change its state.
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) HabilitarCodigoBenef();
  if (FControlarCampos) ControlarCamposReferValor();
}

void TnRuvDMRescisaoMovim::ConfigurarExpressoesMovimCloud() {
  // These expressions take the place of ControlarCamposReferValor, which returns at once in the
  // web client. They are set again on each call, with the same content, so repeating them does no
  // harm.
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento();
  GetDefinicao("REFEREVENTO").SetDisplayFormat("");
  // The same limit as in ConfigurarTabela, written as an expression: sequence 1 hides the option
  // and 2 shows it.
  GetDefinicao("BUSCARULTVALORCALC").SetExpressao(TnSlotExpressao::Visible, "MAIORQUE(COMPLEMENTAR,1)");
  TnFieldDefinicao& benef = GetDefinicao("CODIGOBENEF");
  benef.SetExpressao(TnSlotExpressao::Required, "IGUAL(EXTERNO(\"PROCEDEVENTO\",[CODIGOEVENTO]), 55)");
  benef.SetDicLista("Expressoes");
}

// Without a pay item the beneficiary stays closed.
void TnRuvDMRescisaoMovim::HabilitarCodigoBenef() {
  const TnClientDataSet& ds = nClientDataSet();
  // During an insert the dataset may still count as empty although there is a row to read, hence
  // the test on the state. A closed or otherwise empty dataset has no pay item to decide by.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  EdEnabledField("CODIGOBENEF", !evento.EhNulo() && TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()
                                                        ->HabilitarEnabledCodigoBenef(evento.Valor()));
}

void TnRuvDMRescisaoMovim::ControlarCamposReferValor() {
  if (EhCloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  const std::optional<TnCamposEntrada> campos =
      CamposReferValorRescisao(evento.EhNulo() ? std::nullopt : std::optional<int>(evento.ComoInteger()));
  // Without a decision both fields keep the state they had, which for a new entry is the open one
  // given by nClientDataSetBeforeInsert.
  if (!campos) return;
  EdEnabledField("REFEREVENTO", campos->referenciaAtivo);
  EdEnabledField("VALOREVENTO", campos->valorAtivo);
}

// The portal's simulation is this same class under a reserved instance name. Under that name a
// change of pay item proposes no apportionment, and ValidarComplementar does not ask its question.
bool TnRuvDMRescisaoMovim::EhSimulacaoKiv() const { return IguaisSemCaixa(Nome(), kNomeSimulacaoKivRescisaoMovim); }

void TnRuvDMRescisaoMovim::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  // Defaults are assigned only to a row being edited or inserted, so that merely browsing changes
  // nothing.
  if (!nClientDataSet().EmEdicao()) return;
  regras_.ZerarEntradasVazias();
  regras_.ConfigurarOrigemDado(campo);
  TnField& buscar = nClientDataSet().FieldByName("BUSCARULTVALORCALC");
  // Set only when null, so a choice already made in the row is kept.
  if (buscar.EhNulo()) buscar.DefinirValor(std::string("0"));
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMRescisaoMovim::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  if (Importacao()) return;
  // The row shown before may have left one of the two closed. Both open here because a new row has
  // no pay item yet to choose between them.
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
}

void TnRuvDMRescisaoMovim::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  // Both start at zero and not at null, so the one that the pay item closes is stored as a plain
  // 0.
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"}) ds.FieldByName(c).DefinirValor(TnDecimal());
}

void TnRuvDMRescisaoMovim::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisao::nClientDataSetAfterCancel();
  // Cancelling can bring back a row with another pay item, or the item as it was before the edit,
  // so the two fields have to follow it again.
  if (!Importacao()) ControlarCamposReferValor();
}

// A new entry of a normal-hours item takes the worker's apportionment; a
// changed item on a stored entry keeps what the entry has.
void TnRuvDMRescisaoMovim::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO") || Importacao() || EhSimulacaoKiv()) return;
  ControlarCamposReferValor();
  HabilitarCodigoBenef();
  if (nClientDataSet().State() != TnDataSetState::dsInsert) return;
  regras_.LerChaves();
  regras_.ProporRateio(dataIniCalc_, dataFinCalc_);
}

// An item inactive in the company is not offered by the lookup: typed, it
// is refused with the reason rather than as an unknown code.
bool TnRuvDMRescisaoMovim::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSetRescisao::nClientDataSetSetText(campo, texto)) return true;
  // An hours item's reference, in minutes as the engine reads it.
  if (IguaisSemCaixa(campo.Nome(), "REFEREVENTO"))
    return !Importacao() && Horas().DefinirTextoPelaMascara(campo, texto);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO") || Importacao()) return false;
  const std::optional<TnDecimal> codigo = TnDecimal::Ler(ApararEspacos(texto));
  // Rounding to no decimals must leave the number unchanged: 4990 goes on, while 12,5 or a text
  // that is no number is no code and is left to the ordinary handling.
  if (!codigo || codigo->Arredondar(0) != *codigo) return false;
  // The row's own company counts first; the module's is used while the row has none, which is read
  // as 0.
  const int empresa = Inteiro("CODIGOEMPRESA") != 0 ? Inteiro("CODIGOEMPRESA") : CodigoEmpresaDM();
  if (payroll::EhEventoInativo(empresa, static_cast<int>(codigo->ParaInt64())))
    throw EnField("CODIGOEVENTO", payroll::kMensagemEventoInativo);
  return false;
}

void TnRuvDMRescisaoMovim::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntEnter(campo);
  if (IguaisSemCaixa(campo.Nome(), "REFEREVENTO") || IguaisSemCaixa(campo.Nome(), "VALOREVENTO"))
    ControlarCamposReferValor();
}

void TnRuvDMRescisaoMovim::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  // Proposed only while the row is being edited, so passing through the field in a row that is
  // just being viewed does not write to it.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP") && nClientDataSet().EmEdicao()) regras_.ProporCentroCustoPadrao(campo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMRescisaoMovim::AoGravarComoDetalhe(TnDMClientDataSet* mestre, std::function<void()> aoGravar) {
  // There is one listener at a time: a later call replaces both the master and the callback.
  mestreAviso_ = mestre;
  aoGravar_ = std::move(aoGravar);
}

// Once the save is stored; a screen that no longer holds the detail is not told.
void TnRuvDMRescisaoMovim::Gravar() {
  TnDMClientDataSetRescisao::Gravar();
  // The base save comes first, so when it throws the screen is not told of a change that was not
  // stored. The remembered master is only compared with the current one, never called, which keeps
  // the callback from running once the detail hangs on another master or on none.
  if (aoGravar_ && mestreAviso_ && DmMaster() == mestreAviso_) aoGravar_();
}

void TnRuvDMRescisaoMovim::nClientDataSetBeforeApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeApplyUpdates();
  // Pending changes have to be counted now, because a successful apply clears the change log;
  // aplicando_ carries the answer to the handler that runs afterwards.
  aplicando_ = nClientDataSet().ChangeCount() > 0;
}

void TnRuvDMRescisaoMovim::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  // Raised only when something was really applied, and not lowered in this module: the termination
  // screen clears it once it has taken note. Saving without changes leaves it as it was.
  if (aplicando_) FAlterado = true;
  aplicando_ = false;
}

void TnRuvDMRescisaoMovim::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  // The switches are read again for each validation, before the rules below that may depend on
  // them. A check that throws ends the validation, so the order settles which message appears when
  // several apply.
  regras_.LerChaves();
  regras_.ChecarRateadoValorZero();
  regras_.ChecarPensao();
  ValidarEmprestimoCredito();
  // An import leaves out this whole block but still goes through the checks before and after it.
  if (!Importacao()) {
    ValidarCentroCustoEOutraEmpresa();
    // Checked for new entries only: the statement does not exclude any sequence, so a stored entry
    // posted again would find itself.
    if (nClientDataSet().State() == TnDataSetState::dsInsert && ExisteRegistroDuplicado())
      throw std::runtime_error(kMsgRescisaoMovimDuplicado);
    ValidarRateioOutraEmpresa();
    regras_.ChecarContratoTipoAula();
    ValidarHoraExtra();
    regras_.ChecarEventoInativo();
    ValidarComplementar();
    regras_.ChecarLimiteInclusao();
    if (DmMaster()) regras_.ChecarIncidenciaIRRF(DataRescisaoDaLinha());
    ValidarRubricaESocial();
    ValidarEventosVariaveisPLR(regras_.CodigoEstrutura(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), 0);
  }
  regras_.ChecarCentroCustoPadrao();
  ValidarPrevidencia();
}

TnData TnRuvDMRescisaoMovim::DataRescisaoDaLinha() const {
  // The date handed over by the termination screen goes before the stored one, so the checks see
  // what that screen held when it opened the detail. A missing row or a null date gives the zero
  // date, which callers have to expect.
  if (!FDataRescisao.EhZero()) return FDataRescisao;
  const TnValor data = PegarValorCampo(
      "RESCISAO", "DATARESC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"S", Inteiro("COMPLEMENTAR")}});
  return data.EhNulo() ? TnData() : data.ComoData();
}

void TnRuvDMRescisaoMovim::ValidarEmprestimoCredito() {
  const std::string estrutura = regras_.CodigoEstrutura();
  if (estrutura != kEstruturaCreditoTrabalhador && estrutura != kEstruturaCreditoTrabalhadorParcela) return;
  if (!ExisteCreditoTrabalhadorFuncContrato(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), 0,
                                            DataRescisaoDaLinha()))
    throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

void TnRuvDMRescisaoMovim::ValidarCentroCustoEOutraEmpresa() {
  // An item without a structure code is let through here without any check.
  if (!regras_.CodigoEstrutura().empty()) regras_.ChecarCentroCustoEOutraEmpresa();
}

// The statement is kept with the module and run again for each new entry.
bool TnRuvDMRescisaoMovim::ExisteRegistroDuplicado() {
  const TnField& centro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO");
  // Codes that are null go in as 0, which the statement takes as "not given". A new entry without
  // a cost centre therefore collides with a stored one under centre 10, while a new one under
  // centre 20 does not.
  return AbrirOuRefrescarSQLNomeado(cDuplicado_, kSQLRescisaoMovimDuplicado,
                                    {{"pCodigoEmpresa", Inteiro("CODIGOEMPRESA")},
                                     {"pCodigoFuncContr", Inteiro("CODIGOFUNCCONTR")},
                                     {"pCodigoEvento", Inteiro("CODIGOEVENTO")},
                                     {"pComplementar", Inteiro("COMPLEMENTAR")},
                                     {"pCodigoCentroCusto", centro.EhNulo() ? std::int64_t{0} : centro.ComoInt64()},
                                     {"pCodigoOutEmp", Inteiro("CODIGOOUTEMP")},
                                     {"pCodigoProfTipoAula", Inteiro("CODIGOPROFTIPOAULA")},
                                     {"pCodigoBenef", Inteiro("CODIGOBENEF")}});
}

// Without normal hours as the apportionment criterion, an other company
// needs the worker's apportionment or a location lasting to the termination.
void TnRuvDMRescisaoMovim::ValidarRateioOutraEmpresa() {
  // Nothing to verify without another company in the row or in a company that has no kind of
  // apportionment switched on.
  if (Inteiro("CODIGOOUTEMP") == 0 || !regras_.Chaves().AlgumRateio()) return;
  if (ApararEspacos(PegarValorExternalVar("gHoraNormalCritRat")) != "0") return;
  const TnParametros contrato{{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}};
  const char* doContrato = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
  // One apportionment row of the contract is enough, whatever it contains.
  if (PegarTemRegistro("FUNCRATEIO", "CODIGOEMPRESA", doContrato, contrato)) return;
  const TnValor fim = PegarValorCampo("FUNCOUTRAEMP", "MAX(DATAFINAL)", doContrato, contrato);
  // The latest end date must not fall before the termination: a location that ends on the very day
  // still counts, one that ends the day before does not. A null, when no end date is found, leads
  // to the refusal.
  if (!fim.EhNulo() && !(fim.ComoData() < DataRescisaoDaLinha())) return;
  throw std::runtime_error(kMsgRateioOutraEmpresaRescisao);
}

// A complementary termination (sequence 2 on): "Zerar ou não calcular
// diferença" takes neither reference nor amount; "Incluir ou Alterar" is
// asked in a company that apportions (the portal's simulation is not asked),
// else compared with the normal termination.
void TnRuvDMRescisaoMovim::ValidarComplementar() {
  // The sequence is tested first, so the option is not even looked at in a normal termination.
  // When the option applies there is no difference left to compare, and the check ends here.
  if (Inteiro("COMPLEMENTAR") < 2 || regras_.ChecarOpcaoZerarDiferenca()) return;
  // The simulation of a company that apportions is not let off: it goes on to the comparison
  // below.
  if (EhEmpresaComRateio(Inteiro("CODIGOEMPRESA")) && !EhSimulacaoKiv()) {
    regras_.ConfirmarIncluirOuAlterarComRateio();
    return;
  }
  ValidarDiferencaFolhaOriginal();
}

// The item's first movement in the normal termination; without one there is
// nothing to compare.
void TnRuvDMRescisaoMovim::ValidarDiferencaFolhaOriginal() {
  auto original = ExecutarSQL(
      "SELECT M.REFEREVENTO, M.VALOREVENTO, E.REFEREVENTO TIPOREFERENCIA FROM RESCISAOMOVIM M LEFT JOIN EVENTO E ON "
      "E.CODIGOEVENTO = M.CODIGOEVENTO WHERE M.CODIGOEMPRESA = :E AND M.CODIGOFUNCCONTR = :C AND M.CODIGOEVENTO = :V "
      "AND M.COMPLEMENTAR = 1 ORDER BY M.SEQ",
      {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"V", Inteiro("CODIGOEVENTO")}});
  if (original->IsEmpty()) return;
  // The statement orders by sequence, so with movements 1 and 3 of the item it is 1 that is
  // compared. The outer join keeps the movement even when its pay item has no EVENTO row, and the
  // reference type is then read as 0.
  original->First();
  const int tipo = InteiroOuZero(original->FieldByName("TIPOREFERENCIA"));
  const TnDecimal referencia = original->FieldByName("REFEREVENTO").ComoDecimal();
  const TnDecimal valor = original->FieldByName("VALOREVENTO").ComoDecimal();
  regras_.ChecarNaoMenorQueOriginal(tipo, referencia, valor);
}

// The rule told the person already: the post stops without a message.
void TnRuvDMRescisaoMovim::ValidarHoraExtra() {
  if (!regras_.HoraExtraDentroDoLimite(InteiroPublicado("gCodigoPerCalculo"))) Abort();
}

void TnRuvDMRescisaoMovim::ValidarRubricaESocial() {
  // Handlers are tried in order, so an error already tied to a field leaves unchanged. Any other
  // runtime error is tied to the pay item, which gives the form a field to point to.
  try {
    TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"), DataRescisaoDaLinha(), true,
                            TnRuvTipoValidaRubrica::Lancamento)
        .ExecutarValidacaoVigenciaESocial(kRotuloDataRescisao);
  } catch (const EnField&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw EnField("CODIGOEVENTO", e.what());
  }
}

// At the termination's date (the zero date without the termination).
void TnRuvDMRescisaoMovim::ValidarPrevidencia() {
  // This reads the stored date directly and does not go through DataRescisaoDaLinha, so a date
  // that the termination screen holds but has not saved plays no part here.
  const TnValor data = PegarValorCampo(
      "RESCISAO", "DATARESC", "CODIGOEMPRESA = :E AND COMPLEMENTAR = :S AND CODIGOFUNCCONTR = :C",
      {{"E", Inteiro("CODIGOEMPRESA")}, {"S", Inteiro("COMPLEMENTAR")}, {"C", Inteiro("CODIGOFUNCCONTR")}});
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(data.EhNulo() ? TnData() : data.ComoData())
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevMovimentoRescisao)
      .ValidarCadastroEvento();
}

}  // namespace corvane

namespace nRuvDMRescisaoMovim_U {
namespace {
// The duplicate statement is registered under the name that ExisteRegistroDuplicado opens it by;
// the two must stay the same constant.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLRescisaoMovimDuplicado,
                                               corvane::kTextoRescisaoMovimDuplicado}}},
                                   fw::Classe<corvane::TnRuvDMRescisaoMovim>(corvane::kFatosRescisaoMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoMovim_U
