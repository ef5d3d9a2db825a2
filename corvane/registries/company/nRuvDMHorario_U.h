#pragma once
// Timetables (HORARIO): one kind of day, a normal working day with its
// intervals (HORARIODETALHE) or a day off, holiday, compensated day or
// weekly rest. A normal day may carry intra-day break hours. Timetables 997
// to 999 are the system's own and stay.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgHorariosFixos = "Os Horários 997, 998 e 999 não podem ser excluídos!";
inline constexpr const char* kMsgIntraJornadaComIntervalos =
    "Não é recomendável que horários com Intra Jornada possuam intervalos de horas";
inline constexpr const char* kMsgIntraJornadaSemHoras =
    "Não é possível deixar os dois campos de Horas Intra Jornada Diurnas e Notunas sem informar valor.";

inline constexpr int kTipoHorarioNormal = 1;
inline constexpr int kPrimeiroHorarioFixo = 997;
inline constexpr int kUltimoHorarioFixo = 999;

class TnRuvDMHorario : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  bool EhNormal() const;

 private:
  void LimparIntraJornada();
  void ChecarIntraJornada();
};

class TnRuvDCHorario : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMHorario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHorario_U
