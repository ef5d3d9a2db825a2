/*
 * Manages the payment row at the top of the lawsuit tax tables: it fills the lawsuit sequence,
 * stamps the row, checks the payment month and decides whether the transaction action is enabled.
 * Most decisions rest on the lawsuit header in ESOCIALPROCTRAB, read by company, number and
 * sequence, and on the phase-in date of the company. Picking a lawsuit number fills the sequence,
 * which the later header reads need. Configuring, scrolling and posting each refresh the action,
 * and ValidarDado warns about an early sentence before it tests the payment month.
 */
#include "nRuvDMFuncProcessoTrabTrib_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/lawsuits/nRuvDMeSocialProcTrab_U.h"
#include "nRegrasTributosProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
// No borrowed right is named here, unlike in the facts of the detail tables.
constexpr TnFatosClasse kFatosTrib{
    .categoria = menu::kCadastros,
    .caption = "Cadastro de Processo Trabalhista - Informações de Tributos",
    .tabela = "FUNCPROCESSOTRABTRIB",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABTRIB T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO",
    .areaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaTrib = ConsultaDe(
    kFatosTrib, {.categoria = menu::kConsultaProcessoTrabalhista,
                 .caption = "Informações de Tributos",
                 .direito = TnDireitoClasse::NaoControlado,
                 .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.OBS FROM FUNCPROCESSOTRABTRIB T "
                        "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO",
                 .verificaSelecao = "CODIGOEMPRESA"});

// The name under which the text below is registered in kUnidade and later run by
// ValidarDataCompet; the parameter names in the text must match the columns of
// kChaveProcessoPagamento.
constexpr const char* kSQLSentencaPagamento = "ProcTrabTribSentenca";
constexpr const char* kTextoSentencaPagamento =
    "SELECT DTSENT, DTCCP FROM ESOCIALPROCTRAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND "
    "IDESEQTRAB = :IDESEQTRAB ";
// The payment key without DATAPGTO, because the header holds one row per lawsuit and sequence, not
// per payment.
constexpr const char* kChaveProcessoPagamento = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB";
constexpr int kImagemDuplicarTabela = 124;

// Gives no date when the company has no eSocial configuration; the test comes before the
// configuration is fetched. Callers must treat the empty result as "no phase-in known". The date
// itself depends on the environment type of the company.
std::optional<TnData> FaseamentoDaEmpresa(TnDM& dm, int empresa) {
  if (!eSocialRuv(dm.Contexto()).TemCFGEmpresa(empresa)) return std::nullopt;
  return GetDataFaseamentoeSocialDataSentenca(eSocialRuv(dm.Contexto()).PegarCFGEmpresa(empresa, {}, true).tipoAmbiente);
}
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncProcessoTrabTrib::DataModuleCreate() {
  TnDMClientDataSeteSocial::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFuncProcessoTrabTribCPF", kChavePagamentoTrib, kChavePagamentoTrib,
                  "FuncProcessoTrabTribCPF", "Identificação do Trabalhador"});
  TnAction& duplicar = CriarToolButton(ActionsDataSet(), kAcaoDuplicarTabela, "Duplicar Tabela",
                                       {.imageIndex = kImagemDuplicarTabela,
                                        .onExecute = [this](TnAction&) { DuplicarTabela(); }});
  duplicar.SetCategoria(kCategoriaAcoesProcesso).SetHint(kHintAbrirProcesso).SetCriarHTTP(true);
}

void TnRuvDMFuncProcessoTrabTrib::DepoisConfigurar() {
  TnDMClientDataSeteSocial::DepoisConfigurar();
  AtualizarAcaoGerarTransacao();
}

void TnRuvDMFuncProcessoTrabTrib::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSeteSocial::ConfigurarAutoValor(campo);
  // A call without a field concerns the whole row, so only then is the stamp applied;
  // nClientDataSetBeforePost applies it again right before saving.
  if (!campo) CarimbarTributoProcTrab(*this);
}

void TnRuvDMFuncProcessoTrabTrib::nClientDataSetBeforePost() {
  TnDMClientDataSeteSocial::nClientDataSetBeforePost();
  CarimbarTributoProcTrab(*this);
}

void TnRuvDMFuncProcessoTrabTrib::nClientDataSetAfterPost() {
  TnDMClientDataSeteSocial::nClientDataSetAfterPost();
  // The saved row may now point to another lawsuit, and so to another sentence date, without any
  // scroll taking place.
  AtualizarAcaoGerarTransacao();
}

void TnRuvDMFuncProcessoTrabTrib::nClientDataSetAfterScroll() {
  TnDMClientDataSeteSocial::nClientDataSetAfterScroll();
  AtualizarAcaoGerarTransacao();
}

void TnRuvDMFuncProcessoTrabTrib::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSeteSocial::nClientDataSetChange(campo);
  // Reacts to the number alone, so the write to IDESEQTRAB in PreencherSequencia does not start
  // the fill again.
  if (IguaisSemCaixa(campo.Nome(), "NRPROCTRAB")) PreencherSequencia();
}

// The lawsuit picked by its number brings its sequence: the one the picker
// typed when the header has it, else the header's first (without a number
// its clear rule empties it).
void TnRuvDMFuncProcessoTrabTrib::PreencherSequencia() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& sequencia = ds.FieldByName("IDESEQTRAB");
  if (!PreenchidoTrib(ds, "NRPROCTRAB")) return;
  const TnParametros processo{
      {"CODIGOEMPRESA", TnValor(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"))},
      {"NRPROCTRAB", TnValor(std::string(ApararEspacos(ds.FieldByName("NRPROCTRAB").ComoString())))}};
  constexpr const char* kCondicao = "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB";
  // A sequence already present is kept only if the header has it for this company and number. With
  // sequences 2 and 3 in the header, a typed 3 stays, while a typed 5 falls through and becomes 2.
  if (!sequencia.EhNulo()) {
    TnParametros par = processo;
    par.Adicionar("IDESEQTRAB", sequencia.Valor());
    if (PegarTemRegistro("ESOCIALPROCTRAB", "IDESEQTRAB", std::string(kCondicao) + " AND IDESEQTRAB = :IDESEQTRAB", par))
      return;
  }
  const TnValor primeira = PegarValorCampo("ESOCIALPROCTRAB", "MIN(IDESEQTRAB)", kCondicao, processo);
  // MIN over no rows gives null; the sequence then stays as it was.
  if (!primeira.EhNulo()) sequencia.DefinirValor(static_cast<std::int16_t>(primeira.ComoInteger()));
}

bool TnRuvDMFuncProcessoTrabTrib::EventoHabilitado(int codigoEmpresa) {
  return TneSocialUtil::EhLeiauteSimplicado01_01_00(codigoEmpresa);
}

TnData TnRuvDMFuncProcessoTrabTrib::DataSentenca() const {
  const TnClientDataSet& ds = nClientDataSet();
  // A new row on an empty table still has values to read, so an empty dataset is turned away only
  // when it is not in insert state. The empty date returned here and below means "no sentence
  // known".
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return {};
  if (!PreenchidoTrib(ds, "NRPROCTRAB")) return {};
  const TnValor sentenca = PegarValorCampo("ESOCIALPROCTRAB", "DTSENT", CondicaoDaChaveTrib(kChaveProcessoPagamento),
                                           ParametrosDaChaveTrib(ds, kChaveProcessoPagamento));
  return sentenca.EhNulo() ? TnData() : sentenca.ComoData();
}

bool TnRuvDMFuncProcessoTrabTrib::SentencaNoFaseamento() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return false;
  // The const is dropped only because FaseamentoDaEmpresa takes a non-const module to reach its
  // context.
  auto& self = *const_cast<TnRuvDMFuncProcessoTrabTrib*>(this);
  const auto faseamento = FaseamentoDaEmpresa(self, InteiroOuZeroTrib(ds, "CODIGOEMPRESA"));
  const TnData sentenca = DataSentenca();
  // The empty date is ruled out explicitly, so a lawsuit without a sentence never enables the
  // action. A sentence on the phase-in date itself counts as inside.
  return faseamento && sentenca != TnData() && sentenca >= *faseamento;
}

void TnRuvDMFuncProcessoTrabTrib::AtualizarAcaoGerarTransacao() { SetAcaoGerarTransacaoHabilitada(SentencaNoFaseamento()); }

void TnRuvDMFuncProcessoTrabTrib::DuplicarTabela() {
  // Does nothing, without a message, when the duplication class is not registered in the running
  // program.
  if (!nFindClass(kClasseDuplicarTrabTrib)) return;
  PedirAberturaProcesso(*this, kClasseDuplicarTrabTrib, "Duplicar Tabela", {});
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncProcessoTrabTrib::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  // Imports skip both steps below, the dialog as well as the payment month rule.
  if (Importacao()) return;
  AvisarFaseamento();
  ValidarDataCompet();
}

void TnRuvDMFuncProcessoTrabTrib::AvisarFaseamento() {
  const auto faseamento = FaseamentoDaEmpresa(*this, InteiroOuZeroTrib(nClientDataSet(), "CODIGOEMPRESA"));
  // Strictly later, the counterpart of the test in SentencaNoFaseamento: a sentence on the
  // phase-in date brings no notice. This only informs, and validation goes on to the payment
  // month.
  if (faseamento && *faseamento > DataSentenca())
    nMessageDlg(PreencherMensagem(kMsgSentencaAntesFaseamento, {faseamento->ParaTextoBR()}), TnTipoDialogo::Informacao,
                {"Ok"});
}

// Months are compared by their first day.
void TnRuvDMFuncProcessoTrabTrib::ValidarDataCompet() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("DATAPGTO").EhNulo()) return;
  // Reads both header dates in one query, sentence and DTCCP; either one can refuse the payment.
  auto cabecalho = ExecutarSQL(kSQLSentencaPagamento, ParametrosDaChaveTrib(ds, kChaveProcessoPagamento), 1);
  const TnData pagamento = ds.FieldByName("DATAPGTO").ComoData().InicioDoMes();
  // The result is kept in a flag so that the query can be released before the exception leaves the
  // method. Without a header row it stays false and the payment passes.
  bool antes = false;
  if (!cabecalho->IsEmpty()) {
    for (const char* campo : {"DTSENT", "DTCCP"}) {
      const TnField& data = cabecalho->FieldByName(campo);
      // A payment on 05/03/2024 passes with a sentence of 20/03/2024, since both become
      // 01/03/2024; a sentence of 01/04/2024 refuses it. A null date is ignored.
      if (!data.EhNulo() && data.ComoData().InicioDoMes() > pagamento) antes = true;
    }
  }
  DestruirSQL(cabecalho);
  if (antes) throw EnField("DATAPGTO", kMsgCompetenciaPagamento);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTrib_U {
namespace {
// Registers the header query together with the two classes; ValidarDataCompet asks for it by name
// and depends on this entry.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLSentencaPagamento, corvane::kTextoSentencaPagamento}}},
                                   fw::Classe<corvane::TnRuvDMFuncProcessoTrabTrib>(corvane::kFatosTrib),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabTrib>(corvane::kFatosConsultaTrib));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabTrib_U
