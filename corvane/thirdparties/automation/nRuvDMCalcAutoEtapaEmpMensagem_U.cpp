/*
 * Registers the list of step messages and closes it to changes once the base class has configured
 * it. The block is made twice, on the dataset and on its actions, so neither the grid nor the
 * buttons offer a change.
 */
#include "nRuvDMCalcAutoEtapaEmpMensagem_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The first three sort columns identify a step and SEQMENSAGEM orders the messages inside it, so a
// step's messages stay together and in sequence.
constexpr TnFatosClasse kFatosCalcAutoEtapaEmpMensagem{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMensagensEtapa,
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "CALCAUTOETAPAEMPMENSAGEM",
    .sql = "SELECT T.* FROM CALCAUTOETAPAEMPMENSAGEM T ORDER BY T.CODIGOCONFIG, T.CODIGOEMPRESA, T.SEQ, "
           "T.SEQMENSAGEM",
    .indice = "SEQMENSAGEM"};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMCalcAutoEtapaEmpMensagem::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Set after the base configuration, so that nothing done there comes later than the lock.
  nClientDataSet().ReadOnly = true;
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Edit,
                                                         TnDataSetAction::Delete, TnDataSetAction::Post},
                            false);
}

}  // namespace corvane

namespace nRuvDMCalcAutoEtapaEmpMensagem_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalcAutoEtapaEmpMensagem>(
                                           corvane::kFatosCalcAutoEtapaEmpMensagem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalcAutoEtapaEmpMensagem_U
