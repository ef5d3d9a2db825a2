/*
 * Edits the staged leaves of LANCPERANTAFAST, checking each row before it is saved and setting its
 * status as it is posted. ValidarDado runs the checks, which report a failure by throwing EnField
 * on the field at fault. A deletion may put the row back through ReinserirExcluido; FReinseriu
 * carries that fact from the provider event to Gravar, which then refreshes the data.
 */
#include "nRuvDMLancPerAntAfast_U.h"

#include "nCabecalhoLancPerAnt_U.h"
#include "nStatusLancPerAnt_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The access right is borrowed from TnRuvDMLancPerAnt, and the class creates no menu entry of its
// own.
constexpr TnFatosClasse kFatosLancPerAntAfast{
    .caption = "Afastamentos",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMLancPerAnt",
    .tabela = "LANCPERANTAFAST",
    .sql = "SELECT T.* FROM LANCPERANTAFAST T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAAFAST, T.SEQ",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaLancPerAntAfast =
    ConsultaDe(kFatosLancPerAntAfast, {.caption = "Afastamentos", .direito = TnDireitoClasse::NaoControlado});

// Situation codes that ChecarSituacao refuses outright, whatever the company's settings.
constexpr int kSituacaoFerias = 2;
constexpr int kSituacaoRescisao = 7;
}  // namespace

// ---------------------------------------------------------------- life cycle

std::string TnRuvDMLancPerAntAfast::CorDaLinha(int linha) const { return CorDoStatus(nClientDataSet(), linha); }

void TnRuvDMLancPerAntAfast::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  DefinirStatusAoPostar(nClientDataSet());
}

void TnRuvDMLancPerAntAfast::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Only records that a row came back; Gravar refreshes once after the base save, however many
  // deletions it held.
  if (kind == TnUpdateKind::ukDelete && ReinserirExcluido(delta, TnTabela::tnAfastamentos)) FReinseriu = true;
}

void TnRuvDMLancPerAntAfast::Gravar() {
  // Cleared here as well as at the end, because an exception in the base save skips the last line
  // and would leave the flag set for the next save.
  FReinseriu = false;
  TnDMClientDataSet::Gravar();
  if (FReinseriu) Refresh();
  FReinseriu = false;
}

// ---------------------------------------------------------------- checks

void TnRuvDMLancPerAntAfast::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The first check that throws ends the validation, so this order decides which message the user
  // sees.
  ChecarChaveGuardada();
  ChecarPeriodo();
  ChecarSituacao();
}

void TnRuvDMLancPerAntAfast::ChecarChaveGuardada() {
  const TnClientDataSet& ds = nClientDataSet();
  // Inserted rows are free to set their key; only an edit is held to the stored values.
  if (ds.State() != TnDataSetState::dsEdit) return;
  // A row never saved has no stored key yet.
  const TnField& seq = ds.FieldByName("SEQ");
  if (seq.OldValue().EhNulo()) return;
  if (!(seq.Valor() == seq.OldValue())) throw EnField("SEQ", kMsgLancPerAntAlterarSeq);
  const TnField& data = ds.FieldByName("DATAAFAST");
  if (!(data.Valor() == data.OldValue())) throw EnField("DATAAFAST", kMsgLancPerAntAlterarDataAfast);
}

void TnRuvDMLancPerAntAfast::ChecarPeriodo() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAAFAST");
  const TnField& termino = ds.FieldByName("DATATERMINO");
  // With either date missing, neither the range nor the order of the dates is checked.
  if (inicio.EhNulo() || termino.EhNulo()) return;
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  if (const auto cab = LerCabecalhoLancPerAnt(empresa.EhNulo() ? 0 : empresa.ComoInteger())) {
    // The leave needs only to overlap the range. With a header from January to March, 20 December
    // to 5 January passes, while a start on 1 April fails. competFim is the first day of its
    // month, so FimDoMes is needed to admit leaves starting later in that month.
    if (inicio.ComoData() > cab->competFim.FimDoMes() || termino.ComoData() < cab->competIni)
      throw EnField("DATAAFAST", kMsgLancPerAntAfastForaCompet);
  }
  // Applies even when the company has no header, since only the range check depends on one.
  if (inicio.ComoData() > termino.ComoData()) throw EnField("DATATERMINO", kMsgLancPerAntTerminoAntesInicio);
}

void TnRuvDMLancPerAntAfast::ChecarSituacao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& sit = ds.FieldByName("CODIGOSIT");
  if (sit.EhNulo()) return;
  if (sit.ComoInteger() == kSituacaoFerias || sit.ComoInteger() == kSituacaoRescisao)
    throw EnField("CODIGOSIT", kMsgLancPerAntFeriasRescisao);
  const TnValor tipo = PegarValorCampo("SITUACAO", "TIPOSIT", "CODIGOSIT = :S", {{"S", sit.ComoInteger()}});
  // An unknown situation or one without a kind passes; only kind 99 goes on to the company's
  // setting.
  if (tipo.EhNulo() || ApararEspacos(tipo.ComoString()) != "99") return;
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnValor faltas = PegarValorCampo("CFGEMPRESARUV", "CALCULOFALTAS", "CODIGOEMPRESA = :E",
                                         {{"E", empresa.EhNulo() ? 0 : empresa.ComoInteger()}});
  // A missing setting counts as a refusal, just like any value other than "1".
  if (faltas.EhNulo() || ApararEspacos(faltas.ComoString()) != "1") throw EnField("CODIGOSIT", kMsgLancPerAntFaltasHoras);
}

}  // namespace corvane

namespace nRuvDMLancPerAntAfast_U {
namespace {
// Pairs the editing class and its lookup twin with their own facts.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMLancPerAntAfast>(corvane::kFatosLancPerAntAfast),
                                   fw::Classe<corvane::TnRuvDCLancPerAntAfast>(corvane::kFatosConsultaLancPerAntAfast));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLancPerAntAfast_U
