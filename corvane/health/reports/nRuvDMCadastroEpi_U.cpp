/*
 * Sets up the protective-equipment form: a grid action that opens the copy process on the current
 * row, and a check that guards equipment already listed in a technical report. The check runs on
 * every validation but acts only on edited rows. Its outcome depends on the eSocial layout in
 * force for the row's company: refusal, or a question to the person.
 */
#include "nRuvDMCadastroEpi_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCadastroEpi{.categoria = menu::kAreaSST,
                                          .caption = "Cadastro de EPI",
                                          .ordem = 1,
                                          .tabela = "CADASTROEPI",
                                          .sql = "SELECT T.* FROM CADASTROEPI T ORDER BY T.CODIGOEMPRESA, T.CODIGOEPI",
                                          .verificaSelecao = "CODIGOEMPRESA"};
constexpr int kOrdemDuplicarEpi = 23;

}  // namespace

// ---------------------------------------------------------------- form

void TnRuvDMCadastroEpi::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The two lists are paired by position: CODIGOEMPRESA fills pCodigoEmpresaOrigem and CODIGOEPI
  // fills pCodigoEPI. Reordering one without the other would hand the process the wrong values.
  TnAction& duplicar = CriarActAbrirProcesso(*this, {.nome = kAcaoDuplicarEpi,
                                                     .caption = kCaptionDuplicarEpi,
                                                     .classeProcesso = "TnRuvDPCadastroEpi",
                                                     .camposOrigem = "CODIGOEMPRESA;CODIGOEPI",
                                                     .parametrosDestino = "pCodigoEmpresaOrigem;pCodigoEPI"});
  duplicar.SetHint(kCaptionDuplicarEpi).SetShortCut("F6").SetOrdem(kOrdemDuplicarEpi);
}

// ---------------------------------------------------------------- checks

void TnRuvDMCadastroEpi::ValidarDado() {
  // The general checks come first, so the person is asked about the report only for a row that has
  // passed them.
  TnDMClientDataSet::ValidarDado();
  ChecarEpiVinculadoLaudo();
}

// Only a change of a stored row: the equipment of the same company and code
// a report lists.
void TnRuvDMCadastroEpi::ChecarEpiVinculadoLaudo() {
  const TnClientDataSet& ds = nClientDataSet();
  // A row being inserted leaves here without a query.
  if (ds.State() != TnDataSetState::dsEdit) return;
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (!PegarTemRegistro("LAUDOMEDICOSSTEPI", "CODIGOEPI", "CODIGOEMPRESA = :E AND CODIGOEPI = :EPI",
                        {{"E", empresa}, {"EPI", InteiroOuZero(ds.FieldByName("CODIGOEPI"))}}))
    return;
  // Without the simplified layout the edit ends here with an error, and the question below is
  // never reached.
  if (!bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(empresa))
    throw std::runtime_error(kMsgEpiVinculadoLaudo);
  // No result is looked at and nothing follows, so a declined question has to stop the save from
  // inside this call.
  ConfirmarOuCancelar(kPerguntaEpiVinculadoLaudo, true);
}

}  // namespace corvane

namespace nRuvDMCadastroEpi_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCadastroEpi>(kFatosCadastroEpi));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCadastroEpi_U
