#pragma once
// A quantity or a time of day kept in minutes, as the screens show it: hours
// and minutes ("08:00") or, with centesimal hours, hours and hundredths of an
// hour ("08,00"). The host's switch gHoraCent ("1") chooses the second form.
// And back: the minutes of a text typed either way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payroll {

// The minutes as text: the hours padded with zeros to as many digits as
// `formatoHoras` holds ("00": at least two; longer hours keep every digit),
// then ":" and the minutes or, when the switch's text `horaCent` is "1"
// (blanks aside), "," and the hundredths rounded as the workloads are
// (DividirCargaHoraria). Negative quantities lead with "-".
std::string FormatTime(std::int64_t minutos, std::string_view horaCent, std::string_view formatoHoras = "00");

// An amount of time as a person types it, in minutes: hours and minutes
// ("10:00", "7:30"), or hours alone, whole or with decimals ("10", "7,5",
// "7.5"), blanks and a trailing "hs" or "h" aside, "-" leading a negative
// amount. Nothing (nullopt) for any other text; an empty text is 0.
// Minutes past 59 are refused; decimals of an hour go to the nearest minute
// (the centesimal "07,33" is the 440 minutes FormatTime shows so).
std::optional<std::int64_t> LerTempo(std::string_view texto);

// The current context's gHoraCent as FormatTime reads it.
std::string HoraCentAtual();

}  // namespace payroll
