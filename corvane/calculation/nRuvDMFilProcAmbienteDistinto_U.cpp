#include "nRuvDMFilProcAmbienteDistinto_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFilProcAmbienteDistinto{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionFilProcAmbienteDistinto,
    .ordem = 29,
    .imageIndex = 60,
    .tabela = "FILPROCAMBIENTEDISTINTO",
    .sql = "SELECT T.* FROM FILPROCAMBIENTEDISTINTO T ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFilProcAmbienteDistinto =
    ConsultaDe(kFatosFilProcAmbienteDistinto, {.categoria = menu::kConsultaCalculoFolha,
                                               .caption = kCaptionConsultaFilProcAmbienteDistinto,
                                               .ordem = 30,
                                               .direito = TnDireitoClasse::NaoControlado,
                                               .criarMenu = false});

constexpr int kImagemGerarTransacao = 48;

std::string Texto(const TnField& f) { return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString())); }

void RegistrarFuncoes() { RegistrarFuncoesLeiauteESocial(); }

}  // namespace

void TnRuvDMFilProcAmbienteDistinto::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Every face offers the action: the desktop's visual form as its tool
  // button, the web client and the command line by name.
  FActionFecharPeriodicos = &CriarToolButton(ActionsDataSet(), kBotaoGerarTransacaoS1299, kCaptionGerarTransacaoS1299,
                                             {.imageIndex = kImagemGerarTransacao,
                                              .shortCut = "F6",
                                              .hint = kCaptionGerarTransacaoS1299,
                                              .onExecute = [this](TnAction&) { GerarTransacaoS1299(); }});
  AplicarRegraDCTFWeb();
}

void TnRuvDMFilProcAmbienteDistinto::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  AplicarRegraDCTFWeb();
}

// The competence or the company decide the rule again.
void TnRuvDMFilProcAmbienteDistinto::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL") || IguaisSemCaixa(campo.Nome(), "CODIGOEMPRESA"))
    AplicarRegraDCTFWeb();
}

void TnRuvDMFilProcAmbienteDistinto::AplicarRegraDCTFWeb() {
  TnClientDataSet& ds = nClientDataSet();
  TnField* trans = ds.FindField("TRANSDCTFWEB");
  // An empty list has no row whose competence could decide it.
  if (!trans || !ds.Active() || (!ds.EmEdicao() && ds.IsEmpty())) return;
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& compet = ds.FieldByName("DATAINICIAL");
  const TTransDCTFWeb::TnResposta r =
      TTransDCTFWeb::New().Verificar(Texto(empresa), compet.EhNulo() ? TnData() : compet.ComoData());
  EdEnabledField("TRANSDCTFWEB", r.aplica);
  if (!ds.EmEdicao()) return;
  const std::string valor = r.aplica && r.valor ? "1" : "0";
  if (Texto(*trans) != valor) trans->DefinirValor(TnValor(valor));
}

void TnRuvDMFilProcAmbienteDistinto::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnField& ind = nClientDataSet().FieldByName("INDEXCAPURS1250");
  if (Texto(ind).empty()) ind.DefinirValor(TnValor(std::string("0")));
}

void TnRuvDMFilProcAmbienteDistinto::GerarTransacaoS1299() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("DATAINICIAL");
  if (compet.EhNulo() || compet.ComoData().EhZero()) throw EnField("DATAINICIAL", kMsgCompetenciaEmBranco);
  const int empresa = InteiroDeTextoOuZero(Texto(ds.FieldByName("CODIGOEMPRESA")));
  if (!TnRuveSocialGravarEventoS1299::ValidarGeracaoEventoS1299Matriz(empresa)) return;
  TnRuveSocialGravarEventoS1299::GravarEventoS1299(
      Contexto().Conexao(), empresa, compet.ComoData().InicioDoMes(), kOperacaoInclusao, kIndApuracaoMensal,
      InteiroDeTextoOuZero(Texto(ds.FieldByName("INDEXCAPURS1250"))),
      InteiroDeTextoOuZero(Texto(ds.FieldByName("TRANSDCTFWEB"))));
}

}  // namespace corvane

namespace nRuvDMFilProcAmbienteDistinto_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarFuncoes},
    fw::Classe<corvane::TnRuvDMFilProcAmbienteDistinto>(corvane::kFatosFilProcAmbienteDistinto),
    fw::Classe<corvane::TnRuvDCFilProcAmbienteDistinto>(corvane::kFatosConsultaFilProcAmbienteDistinto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFilProcAmbienteDistinto_U
