#include "nRuvDMTabelaSalPer_U.h"

#include "nRuvUtilSalarial_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgCodigoMotivoInvalido = "Código do Motivo Inválido!";

// The periods of a salary table that is not analytic (a title, which holds
// no salary values) must not be edited: a row here says so.
constexpr const char* kSQLTabelaSalPer02 =
    "SELECT T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.TIPOCONTA FROM TABELASALARIAL T "
    "WHERE T.CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND T.CODIGOTABSAL = :CODIGOTABSAL AND T.TIPOCONTA <> 2";
constexpr const char* kSQLTabelaSalPerDel =
    "DELETE FROM TABELASALPER WHERE CODIGOESTRUTSAL = :CODIGOESTRUTSAL AND CODIGOTABSAL = :CODIGOTABSAL";

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
// A detail: no menu item of its own; the salary table's right rules it.
constexpr TnFatosClasse kFatosTabelaSalPer{
    .categoria = menu::kSalariosEstrutura,
    .caption = kCaptionTabelaSalPer,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaSalarial",
    .tabela = "TABELASALPER",
    .sql = "SELECT T.* FROM TABELASALPER T ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaTabelaSalPer =
    ConsultaDe(kFatosTabelaSalPer, {.categoria = menu::kConsultaSalariosEstrutura,
                                    .caption = "Tabela Salarial por Período",
                                    .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMTabelaSalPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The master shows its key; the lookup twin of the same table keeps it.
  for (const char* campo : {"CODIGOESTRUTSAL", "CODIGOTABSAL"}) GetDefinicao(campo).SetVisible(false);
  ConfigurarCampo(nullptr);
}

void TnRuvDMTabelaSalPer::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  DestruirSQL(TabSalPer);
}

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
  TnDMClientDataSet::nClientDataSetBeforeEdit();
  if (PeriodosBloqueados()) Abort();
}

// A period belongs to an analytic entry: shown under a title it cannot be
// added (the salary table hides the page of a title; here we say why).
void TnRuvDMTabelaSalPer::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  const TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || mestre->nClientDataSet().IsEmpty()) return;
  ChecarCampo(InteiroOuZero(mestre->nClientDataSet().FieldByName("TIPOCONTA")) != kTipoContaAnalitica, "CODIGOTABSAL",
              kMsgContaAnalitica);
}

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
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  aplicado = !PegarTemRegistro(Contexto().Conexao(), "TABELASALPER", "DATAINICIAL",
                               "CODIGOESTRUTSAL = :E AND CODIGOTABSAL = :T AND DATAINICIAL = :D",
                               {{"E", PegarValorDelta(delta, "CODIGOESTRUTSAL")},
                                {"T", PegarValorDelta(delta, "CODIGOTABSAL")},
                                {"D", PegarValorDelta(delta, "DATAINICIAL")}});
}

}  // namespace corvane

namespace nRuvDMTabelaSalPer_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{"TabelaSalPer02", corvane::kSQLTabelaSalPer02},
                                             {"TabelaSalPerDel", corvane::kSQLTabelaSalPerDel}}},
                                   fw::Classe<corvane::TnRuvDMTabelaSalPer>(corvane::kFatosTabelaSalPer),
                                   fw::Classe<corvane::TnRuvDCTabelaSalPer>(corvane::kFatosConsultaTabelaSalPer));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaSalPer_U
