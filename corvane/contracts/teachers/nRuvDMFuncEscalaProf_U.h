#pragma once
// A teacher's weekly schedules (FUNCESCALAPROF): one per contract and start
// date, its lines per weekday, class type and timetable kept by
// TnRuvDMFuncEscalaProfDet, shown under the schedule as it is chosen.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncEscalaProf = "TnRuvDMFuncEscalaProf";

class TnRuvDMFuncEscalaProf : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "codigoempresa"; }
  void DataModuleCreate() override;
};

class TnRuvDCFuncEscalaProf : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "codigoempresa"; }
};

}  // namespace corvane

namespace nRuvDMFuncEscalaProf_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEscalaProf_U
