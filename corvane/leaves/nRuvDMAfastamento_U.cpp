/*
 * Holds the leave registry's data module, its read-only lookup twin and the rules they share on
 * end dates and situation types. The module mostly runs its base's handler first and then hands
 * the event to a helper: `campos_` for fields, `checagens_` for checks, `efeitos_` for the effects
 * of a saved row, `esocial_` and `exportacao_` for what is sent out. On a save, each row's old
 * effects are undone before the write and new ones applied after it. Messages gathered on the way
 * wait in `mensagem_` and `alterarPeriodoAquis_` and are shown after the whole apply succeeds. The
 * unit object at the end registers the statements, the two classes and the cloud methods.
 */
#include "nRuvDMAfastamento_U.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>
#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvFieldExpressionsAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

// The left join keeps a leave that gave no stability; its FE columns then come back null.
// DIASAFAST is a constant 0 in the statement, so the stored table has no say in its value here.
constexpr TnFatosClasse kFatosAfastamento{
    .categoria = menu::kAfastamentos,
    .caption = "Cadastro - Afastamento",
    .ordem = 10,
    .tabela = "AFASTAMENTO",
    .sql = "SELECT T_T.*, FE.DATAINICIAL AS DATAINICIALESTABIL, FE.CODIGOESTABIL, FE.DATAFINAL AS DATAFINALESTABIL, "
           "FE.CODIGOMOTIVO, CAST(0 AS INTEGER) DIASAFAST FROM AFASTAMENTO T_T LEFT JOIN FUNCESTABIL FE ON "
           "FE.CODIGOEMPRESA = T_T.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = T_T.CODIGOFUNCCONTR AND "
           "FE.DATAAFAST = T_T.DATAAFAST AND FE.SEQAFAST = T_T.SEQ "
           "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.DATAAFAST, T_T.SEQ"};
// Unlike the registry's statement, these are inner joins: a leave appears here if both its
// contract and that contract's person are found. NOMEFUNC comes from the person, reached through
// the contract.
constexpr TnFatosClasse kFatosConsultaAfastamento{
    .categoria = menu::kConsultaAfastamentos,
    .caption = "Afastamento",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "AFASTAMENTO",
    .sql = "select T_T.CodigoEmpresa, FP.NomeFunc, T_T.CodigoFuncContr, T_T.DataAfast, T_T.Seq, T_T.HoraAfast, "
           "T_T.CodigoSit, T_T.NumeroBeneficio, T_T.QtdeHoraFalta, T_T.DiasLicMedica, T_T.DataTermino, "
           "T_T.HoraTermino, T_T.DataPrevTermino, T_T.PerdeValeTransp, T_T.QtdeValeTransp, T_T.PerdeDSR, "
           "T_T.PerdeFerias, T_T.PERDE13, T_T.ExameRetorno, T_T.Observ, T_T.OrigemDado, T_T.CodigoCorpoClinico "
           "from Afastamento T_T JOIN FUNCCONTRATO FC ON T_T.CodigoEmpresa=FC.CODIGOEMPRESA AND "
           "T_T.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA "
           "ORDER BY T_T.CodigoEmpresa, T_T.CodigoFuncContr, T_T.DataAfast, T_T.Seq"};

// The stability the leave gave, joined from the contract's stability history.
constexpr std::pair<const char*, const char*> kRotulosEstabilidade[] = {{"DATAINICIALESTABIL", "Data Inicial Estabilidade"},
                                                                       {"CODIGOESTABIL", "Estabilidade"},
                                                                       {"DATAFINALESTABIL", "Data Final Estabilidade"},
                                                                       {"CODIGOMOTIVO", "Motivo"},
                                                                       {"DIASAFAST", "Dias de Afastamento"}};

// Lets a null column be compared and passed on like any other date: null becomes a default TnData,
// so callers need no null test of their own.
TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

// Newest period first: VerificarPeriodoAquisPosterior reads just the first row, so the descending
// order is part of its logic and not a matter of display.
constexpr const char* kTextoPeriodoAquis05 =
    "SELECT P.DATAINICIAL, P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY P.DATAINICIAL DESC";

// The marker receipt: no days, paid on its own date, written by the system.
constexpr const char* kTextoReciboFeriasIns01 =
    "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, "
    "DIASFERIAS, DIASABONO, DIASPREMIO, PAGAADTO13, PAGAUMTERCO, DATAPGTO, DESCADTO, NUMEROPARCELA, FORMAGERACAO, "
    "DIASREMUN, TIPORECIBO, DESCONTPARCELA, DIASDOBROFERIAS, DIASDOBROABONO, CODIGOUSUARIO, DATAHORALCTO, "
    "ORIGEMDADO, SEQRECIBOFERIAS) VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAINICIAL, :DATAINICIALFERIAS, "
    ":DATAFINALFERIAS, :DIASFERIAS, :DIASABONO, :DIASPREMIO, :PAGAADTO13, :PAGAUMTERCO, :DATAPGTO, :DESCADTO, "
    ":NUMEROPARCELA, :FORMAGERACAO, :DIASREMUN, :TIPORECIBO, :DESCONTPARCELA, :DIASDOBROFERIAS, :DIASDOBROABONO, "
    ":CODIGOUSUARIO, :DATAHORALCTO, :ORIGEMDADO, :SEQRECIBOFERIAS)";
// Types 4, 6 and 8 are fixed in the statement, so a receipt of another type on the same period
// stays. DATAINICIAL is the period's start, not the date of the receipt.
constexpr const char* kTextoReciboFeriasDel01 =
    "DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND DATAINICIAL = :DATAINICIAL AND TIPORECIBO IN (4, 6, 8)";

// A warning box with its one button; without anyone to show it, the log.
void MostrarAviso(const std::string& texto) {
  // A null interlocutor means there is nobody to show the box to; the text is then logged and the
  // save goes on.
  if (ITnInterlocutor* interlocutor = InterlocutorAtual())
    interlocutor->Mostrar(texto, TnTipoDialogo::Aviso);
  else
    Logar("TnRuvDMAfastamento", texto);
}

// A kept cursor: opened on first use, its statement re-run with the new
// values afterwards.
TnClientDataSet& AbrirOuReexecutar(std::unique_ptr<TnClientDataSet>& cursor, std::string_view sql,
                                   const TnValores& valores) {
  // `sql` counts on the first call alone. Later calls re-run the statement the cursor was created
  // with, so one cursor must be kept for one statement, with its values in the same order. The
  // reference returned is to that same cursor: a second call replaces the rows an earlier caller
  // was reading.
  if (cursor)
    RefreshSQL(*cursor, valores);
  else
    cursor = ExecutarSQL(sql, valores);
  return *cursor;
}

// Lenient reading: the leading digits count and the rest is ignored, so "12abc" gives 12. Text
// that is empty, starts with a space or a letter, or is too large for an int gives 0, since
// from_chars leaves `n` untouched on failure.
int Numero(const std::string& texto) {
  int n = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return n;
}

}  // namespace

// Builds the SQL for the two "end on or after" selections. Each tests its own date while the other
// date is null, and lets a row pass when the other is filled. For DataTermino_MAIORIGUAL, a row
// with no DATAPREVTERMINO passes if DATATERMINO is null or not before the value; a row with
// DATAPREVTERMINO passes whatever its DATATERMINO. An open leave, with both dates null, passes
// both selections.
std::optional<std::string> CondicaoSelecaoTerminoAfastamento(const TnNomeSelecao& nome, const std::string& alias) {
  const auto condicao = [&](const char* esta, const char* outra) {
    // The alias is put before each column with its dot; an empty alias leaves the bare names,
    // which a statement over one table can take.
    const std::string a = alias.empty() ? "" : alias + ".";
    return "(((" + a + esta + ">=:" + nome.nome + " OR " + a + esta + " IS NULL) AND " + a + outra + " IS NULL) OR " +
           a + outra + " IS NOT NULL)";
  };
  // The name is matched without regard to case, but the parameter in the SQL keeps the spelling of
  // the request, so it still pairs with the value bound under that name.
  if (IguaisSemCaixa(nome.nome, "DataTermino_MAIORIGUAL")) return condicao("DATATERMINO", "DATAPREVTERMINO");
  if (IguaisSemCaixa(nome.nome, "DataPrevTermino_MAIORIGUAL")) return condicao("DATAPREVTERMINO", "DATATERMINO");
  // An empty optional means "not one of mine": both modules then ask their base class for the
  // condition.
  return std::nullopt;
}

// Turns the situation's type, stored as text, into the enum. "03" is read as 3 and looked up;
// whatever cannot be used ends as tsNenhum, so callers can compare types without handling an
// error.
TnTipoSituacao PegaTipoSit(int codigoSit) {
  const std::string tipo = PegarTipoSituacao(codigoSit);
  int numero = 0;
  const char* fim = tipo.data() + tipo.size();
  // The comparison with `fim` demands that the whole text be a number: "3A" stops at the A and
  // gives tsNenhum, where Numero would have accepted the 3.
  if (tipo.empty() || std::from_chars(tipo.data(), fim, numero).ptr != fim) return TnTipoSituacao::tsNenhum;
  const TnTipoSituacao t = TnTipoSituacaoEnum::ValueToEnum(numero);
  // A number the enum does not know is folded into tsNenhum too, so kInvalido does not reach the
  // callers.
  return t == TnTipoSituacaoEnum::kInvalido ? TnTipoSituacao::tsNenhum : t;
}

// Days granted by type of extension: 3 gives 30, 4 and 5 give 15. Any other value, 0 and unknown
// types included, falls to 60, so a new type needs its own case unless 60 is right for it.
int PegarDiasProrrogacao(int tipoProrrogacao) {
  switch (tipoProrrogacao) {
    case 3: return 30;
    case 4:
    case 5: return 15;
    default: return 60;
  }
}

// The flag decides which end date counts, not which dates are filled. With flag "2", DATATERMINO
// on 10 March and DATAPREVTERMINO on 20 March, the result is 20 March. A null or other flag gives
// an empty date even when both columns are filled, and so does a chosen column that is null.
TnData DataTerminoEfetiva(const TnValor& enviar, const TnValor& termino, const TnValor& prevTermino) {
  const std::string flag = enviar.EhNulo() ? std::string() : enviar.ComoString();
  if (flag == "1") return DataOuZero(termino);
  if (flag == "2") return DataOuZero(prevTermino);
  return {};
}

// Company 0 stands for "the active one". If none is active either, nothing is refreshed.
void AtualizarModulosDoAfastamento(int codigoEmpresa) {
  if (codigoEmpresa == 0) codigoEmpresa = PegarEmpresaAtiva();
  if (codigoEmpresa == 0) return;
  for (const char* classe : kClassesAtualizadasAfastamento) AtualizarDM(classe, codigoEmpresa);
  // The workers' situations are read from the leaves on each request
  // (PegarSituacaoFuncionario): no cache to refresh.
}

// ---------------------------------------------------------------- the module

std::optional<std::string> TnRuvDMAfastamento::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  // The end-date selections are tried first because the base would otherwise answer for them; any
  // other name goes on to the base.
  if (auto propria = CondicaoSelecaoTerminoAfastamento(nome, alias)) return propria;
  return TnDMClientDataSetRescisaoeSocial::CondicaoSelecao(nome, alias);
}

// The teacher's detail is shown when the company uses the teacher calculation, the contract is
// calculated that way and was active on the leave's start, and the situation's type is not in the
// excluded list.
bool ExibirDetalheAfastamentoProfessor(int codigoEmpresa, int codigoFuncContr, int codigoSit, TnData inicio) {
  // Compared as text, so the leading zero matters: "03" is excluded and "3" would not be. An empty
  // type matches nothing in the list and leaves the detail visible.
  static constexpr const char* kTiposSemDetalhe[] = {"03", "04", "05", "06", "07", "10", "11", "12", "13", "14",
                                                     "16", "17", "18", "19", "26", "28", "46", "47", "48"};
  if (!EmpresaUtilizaCalculoProf(codigoEmpresa) || !FormaCalculoFuncEhProfessor(codigoEmpresa, codigoFuncContr) ||
      !ContratoProfEstaAtivo(codigoEmpresa, codigoFuncContr, inicio))
    return false;
  const std::string tipo = PegarTipoSituacao(codigoSit);
  return std::none_of(std::begin(kTiposSemDetalhe), std::end(kTiposSemDetalhe),
                      [&tipo](const char* t) { return tipo == t; });
}

// The base can hide any detail, and its refusal is final. Past that, the teacher's detail alone
// depends on the current row, so the answer may change as the person moves between leaves.
bool TnRuvDMAfastamento::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!TnDMClientDataSetRescisaoeSocial::DetalheVisivel(info)) return false;
  if (info.classe != kClasseAfastamentoProf) return true;
  const TnClientDataSet& ds = nClientDataSet();
  return ExibirDetalheAfastamentoProfessor(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                           InteiroDaLinha(ds, "CODIGOSIT"),
                                           DataOuZero(ds.FieldByName("DATAAFAST").Valor()));
}

// The exporter knows the dataset before the configuration runs.
void TnRuvDMAfastamento::DataModuleCreate() {
  exportacao_->SetDataSet(nClientDataSet());
  TnDMClientDataSetRescisaoeSocial::DataModuleCreate();
  CriarAcaoImprimir(*this, kRelatorioAfastamento);
}

// `exportacao_` has to know the kind of operation before the apply, since AfterApplyUpdates gives
// it none. Insert, edit and delete each set it in their own event.
void TnRuvDMAfastamento::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterInsert();
  exportacao_->SetOperacao(kOperacaoVexInclusao);
}

void TnRuvDMAfastamento::nClientDataSetAfterEdit() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterEdit();
  exportacao_->SetOperacao(kOperacaoVexAlteracao);
}

void TnRuvDMAfastamento::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterScroll();
  exportacao_->AfterScroll();
  // Each row's fields by its own situation.
  ConfigurarCampo(nullptr);
}

void TnRuvDMAfastamento::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  exportacao_->DepoisConfigurar(*this);
  // The detail is tied to the leave by the four key columns, under the same names on both sides.
  // It is added only if its class is registered, so the module also works without it.
  if (TnRegistroClasse::Processo().Registrada(kClasseAfastamentoProf))
    AddInfoDetalhe({kClasseAfastamentoProf, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ",
                    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ", "", "Afastamento Professor"});
  TnClientDataSet& ds = nClientDataSet();
  for (const auto& [campo, rotulo] : kRotulosEstabilidade) RotularCampoJuntado(ds, campo, rotulo);
  if (TnField* f = ds.FindField("ORIGEMDADO")) f->Visible = false;
  // The status label is created outside both HTTP modes only; elsewhere `statusEsocial_` keeps
  // whatever it held, so code using it must allow for null.
  if (!EhHttp() && !EhHttpExe()) statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "DATAAFAST");
  HabilitarAcaoeSocial();
}

void TnRuvDMAfastamento::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforePost();
  checagens_.ChecarLancamento();
}

void TnRuvDMAfastamento::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeDelete();
  // The confirmation comes before the exporter is told of a deletion: if it ends in an exception,
  // the operation set earlier is left as it was.
  checagens_.ConfirmarExclusao();
  exportacao_->SetOperacao(kOperacaoVexExclusao);
}

// The sending flag is checked before the base's validation.
void TnRuvDMAfastamento::ValidarDado() {
  esocial_.ValidarOpcaoEnvioTermino();
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  checagens_.ValidarLinha();
}

// Starts the bookkeeping of one apply. It must come before the first row, as the row handlers
// below report to the same `efeitos_`, and AplicacaoFalhou is asked of it at the end.
void TnRuvDMAfastamento::nClientDataSetBeforeApplyUpdates() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeApplyUpdates();
  efeitos_.IniciarAplicacao();
}

// Runs before the row is written. The row is marked as started ahead of the base's work, so an
// exception in the base or in the undoing leaves it started and not concluded. Undoing has to come
// here, while the stored row is still the one that caused the old effects.
void TnRuvDMAfastamento::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  efeitos_.LinhaIniciada();
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  efeitos_.DesfazerEfeitosAfastamento(delta, kind);
}

// Runs after the row is written, so the effects are derived from tables that already hold it.
// LinhaConcluida stays last: it is not reached if the base or the effects throw.
void TnRuvDMAfastamento::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisaoeSocial::nDataSetProviderAfterUpdateRecord(delta, kind);
  efeitos_.AplicarEfeitosAfastamento(delta, kind);
  efeitos_.LinhaConcluida();
}

void TnRuvDMAfastamento::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterApplyUpdates();
  // A failed apply was undone: its own failure reaches the person.
  if (efeitos_.AplicacaoFalhou()) return;
  // An import still reaches the exporter, but stops before the refresh of other modules and before
  // the messages, which are meant for a person at the screen.
  exportacao_->AfterApplyUpdates();
  if (Importacao()) return;
  AtualizarModulosDoAfastamento(CodigoEmpresaDaLinha());
  MostrarMensagemEAviso();
}

void TnRuvDMAfastamento::VerificarPeriodoAquisDaLinha() {
  const TnClientDataSet& ds = nClientDataSet();
  VerificarPeriodoAquisPosterior(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                 DataOuZero(ds.FieldByName("DATAAFAST").Valor()));
}

// Several effects of one save can each add a line. "A" then "B" gives "A", a line break and "B";
// empty text adds no blank line.
void TnRuvDMAfastamento::AcrescentarMensagem(const std::string& texto) {
  if (texto.empty()) return;
  mensagem_ += mensagem_.empty() ? texto : "\r\n" + texto;
}

// Both go to the person who saved: the web client and the command line show
// them after the save; each is given once.
void TnRuvDMAfastamento::MostrarMensagemEAviso() {
  if (!mensagem_.empty()) {
    // The text is taken out of `mensagem_` before it is shown, so a box that throws or leads to
    // another save does not show it again.
    const std::string texto = std::exchange(mensagem_, {});
    nShowMessage(texto);
  }
  // The flag was set by VerificarPeriodoAquisPosterior when a later period exists. It is cleared
  // after the periods are opened; the company, contract and date beside it are kept.
  if (!alterarPeriodoAquis_.alterar) return;
  MostrarAviso(kMsgPeriodoAquisAnterior);
  AbrirPeriodosAquisitivos();
  alterarPeriodoAquis_.alterar = false;
}

// The acquisition periods opened on the period the leave reaches: the
// nearest start on or after the leave's date (`Data` takes it). Passed over
// while the vacation registry is not installed.
void TnRuvDMAfastamento::AbrirPeriodosAquisitivos() {
  if (!TnRegistroClasse::Processo().Registrada(kClassePeriodoAquis)) return;
  TnDM& dm = CriarDM(kClassePeriodoAquis, nullptr, kInstanciaPeriodoAquis);
  // Destroys the module on every way out, exceptions included. It is set up before the cast below,
  // which throws if the class is not a client dataset module.
  const std::unique_ptr<TnDM, void (*)(TnDM*)> liberar(&dm, [](TnDM* m) { DestruirDM(m); });
  TnClientDataSet& ds = dynamic_cast<TnDMClientDataSet&>(dm).nClientDataSet();
  if (ds.Active())
    ds.Refresh();
  else
    ds.Open();
  TnPeriodoAquisitivo& p = alterarPeriodoAquis_;
  // The filter narrows what this mode holds; the loop tests company and contract regardless,
  // because in the other modes the dataset may carry rows of other contracts.
  if (EhHttpExe()) {
    ds.SetFilter("CODIGOEMPRESA = " + std::to_string(p.codigoEmpresa) +
                 " AND CODIGOFUNCCONTR = " + std::to_string(p.codigoFuncContr));
    ds.SetFiltered(true);
  }
  // Keeps the smallest start that is not before `p.data`, scanning all rows so their order does
  // not matter. For a leave on 10/05/2024 and starts of 01/03/2023, 01/03/2026 and 01/03/2025, it
  // ends on 01/03/2025.
  std::optional<TnData> maisProximo;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (InteiroDaLinha(ds, "CODIGOEMPRESA") != p.codigoEmpresa ||
        InteiroDaLinha(ds, "CODIGOFUNCCONTR") != p.codigoFuncContr)
      continue;
    const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIAL").Valor());
    if (inicio >= p.data && (!maisProximo || inicio < *maisProximo)) maisProximo = inicio;
  }
  // With no such period the cursor is not moved to a match and `p.data` keeps the leave's date.
  if (!maisProximo) return;
  ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
            TnValores{TnValor(p.codigoEmpresa), TnValor(p.codigoFuncContr), TnValor(*maisProximo)});
  p.data = *maisProximo;
}

// Takes company and contract from the current row but the date from the caller, so it can be asked
// about a date other than the leave's own. The cursor belongs to the module; see AbrirOuReexecutar
// for how long its rows last.
TnClientDataSet& TnRuvDMAfastamento::AbrirPeriodoAquisPosterior(TnData data) {
  const TnClientDataSet& ds = nClientDataSet();
  return AbrirOuReexecutar(cPeriodoAquisPosterior_, TnRuvSQLAfastamentos::GetSQLPeriodoAquisitivoPosterior(),
                           TnValores{TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")),
                                     TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR")), TnValor(data)});
}

// ---------------------------------------------------------------- field behaviour

void TnRuvDMAfastamento::ConfigurarTabela() {
  // Here and in the five handlers that follow, the base goes first and `campos_` second, so the
  // leave's own rules build on the base's settings and can override them.
  TnDMClientDataSetRescisaoeSocial::ConfigurarTabela();
  campos_.ConfigurarTabela();
}

void TnRuvDMAfastamento::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
  campos_.ConfigurarCampo(campo);
}

void TnRuvDMAfastamento::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisaoeSocial::ConfigurarAutoValor(campo);
  campos_.ConfigurarAutoValor(campo);
}

void TnRuvDMAfastamento::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetChange(campo);
  campos_.AoMudar(campo);
}

void TnRuvDMAfastamento::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntEnter(campo);
  campos_.AoEntrar(campo);
}

void TnRuvDMAfastamento::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  campos_.AoSair(campo);
}

// ---------------------------------------------------------------- eSocial

void TnRuvDMAfastamento::GerarTransacaoeSocial(int codigoEmpresa) {
  // The contract's start event is recorded before the base generates the transaction; an exception
  // here means the base is not called.
  esocial_.GravarEventoInicioContrato(MontarOperacao(codigoEmpresa), codigoEmpresa);
  TnDMClientDataSetRescisaoeSocial::GerarTransacaoeSocial(codigoEmpresa);
}

void TnRuvDMAfastamento::actGerarTransacaoeSocial() {
  // For types 07 and 16 the person is asked first, and the base generates the transaction only
  // once that call returns. The test for an empty dataset comes first because the type is read
  // from the current row.
  if (!nClientDataSet().IsEmpty() &&
      TnTipoSituacaoEnum::EstaNoArray(PegaTipoSit(), {TnTipoSituacao::ts07, TnTipoSituacao::ts16}))
    ConfirmarOuCancelar(kMsgSituacaoNaoObrigatoria, true);
  TnDMClientDataSetRescisaoeSocial::actGerarTransacaoeSocial();
}

bool TnRuvDMAfastamento::GerarTransacaoParaRegistro(const TnDelta& delta, TnUpdateKind kind) {
  // Both must agree. The base is asked first, and if it refuses, the leave's own S-2230 test is
  // not run.
  return TnDMClientDataSetRescisaoeSocial::GerarTransacaoParaRegistro(delta, kind) &&
         TnESocialAfastamento::RegistroGeraS2230(delta, kind);
}

void TnRuvDMAfastamento::HabilitarAcaoeSocial() {
  // Created on the first call and reused, since this runs after the configuration and again at
  // each update of the actions; without the test a new button would be added each time.
  if (!actGerarTransacao_)
    actGerarTransacao_ = &CriarToolButton(ActionsDataSet(), kAcaoGerarTransacaoeSocial, kCaptionGerarTransacaoeSocial,
                                          {.onExecute = [this](TnAction&) { actGerarTransacaoeSocial(); }});
  // One answer is given to both the module's own flag and the button, so the two cannot drift
  // apart.
  const bool habilitada = esocial_.AcaoHabilitada();
  SetAcaoGerarTransacaoHabilitada(habilitada);
  actGerarTransacao_->SetEnabled(habilitada);
}

void TnRuvDMAfastamento::AtualizarAcoesModulo() {
  TnDMClientDataSetRescisaoeSocial::AtualizarAcoesModulo();
  HabilitarAcaoeSocial();
}

int TnRuvDMAfastamento::CodigoEmpresaDaLinha() const { return InteiroDaLinha(nClientDataSet(), "CODIGOEMPRESA"); }

TnTipoSituacao TnRuvDMAfastamento::PegaTipoSit() const {
  // The namespace is needed: inside the class the plain name finds this member, which takes no
  // argument, and hides the free function.
  return corvane::PegaTipoSit(InteiroDaLinha(nClientDataSet(), "CODIGOSIT"));
}

// A leave gives stability when its situation has GERAESTABIL equal to "1"; a null flag counts as
// no. Types 06, 14 and 18 also need DATAPARTO, so a type 06 leave answers false until that date is
// filled and true afterwards.
bool TnRuvDMAfastamento::GerarEstabilidade() const {
  const TnClientDataSet& ds = nClientDataSet();
  const int codigo = InteiroDaLinha(ds, "CODIGOSIT");
  // Code -1 is taken as "no situation", and the situation's values are not looked up.
  if (codigo == -1) return false;
  const TnValor gera = PegarValorSituacao(codigo, "GERAESTABIL");
  if (gera.EhNulo() || gera.ComoString() != "1") return false;
  const TnTipoSituacao tipo = corvane::PegaTipoSit(codigo);
  if (!TnTipoSituacaoEnum::EstaNoArray(tipo, {TnTipoSituacao::ts06, TnTipoSituacao::ts14, TnTipoSituacao::ts18}))
    return true;
  return !ds.FieldByName("DATAPARTO").EhNulo();
}

// Applies DataTerminoEfetiva to the current row; PegarDataTerminoDelta does the same to a row
// being applied. A change to the rule belongs in the shared function, so that screen and effects
// agree.
TnData TnRuvDMAfastamento::PegarDataTermino() const {
  const TnClientDataSet& ds = nClientDataSet();
  return DataTerminoEfetiva(ds.FieldByName("ENVIARDATATERMINOESOCIAL").Valor(), ds.FieldByName("DATATERMINO").Valor(),
                            ds.FieldByName("DATAPREVTERMINO").Valor());
}

bool TnRuvDMAfastamento::FaltaDataTermino() const {
  const TnClientDataSet& ds = nClientDataSet();
  // The flag promises an end date that is not there. This is a case where PegarDataTermino answers
  // with an empty date, which alone does not tell why; FaltaDataPrevTermino covers flag "2".
  return ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString() == "1" && ds.FieldByName("DATATERMINO").EhNulo();
}

bool TnRuvDMAfastamento::FaltaDataPrevTermino() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString() == "2" && ds.FieldByName("DATAPREVTERMINO").EhNulo();
}

bool TnRuvDMAfastamento::FuncionarioDemitido() const {
  const TnClientDataSet& ds = nClientDataSet();
  auto r = ExecutarSQL("SELECT DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
                       "CODIGOFUNCCONTR = :PCODIGOFUNCCONTR",
                       TnValores{TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")), TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR"))},
                       1);
  // The existence of a termination row is what counts: DATARESC is not read, so a row with a null
  // date still means dismissed.
  return !r->IsEmpty();
}

TnData TnRuvDMAfastamento::PegarDataTerminoDelta(const TnDelta& delta) const {
  return DataTerminoEfetiva(PegarValorDelta(delta, "ENVIARDATATERMINOESOCIAL"), PegarValorDelta(delta, "DATATERMINO"),
                            PegarValorDelta(delta, "DATAPREVTERMINO"));
}

std::string TnRuvDMAfastamento::PegarJsonConfigExtra() const {
  return nlohmann::json{{"gProrrogaLicMat", PegarValorExternalVar("gProrrogaLicMat")}}.dump();
}

void TnRuvDMAfastamento::VerificarPeriodoAquisPosterior(int codigoEmpresa, int codigoFuncContr, TnData data) {
  // During an import this returns before the reset, so `alterarPeriodoAquis_` keeps its earlier
  // state.
  if (Importacao()) return;
  alterarPeriodoAquis_ = {};
  TnClientDataSet& periodos =
      AbrirOuReexecutar(cPeriodoAquis05_, kSQLPeriodoAquis05, TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr)});
  periodos.First();
  // The first row is the latest period, so one comparison settles whether any later period exists.
  // It is strict: with the latest start on 01/03/2024, a leave on 15/02/2024 sets the flag and a
  // leave on 01/03/2024 does not. A contract without periods leaves it cleared. The date stored is
  // the leave's; AbrirPeriodosAquisitivos later swaps it for a period's start.
  if (!periodos.Eof() && periodos.FieldByName("DATAINICIAL").ComoData() > data)
    alterarPeriodoAquis_ = {true, codigoEmpresa, codigoFuncContr, data};
}

// `periodo` is the start of the acquisition period the receipt hangs on; `data` serves as the
// vacation's start, its end and the payment date.
void TnRuvDMAfastamento::InserirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, int tipoRecibo,
                                                        TnData periodo, TnData data) {
  const TnValor zero(0), nao("0");
  const int usuario = TnContextoHost::Atual().CodigoUsuario();
  // The 23 values are matched to the statement's parameters by position, so a column added to or
  // moved in kTextoReciboFeriasIns01 must be moved here too. Flags are the texts "0" and "1", with
  // PAGAUMTERCO the one set. A negative user code, as when no user is known, is stored as 0.
  ExecutarSQLDireto(kSQLReciboFeriasIns01,
                    TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(periodo), TnValor(data),
                              TnValor(data), zero, zero, zero, nao, TnValor("1"), TnValor(data), nao, zero, zero, zero,
                              TnValor(tipoRecibo), nao, zero, zero, TnValor(usuario < 0 ? 0 : usuario),
                              TnValor(TnDataHora::Agora()), TnValor(1), TnValor(1)});
}

// This and the two functions after it differ only in the receipt type they pass, which records
// what kind of leave settled the period.
void TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(int codigoEmpresa, int codigoFuncContr, TnData periodo,
                                                           TnData data) {
  InserirReciboFeriasAfastamento(codigoEmpresa, codigoFuncContr, kReciboAfastamentoSeisMeses, periodo, data);
}
void TnRuvDMAfastamento::InserirReciboFaltas(int codigoEmpresa, int codigoFuncContr, TnData periodo, TnData data) {
  InserirReciboFeriasAfastamento(codigoEmpresa, codigoFuncContr, kReciboFaltas, periodo, data);
}
void TnRuvDMAfastamento::InserirReciboLicRemunerada(int codigoEmpresa, int codigoFuncContr, TnData periodo,
                                                    TnData data) {
  InserirReciboFeriasAfastamento(codigoEmpresa, codigoFuncContr, kReciboLicRemunerada, periodo, data);
}

void TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(int codigoEmpresa, int codigoFuncContr, TnData periodo) {
  // `periodo` must be the same start that was given when the marker was inserted; with no match
  // the statement removes nothing.
  ExecutarSQLDireto(kSQLReciboFeriasDel01, TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(periodo)});
}

// The company comes from the browser: only the one the session selected
// (and so the user may work on) is answered.
std::string TnRuvDMAfastamento::PegarDadosPeriodoAquis(int codigoEmpresa, int codigoFuncContr, TnData data) {
  if (codigoEmpresa <= 0 || codigoEmpresa != PegarEmpresaAtiva()) throw std::runtime_error(kMsgEmpresaNaoSelecionada);
  VerificarPeriodoAquisPosterior(codigoEmpresa, codigoFuncContr, data);
  // With no later period, `p` is the freshly cleared value, so PeriodoAquis is false and an empty
  // date goes out as an empty text. Otherwise Data is the date asked about, in ISO form, not the
  // start of the later period.
  const TnPeriodoAquisitivo& p = alterarPeriodoAquis_;
  return nlohmann::json{{"PeriodoAquis", p.alterar},
                        {"CodigoEmpresa", p.codigoEmpresa},
                        {"CodigoFuncContr", p.codigoFuncContr},
                        {"Data", p.data.EhZero() ? std::string() : p.data.ParaTextoISO()}}
      .dump();
}

namespace {

// The published call: {"CodigoEmpresa", "CodigoFuncContr", "Data"} (dd/mm/yyyy or yyyy-mm-dd).
std::string PegarDadosPeriodoAquisCloud(TnDM& dm, std::string_view argumentos) {
  // Malformed JSON, or one of the three names missing, throws here or at the `at` calls.
  const nlohmann::json a = nlohmann::json::parse(argumentos);
  // The codes may arrive as JSON numbers or as text. Text without leading digits becomes 0, and a
  // company of 0 is then refused by PegarDadosPeriodoAquis.
  const auto inteiro = [&](const char* nome) {
    const auto& v = a.at(nome);
    return v.is_number() ? v.get<int>() : Numero(v.get<std::string>());
  };
  const std::optional<TnData> data = TnData::Ler(a.at("Data").get<std::string>());
  if (!data) throw EnParam("Data", "Data inválida");
  return dynamic_cast<TnRuvDMAfastamento&>(dm).PegarDadosPeriodoAquis(inteiro("CodigoEmpresa"),
                                                                      inteiro("CodigoFuncContr"), *data);
}

constexpr const char* kClasseAfastamento = "TnRuvDMAfastamento";

// Both methods are published as reads. What is registered here has to be taken back in
// FinalizarAfastamento, which goes in reverse order.
void IniciarAfastamento() {
  RegistrarFuncoesAfastamento();
  RegistrarMetodoCloud(kClasseAfastamento, "PegarDadosPeriodoAquis", fw::TnEfeitoMetodo::Le, PegarDadosPeriodoAquisCloud);
  RegistrarMetodoCloud(kClasseAfastamento, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le, [](TnDM& dm, std::string_view) {
    return dynamic_cast<TnRuvDMAfastamento&>(dm).PegarJsonConfigExtra();
  });
}

void FinalizarAfastamento() {
  DesregistrarMetodoCloud(kClasseAfastamento, "PegarJsonConfigExtra");
  DesregistrarMetodoCloud(kClasseAfastamento, "PegarDadosPeriodoAquis");
  RemoverFuncoesAfastamento();
}

}  // namespace

// ---------------------------------------------------------------- lookup twin

std::optional<std::string> TnRuvDCAfastamento::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  // Shares the condition with the registry's module, so the two end-date selections pick the same
  // leaves in both.
  if (auto propria = CondicaoSelecaoTerminoAfastamento(nome, alias)) return propria;
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCAfastamento::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The lookup shows leaves joined to contract and person; changes go through the registry's
  // module, whose events run the checks and effects.
  nClientDataSet().ReadOnly = true;
}

void TnRuvDCAfastamento::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // The index has the same four columns as the statement's ORDER BY, so choosing it keeps the
  // order the rows arrive in.
  nClientDataSet().AddIndex("Funcionário", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ");
}

void TnRuvDCAfastamento::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  RotularCampoJuntado(ds, "NOMEFUNC", "Nome Funcionário");
  RotularCampoJuntado(ds, "CODIGOFUNCCONTR", "Contrato do Empregado");
  if (TnField* f = ds.FindField("ORIGEMDADO")) f->Visible = false;
}

}  // namespace corvane

namespace nRuvDMAfastamento_U {
namespace {
// Ties each statement's name to its text. The code above runs these three by name, so a name left
// out here would have no text behind it. The start and finish functions are handed over with them,
// and each class is paired with its own facts.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLPeriodoAquis05, corvane::kTextoPeriodoAquis05},
                                             {corvane::kSQLReciboFeriasIns01, corvane::kTextoReciboFeriasIns01},
                                             {corvane::kSQLReciboFeriasDel01, corvane::kTextoReciboFeriasDel01}},
                                    .aoIniciar = corvane::IniciarAfastamento,
                                    .aoFinalizar = corvane::FinalizarAfastamento},
                                   fw::Classe<corvane::TnRuvDMAfastamento>(corvane::kFatosAfastamento),
                                   fw::Classe<corvane::TnRuvDCAfastamento>(corvane::kFatosConsultaAfastamento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAfastamento_U
