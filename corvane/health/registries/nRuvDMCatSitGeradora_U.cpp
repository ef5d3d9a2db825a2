/*
 * Registers the maintenance and query classes of the CATSITGERADORA list, both in the same menu
 * category and under one caption. The facts feed kUnidade, and the maintenance class adds a locked
 * key to the inherited behaviour.
 */
#include "nRuvDMCatSitGeradora_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionCatSitGeradora =
    "Consulta de Agente Causador / Situação Geradora de Doença Profissional ou do Acidente de Trabalho";
constexpr TnFatosClasse kFatosCatSitGeradora{.categoria = menu::kTabelasSST,
                                          .caption = kCaptionCatSitGeradora,
                                          .ordem = 0,
                                          .tabela = "CATSITGERADORA",
                                          .sql = "SELECT T.* FROM CATSITGERADORA T ORDER BY T.CODIGOSITUACAO"};
// Differs from the maintenance entry in its access right alone; category, caption and order are
// repeated with equal values.
constexpr TnFatosClasse kFatosConsultaCatSitGeradora = ConsultaDe(kFatosCatSitGeradora, {.categoria = menu::kTabelasSST, .caption = kCaptionCatSitGeradora, .ordem = 0,
                                              .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// The lock follows the base call so that it is applied to definitions already configured.
void TnRuvDMCatSitGeradora::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOSITUACAO").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nRuvDMCatSitGeradora_U {
namespace {
// The facts sit in an unnamed namespace within corvane, reachable from here because this is the
// same translation unit.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCatSitGeradora>(corvane::kFatosCatSitGeradora),
                                   fw::Classe<corvane::TnRuvDCCatSitGeradora>(corvane::kFatosConsultaCatSitGeradora));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCatSitGeradora_U
