#pragma once
// The field-expression functions of the teacher modules, called through
// EXTERNO("NAME", [fields]) with the field values as texts:
//   AJUSTARDIASTRAB(company, contract, termination date)   days worked in the month of a
//                                                           teacher's partial termination
//   DATAINICIALTIPOAULA(company, contract, class type, seq) start of the class-type contract
//                                                           the termination item ends
//   NUMEROHORASESCALA(timetable)                            the timetable's hours, "hhh:mm"
//                                                           (MinutosHorarioEscalaProf)
//   BUSCASEQUENCIAEVMOVIM(company, contract, seq, pay item) next SEQEV of a termination movement
// Integer arguments read 0 when empty or not numeric, dates no date;
// AJUSTARDIASTRAB gives nothing without its date.
#include <cstdint>
#include <optional>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {

// The class type's start a termination item gets when it names no class type.
inline fw::TnData DataInicialSemTipoAula() { return fw::TnData::DeAnoMesDia(1900, 1, 1); }

// The minutes a teacher's schedule line takes from its timetable: the
// NUMEROHORAS of the timetable's first detail row (lowest SEQ); nothing when
// the timetable has no detail row.
std::optional<std::int64_t> MinutosHorarioEscalaProf(int codigoHorario);

// One shared instance per user context (TnSingleton); the functions are
// registered bound to it at start-up.
class TnRuvProfessorFieldExpressions {
 public:
  fw::TnValor AjustarDiasTrab(const fw::TnArgumentosExpressao& args);
  fw::TnValor DataInicialTipoAula(const fw::TnArgumentosExpressao& args);
  fw::TnValor NumeroHorasEscala(const fw::TnArgumentosExpressao& args);
  fw::TnValor BuscaSequenciaEvMovim(const fw::TnArgumentosExpressao& args);
};

}  // namespace corvane

namespace nRuvProfessorFieldExpressions_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvProfessorFieldExpressions_U
