#pragma once
// The links of rural-producer persons to the legal entities they produce
// for (PESSOAPRODUTORRURAL: the producer and the entity, both persons). A
// minimal editing module, opened by class name by the import of
// rural-producer persons as third parties.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnPellDMPessoaProdutorRural : public fw::TnDMClientDataSet {};

}  // namespace corvane

namespace nPellDMPessoaProdutorRural_U {
void Inicializar();
void Finalizar();
}  // namespace nPellDMPessoaProdutorRural_U
