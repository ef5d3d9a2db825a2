#pragma once
// The date-time and number masks of the spreadsheet functions, typed the
// Brazilian way: a date-time mask of dd, d, mm, m, yyyy, yy, hh, h, nn, n,
// ss, s (mm and m after an hour are minutes, as nn; texts between quotes
// or apostrophes are kept as they stand), and a number mask where "#" is an
// optional digit, "0" a required one, "." groups thousands and "," marks the
// decimals ("#.###,##": 1234.5 -> "1.234,5", "#.##0,00": 0.5 -> "0,50").
#include <optional>
#include <string>
#include <string_view>

namespace report {

// Days since 30/12/1899 with the time as the fraction.
using TnDataHoraSerial = double;

// A date-time read from "dd/mm/yyyy[ hh:nn[:ss]]" or "yyyy-mm-dd[Thh:nn[:ss]]";
// nothing when the text is neither or the date is not valid.
std::optional<TnDataHoraSerial> LerDataHora(std::string_view texto);
std::string FormatarDataHora(TnDataHoraSerial valor, std::string_view mascara);
// The number rounded half away from zero at the mask's decimals.
std::string FormatarNumeroMascara(double valor, std::string_view mascara);

}  // namespace report
