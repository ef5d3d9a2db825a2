/*
 * Keeps the instalments of a raise consistent with how that raise is paid, and registers the plain
 * modules for proportional percentages. The payment form and homologation date come from
 * SINDDISSIDIO and are cached in the module; validation, filling of new rows and deletion all ask
 * the cache whether the raise is paid at once. Whoever needs a fresh answer clears lido_ first,
 * and the next question runs the query again. The wizard page resets the cache when shown and
 * filters the rows by the shared raise code.
 */
#include "nRuvDMSindDissidioParcela_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
// The right is tied to the raise registry by its class name as text, so a rename of that class
// must be carried over here and to the percentages below.
constexpr TnFatosClasse kFatosSindDissidioParcela{
    .categoria = menu::kAreaDissidioCadastro,
    .caption = "Cadastro das Parcelas do Dissídio",
    .direitoDe = "TnRuvDMSindDissidio",
    .tabela = "SINDDISSIDIOPARCELA",
    .sql = "SELECT T.* FROM SINDDISSIDIOPARCELA T",
    .indice = "CODIGOSINDDISSIDIO;COMPET;NUMPARCELA"};
constexpr TnFatosClasse kFatosConsultaSindDissidioParcela =
    ConsultaDe(kFatosSindDissidioParcela, {.categoria = menu::kAreaCadastroDissidio,
                                           .caption = "Consulta das Parcelas do Dissídio",
                                           .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosSindDissidioPercProp{
    .categoria = menu::kAreaDissidioCadastro,
    .caption = "Cadastro do Reajuste Proporcional do Dissídio",
    .direitoDe = "TnRuvDMSindDissidio",
    .tabela = "SINDDISSIDIOPERCPROP",
    .sql = "SELECT T.* FROM SINDDISSIDIOPERCPROP T",
    .indice = "CODIGOSINDDISSIDIO;COMPET",
    .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio"};
constexpr TnFatosClasse kFatosConsultaSindDissidioPercProp =
    ConsultaDe(kFatosSindDissidioPercProp, {.categoria = menu::kAreaCadastroDissidio,
                                            .caption = "Consulta do Reajuste Proporcional do Dissídio",
                                            .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- instalments

void TnRuvDMSindDissidioParcela::LerDadosDissidio() {
  // The cached answer does not follow the current row: after a move to another raise it stays
  // until lido_ is cleared.
  if (lido_) return;
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& codigo = ds.FieldByName("CODIGOSINDDISSIDIO");
  // The defaults are set before the query, so a null code or a raise that is not found counts as
  // not paid at once and without a homologation date. That result is cached too.
  formaPgto_ = 0;
  homologacao_.reset();
  if (!codigo.EhNulo()) {
    auto dissidio = ExecutarSQL("SELECT FORMAPGTO, DATAHOMOLOGACAO FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = :D",
                                {{"D", TnValor(codigo.ComoInt64())}});
    if (!dissidio->IsEmpty()) {
      const TnField& forma = dissidio->FieldByName("FORMAPGTO");
      formaPgto_ = forma.EhNulo() ? 0 : forma.ComoInt64();
      if (!dissidio->FieldByName("DATAHOMOLOGACAO").EhNulo())
        homologacao_ = dissidio->FieldByName("DATAHOMOLOGACAO").ComoData();
    }
  }
  lido_ = true;
}

void TnRuvDMSindDissidioParcela::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (EhCloud() || Cloud()) AjustarParaNuvem();
}

void TnRuvDMSindDissidioParcela::AjustarParaNuvem() {
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  TnFieldDefinicao& percentual = GetDefinicao("PERCENTUAL");
  // The Enabled expression is emptied before the fixed value is set, so the field's state no
  // longer depends on it. The definition and the edit control are then both changed, to keep them
  // in agreement.
  percentual.SetExpressao(TnSlotExpressao::Enabled, "");
  percentual.SetEnabled(false);
  percentual.SetRequired(false);
  EdEnabledField("PERCENTUAL", false);
  EdRequiredField("PERCENTUAL", false);
}

bool TnRuvDMSindDissidioParcela::ParcelaUnica() {
  LerDadosDissidio();
  return formaPgto_ == 1;
}

// The rules below bind a raise with FORMAPGTO 1; other raises leave after the base validation. The
// order decides which message the person sees: an existing instalment first, then the number, the
// percentage and the limit date.
void TnRuvDMSindDissidioParcela::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  // Outside a page display the raise may have changed: read it again.
  if (!wizard_) lido_ = false;
  if (!ParcelaUnica()) return;
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  // Checked for a new row alone, since an edited row would find itself in the table. The raise
  // code is read before Cancel discards the row, and the cancel comes before the throw so that the
  // refused row does not stay open.
  if (inserindo && PegarTemRegistro("SINDDISSIDIOPARCELA", "NUMPARCELA", "CODIGOSINDDISSIDIO = :D",
                                    {{"D", TnValor(ds.FieldByName("CODIGOSINDDISSIDIO").ComoInt64())}})) {
    ds.Cancel();
    throw EDatabaseError(kMsgParcelaUnicaMaisRegistros);
  }
  if (ds.FieldByName("NUMPARCELA").EhNulo() || ds.FieldByName("NUMPARCELA").ComoInt64() != 1)
    throw EnField("NUMPARCELA", kMsgParcelaUnicaNumero);
  if (ds.FieldByName("PERCENTUAL").EhNulo() || ds.FieldByName("PERCENTUAL").ComoDecimal() != TnDecimal(100))
    throw EnField("PERCENTUAL", kMsgParcelaUnicaPercentual);
  const TnField& limite = ds.FieldByName("DATALIMITEPGTO");
  // The same day is accepted: with homologation on 15 May, a limit of 15 May passes and 14 May is
  // refused. If either date is missing, there is nothing to compare and the row passes.
  if (!limite.EhNulo() && homologacao_ && limite.ComoData() < *homologacao_)
    throw EnField("DATALIMITEPGTO", kMsgDataPgtoHomologacao);
}

// A new row of a raise paid at once is its single instalment: number 1,
// 100 % (fields the person does not type then).
void TnRuvDMSindDissidioParcela::nClientDataSetChange(TnField& campo) {
  // The fields filled in response have other names, so a change event raised by them does not
  // start the filling again.
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "CODIGOSINDDISSIDIO") PreencherParcelaUnica();
}

void TnRuvDMSindDissidioParcela::PreencherParcelaUnica() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  // The raise code has just changed, so what was cached may describe the previous raise.
  lido_ = false;
  if (!ParcelaUnica()) return;
  // Each field is filled when null, so values already typed are kept. The competence becomes the
  // first day of the homologation month: 15 May gives 1 May. Without a homologation date it stays
  // empty.
  if (ds.FieldByName("NUMPARCELA").EhNulo()) ds.FieldByName("NUMPARCELA").DefinirValor(TnValor(1));
  if (ds.FieldByName("PERCENTUAL").EhNulo()) ds.FieldByName("PERCENTUAL").DefinirValor(TnValor(TnDecimal(100)));
  if (homologacao_ && ds.FieldByName("COMPET").EhNulo())
    ds.FieldByName("COMPET").DefinirValor(TnValor(homologacao_->InicioDoMes()));
}

// Every deletion through the module is a person's: the program removes a
// raise's instalments by statement (TnRuvDissidioUtil).
void TnRuvDMSindDissidioParcela::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // The row to delete may belong to another raise than the one last read, so the payment form is
  // read again before deciding.
  lido_ = false;
  if (ParcelaUnica()) throw EnField("DATALIMITEPGTO", kMsgExclusaoParcelaUnica);
}

void TnRuvDMSindDissidioParcela::Show() {
  lido_ = false;
  formaPgto_ = 0;
  homologacao_.reset();
  const std::int64_t codigo = CodigoDissidioDoAssistente(wizard_);
  TnClientDataSet& ds = nClientDataSet();
  // A missing code arrives as 0 and still filters, so the page then lists rows of raise 0 and not
  // those of all raises. A negative code sets no filter, and a row being inserted keeps the filter
  // as it was.
  if (ds.State() != TnDataSetState::dsInsert && codigo >= 0) {
    ds.SetFilter("CODIGOSINDDISSIDIO = " + std::to_string(codigo));
    ds.SetFiltered(true);
  }
  // Giving the new row its raise code is also what nClientDataSetChange watches for to fill in a
  // single instalment.
  if (ds.IsEmpty() && ds.EmEdicao()) ds.FieldByName("CODIGOSINDDISSIDIO").DefinirValor(TnValor(codigo));
}

}  // namespace corvane

namespace nRuvDMSindDissidioParcela_U {
namespace {
// The facts are constexpr, so they are ready before this object is built during static
// initialisation.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMSindDissidioParcela>(corvane::kFatosSindDissidioParcela),
    fw::Classe<corvane::TnRuvDCSindDissidioParcela>(corvane::kFatosConsultaSindDissidioParcela),
    fw::Classe<corvane::TnRuvDMSindDissidioPercProp>(corvane::kFatosSindDissidioPercProp),
    fw::Classe<corvane::TnRuvDCSindDissidioPercProp>(corvane::kFatosConsultaSindDissidioPercProp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindDissidioParcela_U
