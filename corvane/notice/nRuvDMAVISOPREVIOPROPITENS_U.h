#pragma once
// The bands of a proportional-notice table (AVISOPREVIOPROPITENS): from a
// minimum to a maximum of months worked and of age, the notice days. ITEM is
// numbered within the table; the bounds are kept as typed (nothing keeps a
// minimum below its maximum nor the bands of one table apart). The bands
// are edited under their table, on its right, with no menu item of their own.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseAvisoPrevioPropItens = "TnRuvDMAVISOPREVIOPROPITENS";
inline constexpr const char* kCaptionAvisoPrevioPropItens = "Aviso Previo";
inline constexpr const char* kChaveAvisoPrevioPropItens = "CODIGOAVISOPREVIO;ITEM";
// The lookup's index of the key.
inline constexpr const char* kIndiceAvisoPrevioPropItens = "Aviso Prévio";

class TnRuvDMAVISOPREVIOPROPITENS : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevioPropItens; }
  int PegarTipoObjeto() const override { return 1; }
};

class TnRuvDCAVISOPREVIOPROPITENS : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevioPropItens; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMAVISOPREVIOPROPITENS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAVISOPREVIOPROPITENS_U
