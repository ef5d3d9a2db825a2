/*
 * Registers the maintenance and lookup classes of PROCEDIMENTOSDIAGNOSTICOS. The classes add no
 * validation here: the constant facts describe them, and the one rule set in code is that the key
 * may not be altered.
 */
#include "nRuvDMPROCEDIMENTOSDIAGNOSTICOS_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// One caption serves both sets of facts, so the maintenance and the lookup carry the same title.
constexpr const char* kCaptionProcedimentos = "Procedimentos Diagnósticos do eSocial";
// Designated initialisers must keep the order in which TnFatosClasse declares its members. The SQL
// is two adjacent literals joined into one, so the space after ORDER BY has to stay.
constexpr TnFatosClasse kFatosPROCEDIMENTOSDIAGNOSTICOS{.categoria = menu::kCadastrosGeraisSST,
                                                  .caption = kCaptionProcedimentos,
                                                  .ordem = 0,
                                                  .tabela = "PROCEDIMENTOSDIAGNOSTICOS",
                                                  .sql = "SELECT T.* FROM PROCEDIMENTOSDIAGNOSTICOS T ORDER BY "
                                                         "T.CODIGOPROCEDIMENTOSDIAG"};
constexpr TnFatosClasse kFatosConsultaPROCEDIMENTOSDIAGNOSTICOS = ConsultaDe(kFatosPROCEDIMENTOSDIAGNOSTICOS, {.categoria = menu::kCadastrosGeraisSST, .caption = kCaptionProcedimentos, .ordem = 0,
                                                      .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnRuvDMPROCEDIMENTOSDIAGNOSTICOS::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Runs after the base configuration, so this setting is applied on top of it.
  GetDefinicao("CODIGOPROCEDIMENTOSDIAG").SetPodeAlterarChave(false);
}

}  // namespace corvane

namespace nRuvDMPROCEDIMENTOSDIAGNOSTICOS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMPROCEDIMENTOSDIAGNOSTICOS>(corvane::kFatosPROCEDIMENTOSDIAGNOSTICOS),
                                   fw::Classe<corvane::TnRuvDCPROCEDIMENTOSDIAGNOSTICOS>(corvane::kFatosConsultaPROCEDIMENTOSDIAGNOSTICOS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPROCEDIMENTOSDIAGNOSTICOS_U
