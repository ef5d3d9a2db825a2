#include "nRuvDMFuncAvisoPrevioCanc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "platform/bookkeeping/nGravarEventoS2250_U.h"
#include "platform/bookkeeping/nGravarEventosGeral_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncAvisoPrevioCanc{
    .categoria = menu::kRescisoes,
    .caption = kCaptionFuncAvisoPrevioCanc,
    .ordem = 30,
    .tabela = "FUNCAVISOPREVIOCANC",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ, T.DATAAVPREVIO, T.DATACANC, "
           "T.OBSERVACAO, T.MOTIVOCANC FROM FUNCAVISOPREVIOCANC T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ",
    .indice = kChaveFuncAvisoPrevioCanc,
    .areaTrabalho = kAreaTrabalhoRescisao,
    .areaTrabalhoNaNuvem = false};

constexpr TnFatosClasse kFatosConsultaFuncAvisoPrevioCanc =
    ConsultaDe(kFatosFuncAvisoPrevioCanc, {.categoria = menu::kConsultaRescisoes,
                                           .caption = kCaptionFuncAvisoPrevioCanc,
                                           .ordem = 8,
                                           .direito = TnDireitoClasse::NaoControlado});

// The notice a cancellation names, read from the notices' table by its key.
constexpr const char* kSQLDataDoAvisoCancelado = "FuncAvisoPrevioCancDataAviso";
constexpr const char* kTextoDataDoAvisoCancelado =
    "SELECT A.DATAAVPREVIO FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND "
    "A.CODIGOFUNCCONTR = :CodigoFuncContr AND A.COMPLEMENTAR = :Complementar AND A.SEQ = :Seq";

bool EhCampoDaChaveDoAviso(const TnField& campo) {
  for (const char* nome : {"CODIGOFUNCCONTR", "COMPLEMENTAR", "SEQ"})
    if (IguaisSemCaixa(campo.Nome(), nome)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- the cancellation

void TnRuvDMFuncAvisoPrevioCanc::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!nClientDataSet().EmEdicao()) return;
  TnField& complementar = nClientDataSet().FieldByName("COMPLEMENTAR");
  if (complementar.EhNulo()) complementar.DefinirValor(1);
}

void TnRuvDMFuncAvisoPrevioCanc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("COMPLEMENTAR").SetVisible(false);
  ConfigurarCampo(&nClientDataSet().FieldByName("COMPLEMENTAR"));
}

// The notice's date follows the notice the key names.
void TnRuvDMFuncAvisoPrevioCanc::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (EhCampoDaChaveDoAviso(campo) && nClientDataSet().EmEdicao()) TrazerDataAvisoPrevio();
}

void TnRuvDMFuncAvisoPrevioCanc::TrazerDataAvisoPrevio() {
  TnClientDataSet& ds = nClientDataSet();
  TnValor data;
  if (!ds.FieldByName("CODIGOFUNCCONTR").EhNulo() && !ds.FieldByName("SEQ").EhNulo()) {
    const TnValor complementar = ds.FieldByName("COMPLEMENTAR").EhNulo() ? TnValor(1)
                                                                           : ds.FieldByName("COMPLEMENTAR").Valor();
    auto aviso = ExecutarSQL(kSQLDataDoAvisoCancelado, {{"CodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                                        {"CodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                                                        {"Complementar", complementar},
                                                        {"Seq", ds.FieldByName("SEQ").Valor()}});
    if (!aviso->IsEmpty()) data = aviso->Fields(0).Valor();
  }
  TnField& campo = ds.FieldByName("DATAAVPREVIO");
  if (campo.Valor() != data) DefinirValorProtegido(campo, data);
}

void TnRuvDMFuncAvisoPrevioCanc::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TrazerDataAvisoPrevio();
  if (nClientDataSet().FieldByName("DATAAVPREVIO").EhNulo()) throw EnField("SEQ", kMensagemAvisoNaoCadastrado);
  ValidarDataCancelamento();
  if (!AvisoNaFaseeSocial()) return;
  VerificarEnvioAvisoPrevio();
  VerificarAlteracaoPendente();
}

void TnRuvDMFuncAvisoPrevioCanc::ValidarDataCancelamento() {
  const TnField& cancelamento = nClientDataSet().FieldByName("DATACANC");
  if (cancelamento.EhNulo()) return;
  if (cancelamento.ComoData() <= nClientDataSet().FieldByName("DATAAVPREVIO").ComoData())
    throw EnField("DATACANC", kMensagemDataCancelamentoAviso);
}

bool TnRuvDMFuncAvisoPrevioCanc::AvisoNaFaseeSocial() {
  const TnClientDataSet& ds = nClientDataSet();
  return EmpresaAtendeFaseamento(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                 ds.FieldByName("DATAAVPREVIO").ComoData(), kTipoEventoNaoPeriodico);
}

void TnRuvDMFuncAvisoPrevioCanc::VerificarEnvioAvisoPrevio() {
  const TnValor opcao = PegarValorCampo("OPCAOSISTEMA", "GERARCAMPOFACULTATIVOESOCIAL");
  const std::string texto = opcao.EhNulo() ? std::string() : opcao.ComoString();
  if (TnNaoSimEnum::ValueToEnum(ApararEspacos(texto), 0) != TnNaoSim::nsSim) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (TnRuveSocialGravarEventoS2250::PegarTransacaoS2250(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                         InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))) <= 0)
    throw EDatabaseError(kMensagemAguardeEnvioAviso);
}

void TnRuvDMFuncAvisoPrevioCanc::VerificarAlteracaoPendente() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (TnRuveSocialGravarEventosGeral::TemPreDados(empresa, kHistoricoAvisoPrevio) ||
      TnRuveSocialGravarEventoS2250::PegarTransacaoS2250Gerada(empresa,
                                                               InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))) >= 1)
    throw EDatabaseError(kMensagemAlteracaoAvisoPendente);
}

}  // namespace corvane

namespace nRuvDMFuncAvisoPrevioCanc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLDataDoAvisoCancelado, corvane::kTextoDataDoAvisoCancelado}}},
                                   fw::Classe<corvane::TnRuvDMFuncAvisoPrevioCanc>(corvane::kFatosFuncAvisoPrevioCanc),
                                   fw::Classe<corvane::TnRuvDCFuncAvisoPrevioCanc>(
                                       corvane::kFatosConsultaFuncAvisoPrevioCanc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAvisoPrevioCanc_U
