#include "nRuvDMAvisoPrevRescColetFunc_U.h"

#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr const char* kSQLAvisoPrevRescColetFunc =
    "SELECT T.* FROM AVISOPREVRESCCOLETFUNC T ORDER BY T.CODIGOEMPRESA, T.LOTEAVPREVRESCCOLET, T.CODIGOFUNCCONTR";

// Under the batch, on the batch's right, with no menu item of its own.
constexpr TnFatosClasse kFatosAvisoPrevRescColetFunc{.categoria = menu::kRescisoesColetivas,
                                                     .caption = kCaptionAvisoPrevRescColetFunc,
                                                     .ordem = 10,
                                                     .direito = TnDireitoClasse::EmprestadoDe,
                                                     .direitoDe = kClasseAvisoPrevRescColet,
                                                     .tabela = "AVISOPREVRESCCOLETFUNC",
                                                     .sql = kSQLAvisoPrevRescColetFunc,
                                                     .indice = kChaveAvisoPrevRescColetFunc};

constexpr TnFatosClasse kFatosConsultaAvisoPrevRescColetFunc =
    ConsultaDe(kFatosAvisoPrevRescColetFunc, {.categoria = menu::kConsultaRescisoesColetivas,
                                              .caption = kCaptionAvisoPrevRescColetFunc,
                                              .ordem = 10,
                                              .direito = TnDireitoClasse::NaoControlado});

}  // namespace

// A contract joins or leaves a batch through the collective processes only.
void TnRuvDMAvisoPrevRescColetFunc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Delete},
                            false);
}

void TnRuvDCAvisoPrevRescColetFunc::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndicePadraoColet, kChaveAvisoPrevRescColetFunc);
}

}  // namespace corvane

namespace nRuvDMAvisoPrevRescColetFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMAvisoPrevRescColetFunc>(
                                       corvane::kFatosAvisoPrevRescColetFunc),
                                   fw::Classe<corvane::TnRuvDCAvisoPrevRescColetFunc>(
                                       corvane::kFatosConsultaAvisoPrevRescColetFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAvisoPrevRescColetFunc_U
