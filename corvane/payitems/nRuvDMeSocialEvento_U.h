#pragma once
// The natures of payroll rubrics of eSocial's table 3 (ESOCIALEVENTO), with
// their validity and whether they admit the social-security incidences 15
// and 16: a pay item's nature is a code of this table. The official rows come
// with the reference tables; the validity and the incidence switch are theirs
// and not typed here.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMeSocialEvento : public fw::TnDMClientDataSet {};

class TnRuvDCeSocialEvento : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMeSocialEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialEvento_U
