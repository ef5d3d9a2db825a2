#pragma once
// A company's work environments (AMBIENTETRAB): a code the next free number
// proposes, a name and a detailed description, stamped with who typed them
// and when. The technical reports' environments, the assignments to
// organisation units, other companies and workers name them by code; the
// lookup twin TnRuvDCAmbienteTrab is what their fields look up.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseAmbienteTrab = "TnRuvDMAmbienteTrab";
// The environments' report, offered when it is installed.
inline constexpr const char* kRelatorioAmbienteTrab = "nruvRRAmbientedeTrabalho";

class TnRuvDMAmbienteTrab : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
};

class TnRuvDCAmbienteTrab : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMAmbienteTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAmbienteTrab_U
