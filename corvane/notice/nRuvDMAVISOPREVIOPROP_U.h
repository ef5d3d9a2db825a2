#pragma once
// The proportional-notice tables (AVISOPREVIOPROP): how many notice days a
// worker has by months worked and age, and whether they count for the 13th
// salary, the vacations and the length of service. A table's bands
// (TnRuvDMAVISOPREVIOPROPITENS) show below it, on its right.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseAvisoPrevioProp = "TnRuvDMAVISOPREVIOPROP";
inline constexpr const char* kCaptionAvisoPrevioProp = "Aviso Prévio Proporcional";
inline constexpr const char* kChaveAvisoPrevioProp = "CODIGOAVISOPREVIO";

class TnRuvDMAVISOPREVIOPROP : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevioProp; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
};

class TnRuvDCAVISOPREVIOPROP : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevioProp; }
};

}  // namespace corvane

namespace nRuvDMAVISOPREVIOPROP_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAVISOPREVIOPROP_U
