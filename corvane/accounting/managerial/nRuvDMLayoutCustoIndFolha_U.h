#pragma once
// Managerial statements (LAYOUTCUSTOINDFOLHA, "Demonstrativos Gerenciais"):
// a code, a description and the mask its lines' classifications are typed
// in. Global; shown while the host's managerial switch is on.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

inline constexpr const char* kMascaraClassifPadrao = "99.999.999.999.999";

// The classification mask of a statement: its MASCARACLASSIFNIVEL, or
// kMascaraClassifPadrao when it has none.
std::string MascaraDoDemonstrativo(fw::TnDMConexao& conexao, const fw::TnValor& codigo);

class TnRuvDMLayoutCustoIndFolha : public fw::TnDMClientDataSet {};
class TnRuvDCLayoutCustoIndFolha : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMLayoutCustoIndFolha_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLayoutCustoIndFolha_U
