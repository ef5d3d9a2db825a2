#pragma once
// The daily marks of a time-clock period (CONTROLEPONTODET): up to four
// entry/exit pairs of a day and its normal, overtime and absence minutes,
// each shown as h:mm. A detail of the period (TnRuvDMPontoHora) on its key.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMControlePontoDet : public fw::TnDMClientDataSet {};

class TnRuvDCControlePontoDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMControlePontoDet_U
