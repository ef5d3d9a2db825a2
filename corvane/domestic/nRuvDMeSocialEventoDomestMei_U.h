#pragma once
// The portal's rubrics for domestic employers and individual
// micro-entrepreneurs (ESOCIALEVENTODOMESTMEI), against which the pay items
// are mapped (EVENTO.CODIGOEVENTOESOCIALDOMESTMEI). The registry and its
// lookup are in the menu only while the hidden eSocial items are on; the
// lookup leaves the rule text out.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMeSocialEventoDomestMei : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnRuvDCeSocialEventoDomestMei : public fw::TnDMConsulta {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace corvane

namespace nRuvDMeSocialEventoDomestMei_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialEventoDomestMei_U
