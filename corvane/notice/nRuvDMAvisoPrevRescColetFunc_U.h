#pragma once
// The contracts of a collective batch (AVISOPREVRESCCOLETFUNC): one row per
// company, batch and contract, shown under the batch. A contract may be in
// several batches (its notice's and its termination's or simulation's).
// Contracts are never added to or taken out of a batch by hand: the
// collective processes and the clearings do it.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseAvisoPrevRescColetFunc = "TnRuvDMAvisoPrevRescColetFunc";
inline constexpr const char* kClasseConsultaAvisoPrevRescColetFunc = "TnRuvDCAvisoPrevRescColetFunc";
inline constexpr const char* kCaptionAvisoPrevRescColetFunc = "Aviso Prévio/Rescisão Coletiva Funcionários";
inline constexpr const char* kChaveAvisoPrevRescColetFunc = "CODIGOEMPRESA;LOTEAVPREVRESCCOLET;CODIGOFUNCCONTR";

class TnRuvDMAvisoPrevRescColetFunc : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevRescColetFunc; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  int PegarTipoObjeto() const override { return 1; }
  void DepoisConfigurar() override;
};

class TnRuvDCAvisoPrevRescColetFunc : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevRescColetFunc; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMAvisoPrevRescColetFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAvisoPrevRescColetFunc_U
