#pragma once
// The undue credits the union, GPS and federal debt generators keep: amounts
// paid in excess that a later debt consumes (its key then fills the
// consuming-debt column). The registries show and correct them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

class TnRuvDMCreditoIndevSindical : public TnDMClientDataSet {};
class TnRuvDCCreditoIndevSindical : public TnDMConsulta {};
class TnRuvDMCreditoIndevGPS : public TnDMClientDataSet {};
class TnRuvDCCreditoIndevGPS : public TnDMConsulta {};
class TnRuvDMCreditoIndevFederal : public TnDMClientDataSet {};
class TnRuvDCCreditoIndevFederal : public TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCreditoIndev_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCreditoIndev_U
