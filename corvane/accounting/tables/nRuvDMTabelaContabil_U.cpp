/*
 * Defines the editing module of TABELACONTABIL, its grid of the groups other than 0, and the
 * lookups on the same table. A new row gets its automatic values first, passes the level checks in
 * ValidarDado when it is saved, and then goes through the provider hooks. Those hooks refuse to
 * delete a table in use and copy an inserted code into the other groups. The main module and the
 * grid share the level checks in the anonymous namespace. The unit object at the end pairs each
 * class with its constexpr facts.
 */
#include "nRuvDMTabelaContabil_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nReplicacaoTabelaContabil_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLTabelaContabil =
    "SELECT T.* FROM TABELACONTABIL T ORDER BY T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL";
constexpr TnFatosClasse kFatosTabelaContabil{.categoria = menu::kContabeis,
                                             .caption = "Tabela Contábil",
                                             .ordem = 20,
                                             .tabela = "TABELACONTABIL",
                                             .sql = kSQLTabelaContabil};
// The grid has no access right of its own: direitoDe borrows that of the main module, named by its
// class string, so renaming that class means changing the string too. The filter leaves out group
// 0, whose rows are edited in the main module.
constexpr TnFatosClasse kFatosTabelaContabilGrid{
    .categoria = menu::kContabeis,
    .caption = "Tabela Contábil Grid",
    .ordem = 20,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaContabil",
    .tabela = "TABELACONTABIL",
    .sql = "SELECT T.* FROM TABELACONTABIL T WHERE T.CODIGOGRUPOTABELACONTABIL <> 0 "
           "ORDER BY T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaTabelaContabil = ConsultaDe(kFatosTabelaContabil);
// Derived from the main module's facts; only the members listed here replace what ConsultaDe takes
// from them.
constexpr TnFatosClasse kFatosConsultaTabelaContabilEmpresa =
    ConsultaDe(kFatosTabelaContabil, {.categoria = menu::kConsultaContabeis,
                                      .caption = "Tabela Contábil da Empresa",
                                      .ordem = 20,
                                      .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosConsultaTabelaContabilLocal =
    ConsultaDe(kFatosTabelaContabil, {.categoria = menu::kConsultaContabeis,
                                      .caption = "Local Tabela Contábil",
                                      .ordem = 20,
                                      .direito = TnDireitoClasse::NaoControlado});

// Used both to attach the grid as a detail and to refresh it after an insert. The spelling, with
// its lower-case r, has to match the class name.
constexpr const char* kClasseGrid = "TnruvDMTabelaContabilGrid";
constexpr const char* kNiveisConsulta = "Local Contábil=1 | Total=2";


// Replaces only nulls. A level already entered stays as it is, even an invalid one, so that
// ChecarNiveis can refuse it.
void ZerarNiveisVazios(TnClientDataSet& ds) {
  for (const char* nome : {"NIVELLCTODEBITO", "NIVELLCTOCREDITO"}) {
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) f.DefinirValor(TnValor(0));
  }
}

// The checks of both modules: each side the type posts needs a level.
void ChecarNiveis(const TnClientDataSet& ds) {
  // Credit is tested before debit, so type 3 with both levels 0 reports the credit message. Type 1
  // with debit 1 passes whatever the credit level holds. A type outside 1 to 3 uses neither side
  // and raises nothing here.
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOLCTO").Valor());
  if (TipoUsaCredito(tipo) && !NivelLancamentoValido(InteiroOuZero(ds.FieldByName("NIVELLCTOCREDITO").Valor())))
    throw std::runtime_error(kMsgNivelCreditoInvalido);
  if (TipoUsaDebito(tipo) && !NivelLancamentoValido(InteiroOuZero(ds.FieldByName("NIVELLCTODEBITO").Valor())))
    throw std::runtime_error(kMsgNivelDebitoInvalido);
}
}  // namespace

bool TipoUsaDebito(int tipo) { return tipo == kLctoDebito || tipo == kLctoAmbos; }
bool TipoUsaCredito(int tipo) { return tipo == kLctoCredito || tipo == kLctoAmbos; }
// Level 0 means none and is not valid, so the 0 filled in for an empty level still fails on a side
// the type posts.
bool NivelLancamentoValido(int nivel) { return nivel == 1 || nivel == 2; }

// ---------------------------------------------------------------- main module: life cycle

void TnRuvDMTabelaContabil::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Master and detail are linked by the code alone. The group is left out of the link, so the grid
  // receives the current code's rows from all the groups its own SQL lets through.
  AddInfoDetalhe({.classe = kClasseGrid,
                  .camposMestre = "CODIGOTABCTB",
                  .camposDetalhe = "CODIGOTABCTB",
                  .nome = "",
                  .titulo = "Tabela Contábil Grid",
                  .emGrade = true});
}

void TnRuvDMTabelaContabil::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  DefinirTextoStatus(*this, "GrupoPadrao", "CODIGOTABCTB", "Grupo Padrão ");
  // The description is fetched inside the callback, not while the menu is being set up, so it
  // reflects the history of the row current when the callback runs.
  OferecerMenuInsercao(*this, {.nome = "Historico",
                               .campo = "COMPLHIST",
                               .legenda = "Histórico",
                               .dica = "Descrição do histórico contábil",
                               .grupos = [this] {
                                 return std::vector<TnGrupoInsercao>{
                                     {.legenda = "Histórico",
                                      .dica = "Descrição do histórico contábil",
                                      .itens = {{"DescrHistCtb", "Descrição do Histórico",
                                                 "Descrição do histórico contábil", DescricaoHistorico()}}}};
                               }});
}

std::string TnRuvDMTabelaContabil::DescricaoHistorico() {
  const TnField& historico = nClientDataSet().FieldByName("CODIGOHIST");
  if (historico.EhNulo() || historico.ComoInteger() == 0) return {};
  // The lookup's own data is tried first; the query on HISTORICOCTB is the fallback when that
  // gives no row or a null description.
  const TnValores achado = EdFindValueDataSetLookup("CODIGOHIST", "DescrHistCtb");
  if (!achado.empty() && !achado[0].EhNulo()) return achado[0].ComoString();
  return PegarValorCampo("HISTORICOCTB", "DESCRHISTCTB", "CODIGOHISTCTB = :H", {{"H", historico.Valor()}})
      .ComoString();
}

void TnRuvDMTabelaContabil::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  auto& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // A null field stands for the pass over the whole record. It sets the group to 0 whatever it
  // held, while the levels are touched only where they are null.
  if (campo == nullptr) {
    ds.FieldByName("CODIGOGRUPOTABELACONTABIL").DefinirValor(TnValor(0));
    ZerarNiveisVazios(ds);
  }
  // A complement ending in the history control's separator loses it.
  TnField& complemento = ds.FieldByName("COMPLHIST");
  if ((campo == nullptr || campo == &complemento) && !complemento.EhNulo()) {
    const std::string texto = complemento.ComoString();
    // One bar is removed per pass: "Mês||" becomes "Mês|", and "Folha|Mês" is left alone because
    // its bar is not last. The empty test must come first, since back() needs at least one
    // character.
    if (!texto.empty() && texto.back() == '|') {
      // The assignment below changes the field again. Without the flag, nClientDataSetChange would
      // start another pass and "Mês||" would lose both bars.
      aparando_ = true;
      complemento.DefinirValor(TnValor(texto.substr(0, texto.size() - 1)));
      aparando_ = false;
    }
  }
}

void TnRuvDMTabelaContabil::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "COMPLHIST" && !aparando_ && nClientDataSet().EmEdicao()) ChecarConfigurarAutoValor(campo);
}

void TnRuvDMTabelaContabil::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "TIPOLCTO") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- main module: checks

void TnRuvDMTabelaContabil::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarNiveis(nClientDataSet());
}

// In the web host the rows of the other groups are reached only through the
// default group's row: one of theirs is not deleted on its own.
void TnRuvDMTabelaContabil::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // Outside the web host a row of any group goes on to the provider's usage check.
  if (!EhCloud()) return;
  if (InteiroOuZero(nClientDataSet().FieldByName("CODIGOGRUPOTABELACONTABIL").Valor()) > 0) {
    nMessageDlg(kMsgRegistroNaoEncontrado, TnTipoDialogo::Informacao, {"OK"});
    // Abort ends the delete after the message; showing the message alone would let it continue.
    Abort();
  }
}

// ---------------------------------------------------------------- main module: saving

// A table a pay item uses stays. In the web host the default group's row
// takes the other groups' rows with it, in the delete's own transaction and
// only once the usage check passed.
void TnRuvDMTabelaContabil::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  const TnValor codigo = PegarValorDelta(delta, "CODIGOTABCTB");
  // The search is by code only, so a use in one group blocks deleting that code's row in every
  // group. The group found is appended to the message.
  const TnValor grupo = PegarValorCampo(Contexto().Conexao(), "EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL",
                                        "CODIGOTABCTB = :C", {{"C", codigo}});
  if (!grupo.EhNulo()) throw std::runtime_error(kMsgTabelaContabilEmUso + grupo.ComoString());
  // Only group 0 takes the others along, and only in the web host; elsewhere this hook removes no
  // further rows. The throw above has to come first, otherwise a refused delete would already have
  // removed the other groups' rows.
  if (EhCloud() && PegarValorDelta(delta, "CODIGOGRUPOTABELACONTABIL").ComoInteger() == 0)
    ExecutarSQLDireto(Contexto().Conexao(),
                      "DELETE FROM TABELACONTABIL WHERE CODIGOGRUPOTABELACONTABIL <> 0 AND CODIGOTABCTB = :C",
                      {{"C", codigo}});
}

void TnRuvDMTabelaContabil::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Only inserts are replicated: a later edit of group 0's row is not copied to the other groups
  // from here.
  if (kind != TnUpdateKind::ukInsert) return;
  // Only the code is passed on, so this waits for the hook that follows the insert, when the new
  // row is already in the table.
  ReplicarTabelaContabilNoGrupoTabelaContabil(Contexto().Conexao(),
                                              PegarValorDelta(delta, "CODIGOTABCTB").ComoInteger());
  // The replicated rows are written straight to the database, so a grid that is already open has
  // to read them again.
  AtualizarDM(kClasseGrid);
}

// ---------------------------------------------------------------- grid module

void TnruvDMTabelaContabilGrid::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Code and description come from the master row and would repeat on each line. The group tells
  // the lines apart; it is read-only because it is part of the row's key.
  EdVisibleField("CODIGOTABCTB", false);
  EdVisibleField("DESCRTABCTB", false);
  EdVisibleField("CODIGOGRUPOTABELACONTABIL", true);
  EdReadOnlyField("CODIGOGRUPOTABELACONTABIL", true);
}

void TnruvDMTabelaContabilGrid::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // Unlike the main module, the grid leaves the group untouched, since its rows belong to groups
  // other than 0.
  if (campo == nullptr && nClientDataSet().EmEdicao()) ZerarNiveisVazios(nClientDataSet());
}

// The grid also refuses a level on the side its type does not post.
void TnruvDMTabelaContabilGrid::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const auto& ds = nClientDataSet();
  // The shared checks run first. Type 1 with levels 0 and 0 therefore stops here on the debit
  // message, while 1 and 1 passes and is refused below for its credit level. Type 3 meets neither
  // of the later tests.
  ChecarNiveis(ds);
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOLCTO").Valor());
  if (tipo == kLctoDebito && NivelLancamentoValido(InteiroOuZero(ds.FieldByName("NIVELLCTOCREDITO").Valor())))
    throw std::runtime_error(kMsgCreditoEmTipoDebito);
  if (tipo == kLctoCredito && NivelLancamentoValido(InteiroOuZero(ds.FieldByName("NIVELLCTODEBITO").Valor())))
    throw std::runtime_error(kMsgDebitoEmTipoCredito);
}

// ---------------------------------------------------------------- lookup twins

void TnRuvDCTabelaContabil::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  for (const char* nivel : {"NIVELLCTODEBITO", "NIVELLCTOCREDITO"})
    GetDefinicao(nivel).TrocarNomesValores(kNiveisConsulta);
}

void TnRuvDCTabelaContabil::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // The two indexes hold the same columns in opposite order: the first keeps a code's groups
  // together, the second a group's codes.
  nClientDataSet().AddIndex("Tabela Contábil", "CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL");
  nClientDataSet().AddIndex("Grupo Tabela Contábil", "CODIGOGRUPOTABELACONTABIL;CODIGOTABCTB");
}

}  // namespace corvane

namespace nRuvDMTabelaContabil_U {
namespace {
using namespace corvane;
// The Empresa and Local classes add no code to their base, so the facts given here are all that
// sets them apart.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMTabelaContabil>(kFatosTabelaContabil),
                                   fw::Classe<TnruvDMTabelaContabilGrid>(kFatosTabelaContabilGrid),
                                   fw::Classe<TnRuvDCTabelaContabil>(kFatosConsultaTabelaContabil),
                                   fw::Classe<TnRuvDCTabelaContabilEmpresa>(kFatosConsultaTabelaContabilEmpresa),
                                   fw::Classe<TnRuvDCTabelaContabilLocal>(kFatosConsultaTabelaContabilLocal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaContabil_U
