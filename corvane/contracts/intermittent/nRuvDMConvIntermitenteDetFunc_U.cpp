/*
 * Lists the contracts that can still be convoked for a period and registers the chosen ones. The
 * user's row in CODIGOCONVOCACAODET is the shared state: AtualizarConvocacaoAjax replaces it, the
 * listing joins it, and GravarConvocacaoFuncionarios reads the company, code and dates from it. So
 * the period must be stored before the list is read or anything is registered. On the screen,
 * MostrarConvocacao does this and refreshes the rows, while GravarFunc collects the chosen
 * contracts, writes them and refreshes both this list and the master's matching detail. The cloud
 * method reaches the same replacement without the screen.
 */
#include "nRuvDMConvIntermitenteDetFunc_U.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCFuncContratoIntermitente_U.h"
#include "nRuvDMFuncContrIntermitente_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The contracts still convocable for the user's period: of its company,
// not dismissed, admitted no later than its end, not yet registered for it.
constexpr const char* kCondicaoConvocaveis =
    " AND FC.DATADEM IS NULL AND D.DATAFINAL >= FC.DATAADM "
    "AND NOT EXISTS (SELECT 1 FROM FUNCCONTRINTERMITENTE FI WHERE FI.CODIGOEMPRESA = FC.CODIGOEMPRESA "
    "AND FI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FI.CODIGOCONVOCACAO = D.CODIGOCONVOCACAO "
    "AND D.DATAFINAL > FC.DATAADM) "
    "ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR";

// Registering workers here writes their convocations: the right is the
// convocation registry's.
constexpr TnFatosClasse kFatosConvIntermitenteDetFunc{.categoria = menu::kConsultasGerais,
                                                      .caption = "Convocação - Detalhe Funcionário",
                                                      .direitoDe = kClasseFuncContrIntermitente};

constexpr const char* kEntradaConvocacao = "Convocacao";
constexpr const char* kEntradaSelecionados = "Selecionados";

// The literals are the same for every row registered here; what varies is bound by name, so the
// parameter names must match those given in GravarConvocacaoFuncionarios.
constexpr const char* kInsertFuncContrIntermitente =
    "INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, DATACONVOCACAO, SITUACAO, "
    "DATAPAGAMENTO, STATUS, INDICATIVOLOCAL, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :F, :C, :DC, 0, :DP, "
    "2, 0, 2, :U, :DH)";

// DepoisConfigurar hides every field that is not in this list, so a new column of the query stays
// hidden until it is named here.
constexpr const char* kColunasVisiveisDetFunc[] = {"SELECIONADO", "CODIGOFUNCCONTR", "CPFFUNC", "NOMEFUNC", "DATAADM",
                                                   "DATADEM"};

TnDMConexao& ConexaoAtual() { return TnContextoHost::Atual().Conexao(); }

struct TnConvocacaoExibida {
  int empresa = 0;
  int convocacao = 0;
  TnData inicial;
  TnData final;
};

// Gives the period stored for the current user, or nothing when there is no row or one of its
// dates is null. Null dates are what AtualizarConvocacaoAjax stores for zero dates, so an unknown
// period ends here as "no period".
std::optional<TnConvocacaoExibida> ConvocacaoDoUsuario() {
  auto linha = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL FROM CODIGOCONVOCACAODET "
                           "WHERE CODIGOUSUARIO = :U",
                           {{"U", PegarCodigoUsuario()}}, 1);
  // The emptiness test must stay first, since the fields are read only when a row came back.
  if (linha->IsEmpty() || linha->Fields(2).EhNulo() || linha->Fields(3).EhNulo()) return std::nullopt;
  return TnConvocacaoExibida{linha->Fields(0).ComoInteger(), linha->Fields(1).ComoInteger(),
                             linha->Fields(2).ComoData(), linha->Fields(3).ComoData()};
}

// Each argument is accepted under its parameter name or its column name. The company check runs
// before anything is written, and the answer text goes out as a JSON string.
std::string AtualizarConvocacaoCloud(TnDM&, std::string_view argumentosJSON) {
  const TnArgumentosCloud args(argumentosJSON);
  const int empresa = args.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"});
  ExigirEmpresaSelecionada(empresa);
  return nlohmann::json(AtualizarConvocacaoAjax(empresa, args.Inteiro({"ACodigoConvocacao", "CODIGOCONVOCACAO"}),
                                                args.Data({"ADataInicial", "DATAINICIAL"}),
                                                args.Data({"ADataFinal", "DATAFINAL"})))
      .dump();
}

void RegistrarMetodosDetFunc() {
  // Declared as a writing method because it replaces the user's stored period. The class and
  // method names here must equal those used to unregister it.
  RegistrarMetodoCloud(kClasseConvIntermitenteDetFunc, "AtualizarConvocacaoAjax", TnEfeitoMetodo::Grava,
                       AtualizarConvocacaoCloud);
}

void DesregistrarMetodosDetFunc() { DesregistrarMetodoCloud(kClasseConvIntermitenteDetFunc, "AtualizarConvocacaoAjax"); }

}  // namespace

// Delete and insert share one transaction, so a failure of the insert brings the user's earlier
// row back instead of leaving none. The caller learns of a failure only from the returned text and
// has to compare it with kMsgDadosTemporariosAtualizados, as MostrarConvocacao does.
std::string AtualizarConvocacaoAjax(int empresa, int convocacao, TnData inicial, TnData final) {
  TnDMConexao& conexao = ConexaoAtual();
  try {
    conexao.StartTransaction();
    const TnValor usuario(PegarCodigoUsuario());
    // The deletion goes by user alone, so a period kept for another company goes too and the user
    // has a single row.
    conexao.Executar("DELETE FROM CODIGOCONVOCACAODET WHERE CODIGOUSUARIO = :U", {{"U", usuario}});
    conexao.Executar("INSERT INTO CODIGOCONVOCACAODET (CODIGOUSUARIO, CODIGOCONVOCACAO, CODIGOEMPRESA, DATAINICIAL, "
                     "DATAFINAL) VALUES (:U, :C, :E, :I, :F)",
                     {{"U", usuario},
                      {"C", convocacao},
                      {"E", empresa},
                      {"I", inicial.EhZero() ? TnValor() : TnValor(inicial)},
                      {"F", final.EhZero() ? TnValor() : TnValor(final)}});
    conexao.Commit();
    return kMsgDadosTemporariosAtualizados;
  } catch (const std::exception& e) {
    conexao.RollBack();
    return std::string("Erro: ") + e.what();
  }
}

// The statements are gathered first and run together, so the transaction is opened only once the
// whole block is built. The count is of the statements added, and it is returned only after the
// commit.
int GravarConvocacaoFuncionarios(const std::vector<TnContratoConvocavel>& contratos) {
  const auto periodo = ConvocacaoDoUsuario();
  if (!periodo) return 0;
  TnDMConexao& conexao = ConexaoAtual();
  TConvBlockCommand bloco(conexao);
  // The payment date comes from the start date alone: a period from 20/03/2025 to 10/04/2025 is
  // paid on 31/03/2025.
  const TnData pagamento = periodo->inicial.FimDoMes();
  const TnValor usuario(PegarCodigoUsuario());
  // Taken once, so all rows of one registration carry the same time.
  const TnValor agora(TnDataHora::Agora());
  int gravados = 0;
  for (const TnContratoConvocavel& c : contratos) {
    // The comparison is strict: for a period ending 31/03, a contract admitted on 30/03 is written
    // and one admitted on 31/03 is passed over and not counted.
    if (!(c.admissao < periodo->final)) continue;
    bloco.Adicionar(kInsertFuncContrIntermitente, {{"E", periodo->empresa},
                                                   {"F", c.contrato},
                                                   {"C", periodo->convocacao},
                                                   {"DC", periodo->inicial},
                                                   {"DP", pagamento},
                                                   {"U", usuario},
                                                   {"DH", agora}});
    ++gravados;
  }
  conexao.StartTransaction();
  try {
    bloco.ExecutarTodos();
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    // The error goes on after the rollback, so GravarFunc stops before it clears the typed
    // selection.
    throw;
  }
  return gravados;
}

// ---------------------------------------------------------------- the screen

void TnRuvDMConvIntermitenteDetFunc::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararEntradaLivre(*this, {.nome = kEntradaConvocacao,
                               .legenda = "Convocação",
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .hint = "Período de convocação cujos funcionários disponíveis são listados",
                               .lookupClasse = "TnRuvDCConvocacaoIntermitente",
                               .lookupChave = "CODIGOCONVOCACAO",
                               .lookupResultado = "DESCRICAO",
                               .navegando = true,
                               .aoMudar = [this](const std::string& valor) {
                                 // An emptied input becomes code 0, which MostrarConvocacao treats
                                 // like any code it looks up; when no such period exists, the list
                                 // turns empty.
                                 MostrarConvocacao(CodigoEmpresaDM(), valor.empty() ? 0 : std::stoi(valor));
                               }});
  DeclararEntradaLivre(*this, {.nome = kEntradaSelecionados,
                               .legenda = "Funcionários selecionados",
                               .tipo = TnTipoEntradaLivre::Texto,
                               .hint = "Contratos a convocar (1-5,8); vazio: o registro atual",
                               .variosValores = true,
                               .navegando = true});
  // The input starts with the period already stored for the user, so it agrees with the rows the
  // first reading brings.
  if (const auto periodo = ConvocacaoDoUsuario())
    DefinirValorEntradaLivre(*this, kEntradaConvocacao, std::to_string(periodo->convocacao));
  CriarToolButton(ActionsDataSet(), "GravarFunc", "Gravar Convocação",
                  {.imageIndex = 388, .hint = "Gravar Funcionário", .onExecute = [this](TnAction&) { GravarFunc(); }});
}

void TnRuvDMConvIntermitenteDetFunc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Gravar, TnActBtnForm::Alterar},
                       false);
  TnClientDataSet& ds = nClientDataSet();
  // The rows come from a join with computed columns and serve only for choosing; registration goes
  // through its own INSERT, not through this dataset.
  ds.ReadOnly = true;
  RotularContratosIntermitentes(*this);
  // These two columns exist only in this listing, so the shared captions don't cover them. The
  // selection column gets a blank caption.
  for (const char* campo : {"SELECIONADO", "CODIGOCONVOCACAO"}) {
    const char* rotulo = IguaisSemCaixa(campo, "SELECIONADO") ? " " : "Código Convocação";
    nClientDataSet().FieldByName(campo).DisplayLabel = rotulo;
    GetDefinicao(campo).SetDisplayLabel(rotulo);
  }
  // Runs over all fields of the dataset, so each one gets an explicit visibility, and editing is
  // off even for the visible ones.
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string nome = ds.Fields(i).Nome();
    bool visivel = false;
    for (const char* c : kColunasVisiveisDetFunc) visivel = visivel || IguaisSemCaixa(c, nome);
    EdVisibleField(nome, visivel);
    EdEnabledField(nome, false);
  }
}

// The pieces have to fit the shared statement: the extra columns bring their commas, the join
// introduces the alias D, and the condition starts with AND because it continues the WHERE. The
// join to D is an inner one, so a user without a stored period sees no rows.
std::string TnRuvDMConvIntermitenteDetFunc::TextoSQL() const {
  return SQLContratosIntermitentes("CAST(0 AS SMALLINT) AS SELECIONADO, ", ", CAST(0 AS INTEGER) AS CODIGOCONVOCACAO",
                                   "JOIN CODIGOCONVOCACAODET D ON D.CODIGOUSUARIO = :pCodigoUsuarioConvocacao AND "
                                   "D.CODIGOEMPRESA = FC.CODIGOEMPRESA") +
         kCondicaoConvocaveis;
}

void TnRuvDMConvIntermitenteDetFunc::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  // TextoSQL names this parameter, so it has to be supplied whenever the statement is prepared. It
  // keeps each user on their own period.
  parametros.Adicionar("pCodigoUsuarioConvocacao", PegarCodigoUsuario());
}

// Looks up the dates, stores them as the user's period and then reads the list again. The order
// matters, because the refreshed query takes its period from the stored row.
void TnRuvDMConvIntermitenteDetFunc::MostrarConvocacao(int empresa, int convocacao) {
  auto periodo = ExecutarSQL("SELECT DATAINICIAL, DATAFINAL FROM CONVOCACAOINTERMITENTE WHERE CODIGOEMPRESA = :E AND "
                             "CODIGOCONVOCACAO = :C",
                             {{"E", empresa}, {"C", convocacao}}, 1);
  // A period that isn't found gives zero dates, and these are still stored: the previous period is
  // replaced and its contracts leave the list.
  const TnData inicial = periodo->IsEmpty() ? TnData() : periodo->Fields(0).ComoData();
  const TnData final = periodo->IsEmpty() ? TnData() : periodo->Fields(1).ComoData();
  const std::string resposta = AtualizarConvocacaoAjax(empresa, convocacao, inicial, final);
  // The failure comes back as text, so it is turned into an exception here, before the input or
  // the list can show a period that was not stored.
  if (resposta != kMsgDadosTemporariosAtualizados) throw EDatabaseError(resposta);
  DefinirValorEntradaLivre(*this, kEntradaConvocacao, convocacao ? std::to_string(convocacao) : std::string());
  // Before the first opening there is nothing to refresh; that opening will read the stored period
  // anyway.
  if (nClientDataSet().Active()) Refresh();
}

bool TnRuvDMConvIntermitenteDetFunc::TextoDaCelula(int linha, const TnField& campo, std::string& texto) {
  // False leaves the text of other columns to the grid's usual handling.
  if (!IguaisSemCaixa(campo.Nome(), "SELECIONADO")) return false;
  const std::string& selecionados = ValorEntradaLivre(*this, kEntradaSelecionados);
  const TnClientDataSet& ds = nClientDataSet();
  // With "1-5,8" typed, contract 4 shows "Sim" and contract 7 "Não". A blank input marks no row,
  // although GravarFunc then takes the current one.
  const bool marcado = !ApararEspacos(selecionados).empty() &&
                       CheckInInclusion(ds.Valor(linha, ds.FieldByName("CODIGOFUNCCONTR").Indice()), selecionados);
  texto = marcado ? "Sim" : "Não";
  return true;
}

// The listed rows whose contract the free input names, else the current one.
std::vector<TnContratoConvocavel> TnRuvDMConvIntermitenteDetFunc::ContratosEntregues() const {
  const TnClientDataSet& ds = nClientDataSet();
  std::vector<TnContratoConvocavel> contratos;
  // A closed or empty list hands over no contract, and the registration then writes nothing.
  if (!ds.Active() || ds.IsEmpty()) return contratos;
  const int contrato = ds.FieldByName("CODIGOFUNCCONTR").Indice();
  const int admissao = ds.FieldByName("DATAADM").Indice();
  const std::string selecionados =
      ValorEntradaLivre(const_cast<TnRuvDMConvIntermitenteDetFunc&>(*this), kEntradaSelecionados);
  for (int linha = 0; linha < ds.RecordCount(); ++linha) {
    const TnValor codigo = ds.Valor(linha, contrato);
    // The loop counts rows from 0 and RecNo from 1: with RecNo at 3, the row with linha 2 is
    // taken. Once something is typed, the current row no longer matters, and typed codes that
    // aren't in the list are ignored because only listed rows are tested.
    const bool entregue = ApararEspacos(selecionados).empty() ? linha + 1 == ds.RecNo()
                                                               : CheckInInclusion(codigo, selecionados);
    if (entregue) contratos.push_back({codigo.ComoInteger(), ds.Valor(linha, admissao).ComoData()});
  }
  return contratos;
}

void TnRuvDMConvIntermitenteDetFunc::GravarFunc() {
  // Controls are switched back on along both ways out, so a failed registration doesn't leave the
  // grid frozen.
  nClientDataSet().DisableControls();
  try {
    GravarConvocacaoFuncionarios(ContratosEntregues());
  } catch (...) {
    nClientDataSet().EnableControls();
    throw;
  }
  nClientDataSet().EnableControls();
  // Reached only after a successful registration, so a failure keeps what was typed for another
  // try. The refresh drops the contracts just written, since the query excludes those already
  // registered for the period.
  DefinirValorEntradaLivre(*this, kEntradaSelecionados, {});
  Refresh();
  AtualizarConvocados();
}

// The period screen's convoked workers follow the registration.
void TnRuvDMConvIntermitenteDetFunc::AtualizarConvocados() {
  // Opened on its own, the screen has no master and so no sibling detail to update.
  if (!DmMaster()) return;
  for (TnDMClientDataSet* detalhe : DmMaster()->Detalhes())
    if (IguaisSemCaixa(detalhe->NomeClasse(), kClasseFuncContrIntermitente)) detalhe->Refresh();
}

}  // namespace corvane

namespace nRuvDMConvIntermitenteDetFunc_U {
namespace {
// The cloud method is registered when the unit starts and removed when it ends, along with the
// class and its facts.
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarMetodosDetFunc,
                                    .aoFinalizar = corvane::DesregistrarMetodosDetFunc},
                                   fw::Classe<corvane::TnRuvDMConvIntermitenteDetFunc>(
                                       corvane::kFatosConvIntermitenteDetFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMConvIntermitenteDetFunc_U
