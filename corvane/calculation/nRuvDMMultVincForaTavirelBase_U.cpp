#include "nRuvDMMultVincForaTavirelBase_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMMultiploVinculo_U.h"
#include "nRuvDMMultiploVinculoForaTavirel_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvUtilMultiplosVinculos_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMultVincForaTavirelBase{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMultVincForaTavirelBase,
    .ordem = 70,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnruvDMMultiploVinculo",
    .tabela = "MULTVINCFORATAVIRELBASE",
    .sql = "SELECT T.*, T.COMPETINICIAL AS COMPETINICIALOLD, T.COMPETFINAL AS COMPETFINALOLD "
           "FROM MULTVINCFORATAVIRELBASE T ORDER BY T.TIPOMULTVINCULO, T.INSCRFEDERAL, T.CODIGOOUTEMP, "
           "T.DATAINICIAL, T.COMPETINICIAL, T.COMPETFINAL"};
constexpr TnFatosClasse kFatosConsultaMultVincForaTavirelBase =
    ConsultaDe(kFatosMultVincForaTavirelBase, {.categoria = menu::kConsultaCalculoFolha,
                                               .caption = kCaptionMultVincForaTavirelBase,
                                               .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kCamposAntigos[][2] = {{"COMPETINICIAL", "COMPETINICIALOLD"},
                                             {"COMPETFINAL", "COMPETFINALOLD"}};

}  // namespace

void OcultarCompetenciasSalvas(TnDMClientDataSet& dm) {
  for (const auto& par : kCamposAntigos) dm.EdVisibleField(par[1], false);
}

void TnRuvDMMultVincForaTavirelBase::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  OcultarCompetenciasSalvas(*this);
}

void TnRuvDCMultVincForaTavirelBase::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  OcultarCompetenciasSalvas(*this);
}

TnData TnRuvDMMultVincForaTavirelBase::DataFinalDoContrato() const {
  if (const auto* contrato = dynamic_cast<const TnruvDMMultiploVinculoForaTavirel*>(DmMaster())) {
    const TnClientDataSet& m = contrato->nClientDataSet();
    if (m.Active() && !m.IsEmpty()) return DataOuZero(m.FieldByName("DATAFINAL"));
  }
  const TnClientDataSet& ds = nClientDataSet();
  TnParametros p;
  p.Tipado("TIPOMULTVINCULO", ds.FieldByName("TIPOMULTVINCULO").Valor(), TnTipoCampo::SmallInt)
      .Tipado("CODIGOOUTEMP", ds.FieldByName("CODIGOOUTEMP").Valor(), TnTipoCampo::Integer)
      .Tipado("INSCRFEDERAL", ds.FieldByName("INSCRFEDERAL").Valor(), TnTipoCampo::String)
      .Tipado("DATAINICIAL", ds.FieldByName("DATAINICIAL").Valor(), TnTipoCampo::Date);
  const TnValor fim = PegarValorCampo("MULTIPLOVINCFORATAVIREL", "DATAFINAL",
                                      "TIPOMULTVINCULO = :TIPOMULTVINCULO AND CODIGOOUTEMP = :CODIGOOUTEMP AND "
                                      "INSCRFEDERAL = :INSCRFEDERAL AND DATAINICIAL = :DATAINICIAL",
                                      p);
  return fim.EhNulo() ? TnData() : fim.ComoData();
}

// A new row's "last saved" competences are its own. The after-post's own
// post of the same row is not checked again: its range was just checked,
// and the table still holds the range as it was before the save.
void TnRuvDMMultVincForaTavirelBase::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  if (repostando_) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert)
    for (const auto& par : kCamposAntigos) ds.FieldByName(par[1]).DefinirValor(ds.FieldByName(par[0]).Valor());
  const TnData inicial = DataOuZero(ds.FieldByName("COMPETINICIAL"));
  const TnData final_ = DataOuZero(ds.FieldByName("COMPETFINAL"));
  payroll::ValidarDataIniEDataFinal(inicial, final_);

  auto preencher = [&](payroll::TnParamMultVinculo& p) {
    p.SetTipoMultVinculo(InteiroOuZero(ds.FieldByName("TIPOMULTVINCULO")))
        .SetCPF(ds.FieldByName("INSCRFEDERAL").ComoString())
        .SetCodigoOutEmp(InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")))
        .SetDataInicial(DataOuZero(ds.FieldByName("DATAINICIAL")))
        .SetDataFinal(DataFinalDoContrato())
        .SetCompetInicial(inicial)
        .SetCompetFinal(final_);
    // A new row is no stored range yet.
    if (ds.State() == TnDataSetState::dsEdit)
      p.SetCompetInicialAnterior(DataOuZero(ds.FieldByName("COMPETINICIALOLD")))
          .SetCompetFinalAnterior(DataOuZero(ds.FieldByName("COMPETFINALOLD")));
  };
  if (ds.EmEdicao()) {
    payroll::TnInsMultVincForaTavirelBase verificacao;
    preencher(verificacao.Parametros());
    verificacao.VerificarDataCompetencia();
  }
  payroll::TnTabMultVinculoForaTavirelBase tab;
  preencher(tab.Parametros());
  tab.Gravar();
}

void TnRuvDMMultVincForaTavirelBase::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  if (repostando_) return;
  GuardarCompetenciasSalvas();
}

// The posted competences become the row's "last saved" ones: the row is
// posted again without coming back here.
void TnRuvDMMultVincForaTavirelBase::GuardarCompetenciasSalvas() {
  TnClientDataSet& ds = nClientDataSet();
  repostando_ = true;
  try {
    ds.Edit();
    for (const auto& par : kCamposAntigos) ds.FieldByName(par[1]).DefinirValor(ds.FieldByName(par[0]).Valor());
    ds.Post();
  } catch (...) {
    repostando_ = false;
    throw;
  }
  repostando_ = false;
}

void TnRuvDMMultVincForaTavirelBase::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                       bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (!aplicado && kind == TnUpdateKind::ukDelete && LinhaDePessoaExcluida(*this, delta)) aplicado = true;
}

}  // namespace corvane

namespace nRuvDMMultVincForaTavirelBase_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMMultVincForaTavirelBase>(corvane::kFatosMultVincForaTavirelBase),
    fw::Classe<corvane::TnRuvDCMultVincForaTavirelBase>(corvane::kFatosConsultaMultVincForaTavirelBase));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMultVincForaTavirelBase_U
