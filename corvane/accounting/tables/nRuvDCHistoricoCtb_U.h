#pragma once
// The accounting module's histories (HISTORICOCTB), read only here: the
// lookup of an accounting table's history, listing the active ones.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDCHistoricoCtbAtivo : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCHistoricoCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCHistoricoCtb_U
