/*
 * Edits the staged pay items of LANCPERANTEV, testing each row against the company's header and
 * the worker's contract and termination before it is saved. ValidarDado runs the checks, each
 * reading what it needs from the database and throwing EnField on failure. A row's status is set
 * as it is posted, and a deletion that ReinserirExcluido puts back is flagged in FReinseriu for
 * Gravar to refresh. The lookup twin only adds a visibility expression to one column.
 */
#include "nRuvDMLancPerAntEv_U.h"

#include "corvane/payitems/nRuvOEventosFixoVariavel_U.h"
#include "nCabecalhoLancPerAnt_U.h"
#include "nStatusLancPerAnt_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Rows come out by company, contract and sequence; the access right is that of TnRuvDMLancPerAnt.
constexpr TnFatosClasse kFatosLancPerAntEv{
    .caption = "Eventos",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMLancPerAnt",
    .tabela = "LANCPERANTEV",
    .sql = "SELECT T.* FROM LANCPERANTEV T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaLancPerAntEv =
    ConsultaDe(kFatosLancPerAntEv, {.caption = "Eventos", .direito = TnDireitoClasse::NaoControlado});

int InteiroLancEv(const TnClientDataSet& ds, const char* campo) {
  return InteiroOuZero(ds.FieldByName(campo));
}
}  // namespace

TnRuvDMLancPerAntEv::TnRuvDMLancPerAntEv() = default;
TnRuvDMLancPerAntEv::~TnRuvDMLancPerAntEv() = default;

// ---------------------------------------------------------------- life cycle

void TnRuvDMLancPerAntEv::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Without the web host FEventosFixoVariavel stays empty, so any use of it must allow for null.
  if (!EhHttp()) return;
  FEventosFixoVariavel = TnRuvOEventosFixoVariavel::New(*this);
  // The object is kept in a member so that it lives as long as this module holds it.
  FEventosFixoVariavel->EhLancPerAnt().SetExpressoesReferEvento().SetExpressoesValorEvento();
}

std::string TnRuvDMLancPerAntEv::CorDaLinha(int linha) const { return CorDoStatus(nClientDataSet(), linha); }

void TnRuvDMLancPerAntEv::nClientDataSetBeforePost() {
  // The base handler runs first, so the status is set on the row as that handler leaves it.
  TnDMClientDataSet::nClientDataSetBeforePost();
  DefinirStatusAoPostar(nClientDataSet());
}

void TnRuvDMLancPerAntEv::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Other kinds of update never reach ReinserirExcluido; the flag stays set once any deleted row
  // has been put back.
  if (kind == TnUpdateKind::ukDelete && ReinserirExcluido(delta, TnTabela::tnEventos)) FReinseriu = true;
}

void TnRuvDMLancPerAntEv::Gravar() {
  // Drops a flag left over from an earlier save that ended in an exception before reaching the
  // final reset.
  FReinseriu = false;
  TnDMClientDataSet::Gravar();
  // The deleted row shows again, now to be removed by "Gravar".
  if (FReinseriu) Refresh();
  FReinseriu = false;
}

// ---------------------------------------------------------------- checks

void TnRuvDMLancPerAntEv::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // The checks stop at the first one that throws, so a competence outside the header's range is
  // reported before any conflict with termination or admission.
  ChecarCompetenciaNoPeriodo();
  ChecarEventoRelacionado();
  ChecarTipoAula();
  ChecarRescisao();
  ChecarAdmissao();
}

void TnRuvDMLancPerAntEv::ChecarCompetenciaNoPeriodo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("COMPET").EhNulo()) return;
  const auto cab = LerCabecalhoLancPerAnt(InteiroLancEv(ds, "CODIGOEMPRESA"));
  // Without a header there is no range to hold the competence to.
  if (!cab) return;
  const TnData compet = ds.FieldByName("COMPET").ComoData().InicioDoMes();
  // All three dates are first days of a month, so both end months are included: a range of January
  // to March takes any day of March and refuses 1 April.
  if (compet < cab->competIni || compet > cab->competFim) throw EnField("COMPET", kMsgLancPerAntCompetForaPeriodo);
}

void TnRuvDMLancPerAntEv::ChecarEventoRelacionado() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CODIGOEVENTORELAC").EhNulo()) return;
  const auto cab = LerCabecalhoLancPerAnt(InteiroLancEv(ds, "CODIGOEMPRESA"));
  // A company without a header may inform the related item; only a header with the option on
  // forbids it.
  if (cab && cab->usarRelac) throw EnField("CODIGOEVENTORELAC", kMsgLancPerAntEventoRelac);
}

void TnRuvDMLancPerAntEv::ChecarTipoAula() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("CODIGOPROFTIPOAULA").EhNulo()) return;
  const TnValor forma = PegarValorCampo("FUNCCONTRATO", "FORMACALCULO", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                        {{"E", InteiroLancEv(ds, "CODIGOEMPRESA")}, {"C", InteiroLancEv(ds, "CODIGOFUNCCONTR")}});
  // A contract that is not found, or has no calculation form, becomes 0 and is refused like any
  // form other than 2 and 3.
  const int f = forma.EhNulo() ? 0 : forma.ComoInteger();
  if (f != 2 && f != 3) throw EnField("CODIGOPROFTIPOAULA", kMsgLancPerAntNaoProfessor);
}

void TnRuvDMLancPerAntEv::ChecarRescisao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("COMPET").EhNulo()) return;
  const auto cab = LerCabecalhoLancPerAnt(InteiroLancEv(ds, "CODIGOEMPRESA"));
  // Termination matters only under calculation type 1; other types, or no header, skip the query.
  if (!cab || cab->tipoCalc != 1) return;
  // MIN takes the earliest termination when there are several, and yields null when there is none.
  const TnValor resc = PegarValorCampo("RESCISAO", "MIN(DATARESC)", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                       {{"E", InteiroLancEv(ds, "CODIGOEMPRESA")}, {"C", InteiroLancEv(ds, "CODIGOFUNCCONTR")}});
  // The termination month itself is still allowed: with a termination on 15 March, March passes
  // and April is refused.
  if (!resc.EhNulo() && resc.ComoData() < ds.FieldByName("COMPET").ComoData().InicioDoMes())
    throw EnField("COMPET", kMsgLancPerAntPosRescisao);
}

void TnRuvDMLancPerAntEv::ChecarAdmissao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("COMPET").EhNulo()) return;
  const TnValor adm = PegarValorCampo("FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                      {{"E", InteiroLancEv(ds, "CODIGOEMPRESA")}, {"C", InteiroLancEv(ds, "CODIGOFUNCCONTR")}});
  // Only the admission date is brought to the start of its month. For an admission on 20 March the
  // limit is 1 March, so any competence in March passes and one in February fails.
  if (!adm.EhNulo() && ds.FieldByName("COMPET").ComoData() < adm.ComoData().InicioDoMes())
    throw EnField("COMPET", kMsgLancPerAntAntesAdmissao);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCLancPerAntEv::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  // A null campo is accepted along with the column's own name, so the null test must come before
  // Nome() is called. TemDefinicao guards GetDefinicao when the column has no definition.
  if ((!campo || campo->Nome() == "CODIGOEVENTORELAC") && TemDefinicao("CODIGOEVENTORELAC"))
    GetDefinicao("CODIGOEVENTORELAC")
        .SetExpressao(TnSlotExpressao::Visible, "EXTERNO(\"USARELACEVENTO\" , [CODIGOEMPRESA])");
}

}  // namespace corvane

namespace nRuvDMLancPerAntEv_U {
namespace {
// Each class is registered with its own facts, the lookup twin's being derived from the editing
// class's.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMLancPerAntEv>(corvane::kFatosLancPerAntEv),
                                   fw::Classe<corvane::TnRuvDCLancPerAntEv>(corvane::kFatosConsultaLancPerAntEv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLancPerAntEv_U
