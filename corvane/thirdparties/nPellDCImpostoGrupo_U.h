#pragma once
// The tax codes of one kind, as the cloud pickers of a payment's tax fields
// list them: IMPOSTO rows whose group (CODIGOGRUPOIMPOSTO) is one of the
// kind's groups or a subgroup of one ("4.02" takes "4.02.1"). Registered
// under the lookup names the payment's fields link to: "nPellDCImpostoGrupoGPS"
// (groups "1.13" and "4.02", the GPS codes) and "nPellDCImpostoGrupo102"
// (group "1.02", the IRRF codes), each row a code, its variation, group,
// period and DCTF code. Lookups only: taxes are kept by the suite.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kLookupImpostoGrupoGPS = "nPellDCImpostoGrupoGPS";
inline constexpr const char* kLookupImpostoGrupo102 = "nPellDCImpostoGrupo102";

class TnPellDCImpostoGrupoGPS : public fw::TnDMConsulta {};
class TnPellDCImpostoGrupo102 : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nPellDCImpostoGrupo_U {
void Inicializar();
void Finalizar();
}  // namespace nPellDCImpostoGrupo_U
