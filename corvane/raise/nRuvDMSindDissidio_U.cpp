/*
 * Maintains raises and answers questions about them for other units, for field expressions and for
 * the wizard. A save runs the checks in ValidarDado, then the before-post event notes whether the
 * row is new, and the after-post event uses that note to create the single instalment. A deletion
 * is handled later, when the delta is applied, and clears the raise's results through
 * TnRuvDissidioUtil. In the wizard, the raise code is written to the shared values, where the
 * other pages read it through CodigoDissidioDoAssistente. Several steps differ between the cloud
 * edition and the desktop.
 */
#include "nRuvDMSindDissidio_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDissidioUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// These texts must match the names of classes registered by another unit. The first is also how
// DetalheParcelas recognises the instalment detail.
constexpr const char* kClasseParcelasDissidio = "TnRuvDMSindDissidioParcela";
constexpr const char* kClassePercPropDissidio = "TnRuvDMSindDissidioPercProp";

// The code of a text, nullopt for an empty or non-numeric text.
std::optional<std::int64_t> CodigoDissidioDoTexto(const std::string& texto) {
  const std::string limpo(ApararEspacos(texto));
  if (limpo.empty()) return std::nullopt;
  try {
    std::size_t usados = 0;
    // stoll stops at the first character that is not part of the number, so the count of used
    // characters is compared with the length: " 12 " is trimmed and gives 12, while "12a" uses 2
    // of 3 characters and is refused. Text without digits or beyond the range throws and also ends
    // as nullopt. A negative number is accepted, and callers decide about it.
    const long long codigo = std::stoll(limpo, &usados);
    if (usados != limpo.size()) return std::nullopt;
    return codigo;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A missing argument or one without a value becomes an empty text, which both expression functions
// answer with false.
std::string ArgCodigoDissidio(const TnArgumentosExpressao& args) {
  return args.empty() || !ArgTemValor(args, 0) ? std::string() : ArgTexto(args, 0);
}

TnValor TemDissidio(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  return TnValor(DissidioExiste(ArgCodigoDissidio(args)));
}

TnValor EhParcelaUnica(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  return TnValor(DissidioParcelaUnica(ArgCodigoDissidio(args)));
}

}  // namespace

bool DissidioExiste(const std::string& codigo) {
  const auto c = CodigoDissidioDoTexto(codigo);
  if (!c || *c <= 0) return false;
  return PegarTemRegistro("SINDDISSIDIO", "CODIGOSINDDISSIDIO", "CODIGOSINDDISSIDIO = :D", {{"D", TnValor(*c)}});
}

bool DissidioParcelaUnica(const std::string& codigo) {
  const auto c = CodigoDissidioDoTexto(codigo);
  // Unlike DissidioExiste, this lets a negative code through to the query. A code with no row
  // gives a null payment form, hence false.
  if (!c || *c == 0) return false;
  const TnValor forma = PegarValorCampo("SINDDISSIDIO", "FORMAPGTO", "CODIGOSINDDISSIDIO = :D", {{"D", TnValor(*c)}});
  return !forma.EhNulo() && forma.ComoInt64() == 1;
}

std::int64_t CodigoDissidioDoAssistente(const IWizardControl* controle) {
  if (!controle || !controle->TemValor(kChaveWizardDissidio)) return 0;
  // A negative code is returned as it is, so each page tests the sign for itself.
  return CodigoDissidioDoTexto(controle->GetValor(kChaveWizardDissidio)).value_or(0);
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindDissidio{
    .categoria = menu::kAreaDissidioCadastro,
    .caption = "Cadastro do Dissídio",
    .tabela = "SINDDISSIDIO",
    .sql = "SELECT T.* FROM SINDDISSIDIO T",
    .indice = "CODIGOSINDDISSIDIO",
    .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio",
    .verificaSelecao = "CODIGOSINDDISSIDIO"};
constexpr TnFatosClasse kFatosConsultaSindDissidio =
    ConsultaDe(kFatosSindDissidio, {.categoria = menu::kAreaCadastroDissidio,
                                    .caption = "Consulta do Dissídio",
                                    .direito = TnDireitoClasse::NaoControlado});
// A union whose PATRONAL is null is left out as well, because in SQL a comparison with null is not
// true.
constexpr TnFatosClasse kFatosSindicatoNaoPatronal{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "SINDICATO",
    .sql = "SELECT T.CODIGOSIND, T.NOMESIND, T.SIGLASIND, T.INSCRFEDERAL FROM SINDICATO T "
           "WHERE T.PATRONAL <> '1' ORDER BY T.CODIGOSIND"};
// NOT EXISTS keeps the stability rule that no other rule of the same union follows. A null start
// date counts as 1900-01-01, and equal dates are settled by the higher code: of rules 3 and 7
// starting on the same day, 7 wins. MIN makes the subquery yield a single value. A union without
// rules gives null there, which is not equal to '02', so the flag is '0'.
constexpr TnFatosClasse kFatosSindicatoDissidio{
    .categoria = menu::kConsultaSindicatos,
    .caption = "Sindicato",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "SINDICATO",
    .sql = "SELECT SD.CODIGOSINDDISSIDIO, S.CODIGOSIND, S.NOMESIND, S.SIGLASIND, S.CODIGOENTID, S.DDDFONE, "
           "S.NUMEROFONE, S.PATRONAL, "
           "CASE WHEN (SELECT MIN(SI.TIPOSIT) FROM SINDESTABIL E JOIN SITUACAO SI ON SI.CODIGOSIT = E.CODIGOSIT "
           "WHERE E.CODIGOSIND = S.CODIGOSIND AND NOT EXISTS (SELECT 1 FROM SINDESTABIL E2 "
           "WHERE E2.CODIGOSIND = E.CODIGOSIND AND (COALESCE(E2.DATAINICIAL, DATE '1900-01-01') > "
           "COALESCE(E.DATAINICIAL, DATE '1900-01-01') OR (COALESCE(E2.DATAINICIAL, DATE '1900-01-01') = "
           "COALESCE(E.DATAINICIAL, DATE '1900-01-01') AND E2.CODIGOESTABIL > E.CODIGOESTABIL)))) = '02' "
           "THEN '1' ELSE '0' END AS ESTABILIDADEFERIAS, S.INSCRFEDERAL "
           "FROM SINDICATO S JOIN SINDDISSIDIO SD ON SD.CODIGOSINDICATO = S.CODIGOSIND "
           "ORDER BY SD.CODIGOSINDDISSIDIO, S.CODIGOSIND"};
}  // namespace

// ---------------------------------------------------------------- the raise

void TnRuvDMSindDissidio::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  TnInfoDetalhe parcelas{kClasseParcelasDissidio, "CODIGOSINDDISSIDIO", "CODIGOSINDDISSIDIO", "", "Parcelas"};
  TnInfoDetalhe proporcionais{kClassePercPropDissidio, "CODIGOSINDDISSIDIO", "CODIGOSINDDISSIDIO", "",
                              "Reajuste Proporcional"};
  // The cloud edition shows the instalments first, the desktop the percentages.
  if (EhCloud() || Cloud()) {
    AddInfoDetalhe(parcelas);
    AddInfoDetalhe(proporcionais);
  } else {
    AddInfoDetalhe(proporcionais);
    AddInfoDetalhe(parcelas);
  }
}

// The base call comes first because it may already have added a condition. The bare statement
// gains " WHERE T.CODIGOSINDDISSIDIO > 0"; one that already contains " WHERE " gains the same test
// after " AND ".
void TnRuvDMSindDissidio::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  // The statement has no ORDER BY (the grid orders by the key).
  if (EhCloud() || Cloud())
    sql += std::string(sql.find(" WHERE ") == std::string::npos ? " WHERE " : " AND ") + "T.CODIGOSINDDISSIDIO > 0";
}

void TnRuvDMSindDissidio::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // A call for one particular field leaves the process fields alone. ValidarDado repeats the step,
  // which covers a field the person emptied afterwards.
  if (campo == nullptr) ZerarProcessoVazio();
}

// The lock is tested first, so a raise already used in a calculation reports that before any other
// problem with its data. The process fields are filled last, once the checks have passed.
void TnRuvDMSindDissidio::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTravaCalculo();
  ChecarPercentualGeral();
  ChecarCodigo();
  ZerarProcessoVazio();
}

void TnRuvDMSindDissidio::ChecarTravaCalculo() {
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOSINDDISSIDIO");
  // A null or non-positive code cannot be looked up here; it passes this check and is refused by
  // ChecarCodigo.
  if (codigo.EhNulo() || codigo.ComoInt64() <= 0) return;
  // One calculation period that refers to the raise is enough to refuse the save, whichever field
  // was changed.
  if (PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOSINDDISSIDIOEMP = :D",
                       {{"D", TnValor(codigo.ComoInt64())}}))
    throw EnField("CODIGOSINDDISSIDIO", kMsgDissidioTravado);
}

void TnRuvDMSindDissidio::ChecarPercentualGeral() {
  const TnField& percentual = nClientDataSet().FieldByName("PERCAJUSTESAL");
  if (percentual.EhNulo()) return;
  const TnDecimal valor = percentual.ComoDecimal();
  // Both ends are allowed: 0 and 100 pass, 100.01 and -1 do not. An empty percentage is accepted
  // above.
  if (valor < TnDecimal(0) || valor > TnDecimal(100)) {
    std::string mensagem = kFmtPercentualDissidio;
    // The message format must keep its "%s": without it, find returns npos and replace throws
    // out_of_range in place of the field error.
    mensagem.replace(mensagem.find("%s"), 2, GetDefinicao("PERCAJUSTESAL").DisplayLabel());
    throw EnField("PERCAJUSTESAL", mensagem);
  }
}

void TnRuvDMSindDissidio::ChecarCodigo() {
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOSINDDISSIDIO");
  if (codigo.EhNulo() || codigo.ComoInt64() <= 0) throw EnField("CODIGOSINDDISSIDIO", kMsgCodigoDissidioZero);
}

void TnRuvDMSindDissidio::ZerarProcessoVazio() {
  TnClientDataSet& ds = nClientDataSet();
  // Fields can be written while the row is being inserted or edited, so a call in another state
  // does nothing.
  if (!ds.EmEdicao()) return;
  for (const char* nome : {"PROCESSO", "PROCESSOANO", "VARAJCJ"}) {
    TnField& campo = ds.FieldByName(nome);
    // A text of blanks counts as empty and becomes "0", the same as null.
    if (campo.EhNulo() || ApararEspacos(campo.ComoString()).empty()) campo.DefinirTexto("0");
  }
}

void TnRuvDMSindDissidio::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // Noted before the post because afterwards the dataset is no longer in the insert state, and the
  // after-post event could not tell a new raise from a changed one.
  inserindo_ = nClientDataSet().State() == TnDataSetState::dsInsert;
}

// Returns null when no instalment detail is attached, so callers test the result. Upper and lower
// case are ignored in the class name.
TnDMClientDataSet* TnRuvDMSindDissidio::DetalheParcelas() const {
  for (TnDMClientDataSet* d : Detalhes())
    if (IguaisSemCaixa(d->NomeClasse(), kClasseParcelasDissidio)) return d;
  return nullptr;
}

// A raise paid at once gets its single instalment, limited to the last day
// of the homologation month; the person then confirms the limit date.
void TnRuvDMSindDissidio::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  if (!inserindo_) return;
  // Cleared before the instalment is created, so an exception there does not leave the mark set
  // for a later post.
  inserindo_ = false;
  CriarParcelaUnica();
}

void TnRuvDMSindDissidio::CriarParcelaUnica() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("FORMAPGTO").EhNulo() || ds.FieldByName("FORMAPGTO").ComoInt64() != 1) return;
  const TnField& homologacao = ds.FieldByName("DATAHOMOLOGACAO");
  if (homologacao.EhNulo()) return;
  TnDMClientDataSet* parcelas = DetalheParcelas();
  // On the desktop, instalments already in the detail are kept and nothing is created. The cloud
  // edition goes on to the utility even when the detail has rows.
  if (parcelas && !(EhCloud() || Cloud()) && !parcelas->nClientDataSet().IsEmpty()) return;
  // The limit date is the month's end: homologation on 10 April gives 30 April. The utility
  // inserts outside the detail's dataset, so the detail is refreshed to show the new row.
  TnRuvDissidioUtil::InserirParcelaUnicaDissidio(ds.FieldByName("CODIGOSINDDISSIDIO").ComoInt64(),
                                                 homologacao.ComoData().FimDoMes());
  if (parcelas) parcelas->Refresh();
}

// The deletion of a raise takes what it produced with it, in the apply's
// transaction: a removal refused leaves the raise as it was.
void TnRuvDMSindDissidio::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  // The old values in the delta identify the deleted raise, since its row has already left the
  // client dataset. The company argument is 0 here because the whole raise goes, where the company
  // list passes a real company code.
  const TnValor codigo = delta.OldValue(delta.IndiceCampo("CODIGOSINDDISSIDIO"));
  const TnValor descricao = delta.OldValue(delta.IndiceCampo("DESCRICAO"));
  TnRuvDissidioUtil::RemoverDissidio(codigo.ComoInt64(), descricao.EhNulo() ? std::string() : descricao.ComoString(), 0);
}

// ---------------------------------------------------------------- wizard page

void TnRuvDMSindDissidio::SetWizardControl(IWizardControl* controle) {
  wizard_ = controle;
  // The callback holds a bare pointer to this page, so the page must live for as long as the
  // control may call it. The cloud edition registers none; there the check is reached through
  // ValidarPasso.
  if (wizard_ && !(EhCloud() || Cloud())) wizard_->RegistrarProximo(*this, [this] { DoNextItem(); });
}

void TnRuvDMSindDissidio::Show() {
  TnClientDataSet& ds = nClientDataSet();
  ds.SetFilter("CODIGOSINDDISSIDIO > 0");
  ds.SetFiltered(true);
}

void TnRuvDMSindDissidio::Hide() {
  if (!(EhCloud() || Cloud())) GuardarCodigoNoAssistente();
}

void TnRuvDMSindDissidio::GuardarCodigoNoAssistente() {
  if (!wizard_) return;
  const TnClientDataSet& ds = nClientDataSet();
  // With no row and no insert under way there is no code to store, so the value already shared is
  // kept. During an insert, the code typed so far is stored even though the row is not saved.
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return;
  wizard_->SetValor(kChaveWizardDissidio, ds.FieldByName("CODIGOSINDDISSIDIO").ComoString());
}

// The code is shared before the checks, so it is stored even when one of them stops the step. An
// unsaved raise is reported first, since its instalments depend on it.
void TnRuvDMSindDissidio::DoNextItem() {
  GuardarCodigoNoAssistente();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) throw EnField("CODIGOSINDDISSIDIO", kMsgGraveDissidio);
  TnDMClientDataSet* parcelas = DetalheParcelas();
  if (parcelas) {
    const TnClientDataSet& p = parcelas->nClientDataSet();
    if (p.EmEdicao() || (!p.IsEmpty() && p.FieldByName("DATALIMITEPGTO").EhNulo()))
      throw EnField("DATALIMITEPGTO", kMsgDataLimiteParcelas);
  }
  const TnField& forma = ds.FieldByName("FORMAPGTO");
  const bool unica = !forma.EhNulo() && forma.ComoInt64() == 1;
  // An attached detail answers from its own rows; without one, the table is asked. A raise paid at
  // once is let through without instalments, while one paid in any other form needs at least one.
  const bool semParcelas =
      parcelas ? parcelas->nClientDataSet().IsEmpty()
               : !PegarTemRegistro("SINDDISSIDIOPARCELA", "NUMPARCELA", "CODIGOSINDDISSIDIO = :D",
                                   {{"D", TnValor(ds.FieldByName("CODIGOSINDDISSIDIO").ComoInt64())}});
  if (!unica && semParcelas) throw EnField("NUMPARCELA", kMsgInsiraParcelas);
}

// ---------------------------------------------------------------- lookups

void TnRuvDCSindicatoDissidio::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("ESTABILIDADEFERIAS").SetDisplayLabel("Estabilidade em Férias");
  // The column is hidden but stays in the statement, so its value can still be read from the row.
  GetDefinicao("ESTABILIDADEFERIAS").SetVisible(false);
}

void TnRuvDCSindicatoDissidio::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  GetDefinicao("PATRONAL").SetDisplayLabel("Patronal");
  EdVisibleField("ESTABILIDADEFERIAS", false);
}

}  // namespace corvane

namespace nRuvDMSindDissidio_U {
namespace {
// Expressions call these functions by their text names, so a changed name must be changed in the
// expressions too.
void RegistrarFuncoesDissidio() {
  fw::FieldExpressionFunctions().RegisterFunction("TEMDISSIDIO", corvane::TemDissidio);
  fw::FieldExpressionFunctions().RegisterFunction("EHPARCELAUNICA", corvane::EhParcelaUnica);
}
// The functions are registered when the unit starts, through aoIniciar, and not while this object
// is being built.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarFuncoesDissidio},
    fw::Classe<corvane::TnRuvDMSindDissidio>(corvane::kFatosSindDissidio),
    fw::Classe<corvane::TnRuvDCSindDissidio>(corvane::kFatosConsultaSindDissidio),
    fw::Classe<corvane::TnRuvDCSindicatoNaoPatronal>(corvane::kFatosSindicatoNaoPatronal),
    fw::Classe<corvane::TnRuvDCSindicatoDissidio>(corvane::kFatosSindicatoDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindDissidio_U
