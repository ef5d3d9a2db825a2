/*
 * Registers the maintenance and lookup classes of NATUREZALESAOSST, with both placed under the
 * same menu category, caption and order. The only behaviour added to the base class is the fixed
 * key.
 */
#include "nruvDMNATUREZALESAOSST_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionNaturezaLesao = "Cadastro para descrição da natureza da lesão";
constexpr TnFatosClasse kFatosNATUREZALESAOSST{.categoria = menu::kTabelasSST,
                                            .caption = kCaptionNaturezaLesao,
                                            .ordem = 100,
                                            .tabela = "NATUREZALESAOSST",
                                            .sql = "SELECT T.* FROM NATUREZALESAOSST T ORDER BY T.CODIGOSITUACAO"};
// Category, caption and order repeat the values above, so a change to the menu place must be made
// in both; the uncontrolled right is what differs.
constexpr TnFatosClasse kFatosConsultaNATUREZALESAOSST = ConsultaDe(kFatosNATUREZALESAOSST, {.categoria = menu::kTabelasSST, .caption = kCaptionNaturezaLesao, .ordem = 100,
                                                .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnruvDMNATUREZALESAOSST::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The key column is CODIGOSITUACAO, the same one the SQL sorts by; renaming it means changing
  // both.
  GetDefinicao("CODIGOSITUACAO").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nruvDMNATUREZALESAOSST_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDMNATUREZALESAOSST>(corvane::kFatosNATUREZALESAOSST),
                                   fw::Classe<corvane::TnruvDCNATUREZALESAOSST>(corvane::kFatosConsultaNATUREZALESAOSST));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDMNATUREZALESAOSST_U
