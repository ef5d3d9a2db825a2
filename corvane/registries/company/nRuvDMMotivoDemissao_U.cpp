#include "nRuvDMMotivoDemissao_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMotivoDemissao{.categoria = menu::kOutros,
                                             .caption = "Motivos de Demissões",
                                             .ordem = 50,
                                             .tabela = "MOTIVODEMISSAO",
                                             .sql = "SELECT T.* FROM MOTIVODEMISSAO T ORDER BY T.CODIGOMOTDEM"};
constexpr TnFatosClasse kFatosConsultaMotivoDemissao = ConsultaDe(kFatosMotivoDemissao,
                                                                  {.categoria = menu::kConsultaOutros,
                                                                   .caption = "Motivo de Demissão",
                                                                   .ordem = 50,
                                                                   .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosMotivo{.categoria = menu::kOutros,
                                     .caption = "Motivos de Alterações",
                                     .ordem = 40,
                                     .tabela = "MOTIVO",
                                     .sql = "SELECT T.* FROM MOTIVO T ORDER BY T.CODIGOMOTIVO"};
}  // namespace

// ---------------------------------------------------------------- dismissal motives

void TnRuvDMMotivoDemissao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Edit},
                            InteiroDaLinha(nClientDataSet(), "CODIGOMOTDEM") != kMotivoDemissaoFixo);
}

void TnRuvDMMotivoDemissao::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarCampo(nullptr);
}

// ---------------------------------------------------------------- change motives

// Neither saved nor deleted, and the message says so for both.
void TnRuvDMMotivo::ChecarMotivoDoSistema() const {
  if (InteiroDaLinha(nClientDataSet(), "CODIGOMOTIVO") == kMotivoDoSistema) throw std::runtime_error(kMsgMotivo1);
}

void TnRuvDMMotivo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarMotivoDoSistema();
}

void TnRuvDMMotivo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarMotivoDoSistema();
}

}  // namespace corvane

namespace nRuvDMMotivoDemissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMMotivoDemissao>(corvane::kFatosMotivoDemissao),
                                   fw::Classe<corvane::TnRuvDCMotivoDemissao>(corvane::kFatosConsultaMotivoDemissao),
                                   fw::Classe<corvane::TnRuvDMMotivo>(corvane::kFatosMotivo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMotivoDemissao_U
