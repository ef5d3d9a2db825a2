/*
 * Edits the periods of a salary table and holds them to analytic entries. An edit is judged by the
 * type stored in the database and an insert by the master's current row, while ValidarDado uses
 * the master's row if there is one and the database otherwise. On saving, the provider step lets
 * pass the deletion of periods that went with their salary table. Of the two statements registered
 * by name, one serves the type check here and the other is run by the salary-table module. The
 * lookup class shows the same query read only.
 */
#include "nRuvDMTabelaSalPer_U.h"

#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"
#include "nRuvUtilSalarial_U.h"
#include "nSQLNomeado_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kCategoriaTabelaSalPer = "02 Funcionários\\020 Salários\\010 Estrutura";
constexpr const char* kCategoriaConsultaTabelaSalPer =
    "01 Cadastros\\00 Consultas\\02 Funcionários\\020 Salários\\010 Estrutura";
constexpr const char* kCaptionConsultaTabelaSalPer = "Tabela Salarial por Período";
constexpr const char* kActionMestre = "actTnRuvDMTabelaSalarial";

constexpr const char* kMsgCodigoMotivoInvalido = "Código do Motivo Inválido!";
constexpr const char* kMsgDataInicialVazia = "Data Inicial não pode ser vazia!";

// The periods of a salary table that is not analytic (a title, which holds
// no salary values) must not be edited: a row here says so.
constexpr const char* kSQLTabelaSalPer02 =
    "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA FROM TABELASALARIAL T "
    "WHERE T.CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND T.CODIGOTABSAL = :CODIGOTABSAL AND T.TIPOCONTA <> 2";
// No date in the condition: all periods of one salary table go at once. The salary-table module
// runs this by its registered name when an entry is deleted or saved as a title.
constexpr const char* kSQLTabelaSalPerDel =
    "DELETE FROM TABELASALPER WHERE CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND CODIGOTABSAL = :CODIGOTABSAL";

}  // namespace

// ---------------------------------------------------------------- editing module

void TnRuvDMTabelaSalPer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  // A detail: no menu item of its own; the salary table's right rules it.
  if (TnAction* a = AdicionarActionSalarial(lista, "TnRuvDMTabelaSalPer", kCategoriaTabelaSalPer, kCaptionTabelaSalPer,
                                            executar, rodando))
    a->SetSemMenu(true).EmprestarDireitoDe(kActionMestre);
}

void TnRuvDMTabelaSalPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CongelarChave(*this);
  // Hiding concerns the display alone; both codes remain part of the key and link the period to
  // its salary table.
  for (const char* campo : {"CODIGOESTRUTSAL", "CODIGOTABSAL"}) GetDefinicao(campo).SetVisible(false);
  ConfigurarCampo(nullptr);
  TnClientDataSet& ds = nClientDataSet();
  ds.BeforeEdit += [this](TnClientDataSet&) { nClientDataSetBeforeEdit(); };
  ds.BeforeInsert += [this](TnClientDataSet&) { nClientDataSetBeforeInsert(); };
  nProvider().BeforeUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind,
                                           bool& aplicado) { nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado); };
}

void TnRuvDMTabelaSalPer::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  // TabSalPer is still null here if PeriodosBloqueados was never called.
  DestruirSQL(TabSalPer);
}

// The amounts start at 0.
void TnRuvDMTabelaSalPer::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // A null campo stands for the whole record; a call for a single field leaves the amounts alone.
  // Below, only null amounts are filled, so a salary of 1500 already present is kept.
  if (campo) return;
  for (const char* valor : {"VALORSAL", "COMPLSAL", "ANTECSAL"}) {
    TnField& f = nClientDataSet().FieldByName(valor);
    if (f.EhNulo()) f.DefinirValor(TnDecimal::DeTexto("0"));
  }
}

// True when the salary table exists with a type other than analytic. The query is opened at the
// first call and then refreshed with the codes of the current row, so the answer follows the
// cursor and later changes to the table. Codes without a salary table return no row and do not
// block.
bool TnRuvDMTabelaSalPer::PeriodosBloqueados() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnParametros codigos =
      ParametrosTabelaSalarial(ds.FieldByName("CODIGOESTRUTSAL").Valor(), ds.FieldByName("CODIGOTABSAL").Valor());
  if (!TabSalPer)
    TabSalPer = ExecutarSQL(Contexto().Conexao(), "TabelaSalPer02", codigos);
  else
    RefreshSQL(*TabSalPer, codigos);
  return !TabSalPer->IsEmpty();
}

void TnRuvDMTabelaSalPer::nClientDataSetBeforeEdit() {
  // The edit ends without a text from this module; inserts and ValidarDado are the ones that give
  // kMsgContaAnalitica.
  if (PeriodosBloqueados()) Abort();
}

// A period belongs to an analytic entry: shown under a title it cannot be
// added (the salary table hides the page of a title; here we say why).
void TnRuvDMTabelaSalPer::nClientDataSetBeforeInsert() {
  const TnDMClientDataSet* mestre = DmMaster();
  // With no master row there is no type to judge yet, and ChecarContaAnalitica settles the matter
  // at validation. A null type in the master reads as 0 and is refused.
  if (!mestre || mestre->nClientDataSet().IsEmpty()) return;
  ChecarCampo(InteiroOuZero(mestre->nClientDataSet().FieldByName("TIPOCONTA")) != kTipoContaAnalitica, "CODIGOTABSAL",
              kMsgContaAnalitica);
}

// The master's row has priority because its type may not be saved yet: an entry just changed from
// title to analytic would still be a title for the query. The database is asked when the periods
// are open without a master row.
void TnRuvDMTabelaSalPer::ChecarContaAnalitica() {
  if (const TnDMClientDataSet* mestre = DmMaster(); mestre && !mestre->nClientDataSet().IsEmpty()) {
    ChecarCampo(InteiroOuZero(mestre->nClientDataSet().FieldByName("TIPOCONTA")) != kTipoContaAnalitica,
                "CODIGOTABSAL", kMsgContaAnalitica);
    return;
  }
  ChecarCampo(PeriodosBloqueados(), "CODIGOTABSAL", kMsgContaAnalitica);
}

void TnRuvDMTabelaSalPer::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  // ChecarCampo refuses when its condition is true, so each line states a failure and the first
  // one met gives the message. Null codes read as 0 and fail along with negative ones.
  ChecarCampo(InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0, "CODIGOESTRUTSAL", kMsgCodigoEstrutSalInvalido);
  ChecarCampo(InteiroOuZero(ds.FieldByName("CODIGOMOTIVO")) <= 0, "CODIGOMOTIVO", kMsgCodigoMotivoInvalido);
  ChecarCampo(EmBranco(ds.FieldByName("CODIGOTABSAL")), "CODIGOTABSAL", kMsgCodigoTabSalNulo);
  const TnField& data = ds.FieldByName("DATAINICIAL");
  ChecarCampo(data.EhNulo() || data.ComoData().EhZero(), "DATAINICIAL", kMsgDataInicialVazia);
  ChecarContaAnalitica();
  // The value lists and the salary table's lookup after the texts above.
  TnDMClientDataSet::ValidarDado();
}

// A period its salary table took with it (deleted in the same save) is
// already gone.
void TnRuvDMTabelaSalPer::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  if (kind != TnUpdateKind::ukDelete) return;
  // A true aplicado tells the provider that the row is dealt with, so no delete is sent for it.
  // When a salary table with three periods is deleted, its own step removes all three, and each
  // period's delta then finds nothing here. A period deleted alone is still found, aplicado
  // becomes false and the normal delete follows.
  aplicado = !PegarTemRegistro(Contexto().Conexao(), "TABELASALPER", "DATAINICIAL",
                               "CODIGOESTRUTSAL = :E AND CODIGOTABSAL = :T AND DATAINICIAL = :D",
                               {{"E", PegarValorDelta(delta, "CODIGOESTRUTSAL")},
                                {"T", PegarValorDelta(delta, "CODIGOTABSAL")},
                                {"D", PegarValorDelta(delta, "DATAINICIAL")}});
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTabelaSalPer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                           const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSalarial(lista, "TnRuvDCTabelaSalPer", kCategoriaConsultaTabelaSalPer,
                                            kCaptionConsultaTabelaSalPer, executar, rodando))
    a->SetControlaDireito(false);
}

void TnRuvDCTabelaSalPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The query is the same as in the editing module, so this flag is what makes the twin read only.
  nClientDataSet().ReadOnly = true;
}

}  // namespace fw

namespace nRuvDMTabelaSalPer_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTabelaSalPer> kMeta("TnRuvDMTabelaSalPer");
const fw::TnMetaClasseDe<fw::TnRuvDCTabelaSalPer> kMetaConsulta("TnRuvDCTabelaSalPer");
}  // namespace

void Inicializar() {
  // The statements are registered before the classes, so a module created by name finds them in
  // place; Finalizar goes in the reverse order.
  fw::RegistrarSQL("TabelaSalPer02", fw::kSQLTabelaSalPer02);
  fw::RegistrarSQL("TabelaSalPerDel", fw::kSQLTabelaSalPerDel);
  fw::nRegisterClasses({&kMeta, &kMetaConsulta});
}

void Finalizar() {
  fw::nUnRegisterClasses({&kMeta, &kMetaConsulta});
  fw::RemoverSQL("TabelaSalPerDel");
  fw::RemoverSQL("TabelaSalPer02");
}

}  // namespace nRuvDMTabelaSalPer_U
