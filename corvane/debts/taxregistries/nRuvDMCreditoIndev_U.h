#pragma once
// The undue credits the union, GPS and federal debt generators keep: amounts
// paid in excess that a later debt consumes (its key then fills the
// consuming-debt column). The registries show and correct them.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMCreditoIndevSindical : public fw::TnDMClientDataSet {};
class TnRuvDCCreditoIndevSindical : public fw::TnDMConsulta {};
class TnRuvDMCreditoIndevGPS : public fw::TnDMClientDataSet {};
class TnRuvDCCreditoIndevGPS : public fw::TnDMConsulta {};
class TnRuvDMCreditoIndevFederal : public fw::TnDMClientDataSet {};
class TnRuvDCCreditoIndevFederal : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCreditoIndev_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCreditoIndev_U
