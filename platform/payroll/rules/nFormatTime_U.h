#pragma once
// A quantity or a time of day kept in minutes, as the screens show it: hours
// and minutes ("08:00") or, with centesimal hours, hours and hundredths of an
// hour ("08,00"). The host's switch gHoraCent ("1") chooses the second form.
#include <cstdint>
#include <string>
#include <string_view>

namespace payroll {

// The minutes as text: the hours padded with zeros to as many digits as
// `formatoHoras` holds ("00": at least two; longer hours keep every digit),
// then ":" and the minutes or, when the switch's text `horaCent` is "1"
// (blanks aside), "," and the hundredths rounded as the workloads are
// (DividirCargaHoraria). Negative quantities lead with "-".
std::string FormatTime(std::int64_t minutos, std::string_view horaCent, std::string_view formatoHoras = "00");

// The current context's gHoraCent as FormatTime reads it.
std::string HoraCentAtual();

}  // namespace payroll
