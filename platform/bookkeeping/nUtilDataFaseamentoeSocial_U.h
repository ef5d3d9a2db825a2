#pragma once
// The eSocial implementation calendar (ESOCIALFASEAMENTO): for each
// environment, employer group (the company's FASEAMENTO) and event kind,
// the first date of the facts the events of that kind must report (DATA)
// and the day their sending began (DATAENVIO).
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// The event kinds of the calendar.
inline constexpr int kTipoEventoTabela = 1;
inline constexpr int kTipoEventoNaoPeriodico = 2;
inline constexpr int kTipoEventoPeriodico = 3;
inline constexpr int kTipoEventoSST = 4;
inline constexpr int kTipoEventoProcessoTrabalhista = 5;  // S-2500 to S-2555

class TnUtilDataFaseamentoeSocial {
 public:
  // The first date of facts the group's phase covers for the kind; nullopt
  // when the calendar holds no row for it.
  static std::optional<fw::TnData> PegarDataFaseamento(int tipoAmbiente, int grupo, int tipoEvento);
  // Whether facts of `data` go out as events of the kind: the calendar has
  // the row and `data` is on or after its date.
  static bool AtendeFaseamento(int tipoAmbiente, int grupo, fw::TnData data, int tipoEvento);
};

// The first sentence date whose labour lawsuits go to eSocial in the
// environment: the earliest date of the calendar's lawsuit rows; nullopt
// when the calendar has none.
std::optional<fw::TnData> GetDataFaseamentoeSocialDataSentenca(int tipoAmbiente);

// The same for a company of the current context, with the environment and
// group of its eSocial configuration in force on `data`; false for a company
// without configuration.
bool EmpresaAtendeFaseamento(int codigoEmpresa, fw::TnData data, int tipoEvento);

}  // namespace bookkeeping
