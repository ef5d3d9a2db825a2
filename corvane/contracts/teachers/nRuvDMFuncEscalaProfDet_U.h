#pragma once
// The lines of a teacher's weekly schedule (FUNCESCALAPROFDET): per weekday
// (1 Domingo to 7 Sábado), class type of the contract and timetable, the day
// and night minutes of classes, typed and shown as hours:minutes. Choosing a
// timetable takes its minutes (calculation/MinutosHorarioEscalaProf) as the
// day minutes. Under the grid, the cards "Horas Diurnas", "Horas Noturnas"
// and "Carga Horária" total the schedule's lines (TotaisEscalaProf).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nCamposEmHoras_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncEscalaProfDet = "TnRuvDMFuncEscalaProfDet";
inline constexpr const char* kClasseFuncEscalaProfDetINS = "TnRuvDMFuncEscalaProfDetINS";
inline constexpr const char* kMetodoTotaisEscalaProf = "GetValoresTotalizadoresCloudAjax";

// The day, night and all minutes of a schedule's lines, each as the screens
// show minutes (payroll::FormatTime with the context's gHoraCent).
struct TnTotaisEscalaProf {
  std::string horasDiurnas, horasNoturnas, horasTotais;
};
TnTotaisEscalaProf TotaisEscalaProf(std::int64_t diurnas, std::int64_t noturnas);
// The schedule's lines as stored, summed.
TnTotaisEscalaProf TotaisEscalaProfGravada(int codigoEmpresa, int codigoFuncContr, fw::TnData dataInicial);
// {"HorasDiurnas":"20:00","HorasNoturnas":"04:00","HorasTotais":"24:00"}
std::string TotaisEscalaProfJSON(const TnTotaisEscalaProf& totais);

class TnRuvDMFuncEscalaProfDet : public fw::TnDMClientDataSet, public payroll::TnTextosCamposEmHoras {
 public:
  TnRuvDMFuncEscalaProfDet() : TnTextosCamposEmHoras({"QTDEHORADIURNA", "QTDEHORANOTURNA"}) {}
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;

 private:
  void HorasDoHorario();
};

// The one-screen registration embeds it (its own right): the contract's
// rows per class type are typed beside it and not saved yet, so a line's
// class type is one of the company's.
class TnRuvDMFuncEscalaProfDetINS : public TnRuvDMFuncEscalaProfDet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCFuncEscalaProfDet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMFuncEscalaProfDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncEscalaProfDet_U
