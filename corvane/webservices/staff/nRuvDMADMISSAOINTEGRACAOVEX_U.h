#pragma once
// The tracking registry of the admissions the staff platform holds (ADMISSAOINTEGRACAOVEX): one row per record and platform code,
// ATIVO 1 while the platform's copy is active, a null DATAENVIO while it is
// pending. Reachable by class name (the company selected) but offered in no
// menu; anyone may open it. Its fields are the ENTRY blocks of
// ../schema/staff.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kCaptionIntegracaoAdmissaoVex = "Integração Admissão Vex";

class TnRuvDMADMISSAOINTEGRACAOVEX : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnRuvDCADMISSAOINTEGRACAOVEX : public fw::TnDMConsulta {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace corvane

namespace nRuvDMADMISSAOINTEGRACAOVEX_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMADMISSAOINTEGRACAOVEX_U
