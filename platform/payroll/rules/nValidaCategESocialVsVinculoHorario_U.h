#pragma once
// The eSocial category of a contract against the weekly load of its
// schedule, as the contractual timetable of the admission and alteration
// events carries it (qtdHrsSem): filled, above 0 and at most 99,99 hours for
// every category but 111 (intermittent), which may leave it out. Only what
// the event's layout refuses is refused here.
#include <cstdint>
#include <string>

namespace payroll {

class TnValidaCategESocialVsVinculoHorario {
 public:
  static TnValidaCategESocialVsVinculoHorario New() { return {}; }

  // The refusal for a category and a weekly load in minutes; empty when the
  // pair fits.
  static std::string Mensagem(int categESocial, std::int64_t cargaHorSemanalMinutos);
  // Reads the contract's category (CATEGESOCIAL, 0 when empty) and the
  // schedule's weekly load (ESCALA.CARGAHORSEMANAL) and raises the refusal.
  // Passes when the contract has no category or the schedule is not given.
  void Validar(int codigoEmpresa, int codigoFuncContr, std::int64_t codigoEscala) const;
};

}  // namespace payroll
