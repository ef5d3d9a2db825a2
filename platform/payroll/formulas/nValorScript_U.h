#pragma once
// The values of a procedure script: exact decimals, texts, date-times and
// truth values; their checked conversions, each failing at the script's
// position, and the way to and from the calculation's values.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nErroScript_U.h"
#include "nValoresFolha_U.h"

namespace payroll::script {

using TnValorScript = std::variant<fw::TnDecimal, std::string, fw::TnDataHora, bool>;

enum class TnTipoVariavel : std::uint8_t { Numero, Inteiro, Texto, Logico, Data };

// The value with its kind, as the messages show it: "número 1", "texto 'a'".
std::string Descrever(const TnValorScript& v);

fw::TnDecimal SemZerosADireita(fw::TnDecimal d);
bool EhInteiro(const fw::TnDecimal& d);

// A date as the host counts it: days since 30/12/1899, the time as a fraction.
fw::TnDecimal SerialDeData(const fw::TnDataHora& d);
// Fails for a day count outside 01/01/0001 .. 31/12/9999.
fw::TnDataHora DataDeSerial(const fw::TnDecimal& serial, const TnPos& pos);

// Each fails at pos, naming `onde`, for a value of another kind.
const fw::TnDecimal& ComoNumero(const TnValorScript& v, const TnPos& pos, std::string_view onde);
std::int64_t ComoInteiro(const TnValorScript& v, const TnPos& pos, std::string_view onde);
int ComoInt(const TnValorScript& v, const TnPos& pos, std::string_view onde);
const std::string& ComoTextoScript(const TnValorScript& v, const TnPos& pos, std::string_view onde);
bool ComoLogico(const TnValorScript& v, const TnPos& pos, std::string_view onde);
fw::TnDataHora ComoDataScript(const TnValorScript& v, const TnPos& pos, std::string_view onde);

TnValorScript DeValorCalculo(const TnValorCalculo& v);
TnValorCalculo ParaValorCalculo(const TnValorScript& v);

// Fails for a text past the size a script may build.
void ExigirTamanho(const std::string& s, const TnPos& pos);

}  // namespace payroll::script
