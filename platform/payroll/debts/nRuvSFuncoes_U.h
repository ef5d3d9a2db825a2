#pragma once
// Text and company routines the government files share.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The text as the government layouts take it: upper case, accents taken off
// (Ç as C, Ñ as N), repeated blanks made one, blanks at both ends removed.
//   modo 1 (people's names): keeps the letters A-Z and the blank; every
//          other character is dropped ("D'ÁVILA, Zé 2º" -> "DAVILA ZE").
//   modo 2 (names of companies, addresses, districts, cities, states): keeps
//          letters, digits, the blank and . , - / &; every other character
//          becomes a blank ("Av. São João, nº 10" -> "AV. SAO JOAO, N 10").
// With ajustar and a tamanho above 0 the result is cut to tamanho characters
// and filled on the right with preenchimento; otherwise it keeps its length.
// The result is ASCII, so one byte is one character.
std::string ExcluiSimb(std::string_view texto, int modo, bool ajustar, std::size_t tamanho,
                       char preenchimento = ' ');

// The company's size code at the date: PORTEEMP of its option in force
// (CFGEMPRESARUVOPCAO, the latest DATAOPCAO on or before the date), else
// 0 when it has none.
int PegarPorteEmp(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data);
// How the company splits its GPS at the date: QUEBRAGPS of the same option
// in force (1 by establishment, 2 or 3 by organogram unit), else 0.
int PegarQuebraGPS(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data);
// The date of that option (DATAOPCAO), else the empty date.
fw::TnData PegarDataOpcaoEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data);

// A report's stored parameter text ("[section]" line, then "name=value"
// lines, each ended by "\r\n") as the alternating list name, value, name,
// value... in the text's order. The section line is skipped, a line is split
// at its first "=" (a value may hold "="), a line without "=" is left out and
// a line's "\r" is not part of its value.
std::vector<std::string> GetParamsToList(std::string_view texto);
// The text back from such a list: the section line "[section]", then one
// "name=value" line per pair, each ended by "\r\n".
std::string SetListToParams(std::string_view secao, const std::vector<std::string>& lista);

}  // namespace payroll
