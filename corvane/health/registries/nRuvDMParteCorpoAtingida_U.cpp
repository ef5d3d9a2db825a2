/*
 * Registers the maintenance and lookup classes of PARTECORPOATINGIDA from constant facts, and
 * marks the table's code as a key that may not be altered.
 */
#include "nRuvDMParteCorpoAtingida_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The right is already uncontrolled on the maintenance facts here, not just on the lookup.
constexpr TnFatosClasse kFatosParteCorpoAtingida{.categoria = menu::kTabelasSST,
                                              .caption = "Parte do Corpo Atingida",
                                              .ordem = 90,
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .tabela = "PARTECORPOATINGIDA",
                                              .sql = "SELECT T.* FROM PARTECORPOATINGIDA T ORDER BY T.CODIGOPARTEATINGIDA"};
// No overrides are passed, so category, caption, order and right are stated once, in the facts
// above.
constexpr TnFatosClasse kFatosConsultaParteCorpoAtingida = ConsultaDe(kFatosParteCorpoAtingida);
}  // namespace

void TnRuvDMParteCorpoAtingida::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOPARTEATINGIDA").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nRuvDMParteCorpoAtingida_U {
namespace {
// The facts are constexpr and therefore ready before this static object is built, whatever the
// order in which units are initialised.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMParteCorpoAtingida>(corvane::kFatosParteCorpoAtingida),
                                   fw::Classe<corvane::TnRuvDCParteCorpoAtingida>(corvane::kFatosConsultaParteCorpoAtingida));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMParteCorpoAtingida_U
