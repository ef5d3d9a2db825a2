/*
 * Guards and completes the pay items typed for a partial termination, then offers to calculate it
 * again once a change is applied. Choosing a pay item drives the row: it renumbers a new entry,
 * opens or closes the entry fields and proposes the apportionment. Saving runs a fixed chain of
 * checks that ends with the lock by later calculations, and deleting checks that lock as well.
 * While updates are applied the module remembers which partial termination was touched, and asks
 * its question only afterwards. The apportionment rules live in regras_, whose switches are read
 * again before they are relied on.
 */
#include "nRuvDMResilicaoMovim_U.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "nCalculoResilicaoProf_U.h"
#include "nRecibosFeriasResilicao_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasResilicao_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {

// Sorted by the columns of kChaveResilicaoMovim, so the entries of one pay item stand together in
// SEQEV order.
constexpr TnFatosClasse kFatosResilicaoMovim{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionResilicaoMovim,
    .ordem = 2,
    .direitoDe = "TnRuvDMResilicao",
    .tabela = "RESILICAOMOVIM",
    .sql = "SELECT T.* FROM RESILICAOMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO, "
           "T.SEQEV",
    .criarMenu = false};

constexpr TnFatosClasse kFatosConsultaResilicaoMovim = ConsultaDe(
    kFatosResilicaoMovim,
    {.categoria = menu::kConsultas,
     .caption = kCaptionResilicaoMovim,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO, T.SEQEV, T.REFEREVENTO, T.VALOREVENTO, "
            "T.CODIGOOUTEMP, T.CODIGOCENTROCUSTO, T.CODIGOPROFTIPOAULA, T.BUSCARULTVALORCALC, T.ORIGEMDADO FROM "
            "RESILICAOMOVIM T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOEVENTO, T.SEQEV",
     .indice = kChaveResilicaoMovim,
     .criarMenu = false});

// A stored entry of the same partial termination and pay item with the same
// apportionment (an empty one matches an empty one).
constexpr const char* kTextoResilicaoMovimDuplicado =
    "SELECT CODIGOEMPRESA FROM RESILICAOMOVIM WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = "
    ":pCodigoFuncContr AND CODIGOEVENTO = :pCodigoEvento AND SEQ = :pSeq AND COALESCE(CODIGOCENTROCUSTO, 0) = "
    ":pCodigoCentroCusto AND COALESCE(CODIGOOUTEMP, 0) = :pCodigoOutEmp AND COALESCE(CODIGOPROFTIPOAULA, 0) = "
    ":pCodigoProfTipoAula";

}  // namespace

// Acts only when the pay item of a row being inserted has just been given a value; stored rows
// keep their number. With one entry of item 4977 already stored, a second one gets 2, however many
// entries other items have.
void NumerarSeqEvDoEvento(TnDMClientDataSet& dm, const TnField& campo, const char* sequencia) {
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO") || ds.State() != TnDataSetState::dsInsert || campo.EhNulo()) return;
  TnField& seqEv = ds.FieldByName(sequencia);
  // The number given when the row was begun is dropped first, so that the automatic value is
  // worked out afresh with the pay item known.
  seqEv.Clear();
  dm.ConfigurarAutoValor(&seqEv);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMResilicaoMovim::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  regras_.AoCriar({});
  GetDefinicao("BUSCARULTVALORCALC").SetHint(kHintBuscarUltValorCalc);
}

void TnRuvDMResilicaoMovim::DataModuleDestroy() {
  regras_.AoDestruir();
  // The query exists only if a duplicate check has run; it is released before the base goes down.
  if (cResilicaoMovim_) DestruirSQL(cResilicaoMovim_);
  TnDMClientDataSet::DataModuleDestroy();
}

// The calculation period is taken from the published dates here and kept for the apportionment
// proposal in nClientDataSetChange, so a period published later is seen only after the next
// configuration.
void TnRuvDMResilicaoMovim::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  dataIniCalc_ = DataPublicada("gDataIniCalc");
  dataFinCalc_ = DataPublicada("gDataFinCalc");
  regras_.LerChaves();
  regras_.MostrarColunasDoRateio(nullptr);
  EdVisibleField("BUSCARULTVALORCALC", false);
}

void TnRuvDMResilicaoMovim::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdVisibleField("ORIGEMDADO", false);
  EdVisibleField("SEQEV", false);
  // Comes last so that the web client's settings prevail over the ones above.
  if (EhCloud()) ConfigurarCloud();
}

// The web client: the reference without its display format, the sequence
// shown, the running number from the next free one, and the entry fields
// and beneficiary decided by their expressions.
void TnRuvDMResilicaoMovim::ConfigurarCloud() {
  GetDefinicao("REFEREVENTO").SetDisplayFormat("");
  EdVisibleField("SEQ", true);
  TnFieldDefinicao& seqEv = GetDefinicao("SEQEV");
  seqEv.SetExpressao(TnSlotExpressao::Valor,
                     "EXTERNO(\"BUSCASEQUENCIAEVMOVIM\",[CODIGOEMPRESA,CODIGOFUNCCONTR,SEQ,CODIGOEVENTO])");
  seqEv.SetForcarValor(true);
  // The entry fields need expressions here because ControlarCamposReferValor does nothing on the
  // web client.
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento().SetExpressoesCodigoBenef();
}

// ---------------------------------------------------------------- field states

void TnRuvDMResilicaoMovim::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  ControlarCamposReferValor();
  // A null field stands for the row as a whole, so the beneficiary is decided then too. Other
  // fields do not affect it.
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) HabilitarCodigoBenef();
}

void TnRuvDMResilicaoMovim::ControlarCamposReferValor() {
  if (EhCloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  // An inactive or empty dataset has no row to decide for. A row being inserted counts even if it
  // is the first one.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  // Without a pay item the two fields keep the state they had, whereas HabilitarCodigoBenef closes
  // the beneficiary in that case.
  if (evento.EhNulo()) return;
  const TnCamposEntrada campos = DecidirCamposEntradaEvento(evento.ComoInteger(), false);
  EdEnabledField("REFEREVENTO", campos.referenciaAtivo);
  EdEnabledField("VALOREVENTO", campos.valorAtivo);
}

void TnRuvDMResilicaoMovim::HabilitarCodigoBenef() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  EdEnabledField("CODIGOBENEF", !evento.EhNulo() && TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()
                                                        ->HabilitarEnabledCodigoBenef(evento.Valor()));
}

void TnRuvDMResilicaoMovim::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // Defaults are written only into a row being edited or inserted; writing to a row that is merely
  // being browsed is not possible.
  if (!nClientDataSet().EmEdicao()) return;
  regras_.ZerarEntradasVazias();
  regras_.ConfigurarOrigemDado(campo);
  TnField& buscar = nClientDataSet().FieldByName("BUSCARULTVALORCALC");
  // Only a null flag is filled, so a choice already made survives.
  if (buscar.EhNulo()) buscar.DefinirValor(std::string("0"));
}

// A new entry's pay item brings the apportionment defaults.
void TnRuvDMResilicaoMovim::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // Stands above the import test, so imported rows are numbered per pay item as well.
  NumerarSeqEvDoEvento(*this, campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO") || Importacao()) return;
  ControlarCamposReferValor();
  HabilitarCodigoBenef();
  // A stored entry whose pay item is changed keeps its apportionment; only new rows get a
  // proposal.
  if (nClientDataSet().State() != TnDataSetState::dsInsert) return;
  regras_.LerChaves();
  regras_.ProporRateio(dataIniCalc_, dataFinCalc_);
}

// ---------------------------------------------------------------- checks

void TnRuvDMResilicaoMovim::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The switches can change while the module stays open, so they are read for each validation.
  regras_.LerChaves();
  regras_.ChecarRateadoValorZero();
  // Imported rows, and companies for which no structure code is set, may carry only one of the
  // two.
  if (!Importacao() && !regras_.CodigoEstrutura().empty()) regras_.ChecarCentroCustoEOutraEmpresa();
  // Limited to inserts because an edited row would find itself in the table.
  if (nClientDataSet().State() == TnDataSetState::dsInsert && ExisteRegistroDuplicado())
    throw std::runtime_error(kMsgResilicaoMovimDuplicado);
  ValidarRateioOutraEmpresa();
  // The lock is tested last, so a row that also breaks an earlier rule reports that rule's
  // message.
  ChecarCompetenciaSuperior();
}

void TnRuvDMResilicaoMovim::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  regras_.LerChaves();
  ChecarCompetenciaSuperior();
}

void TnRuvDMResilicaoMovim::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  const auto inteiro = [&](const char* campo) {
    const TnValor v = PegarValorDelta(delta, campo);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  // Each record overwrites the key, so one apply leads to at most one question however many rows
  // it wrote.
  alterada_ = std::array<int, 3>{inteiro("CODIGOEMPRESA"), inteiro("CODIGOFUNCCONTR"), inteiro("SEQ")};
}

void TnRuvDMResilicaoMovim::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  // Asked only here, after the updates were applied, so that a recalculation reads the new
  // movement.
  PerguntarRecalculo();
}

// A changed movement of a calculated partial termination asks whether to
// calculate it again; one without calculated items asks nothing.
void TnRuvDMResilicaoMovim::PerguntarRecalculo() {
  if (!alterada_) return;
  // The key is copied out and cleared before anything else. An import, a "Não" or an exception
  // further down therefore cannot leave it behind for the next apply.
  const auto [empresa, contrato, seq] = *alterada_;
  alterada_.reset();
  if (Importacao()) return;
  if (!PegarTemRegistro("RESILICAOEVENTO", "CODIGOEVENTO", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SEQ = :S",
                        {{"E", empresa}, {"C", contrato}, {"S", seq}}))
    return;
  // The result is the position of the button: 0 is "Sim", and any other answer keeps the results.
  if (nMessageDlg(kPerguntaRecalculoResilicao, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  RecalcularResilicao(empresa, contrato, seq);
}

// The lock is the module's, whichever face changes the movement.
void TnRuvDMResilicaoMovim::ChecarCompetenciaSuperior() {
  const int empresa = regras_.Inteiro("CODIGOEMPRESA");
  // The date handed over by the movement window wins. Otherwise it is read by key, with 0 for the
  // class type since a movement is not tied to an item.
  const TnData data = !FDataResilicao.EhZero()
                          ? FDataResilicao
                          : DataDaResilicao({empresa, regras_.Inteiro("CODIGOFUNCCONTR"), 0, regras_.Inteiro("SEQ")});
  if (payroll::ExisteCalculoProfSuperiorADataResilicao(empresa, data))
    throw std::runtime_error(kMsgBloqueioMovimResilicao);
}

bool TnRuvDMResilicaoMovim::ExisteRegistroDuplicado() {
  const TnField& centro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO");
  // SEQEV is left out of the comparison on purpose of the rule: the same pay item may repeat only
  // with a different apportionment. Empty apportionment fields are passed as 0 to match the
  // COALESCE in the statement. Item 4977 with cost centre 8 and company 10 can stand beside 4977
  // with neither, but a second one with neither is refused even if its value differs.
  return AbrirOuRefrescarSQLNomeado(cResilicaoMovim_, kSQLResilicaoMovimDuplicado,
                                    {{"pCodigoEmpresa", regras_.Inteiro("CODIGOEMPRESA")},
                                     {"pCodigoFuncContr", regras_.Inteiro("CODIGOFUNCCONTR")},
                                     {"pCodigoEvento", regras_.Inteiro("CODIGOEVENTO")},
                                     {"pSeq", regras_.Inteiro("SEQ")},
                                     {"pCodigoCentroCusto", centro.EhNulo() ? std::int64_t{0} : centro.ComoInt64()},
                                     {"pCodigoOutEmp", regras_.Inteiro("CODIGOOUTEMP")},
                                     {"pCodigoProfTipoAula", regras_.Inteiro("CODIGOPROFTIPOAULA")}});
}

// Without normal hours as the apportionment criterion, an other company
// needs the contract's apportionment or an allocation lasting to the date.
void TnRuvDMResilicaoMovim::ValidarRateioOutraEmpresa() {
  const TnChavesRateio& chaves = regras_.Chaves();
  // Nothing to check without another company, or with both apportionment switches off.
  if (regras_.Inteiro("CODIGOOUTEMP") == 0 || !(chaves.utilRateio || chaves.rateioGerencial)) return;
  // Only the value "0" enforces the rule; an unset variable passes. A zero date passes too, as
  // there is nothing to compare an allocation with.
  if (ApararEspacos(PegarValorExternalVar("gHoraNormalCritRat")) != "0" || FDataResilicao.EhZero()) return;
  const TnParametros contrato{{"pCodigoEmpresa", regras_.Inteiro("CODIGOEMPRESA")},
                              {"pCodigoFuncContr", regras_.Inteiro("CODIGOFUNCCONTR")}};
  auto rateio = ExecutarSQL(
      "Select count(*) quantos from FuncRateio where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = "
      ":pCodigoFuncContr",
      contrato);
  // One row of the contract's apportionment is enough, whatever its percentage.
  if (!rateio->IsEmpty() && InteiroOuZero(rateio->Valor(0)) != 0) return;
  auto locacao = ExecutarSQL(
      "Select Max(DataFinal) DataFinal from FuncOutraEmp where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr "
      "= :pCodigoFuncContr",
      contrato);
  // MAX over no rows still returns one row holding NULL, so a contract without allocations is
  // caught by the null test below and not by IsEmpty.
  const TnValor fim = locacao->IsEmpty() ? TnValor() : locacao->Valor(0);
  // An allocation ending on the date itself is enough. For 20/06/2025, an end of 20/06 or 30/06
  // passes and 19/06 is refused.
  if (!fim.EhNulo() && !(fim.ComoData() < FDataResilicao)) return;
  throw std::runtime_error(kMsgRateioOutraEmpresaResilicao);
}

}  // namespace corvane

namespace nRuvDMResilicaoMovim_U {
namespace {
// Registers the duplicate statement under the name by which ExisteRegistroDuplicado opens it.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLResilicaoMovimDuplicado,
                                               corvane::kTextoResilicaoMovimDuplicado}}},
                                   fw::Classe<corvane::TnRuvDMResilicaoMovim>(corvane::kFatosResilicaoMovim),
                                   fw::Classe<corvane::TnRuvDCResilicaoMovim>(corvane::kFatosConsultaResilicaoMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMResilicaoMovim_U
