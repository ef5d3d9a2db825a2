#include "nRuvDMDireitoFerias_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosDireitoFerias{.categoria = menu::kCalculo,
                                            .caption = "Direito de Férias",
                                            .ordem = 20,
                                            .tabela = "DIREITOFERIAS",
                                            .sql = "SELECT T.* FROM DIREITOFERIAS T ORDER BY T.CODIGODIRFERIAS",
                                            .indice = "CODIGODIRFERIAS"};
// The contract type's lookup: code and description.
constexpr TnFatosClasse kFatosConsultaDireitoFerias = ConsultaDe(
    kFatosDireitoFerias,
    {.sql = "SELECT T.CODIGODIRFERIAS, T.DESCRDIRFERIAS FROM DIREITOFERIAS T ORDER BY T.CODIGODIRFERIAS"});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMDireitoFerias::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMDirFeriasDet", "CODIGODIRFERIAS", "CODIGODIRFERIAS", "DirFeriasDet",
                  "Detalhe do Direito de Férias"});
}

}  // namespace corvane

namespace nRuvDMDireitoFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDireitoFerias>(corvane::kFatosDireitoFerias),
                                   fw::Classe<corvane::TnRuvDCDireitoFerias>(corvane::kFatosConsultaDireitoFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDireitoFerias_U
