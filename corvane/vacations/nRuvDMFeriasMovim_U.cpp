/*
 * Maintains the entries of a vacation receipt, from the choice of pay item to the checks made on
 * saving. Choosing an item sets off a chain: the change event leads to the field configuration,
 * where regras_ applies the entry options and the beneficiary field is then opened or closed.
 * Saving goes through ValidarDado, whose checks throw, so the first failure ends the save. Desktop
 * and cloud part ways in several steps, as the cloud relies on its own lookup and on field
 * expressions. Overrides call the base class first, except on destruction, where the module gives
 * up its own resources before the base does.
 */
#include "nRuvDMFeriasMovim_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRegrasReciboFerias_U.h"
#include "nRuvDCEventoFeriasMovim_U.h"
#include "nRuvUtilFeriasMovim_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

// Rows come out grouped by receipt, since the order begins with the five columns that identify
// one, and then by pay item, sequence and class type.
constexpr TnFatosClasse kFatosFeriasMovim{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionFeriasMovim,
    .ordem = 0,
    .tabela = "FERIASMOVIM",
    .sql = "SELECT T.* FROM FERIASMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS, T.CODIGOEVENTO, T.SEQ, T.CODIGOPROFTIPOAULA"};

// A stored entry of the same receipt and pay item, whatever its sequence: a
// class type or a beneficiary tells two entries apart only when both carry
// one (an empty one of the new entry is bound as 0).
constexpr const char* kTextoFeriasMovimDuplicado =
    "select CodigoEmpresa from FeriasMovim where CodigoEmpresa= :pCodigoEmpresa and CodigoFuncContr   = "
    ":pCodigoFuncContr and DataInicial = :pDataInicial and DataInicialFerias = :pDataInicialFerias and "
    "SeqReciboFerias = :pSeqReciboFerias and CodigoEvento = :pCodigoEvento and (CodigoProfTipoAula = "
    ":pCodigoProfTipoAula or CodigoProfTipoAula is null or :pCodigoProfTipoAula = 0)     and (CodigoBenef = "
    ":pCodigoBenef    or CodigoBenef is null    or :pCodigoBenef = 0)  order by 1";

// Registration module opened from the desktop lookup, referred to by class name so that this unit
// needs no include for it.
constexpr const char* kLookupCadastroEvento = "TnRuvDMEvento";

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFeriasMovim::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The list of items that take a beneficiary is loaded once here; HabilitarBeneficiario later
  // consults this instance, and DataModuleDestroy releases it.
  TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->CarregarEventos();
  LigarCodigoEvento();
}

void TnRuvDMFeriasMovim::DataModuleDestroy() {
  TnSingleton<TnRuvUtilEventoCodBenef>::ReleaseInstance();
  // The statement exists just when a new entry was checked for duplicates, so it may still be null
  // here.
  if (cFeriasMovim_) DestruirSQL(cFeriasMovim_);
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMFeriasMovim::LigarCodigoEvento() {
  TnFieldDefinicao& evento = GetDefinicao("CODIGOEVENTO");
  evento.SetLinkKeyFields("CODIGOEVENTO");
  evento.SetLinkLookupKeyFields("CODIGOEVENTO");
  evento.SetLinkLookupResultField("DescrEvento");
  // A code the lookup does not offer (none, internal, inactive in the
  // company) reads as the save's own message.
  evento.SetMensagemValorInvalido(kMsgFeriasMovimEventoInvalido);
  // The cloud has a lookup of its own and stops here; the link to the registration module and the
  // link edit control are for the desktop.
  if (EhCloud()) {
    evento.SetLinkLookupDataSetNome(kLookupCloudEventoFeriasMovim);
    return;
  }
  evento.SetLinkLookupDataSetNome(kLookupEventoFeriasMovim);
  evento.SetLinkLookupCadastro(kLookupCadastroEvento);
  evento.SetTipoControle(TnTipoControle::LinkEdit);
}

void TnRuvDMFeriasMovim::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // The options have to be read before Chaves() is consulted. The class type then shows or hides
  // in both the definition and the field on screen, which have to agree.
  regras_.LerChaves();
  const bool tipoAula = regras_.Chaves().utilCalcProf;
  GetDefinicao("CODIGOPROFTIPOAULA").SetVisible(tipoAula);
  EdVisibleField("CODIGOPROFTIPOAULA", tipoAula);
}

// The beneficiary opens per pay item on the desktop (ConfigurarCampo) and by
// its expression in the cloud.
void TnRuvDMFeriasMovim::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  GetDefinicao("CODIGOBENEF").SetEnabled(EhCloud());
  Horas().Ligar();
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento().SetExpressoesCodigoBenef();
}

void TnRuvDMFeriasMovim::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  // Just the pay item's filter is altered: the one built so far is handed to the company's rules,
  // which return the version to use. Filters of other fields stay as the base class left them.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
}

// ---------------------------------------------------------------- field states

void TnRuvDMFeriasMovim::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  // A null field stands for the whole row, so it is treated like a change of pay item. The
  // beneficiary is settled last, because its state must prevail over what the entry options set.
  const bool doEvento = !campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO");
  regras_.ConfigurarEntradaDoEvento(doEvento, false);
  if (doEvento) HabilitarBeneficiario();
}

// Whatever the entry options decided: an item that takes no beneficiary
// closes the field the previous item opened.
void TnRuvDMFeriasMovim::HabilitarBeneficiario() {
  const TnClientDataSet& ds = nClientDataSet();
  // There must be a current row to read. An empty dataset has none, unless an insert is under way,
  // in which case the new row counts.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  // Until an item is chosen there is nothing to decide by, and the field keeps its state.
  if (evento.EhNulo()) return;
  EdEnabledField("CODIGOBENEF",
                 TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->HabilitarEnabledCodigoBenef(evento.Valor()));
}

void TnRuvDMFeriasMovim::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  // A new pay item changes which fields may be typed, so the configuration runs again at once and
  // not just on the next move between rows.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) ChecarConfigurarCampo(campo);
}

void TnRuvDMFeriasMovim::nClientDataSetBeforeOpen() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeOpen();
  GetDefinicao("ORIGEMDADO").SetVisible(false);
}

void TnRuvDMFeriasMovim::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  if (EhCloud()) return;
  // A new row starts with both fields open, whatever state the previous row left them in, as its
  // pay item is not known yet.
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
}

void TnRuvDMFeriasMovim::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  if (EhCloud()) return;
  TnClientDataSet& ds = nClientDataSet();
  // Reference and value start at zero and not null, so a row saved untouched carries numbers.
  for (const char* c : {"REFEREVENTO", "VALOREVENTO"}) ds.FieldByName(c).DefinirValor(TnDecimal());
}

void TnRuvDMFeriasMovim::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  // Outside an edit or insert there is no row to write to. On the desktop the empty entries become
  // zero before the origin of the data is worked out.
  if (!nClientDataSet().EmEdicao()) return;
  if (!EhCloud()) regras_.ZerarEntradasVazias();
  regras_.ConfigurarOrigemDado(campo);
}

// Whatever the row carried, a post through the screen is a typed entry.
void TnRuvDMFeriasMovim::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  // The field may be read-only for the user. The flag is lifted just for this assignment and then
  // put back as it was found, not forced to one value.
  const bool somenteLeitura = origem.ReadOnly;
  origem.ReadOnly = false;
  origem.DefinirValor(2);
  origem.ReadOnly = somenteLeitura;
}

// ---------------------------------------------------------------- saving

void TnRuvDMFeriasMovim::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  // Options are read afresh on each save, since the checks below depend on them and the module may
  // have been open for long.
  regras_.LerChaves();
  ChecarCamposObrigatorios();
  // The duplicate query does not exclude the row being saved, so on an edit it would find the
  // entry itself and refuse it.
  if (nClientDataSet().State() == TnDataSetState::dsInsert) ChecarDuplicidade();
  regras_.ChecarContratoTipoAula();
  regras_.ChecarEventoInativo();
  regras_.ChecarLimiteInclusao();
  // These two checks need the vacation's final date, which lives in the master module. Without a
  // master they are left out; the helpers they call dereference it without testing.
  if (DmMaster()) {
    ChecarRubricaESocial();
    ChecarIncidenciaIRRF();
  }
  ChecarUmTercoParcelamento();
  regras_.ChecarPensao();
  if (EhCloud()) regras_.ZerarCampoInativo(false);
  regras_.ChecarTipoAulaObrigatorio(DataPublicada("gCompetCalculo"));
  ChecarPrevidencia();
  ChecarEmprestimoCredito();
}

// An empty column gives the zero date, which ChecarCamposObrigatorios detects with EhZero and the
// queries can take as a parameter.
TnData TnRuvDMFeriasMovim::Data(std::string_view campo) const {
  const TnField& f = nClientDataSet().FieldByName(campo);
  return f.EhNulo() ? TnData() : f.ComoData();
}

// Runs before the other checks, so that they can count on a company, contract, pay item and both
// dates. Each error carries the column's name along with the message. The origin must lie between
// the calculated and imported codes, both included.
void TnRuvDMFeriasMovim::ChecarCamposObrigatorios() {
  if (Inteiro("CODIGOEMPRESA") < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (Inteiro("CODIGOEVENTO") < 1) throw EnField("CODIGOEVENTO", kMsgFeriasMovimEventoInvalido);
  if (Inteiro("CODIGOFUNCCONTR") < 1) throw EnField("CODIGOFUNCCONTR", kMsgFeriasMovimContratoInvalido);
  if (Data("DATAINICIAL").EhZero()) throw EnField("DATAINICIAL", kMsgFeriasMovimDataInicialVazia);
  if (Data("DATAINICIALFERIAS").EhZero()) throw EnField("DATAINICIALFERIAS", kMsgFeriasMovimDataInicialFeriasVazia);
  const int origem = Inteiro("ORIGEMDADO");
  if (origem < kOrigemCalculado || origem > kOrigemImportado) throw EnField("ORIGEMDADO", kMsgFeriasMovimOrigemInvalida);
}

// The statement is kept with the module and run again for each new entry.
void TnRuvDMFeriasMovim::ChecarDuplicidade() {
  // Class type and beneficiary are passed as integers, and 0 in the new entry matches whatever is
  // stored. For the same receipt, item and beneficiary, a new entry with class type 3 clashes with
  // a stored 3 or null, but not with a stored 5; a new entry with 0 clashes with all of them.
  const bool achou = AbrirOuRefrescarSQLNomeado(cFeriasMovim_, kSQLFeriasMovimDuplicado,
                                                {{"pCodigoEmpresa", Inteiro("CODIGOEMPRESA")},
                                                 {"pCodigoFuncContr", Inteiro("CODIGOFUNCCONTR")},
                                                 {"pDataInicial", Data("DATAINICIAL")},
                                                 {"pDataInicialFerias", Data("DATAINICIALFERIAS")},
                                                 {"pSeqReciboFerias", Inteiro("SEQRECIBOFERIAS")},
                                                 {"pCodigoEvento", Inteiro("CODIGOEVENTO")},
                                                 {"pCodigoProfTipoAula", Inteiro("CODIGOPROFTIPOAULA")},
                                                 {"pCodigoBenef", Inteiro("CODIGOBENEF")}});
  if (achou) throw std::runtime_error(kMsgFeriasMovimDuplicado);
}

// Needs a master module, which its callers have because ValidarDado tests for it. An empty final
// date becomes the zero date.
TnData TnRuvDMFeriasMovim::DataFinalFeriasMestre() const {
  const TnField& fim = DmMaster()->nClientDataSet().FieldByName("DATAFINALFERIAS");
  return fim.EhNulo() ? TnData() : fim.ComoData();
}

// The entry is validated at the end of the vacation and not at today's date. The master field is
// fetched again here for its label, which the validation receives along with the date.
void TnRuvDMFeriasMovim::ChecarRubricaESocial() {
  const TnField& fim = DmMaster()->nClientDataSet().FieldByName("DATAFINALFERIAS");
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"), DataFinalFeriasMestre(), true,
                          TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(fim.DisplayLabel);
}

void TnRuvDMFeriasMovim::ChecarIncidenciaIRRF() { regras_.ChecarIncidenciaIRRF(DataFinalFeriasMestre()); }

// Asks whether this pay item may be entered or altered on this receipt, identified by its full key
// including the sequence. A refusal is reported on the pay item column.
void TnRuvDMFeriasMovim::ChecarUmTercoParcelamento() {
  TnRuvUtilFeriasMovim umTerco(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOEVENTO"),
                               static_cast<std::int16_t>(Inteiro("SEQRECIBOFERIAS")), Data("DATAINICIALFERIAS"),
                               Data("DATAINICIAL"));
  if (!umTerco.VerificarEhPossivelAlterarEvento()) throw EnField("CODIGOEVENTO", kMsgFeriasMovimNaoPermitido);
}

// At the receipt's payment date (the zero date when it has none).
void TnRuvDMFeriasMovim::ChecarPrevidencia() {
  // The date is read from the receipt's table by its full five-column key and not from the master,
  // so this check also works when the module is open on its own.
  const TnValor pagamento = PegarValorCampo(
      "RECIBOFERIAS", "DATAPGTO",
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND SEQRECIBOFERIAS = :S AND "
      "DATAINICIALFERIAS = :F",
      {{"E", Inteiro("CODIGOEMPRESA")},
       {"C", Inteiro("CODIGOFUNCCONTR")},
       {"D", Data("DATAINICIAL")},
       {"S", Inteiro("SEQRECIBOFERIAS")},
       {"F", Data("DATAINICIALFERIAS")}});
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(pagamento.EhNulo() ? TnData() : pagamento.ComoData())
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevMovimentoFerias)
      .ValidarCadastroEvento();
}

void TnRuvDMFeriasMovim::ChecarEmprestimoCredito() {
  // The comparison is on the item's structure code and not on its number, so it does not depend on
  // how the pay item is numbered.
  if (regras_.CodigoEstrutura() == kEstruturaEmprestimoCreditoTrabalhador)
    throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

}  // namespace corvane

namespace nRuvDMFeriasMovim_U {
namespace {
// Ties the statement's key to its text. ChecarDuplicidade opens the query by that key, so removing
// this entry would leave its check without a statement.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFeriasMovimDuplicado, corvane::kTextoFeriasMovimDuplicado}}},
                                   fw::Classe<corvane::TnRuvDMFeriasMovim>(corvane::kFatosFeriasMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasMovim_U
