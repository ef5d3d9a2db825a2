#pragma once
// The lookups of the work-accident communication's situations and agents,
// each kept to its own eSocial table: the accident's generating situations
// (table 16, codes 2xxxxxxxx of CATSITGERADORA), the disease's (table 15,
// CATSITGERADORA's other codes), the accident's causing agents (table 14,
// codes 3xxxxxxxx of ESOCIALUNIFTAB14E15) and the disease's (table 15, its
// other codes). Read only, with no menu item of their own.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCSituacaoGeradoraAcidente : public fw::TnDMConsulta {};
class TnRuvDCSituacaoGeradoraDoenca : public fw::TnDMConsulta {};
class TnRuvDCAgenteCausadorAcidente : public fw::TnDMConsulta {};
class TnRuvDCAgenteCausadorDoenca : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCTabelasCATSST_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCTabelasCATSST_U
