#pragma once
// The selection of the vacation schedule's rows (PROGFERIAS), shared by the
// schedule module and its two lookup twins: a selection by the vacation's
// end ("FimProgFerias_MAIORIGUAL") also keeps every row whose acquisition
// period is still open, so that a period's older rows stay listed until the
// period is settled. The condition is written on whatever alias the
// statement gives PROGFERIAS ("T", "T_T", or the table's own name).
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nCondicaoSelecao_U.h"

namespace corvane {

// "(A.FimProgFerias>=:FimProgFerias_MAIORIGUAL or exists(select 1 from
// PERIODOAQUIS where codigoEmpresa = A.codigoEmpresa and CodigoFuncContr =
// A.CodigoFuncContr and DataInicial = A.DataInicial and SITPERIODO = 1))"
// for alias A (no qualifier when it is empty); `parametro` is the
// selection name bound to the end date.
std::string CondicaoFimProgFeriasPeriodoAberto(std::string_view alias,
                                               std::string_view parametro = "FimProgFerias_MAIORIGUAL");

// The condition a schedule statement takes for one selection name: the
// widened one above for FimProgFerias ">=", nullopt (the standard one)
// for any other. For the modules' CondicaoSelecao hooks.
std::optional<std::string> CondicaoSelecaoProgFerias(const fw::TnNomeSelecao& nome, const std::string& alias);

}  // namespace corvane
