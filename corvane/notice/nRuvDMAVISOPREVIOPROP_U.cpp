#include "nRuvDMAVISOPREVIOPROP_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAVISOPREVIOPROPITENS_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAvisoPrevioProp{
    .categoria = menu::kSindicatos,
    .caption = kCaptionAvisoPrevioProp,
    .ordem = 90,
    .tabela = "AVISOPREVIOPROP",
    .sql = "SELECT T.* FROM AVISOPREVIOPROP T ORDER BY T.CODIGOAVISOPREVIO",
    .indice = kChaveAvisoPrevioProp};

constexpr TnFatosClasse kFatosConsultaAvisoPrevioProp =
    ConsultaDe(kFatosAvisoPrevioProp, {.categoria = menu::kConsultaRescisoes,
                                       .caption = kCaptionAvisoPrevioProp,
                                       .ordem = 80,
                                       .direito = TnDireitoClasse::NaoControlado});

}  // namespace

// ---------------------------------------------------------------- life cycle

// The bands of the table at the cursor follow it, in a grid.
void TnRuvDMAVISOPREVIOPROP::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseAvisoPrevioPropItens,
                  .camposMestre = kChaveAvisoPrevioProp,
                  .camposDetalhe = kChaveAvisoPrevioProp,
                  .nome = "AvisoPrevioPropItens",
                  .titulo = kCaptionAvisoPrevioPropItens,
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMAVISOPREVIOPROP_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAVISOPREVIOPROP>(corvane::kFatosAvisoPrevioProp),
                                   fw::Classe<corvane::TnRuvDCAVISOPREVIOPROP>(
                                       corvane::kFatosConsultaAvisoPrevioProp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAVISOPREVIOPROP_U
