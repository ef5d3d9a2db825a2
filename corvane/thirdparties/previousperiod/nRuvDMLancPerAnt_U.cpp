/*
 * Keeps the header of a previous-period posting and drives the staging tables that hang from it.
 * Saving a header empties the company's staging rows and fills them again in the same transaction,
 * while deleting one clears them after the commit. "Gravar" posts pending items, then leaves, and
 * finally brings the staging rows to the posted state. STATUS links these paths: 1 is posted, and
 * any other value counts as pending, which makes editing the header ask first. Open detail grids
 * are read again after each of these changes.
 */
#include "nRuvDMLancPerAnt_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCabecalhoLancPerAnt_U.h"
#include "nRuvOLancPerAntAfast_U.h"
#include "nRuvOLancPerAntEv_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosLancPerAnt{.categoria = menu::kUtilitariosFuncionarios,
                                         .caption = kCaptionLancPerAnt,
                                         .ordem = 30,
                                         .tabela = "LANCPERANT",
                                         .sql = "SELECT T.* FROM LANCPERANT T ORDER BY T.CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaLancPerAnt =
    ConsultaDe(kFatosLancPerAnt, {.caption = kCaptionLancPerAnt, .direito = TnDireitoClasse::NaoControlado});

// Turns a null date into an empty TnData, so the parameters can be built from a header whose
// payment date was never filled.
TnData DataCabecalho(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
}  // namespace

// ---------------------------------------------------------------- staging tables

bool TemLancamentosPendentes(int codigoEmpresa) {
  // Pending covers rows to remove (0), modified (2) and typed (3). One such row in either table is
  // enough, and the leaves are not queried when an item is found.
  const TnParametros p{{"E", codigoEmpresa}};
  return PegarTemRegistro("LANCPERANTEV", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND STATUS <> 1", p) ||
         PegarTemRegistro("LANCPERANTAFAST", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND STATUS <> 1", p);
}

void ExcluirLancamentosEmpresa(int codigoEmpresa) {
  const TnParametros p{{"E", codigoEmpresa}};
  // The workers go last because the items and leaves are their details. No transaction is opened
  // here: during a header save the deletions belong to that save and are undone with it.
  for (const char* tabela : {"LANCPERANTEV", "LANCPERANTAFAST", "LANCPERANTFUNC"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E", p);
}

void MarcarLancamentosGravados(int codigoEmpresa) {
  const TnParametros p{{"E", codigoEmpresa}};
  // The order of the statements matters. Rows with STATUS 0 must go before the updates, which set
  // STATUS 1 on whatever remains and would otherwise bring a deleted row back as posted.
  EmTransacaoLancPerAnt([&] {
    for (const char* tabela : {"LANCPERANTEV", "LANCPERANTAFAST"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND STATUS = 0", p);
    // An item moved to another competence posts into that competence's
    // period from now on.
    ExecutarSQLDireto("UPDATE LANCPERANTEV SET CODIGOPERCALCULO = NULL WHERE CODIGOEMPRESA = :E"
                      " AND COMPETOLD IS NOT NULL AND COMPETOLD <> COMPET",
                      p);
    // Must follow the statement above, which needs the old competence. An item moved from 01/01 to
    // 01/02 first loses its January period because the two dates differ; then COMPETOLD becomes
    // 01/02. From here on, later edits are compared with the values just posted.
    ExecutarSQLDireto("UPDATE LANCPERANTEV SET STATUS = 1, CODIGOEVENTOOLD = CODIGOEVENTO, COMPETOLD = COMPET,"
                      " CODIGOPROFTIPOAULAOLD = CODIGOPROFTIPOAULA WHERE CODIGOEMPRESA = :E",
                      p);
    ExecutarSQLDireto("UPDATE LANCPERANTAFAST SET STATUS = 1 WHERE CODIGOEMPRESA = :E", p);
  });
}

void AtualizarDetalhesLancPerAnt() {
  for (const char* classe : {"TnRuvDMLancPerAntFunc", "TnRuvDMLancPerAntEv", "TnRuvDMLancPerAntAfast"})
    AtualizarDM(classe);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMLancPerAnt::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMLancPerAntFunc", "CODIGOEMPRESA", "CODIGOEMPRESA", "", "Funcionários"});
  // The action calls back into this instance through the captured pointer, so it must not outlive
  // the module.
  CriarToolButton(ActionsDataSet(), kAcaoGravarLancPerAnt, "Gravar",
                  {.imageIndex = 86, .hint = "Gravar Lançamentos", .onExecute = [this](TnAction&) {
                     nActPersistirLancamentosExecute();
                   }});
}

std::unique_ptr<TnRuvLancPerAntParams> TnRuvDMLancPerAnt::ParametrosDaLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  // Null numbers become 0 and null dates empty. A new object is built per call and handed to the
  // caller, so two postings need two calls.
  return MontarParametrosLancPerAnt(
      InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOTIPOCALC")),
      DataCabecalho(ds.FieldByName("COMPETINI")), DataCabecalho(ds.FieldByName("COMPETFIM")),
      DataCabecalho(ds.FieldByName("DATAPGTO")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
      InteiroOuZero(ds.FieldByName("CODIGOESTAB")), ds.FieldByName("IDEDMDEV").ComoString());
}

// ---------------------------------------------------------------- checks

void TnRuvDMLancPerAnt::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarUmaEmpresa();
}

void TnRuvDMLancPerAnt::ChecarUmaEmpresa() {
  // Checked on insertion alone: on an edit the query would find the very row being edited and
  // refuse it.
  if (nClientDataSet().State() != TnDataSetState::dsInsert) return;
  const int empresa = InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA"));
  if (PegarTemRegistro("LANCPERANT", "CODIGOEMPRESA", "CODIGOEMPRESA = :E", {{"E", empresa}}))
    throw EnField("CODIGOEMPRESA", kMsgLancPerAntUmaEmpresa);
}

void TnRuvDMLancPerAnt::nClientDataSetBeforeEdit() {
  TnDMClientDataSet::nClientDataSetBeforeEdit();
  ConfirmarLimpezaLancamentos();
}

void TnRuvDMLancPerAnt::ConfirmarLimpezaLancamentos() {
  // Nothing is deleted at this point. A "Sim" just lets the edit begin, and the staged rows are
  // replaced when the header is saved, so cancelling the edit afterwards keeps them.
  if (!TemLancamentosPendentes(InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA")))) return;
  // The answer is the button's position: 0 is "Sim", and anything else aborts the edit before it
  // starts.
  if (nMessageDlg(kPerguntaLancPerAntLimpar, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
}

// ---------------------------------------------------------------- staging

void TnRuvDMLancPerAnt::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  if (empresa.EhNulo()) return;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The company is copied into the callback because it runs after this method has returned, when
  // the delta can no longer be relied on.
  if (kind == TnUpdateKind::ukDelete) {
    // The open grids remove their own rows in this save; what is left goes
    // once it is committed.
    const int codigo = empresa.ComoInteger();
    conexao.AoConfirmar([codigo] {
      ExcluirLancamentosEmpresa(codigo);
      AtualizarDetalhesLancPerAnt();
    });
    return;
  }
  // In the save's transaction: a failure leaves the header and its staging
  // rows as they were. A new header also clears what a deleted one left.
  ExcluirLancamentosEmpresa(empresa.ComoInteger());
  // The values are read from the delta being applied, with the same defaults for nulls as
  // ParametrosDaLinha, so staging and posting work from equal parameters.
  auto valor = [&](const char* campo) { return PegarValorDelta(delta, campo); };
  auto inteiro = [&](const char* campo) { return valor(campo).EhNulo() ? 0 : valor(campo).ComoInteger(); };
  auto data = [&](const char* campo) { return valor(campo).EhNulo() ? TnData() : valor(campo).ComoData(); };
  const auto sql = TnRuvLancPeriodosAnterioresSQL::New();
  sql->SetarParametros(MontarParametrosLancPerAnt(empresa.ComoInteger(), inteiro("CODIGOTIPOCALC"), data("COMPETINI"),
                                                  data("COMPETFIM"), data("DATAPGTO"), inteiro("CODIGOFUNCCONTR"),
                                                  inteiro("CODIGOESTAB"),
                                                  valor("IDEDMDEV").EhNulo() ? "" : valor("IDEDMDEV").ComoString()));
  sql->PopularGrids();
  // The grids are refreshed after the commit, so they never show rows of a save that was rolled
  // back.
  conexao.AoConfirmar([] { AtualizarDetalhesLancPerAnt(); });
}

// ---------------------------------------------------------------- "Gravar"

void TnRuvDMLancPerAnt::nActPersistirLancamentosExecute() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  // With nothing pending the action ends silently, without progress or closing message.
  if (!TemLancamentosPendentes(empresa)) return;
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(3);
  progresso.IncProgressoTotal(kProgressoLancPerAntEventos);
  // An error here leaves the method by exception, so the leaves are not posted and the staging
  // rows keep their STATUS, ready for another "Gravar".
  TnRuvOLancPerAntEv::New()->SetarParametros(ParametrosDaLinha()).LancarEventos();
  progresso.IncProgressoTotal(kProgressoLancPerAntAfastamentos);
  // Parameters are built again because the item posting took over the first set.
  TnRuvOLancPerAntAfast::New()->SetarParametros(ParametrosDaLinha()).LancarAfastamentos();
  progresso.IncProgressoTotal(kProgressoLancPerAntTabelas);
  try {
    MarcarLancamentosGravados(empresa);
  } catch (const std::exception& e) {
    // The postings are already committed when this fails, so the grids are read again and the
    // message says that just the staging tables were left behind.
    AtualizarDetalhesLancPerAnt();
    throw std::runtime_error(std::string(kMsgLancPerAntStatusNaoAtualizado) + e.what());
  }
  AtualizarDetalhesLancPerAnt();
  progresso.Fechar();
  nShowMessage(kMsgLancPerAntConcluido);
}

// ---------------------------------------------------------------- expression function

namespace {
// USARELACEVENTO(company): the company's header uses pay-item relationships.
TnValor UsaRelacEvento(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  // Without a company, or with a company that has no header, the answer is false and not an error,
  // which lets an expression be evaluated on a blank row.
  if (!ArgTemValor(args, 0)) return TnValor(false);
  const auto cabecalho = LerCabecalhoLancPerAnt(static_cast<int>(ArgInteiro(args, 0)));
  return TnValor(cabecalho && cabecalho->usarRelac);
}
void RegistrarFuncoes() { FieldExpressionFunctions().RegisterFunction("USARELACEVENTO", UsaRelacEvento); }
void RemoverFuncoes() { FieldExpressionFunctions().UnregisterFunction("USARELACEVENTO"); }
}  // namespace

}  // namespace corvane

namespace nRuvDMLancPerAnt_U {
namespace {
// The function is registered when the unit starts and removed when it ends, so expressions that
// use USARELACEVENTO need this unit to be running.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes, .aoFinalizar = corvane::RemoverFuncoes},
                                   fw::Classe<corvane::TnRuvDMLancPerAnt>(corvane::kFatosLancPerAnt),
                                   fw::Classe<corvane::TnRuvDCLancPerAntCon>(corvane::kFatosConsultaLancPerAnt));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLancPerAnt_U
