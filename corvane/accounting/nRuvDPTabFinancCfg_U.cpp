/*
 * Loads the company's financial tables into a grid with their accounts for one accounting
 * location, lets the user edit the accounts and history code, and writes them back. Executar fills
 * the grid through CarregarConfiguracaoContas. Saving goes through nActGravarCloudExecute, which
 * raises checando_, has ValidarDado turn each typed account number into a chart ID, and only then
 * calls GravarConfiguracao, which stores the IDs. So the checks must run before the write, and the
 * grid is reloaded after it.
 */
#include "nRuvDPTabFinancCfg_U.h"

#include <stdexcept>

#include "business/nRuvAPIPlanoFinanceiroJXServico_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTextoColuna_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosTabFinancCfg{.categoria = menu::kIntegracaoNegocio,
                                           .caption = "Configuração Contas Financeiras",
                                           .ordem = 20};

// The location is tested in the join and not in the WHERE, so a table without configuration for it
// still gives a row, with empty accounts. The chart is joined twice because the configuration
// stores IDs while the user works with account numbers.
constexpr const char* kSQLConfiguracaoContas =
    "SELECT T.CODIGOTABFINANC, T.DESCTABELAFINANCEIRA, C.IDPLANOCONTAJXORIGEM, C.IDPLANOCONTAJXDESTINO, C.HISTORICO, "
    "PO.CODIGOCONTA AS CONTAORIGEM, PD.CODIGOCONTA AS CONTADESTINO FROM TABELAFINANCEIRA T "
    "LEFT JOIN TABFINANCFG C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOTABFINANC = T.CODIGOTABFINANC "
    "AND C.CODIGOLOCALCTB = :LOCAL "
    "LEFT JOIN PLANOCONTASJX PO ON PO.CODIGOEMPRESA = C.CODIGOEMPRESA AND PO.IDPLANOCONTAJX = C.IDPLANOCONTAJXORIGEM "
    "LEFT JOIN PLANOCONTASJX PD ON PD.CODIGOEMPRESA = C.CODIGOEMPRESA AND PD.IDPLANOCONTAJX = C.IDPLANOCONTAJXDESTINO "
    "WHERE T.CODIGOEMPRESA = :EMPRESA ORDER BY T.CODIGOTABFINANC";

struct TnCampoGradeCfg {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  bool visivel = true;
};
// CONTAORIGEM and CONTADESTINO hold the account numbers the user sees; the hidden ID columns hold
// what is saved. The hidden company and location keep each row's key as it was when loaded.
const TnCampoGradeCfg kCamposGradeCfg[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa", false},
    {"CODIGOLOCALCTB", {TnTipoCampo::Integer}, "Local Contábil", false},
    {"CODIGOTABFINANC", {TnTipoCampo::Integer}, "Código Tabela Financeira"},
    {"DESCTABELAFINANCEIRA", {TnTipoCampo::String, 255}, "Descrição"},
    {"CONTAORIGEM", {TnTipoCampo::LargeInt}, "Conta Origem"},
    {"CONTADESTINO", {TnTipoCampo::LargeInt}, "Conta Destino"},
    {"CODIGOHIST", {TnTipoCampo::SmallInt}, "Histórico"},
    {"IDCONTAORIGEM", {TnTipoCampo::Integer}, "Conta Origem (ID)", false},
    {"IDCONTADESTINO", {TnTipoCampo::Integer}, "Conta Destino (ID)", false},
};

// Keeps the bound controls still while code walks or refills the grid. The destructor turns them
// on again when an exception leaves the scope too; without that the grid would stay frozen.
struct TnControlesDesligadosCfg {
  explicit TnControlesDesligadosCfg(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  ~TnControlesDesligadosCfg() { ds_.EnableControls(); }
  TnClientDataSet& ds_;
};

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDPTabFinancCfg::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPTabFinancCfg::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pCodigoLocalCtb", "Local Contábil", {TnTipoCampo::Integer}).SetRequired(true);
}

void TnRuvDPTabFinancCfg::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // The tab has to exist before DepoisConfigurar, which sets its read-only columns. The fields are
  // defined first, since CreateDataSet builds the dataset from them.
  TnClientDataSet& g = AddTab(kGradeConfiguracaoJX, kGradeConfiguracaoJX);
  for (const TnCampoGradeCfg& c : kCamposGradeCfg) {
    TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.CreateDataSet();
}

void TnRuvDPTabFinancCfg::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  // Starts with the active company; the user can still change the parameter, and later reads use
  // the parameter.
  Param("pCodigoEmpresa").SetAsInteger(CodigoDoTexto(PegarValorExternalVar("gCodigoEmpresa")));
  // Only what the user decides is open for editing. The IDs are filled by the checks, never typed.
  SomenteLeituraExceto(kGradeConfiguracaoJX, {"CONTAORIGEM", "CONTADESTINO", "CODIGOHIST"});
  AddFerramenta({.nome = kFerramentaCarregarJX,
                 .caption = "Carregar Dados do JX",
                 .imagem = 78,
                 .dica = "Carrega os dados do Tavirel Negócio"},
                [this] { nActCarregarJXExecute(); });
  AddFerramenta({.nome = kFerramentaGravarCloud,
                 .caption = "Gravar",
                 .imagem = 8,
                 .dica = "Efetua gravação dos dados selecionados para a tabela de contas."},
                [this] { nActGravarCloudExecute(); });
}

int TnRuvDPTabFinancCfg::Empresa() const { return CodigoDoTexto(GetControlValues("pCodigoEmpresa")); }
int TnRuvDPTabFinancCfg::LocalContabil() const { return CodigoDoTexto(GetControlValues("pCodigoLocalCtb")); }

// ---------------------------------------------------------------- loading

void TnRuvDPTabFinancCfg::Executar() {
  // Checked before the base run, so that a missing value reaches the user tied to its parameter
  // and no query is made.
  if (LocalContabil() == 0) throw EnParam("pCodigoLocalCtb", "Selecione um Local Contábil válido!");
  if (Empresa() == 0) throw EnParam("pCodigoEmpresa", "Empresa não informada!");
  TnDMPowerParamcxGrid::Executar();
  CarregarConfiguracaoContas();
}

// Rebuilds the whole grid from the database, so unsaved edits are lost. Run after the parameters
// have been checked, after a save and after a synchronisation.
void TnRuvDPTabFinancCfg::CarregarConfiguracaoContas() {
  auto r = ExecutarSQL(kSQLConfiguracaoContas, {{"EMPRESA", TnValor(Empresa())}, {"LOCAL", TnValor(LocalContabil())}});
  TnClientDataSet& g = Grade();
  TnControlesDesligadosCfg desligados(g);
  g.EsvaziarLinhas();
  for (; !r->Eof(); r->Next()) {
    g.Append();
    g.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(Empresa()));
    g.FieldByName("CODIGOLOCALCTB").DefinirValor(TnValor(LocalContabil()));
    g.FieldByName("CODIGOTABFINANC").DefinirValor(r->FieldByName("CODIGOTABFINANC").Valor());
    g.FieldByName("DESCTABELAFINANCEIRA").DefinirValor(r->FieldByName("DESCTABELAFINANCEIRA").Valor());
    // Pairs of grid field and query column: the names differ for the IDs.
    const std::pair<const char*, const char*> copias[] = {{"CONTAORIGEM", "CONTAORIGEM"},
                                                          {"CONTADESTINO", "CONTADESTINO"},
                                                          {"IDCONTAORIGEM", "IDPLANOCONTAJXORIGEM"},
                                                          {"IDCONTADESTINO", "IDPLANOCONTAJXDESTINO"}};
    for (const auto& [campo, coluna] : copias) {
      const TnValor v = r->FieldByName(coluna).Valor();
      // A null is left unset, so the field stays null and later reads as "no account". Values pass
      // as 64-bit because account numbers need the wider type.
      if (!v.EhNulo()) g.FieldByName(campo).DefinirValor(TnValor(v.ComoInt64()));
    }
    // The history code is text in the table and a number in the grid. Null becomes an empty string
    // before the conversion, and a result of 0 leaves the cell blank.
    const std::int64_t historico = InteiroDoTexto(r->FieldByName("HISTORICO").Valor().EhNulo()
                                                      ? std::string()
                                                      : r->FieldByName("HISTORICO").ComoString());
    if (historico != 0) g.FieldByName("CODIGOHIST").DefinirValor(TnValor(static_cast<std::int16_t>(historico)));
    g.Post();
  }
  // Makes the loaded rows the base state, so that they do not count as pending inserts.
  g.MergeChangeLog();
  g.First();
}

// ---------------------------------------------------------------- checks

void TnRuvDPTabFinancCfg::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  // A normal run also passes through here, when the grid may be empty or about to be reloaded;
  // rows are checked only while a save has raised the flag.
  if (!checando_) return;
  TnClientDataSet& g = Grade();
  const int atual = g.RecNo();
  TnControlesDesligadosCfg desligados(g);
  // Stops at the first bad account. Rows already passed keep their new IDs; the failing one is
  // cancelled, so an ID set just before its error is dropped. In both outcomes the user returns to
  // the row they were on.
  try {
    for (g.First(); !g.Eof(); g.Next()) {
      ValidarContaPlano("CONTAORIGEM", "IDCONTAORIGEM");
      ValidarContaPlano("CONTADESTINO", "IDCONTADESTINO");
      if (g.EmEdicao()) g.Post();
    }
  } catch (...) {
    if (g.EmEdicao()) g.Cancel();
    g.SetRecNo(atual);
    throw;
  }
  g.SetRecNo(atual);
}

// Works on the grid's current row and leaves it in edit mode, so that ValidarDado posts it once
// after both accounts. It replaces the hidden ID with the one found for the typed number, or
// throws an error tied to the account field.
void TnRuvDPTabFinancCfg::ValidarContaPlano(const char* campoConta, const char* campoId) {
  TnClientDataSet& g = Grade();
  if (!g.EmEdicao()) g.Edit();
  const TnField& conta = g.FieldByName(campoConta);
  // An empty account is allowed, but the old ID must go with it: otherwise clearing the cell would
  // still save the previous account.
  if (conta.EhNulo()) {
    g.FieldByName(campoId).DefinirValor(TnValor());
    return;
  }
  // The company comes from the row and not from the parameter, which may have changed since the
  // grid was loaded.
  auto r = ExecutarSQL("SELECT IDPLANOCONTAJX, TIPOCONTA, ATIVO FROM PLANOCONTASJX WHERE CODIGOEMPRESA = :EMPRESA AND "
                       "CODIGOCONTA = :CONTA",
                       {{"EMPRESA", g.FieldByName("CODIGOEMPRESA").Valor()}, {"CONTA", TnValor(conta.ComoInt64())}});
  if (r->Eof())
    throw EnField(campoConta, "A Conta \"" + conta.ComoString() + "\" não foi encontrada no plano sincronizado.");
  g.FieldByName(campoId).DefinirValor(TnValor(r->FieldByName("IDPLANOCONTAJX").ComoInteger()));
  const TnValor tipo = r->FieldByName("TIPOCONTA").Valor();
  // Type 0 is the only one accepted; a null becomes -1 and is refused like the rest.
  if ((tipo.EhNulo() ? -1 : tipo.ComoInteger()) != 0) throw EnField(campoConta, "Selecione apenas contas ANALÍTICAS.");
  const TnValor ativo = r->FieldByName("ATIVO").Valor();
  // A null counts as "F", so an account without a status is refused as inactive.
  if ((ativo.EhNulo() ? std::string("F") : ativo.ComoString()) != "T")
    throw EnField(campoConta, "Esta conta está INATIVA.");
}

// ---------------------------------------------------------------- actions

void TnRuvDPTabFinancCfg::nActCarregarJXExecute() {
  if (Empresa() <= 0) {
    nMessageDlg("Empresa não identificada para realizar a sincronização.", TnTipoDialogo::Aviso, {"Ok"});
    return;
  }
  try {
    TnRuvAPIPlanoFinanceiroJXServico().Sincronizar(Empresa(), 0);
  } catch (const std::exception& e) {
    // Written to the message tree and thrown again with the same prefix, so the failure is both
    // listed and stops the action before the success message.
    MsgTree(TnTipoMensagem::Erro, std::string("Erro na sincronização: ") + e.what());
    throw std::runtime_error(std::string("Erro na sincronização: ") + e.what());
  }
  MsgTree(TnTipoMensagem::Informacao, "Sincronização enviada e processada com sucesso! Verifique o cadastro. (Empresa " +
                                          std::to_string(Empresa()) + ")");
  // Reloads only when the grid exists and a location is chosen, because account numbers in the
  // rows come from the chart just synchronised. Edits not yet saved are replaced.
  if (Grade().Active() && LocalContabil() > 0) CarregarConfiguracaoContas();
  MostrarMensagens();
}

void TnRuvDPTabFinancCfg::nActGravarCloudExecute() {
  if (nMessageDlg("Deseja gravar as alterações?", TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  TnClientDataSet& g = Grade();
  // Puts the cell still being edited into its row, so the checks and the write see it.
  if (g.EmEdicao()) g.Post();
  // Raised only around the check and lowered on failure too; left on, the next run would check the
  // old rows before reloading them.
  checando_ = true;
  try {
    ValidarDado();
  } catch (...) {
    checando_ = false;
    throw;
  }
  checando_ = false;
  // Reached only when every row passed, so the IDs written match the account numbers shown.
  GravarConfiguracao();
  AtualizarDM("TnRuvDMTabFinanCfg", Empresa());
  if (LocalContabil() > 0) CarregarConfiguracaoContas();
  nMessageDlg("Dados salvos com sucesso", TnTipoDialogo::Informacao, {"Ok"});
}

// Every row of the grid with the location it was loaded with, in one
// transaction: its configuration deleted, then written when it has an account.
void TnRuvDPTabFinancCfg::GravarConfiguracao() {
  TnClientDataSet& g = Grade();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // One transaction for all rows: a failure in any of them rolls back the deletes as well, and the
  // earlier configuration stays.
  conexao.StartTransaction(1);
  try {
    TConvBlockCommand bloco(conexao);
    for (g.First(); !g.Eof(); g.Next()) {
      const TnParametros chave{{"EMPRESA", g.FieldByName("CODIGOEMPRESA").Valor()},
                               {"LOCAL", g.FieldByName("CODIGOLOCALCTB").Valor()},
                               {"TABELA", g.FieldByName("CODIGOTABFINANC").Valor()}};
      bloco.Adicionar("DELETE FROM TABFINANCFG WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOLOCALCTB = :LOCAL AND "
                      "CODIGOTABFINANC = :TABELA",
                      chave);
      const TnField& origem = g.FieldByName("IDCONTAORIGEM");
      const TnField& destino = g.FieldByName("IDCONTADESTINO");
      // The delete is already queued, so a row with both accounts cleared loses its configuration.
      // With just one account the row is written and the other side is stored as 0. On the next
      // save that 0 becomes null again if its account cell is empty.
      if (origem.EhNulo() && destino.EhNulo()) continue;
      const TnField& historico = g.FieldByName("CODIGOHIST");
      bloco.Adicionar(
          "INSERT INTO TABFINANCFG (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOTABFINANC, IDPLANOCONTAJXORIGEM, "
          "IDPLANOCONTAJXDESTINO, HISTORICO) VALUES (:EMPRESA, :LOCAL, :TABELA, :ORIGEM, :DESTINO, :HISTORICO)",
          {{"EMPRESA", g.FieldByName("CODIGOEMPRESA").Valor()},
           {"LOCAL", g.FieldByName("CODIGOLOCALCTB").Valor()},
           {"TABELA", g.FieldByName("CODIGOTABFINANC").Valor()},
           {"ORIGEM", TnValor(origem.EhNulo() ? 0 : origem.ComoInteger())},
           {"DESTINO", TnValor(destino.EhNulo() ? 0 : destino.ComoInteger())},
           {"HISTORICO", TnValor(historico.EhNulo() ? std::string() : CortarCaracteresUTF8(historico.ComoString(), 20))}});
    }
    // The queued commands must run before the commit to be part of the transaction. For each key
    // the delete was added ahead of the insert, so the new row does not meet the old one.
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

}  // namespace corvane

namespace nRuvDPTabFinancCfg_U {
namespace {
// Ties the screen's class to its menu facts, as the unit's single entry.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPTabFinancCfg>(corvane::kFatosTabFinancCfg));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPTabFinancCfg_U
